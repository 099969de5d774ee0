/*
 * Adds the extras that belong to certain kinds of unit, such as flames, gauges, rings and aim
 * lines, and shows or hides effects laid over the body. initAttach begins with clearAttach and
 * then builds what the kind needs, so it can be called again without stacking copies. Some pieces
 * hang on the map node instead of the unit, so removing the unit's children doesn't reach them.
 * The aim line, light circle and berserk flame aren't cleared; their builders check for an
 * existing one instead.
 */
#include "battle/unit/look/Frames.h"
#include "tables/data/Lookup.h"
#include "util/CsvTools.h"

namespace {

constexpr int LightCircleOrder = 2000;

void addBerserkFlame(VU5UnitLayer& unit) {
    // clearAttach leaves the flame in place, so this test prevents a second one on a repeated
    // initAttach.
    if (unit.isDisplay || unit.actionFlame)
        return;
    unit.actionFlame =
        attachSprite(unit, "berserkFlame_idle1.png", unit.image->getPosition(), overBody(unit, -1), BottomAnchor);
    // Copies the present facing; from then on face() turns the flame with the body.
    unit.actionFlame->setFlippedX(unit.isFlipped());
    unit.berserkFlameAnimateIdle();
    unit.actionFlame->setVisible(false);
    unit.actionFlame->setScale(0.9f);
}

void addAimLine(VU5UnitLayer& sniper) {
    if (!sniper.battle() || sniper.aimLine)
        return;
    // The line lies on the map, and its anchor is the middle of its left edge, so turning or
    // stretching it leaves the end at the sniper fixed.
    sniper.aimLine =
        attachSprite(*sniper.battle()->mapNode, "aimLine.png", sniper.getUnitCenter(), mapOrder::Effect, {0, 0.5f});
    sniper.aimLine->setVisible(false);
}

void addArcaneMarker(VU5UnitLayer& unit) {
    Sprite* marker = attachLoop(unit, "arcaneShoot", 8, 0.5f, {}, overBody(unit, 1));
    // No member points to the marker, so clearAttach finds it by this tag.
    marker->setTag(unitTag::ArcaneMarkerChild);
    marker->setVisible(false);
    marker->setScale(0.85f);
    marker->setOpacity(200);
}

// Ghosts and copies get no circle. An existing circle is kept and moved to the seer's present
// centre.
void addLightCircle(VU5UnitLayer& seer) {
    if (!seer.battle() || seer.isGhostOrCopy())
        return;
    if (!seer.lightCircle)
        seer.lightCircle = attachSprite(*seer.battle()->mapNode, "lightCircle.png", {}, LightCircleOrder);
    seer.lightCircle->setPosition(seer.getUnitCenter());
    seer.lightCircle->setVisible(false);
    // The circle was hidden just above, and spreadLightCircle decides whether it becomes visible.
    if (!seer.tired)
        seer.spreadLightCircle();
}

ProgressNode* addSoulBar(Node& parent, const std::string& picture, Point place, int zOrder) {
    ProgressNode* bar = attachNode(parent, make<ProgressNode>(picture), place, zOrder);
    bar->setType(ProgressNode::Type::Bar);
    // Midpoint {0, 0} with change rate {1, 0} makes the bar fill from left to right at full
    // height; at 50 percent the left half shows.
    bar->setMidpoint({0, 0});
    bar->setBarChangeRate({1, 0});
    return bar;
}

/// In an automatic fight the mage moves, so he carries his gauge; otherwise it lies on the map, above the crowd.
void addSoulMageGauge(VU5UnitLayer& mage) {
    if (!mage.battle())
        return;
    // The place has to match the parent: relative to the mage when he carries the gauge, in map
    // coordinates when it lies on the map.
    const bool carried = mage.inPvp();
    Node& parent = carried ? mage : *mage.battle()->mapNode;
    const Point place = carried ? onAxis(mage, 10) : mage.getPosition() + Point{0, 10};
    const int order = carried ? 200 : mapOrder::Effect;
    mage.soulBarBack = attachSprite(parent, "soulProgressBg.png", place, order);
    // Orders rise by one from back to fill to label, so the text stays on top.
    mage.soulBar = addSoulBar(parent, "soulProgress.png", place, order + 1);
    mage.soulLabel = attachNode(parent, make<Label>("Lv 1", "font.ttf", 20), place, order + 2);
    mage.soulLabel->enableOutline(Color::Black, 1);
    // Called once label, back and fill all exist, since updateSoulLabel needs them.
    mage.updateSoulLabel();
    mage.soulRound = attachLoop(mage, "soulRound", 8, 0.8f, {}, 10);
    mage.showSoulRound();
}

void addBonfireGauge(VU5UnitLayer& bonfire) {
    constexpr int HeatText = 1482;
    Sprite* frame = attachSprite(bonfire, "bonfireBarBg.png", onAxis(bonfire, -10), overBody(bonfire, 1));
    frame->setTag(unitTag::BonfireGaugeChild);
    const Size frameSize = frame->getContentSize();
    attachNode(*frame, make<Label>(allText(HeatText), "font.ttf", 18), {5, frameSize.height / 2}, 0, {0, 0.5f});
    // Anchored by its right edge, 2 short of the frame's right side, so the bar's place doesn't
    // depend on its width.
    Sprite* bar = attachSprite(*frame, "bonfireBar.png", {frameSize.width - 2, frameSize.height / 2}, 0, {1, 0.5f});
    bonfire.bonfireBarWidth = bar->getContentSize().width;
    // The share sets where the marker stands along the bar: half the maximum heat on a bar 200
    // wide puts it at 100.
    const float heatShare = bonfire.getFireHeat() / bonfire.fireHeatMax;
    bonfire.bonfireMarker = attachSprite(*bar, "bonfireScale.png",
                                         {heatShare * bonfire.bonfireBarWidth, bar->getContentSize().height / 2}, 0);
    bonfire.bonfireFire =
        attachLoop(bonfire, "bonfireFire", 6, 0.4f, onAxis(bonfire, 30), overBody(bonfire, 1), BottomAnchor);
    // Type 3 shows the fire at full size and type 1 at a third.
    bonfire.bonfireFire->setScale(bonfire.getBonfireType() / 3.0f);
    // Shares the frame's tag, which is why clearAttach removes by tag in a loop.
    bonfire.bonfireFire->setTag(unitTag::BonfireGaugeChild);
}

void addPsykerGauge(VU5UnitLayer& psyker) {
    psyker.soulLabel = attachNode(psyker, make<Label>("Lv 1", "font.ttf", 20), onAxis(psyker, 0), 100);
    psyker.soulLabel->enableOutline(Color::Black, 1);
    psyker.soulBarBack = attachSprite(psyker, "soulProgressBg.png", {}, 35);
    psyker.soulBarBack->setScale(0.7f, 0.35f);
    // Reads the bounding box, which includes scale, so the back has to be scaled before this line.
    // The bar then lies one scaled height below the hp bar's place.
    const Point place = psyker.getProgressPosition() - Point{0, psyker.soulBarBack->getBoundingBox().size.height};
    psyker.soulBarBack->setPosition(place);
    psyker.soulBarBack->setVisible(false);
    psyker.soulBar = addSoulBar(psyker, "progressBlue.png", place, 40);
    psyker.soulBar->setScale(0.7f, 0.35f);
    psyker.soulBar->setVisible(false);
    // The bar was hidden above; this shows it again at once if the psyker already has experience
    // or a level above 1.
    psyker.updateSoulLabel();
}

void addPsykerBalls(VU5UnitLayer& psyker) {
    const auto [width, height] = psyker.getContentSize();
    const auto addBall = [&psyker](Point place, float bobTime) {
        Sprite* ball = attachSprite(psyker, "psyker_ball.png", place, 0);
        ball->setFlippedX(!psyker.isFlipped());
        ball->runAction(bobbing(10, bobTime));
        ball->setTag(unitTag::PsykerBallChild);
    };
    // One ball goes above the middle and one at each side. The upper one bobs at a different pace,
    // so the three don't move in step.
    addBall({width / 2, height}, 0.8f);
    addBall({0, height / 2}, 0.6f);
    addBall({width, height / 2}, 0.6f);
}

void makeSpeedLine(VU5UnitLayer& unit) {
    if (unit.speedLine)
        return;
    unit.speedLine = attachSprite(unit, "speedLine1.png", bodyMiddle(unit) + Point{-40, 0}, overBody(unit, -1));
    // The loop is wrapped in a speed action and tagged, so showSpeedLine can change its tempo
    // without restarting the frames.
    unit.speedLine->runAction(act::speed(loopFrames("speedLine", 10, 0.5f), 1)->setTag(unitTag::SpeedLineLoop));
}

} // namespace

void VU5UnitLayer::initAttach() {
    // Runs even when skipSkills is set, so such a unit loses its old extras and gets no new ones.
    clearAttach();
    if (skipSkills)
        return;
    switch (getType()) {
    case unit::Berserker:
    case unit::Barbarian: addBerserkFlame(*this); break;
    case unit::Sniper: addAimLine(*this); break;
    case unit::Arcanist:
    case unit::Scholar: addArcaneMarker(*this); break;
    // Gift level 8 and up gives a delay of 20, lower levels 30. The fallthrough is intended: a
    // Conjurer needs the light balls as well.
    case unit::Conjurer: chargeDelay = getGiftLevel() > 7 ? 20 : 30; [[fallthrough]];
    case unit::Caster: initLightBalls(); break;
    case unit::Seer:
    case unit::Sage: addLightCircle(*this); break;
    case unit::SoulMage: addSoulMageGauge(*this); break;
    case unit::HeartSword: heartSword = attachLoop(*this, "heartSword", 9, 0.8f, onAxis(*this, 50), 50); break;
    case unit::Bonfire: addBonfireGauge(*this); break;
    case unit::Psyker:
        addPsykerGauge(*this);
        addPsykerBalls(*this);
        break;
    }
}

void VU5UnitLayer::clearAttach() {
    for (const int tag : {unitTag::ArcaneMarkerChild, unitTag::BonfireGaugeChild, unitTag::PsykerBallChild}) {
        // Several children can share a tag, as the three psyker balls do, so one removal isn't
        // enough.
        while (getChildByTag(tag))
            removeChildByTag(tag);
    }
    // Removing the tagged children took these nodes off the unit, the marker along with its frame,
    // so the pointers are cleared to keep later code from using them.
    bonfireMarker = bonfireFire = nullptr;
    // The gauge pieces are released through their members because a soul mage's may be children of
    // the map, where the tag search above doesn't look.
    discard(soulBarBack);
    discard(soulBar);
    discard(soulLabel);
    discard(soulRound);
    discard(heartSword);
}

// Starts almost at a point and grows to the attack range within 0.4 seconds: a range of 300 ends
// at scale 3. In PvP the circle goes through the same steps but stays hidden.
void VU5UnitLayer::spreadLightCircle() {
    if (!lightCircle)
        return;
    lightCircle->setOpacity(120);
    lightCircle->setScale(0.01f);
    lightCircle->setVisible(!inPvp());
    lightCircle->runAction(act::scaleTo(0.4f, getAttackRange() / 100));
}

void VU5UnitLayer::showChainsEffect() {
    if (!chainsOverlay) {
        chainsOverlay = attachSprite(*this, "chainsEffect.png", bodyMiddle(*this), overBody(*this, 10));
        chainsOverlay->setScale(0.7f);
    }
    // hideChainsEffect fades the overlay to nothing before hiding it, so showing it again needs
    // the opacity restored as well.
    chainsOverlay->setOpacity(255);
    chainsOverlay->setVisible(true);
}

void VU5UnitLayer::hideChainsEffect() {
    if (chainsOverlay)
        chainsOverlay->runAction(act::sequence(act::fadeOut(0.35f), act::hide()));
}

void VU5UnitLayer::showSkinEffect() {
    // Rebuilt on each call instead of reused, so the place and order fit the unit as it is now.
    discard(thornOverlay);
    thornOverlay = attachLoop(*this, "thorn", 4, 0.4f, bodyMiddle(*this), overBody(*this, 10));
}

void VU5UnitLayer::hideSkinEffect() {
    discard(thornOverlay);
}

void VU5UnitLayer::showSpeedLine() {
    makeSpeedLine(*this);
    if (auto* loop = speedLine->getActionByTag<Speed>(unitTag::SpeedLineLoop))
        loop->setSpeed(speedStacks / 60.0f + 1);
    // More than 8 stacks make a hidden line visible; fewer leave its visibility unchanged.
    if (speedStacks > 8)
        speedLine->setVisible(true);
}

// Shows the line whatever the number of stacks, and keeps the tempo it already has.
void VU5UnitLayer::showSpeedLine2() {
    makeSpeedLine(*this);
    speedLine->setVisible(true);
}

void VU5UnitLayer::hideSpeedLine() {
    setShown(speedLine, false);
}

void VU5UnitLayer::showBounceEffect() {
    // The flag stays set until the callback at the end of the sequence, so calls made while the
    // effect plays are ignored.
    if (std::exchange(bounceShowing, true))
        return;
    if (!bounceOverlay)
        bounceOverlay = attachSprite(*this, "bounceEffect1.png", {}, overBody(*this, 5));
    bounceOverlay->setVisible(true);
    bounceOverlay->setPosition(onAxis(*this, image->getContentSize().height / 2));
    bounceOverlay->runAction(
        act::sequence(playFrames("bounceEffect", 5, 0.2f), act::hide(), [this] { bounceShowing = false; }));
}

void VU5UnitLayer::showForceEffect() {
    static constexpr const char* colours[] = {"red", "green", "yellow", "blue"};
    const auto* colour = rowAt(colours, forceColour);
    // A colour index without a row falls back to red, giving the name forceEffect_red.
    const std::string name = std::string{"forceEffect_"} + (colour ? *colour : colours[0]);
    if (!forceOverlay)
        forceOverlay = attachSprite(*this, name + "1.png", onAxis(*this, 0), overBody(*this, 5), BottomAnchor);
    forceOverlay->setVisible(true);
    // The running loop holds the frames and timing of an earlier call, so it is replaced to pick
    // up a changed colour or game speed.
    forceOverlay->stopAllActions();
    // The instant fadeIn undoes the fadeOut that ended the previous round; without it the effect
    // would be seen once and then stay transparent.
    forceOverlay->runAction(act::repeatForever(
        act::sequence(act::fadeIn(0), playFrames(name, 7, 0.4f / gameSpeed()), act::fadeOut(0.3f / gameSpeed()))));
}

void VU5UnitLayer::showSoulRound() {
    constexpr int SkinWithoutRing = 8;
    if (!soulRound)
        return;
    // A mage wearing skin 8 keeps the ring node but never sees it shown from here.
    soulRound->setVisible(!wearsSkin(SkinWithoutRing));
    // The ring sits 30 to the side the unit faces, left when flipped.
    soulRound->setPosition(bodyMiddle(*this) + Point{isFlipped() ? -30 : 30, 0});
}

void VU5UnitLayer::hideSoulRound() {
    setShown(soulRound, false);
}

void VU5UnitLayer::showSoulSplite() {
    discard(soulSplit);
    soulSplit = attachLoop(*this, "soulBuff", 12, 0.45f, onAxis(*this, getUnitHeight() + 30), overBody(*this, 10));
}

void VU5UnitLayer::hideSoulSplite() {
    setShown(soulSplit, false);
}

void VU5UnitLayer::showSuckBloodEffect() {
    // Visibility doubles as the playing flag: the sequence ends by hiding the overlay, which lets
    // the next call start it again.
    if (!suckBloodOverlay || suckBloodOverlay->isVisible())
        return;
    suckBloodOverlay->setVisible(true);
    suckBloodOverlay->setFlippedX(isFlipped());
    suckBloodOverlay->runAction(act::sequence(playFrames("suckBloodEffect", 5, 0.25f / gameSpeed()), act::hide()));
}

void VU5UnitLayer::showSpliteEffect() {
    // Takes the body's scale, so a smaller slime gets a smaller effect.
    attachOnce(*this, "slimeSpliteEffect", 5, 0.3f / gameSpeed(), getContentSize().centre(), overBody(*this, 10))
        ->setScale(image->getScale());
}

void VU5UnitLayer::resetEyeEffectPosition() {
    struct Eyes {
        int type;
        float xFacingLeft, xFacingRight, y;
    };
    static constexpr Eyes places[] = {
        {unit::SkeletonArcher, -11, 2.5f, 50}, {unit::SkeletonMage, 3, 20, 45}, {unit::SkeletonKnight, -37, -30, 83}};
    const Eyes* eyes = findRow(places, &Eyes::type, getType());
    // Kinds without a row have their eye effect hidden.
    setShown(eyeEffect, eyes);
    if (eyeEffect && eyes)
        eyeEffect->setPosition(
            {image->getContentSize().width / 2 + (isFlipped() ? eyes->xFacingLeft : eyes->xFacingRight), eyes->y});
}

void VU5UnitLayer::showQuintaFire() {
    if (!quintaFire)
        quintaFire =
            attachLoop(*this, "quintaFire_", 6, 0.35f, getContentSize().centre(), overBody(*this, -1), BottomAnchor);
    quintaFire->setVisible(true);
    // Set on every show, as the facing may have changed; face() keeps it right afterwards.
    quintaFire->setFlippedX(isFlipped());
}

void VU5UnitLayer::showQuintaWave(float radius) {
    Sprite* wave = attachSprite(*this, "quintaWaveEffect.png", getContentSize().centre(), overBody(*this, 1));
    wave->setScale(0);
    // The picture's width converts the radius into a scale, with a tenth added: radius 200 on a
    // picture 100 wide ends at 2.2. The wave isn't stored and removes itself when done.
    wave->runAction(act::sequence(act::scaleTo(0.4f / gameSpeed(), radius / wave->getContentSize().width * 1.1f),
                                  act::removeSelf()));
}

void VU5UnitLayer::showBillyFire() {
    if (!billyFire)
        billyFire =
            attachLoop(*this, "billyTheLord_fire", 6, 0.4f, onAxis(*this, 0), overBody(*this, -1), BottomAnchor);
    billyFire->setVisible(true);
}

void VU5UnitLayer::showDemonSkinEffect() {
    setShown(demonSkinOverlay, true);
}

void VU5UnitLayer::hideDemonSkinEffect() {
    setShown(demonSkinOverlay, false);
}
