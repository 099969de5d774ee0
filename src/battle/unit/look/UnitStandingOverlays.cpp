/*
 * Creates the overlays a unit carries from the start and clears its effects away again. initEffect
 * attaches the status sprites, the gold armour badge, bubbles where they apply and whatever the
 * unit's type adds, storing in the unit those that other code must reach later. Status sprites
 * that loop start and stop their animation as their visibility changes, whereas some other
 * overlays run their actions even while hidden. hideEffectAnimate is the counterpart: it hides the
 * reusable overlays and hands the rest to their own hide methods or discards them.
 */
#include "battle/unit/look/Frames.h"
#include "framework/GrayTool.h"
#include "framework/widgets/VU5ProgressTime.h"

// The overlays that every unit is born with, most of them hidden.

namespace {

/// An overlay whose animation runs only while it shows, so that a crowd of healthy units costs nothing.
class StatusSprite : public Sprite {
public:
    // Starts hidden and without an action, so the first setVisible(true) counts as a change and
    // starts the loop.
    StatusSprite(const char* name, int frames, float seconds, int loopTag)
        : Sprite(name + std::string{"1.png"}), frameName(name), frames(frames), seconds(seconds), loopTag(loopTag) {
        Sprite::setVisible(false);
    }

    void setVisible(bool shown) override {
        // Showing a visible sprite again must not throw its loop back to the first frame, so
        // repeated calls do nothing.
        if (shown == isVisible())
            return;
        Sprite::setVisible(shown);
        // Clears every action on the sprite, not just the loop; an action added from outside does
        // not survive a change of visibility.
        stopAllActions();
        // A factor of 1 leaves the pace as it is; the wrapper carries the tag, by which the
        // running action can be found.
        if (shown)
            runAction(act::speed(loopFrames(frameName, frames, seconds), 1)->setTag(loopTag));
    }

private:
    // Only the pointer is kept and it is read at each showing, so the name must outlive the
    // sprite. The callers here pass string literals.
    const char* frameName;
    int frames;
    float seconds;
    int loopTag;
};

Sprite* looping(const char* name, int frames, float seconds, int loopTag = Node::NoTag) {
    return make<StatusSprite>(name, frames, seconds, loopTag);
}

// For overlays with no loop of their own: whoever shows one must also start any animation it
// needs.
Sprite* hidden(const std::string& picture) {
    auto* sprite = make<Sprite>(picture);
    sprite->setVisible(false);
    return sprite;
}

/// Dims and brightens for ever.
Action* throbbing(float dimming, float brightening) {
    // With 0.5 for both times the cycle takes one second. Opacity swings between 140 and 255, so
    // the sprite never disappears altogether.
    return act::repeatForever(act::sequence(act::fadeTo(dimming, 140), act::fadeTo(brightening, 255)));
}

void addStatusOverlays(VU5UnitLayer& unit) {
    // Places a sprite on the unit's vertical axis at the given height, with its draw order counted
    // from the body.
    const auto add = [&unit](Sprite* sprite, float height, int order, Point anchor = CentreAnchor) {
        return attachNode(unit, sprite, onAxis(unit, height), overBody(unit, order), anchor);
    };
    const float middle = bodyMiddle(unit).y;
    // Both sheets are loaded before the sprites below ask for their first pictures.
    loadSheet("silent");
    loadSheet("poisonEffect");
    unit.frozenOverlay = add(hidden("frozen.png"), 0, 6, BottomAnchor);
    unit.frozenOverlay->setOpacity(200);
    unit.slowOverlay = add(hidden("iceSlow.png"), -2, 1, BottomAnchor);
    unit.litOverlay = add(hidden("litEffect4.png"), 95, 2);
    unit.faintOverlay = add(looping("faint", 6, 0.3f), 75, 3);
    // The net follows the picture's position instead of the unit's axis, so it does not go through
    // add.
    unit.netSprite = attachNode(unit, hidden("puckNetEffect2.png"), unit.image->getPosition() + Point{0, -10},
                                overBody(unit, 1), BottomAnchor);
    unit.silenceOverlay = add(looping("silent", 4, 0.25f), 16, 5);
    unit.tauntMark = add(looping("tauntEffect", 6, 0.42f), unit.getContentSize().height / 2 + 50, mapOrder::Effect);
    unit.chooseMarker = add(hidden("choose.png"), middle, 100);
    // The only status loop given a tag of its own; the others keep NoTag.
    unit.poisonOverlay = add(looping("poisonEffect", 9, 0.5f, unitTag::PoisonLoop), middle, 2);
    unit.curelessOverlay = add(looping("curelessEffect", 5, 0.24f), middle, 10);
    unit.sleepOverlay = add(looping("sleepEffect", 3, 0.2f), 75, 3);
    unit.healLowOverlay = add(hidden("healLowEffect.png"), 110, 3);
    unit.goatCurseOverlay = add(hidden("curseEffect.png"), 110, 3);

    const float bodyHeight = unit.image->getContentSize().height;
    unit.gemShieldOverlay = add(hidden("gemShield.png"), bodyHeight / 2, 6);
    unit.gemShieldOverlay->setOpacity(200);
    // Stretches the shield to the body's height: a body of 150 and a picture of 100 give 1.5. Its
    // centre is at half the body's height, so it covers the body from bottom to top.
    unit.gemShieldOverlay->setScale(bodyHeight / unit.gemShieldOverlay->getContentSize().height);
}

void addGoldArmourBadge(VU5UnitLayer& unit) {
    const Point place = unit.getContentSize().centre() + Point{40, 25};
    unit.goldArmorSprite = attachNode(unit, hidden("goldArmour.png"), place, overBody(unit, 5));
    // Anchored at its left edge, so a longer text grows to the right, away from the badge's
    // centre. It begins empty and hidden.
    unit.goldArmorLabel =
        attachNode(unit, make<Label>("", "font.ttf", 16), place + Point{10, 0}, overBody(unit, 5), {0, 0.5f});
    unit.goldArmorLabel->setTextColor({252, 244, 114});
    unit.goldArmorLabel->enableOutline({162, 92, 2}, 2);
    unit.goldArmorLabel->setVisible(false);
}

bool breathesUnderWater(const VU5UnitLayer& unit) {
    const VU5BattleLayer* battle = unit.battle();
    // A unit without a battle gets no bubbles. With one, either the sea chapter or a leviathan
    // will do, but the unit must be on the own side and be neither ghost nor copy.
    return battle && (battle->chapter == chapters::Sea || battle->leviathanPresent) && unit.side == OwnSide &&
           !unit.isGhostOrCopy();
}

void addBubbles(VU5UnitLayer& unit) {
    // Drawn once per unit, so units bubble out of step while each keeps its own rhythm. A draw of
    // 0 gives 5 seconds, and 25 gives 7.5.
    const float pause = (VU5Dice::below(60) + 50) / 10.0f;
    unit.bubbleOverlay =
        attachNode(unit, hidden("bubbleEffect1.png"), onAxis(unit, 0), overBody(unit, 5), BottomAnchor);
    // Starts at once although the sprite is hidden: the sequence itself shows it after the pause
    // and hides it after half a second of frames.
    unit.bubbleOverlay->runAction(act::repeatForever(
        act::sequence(act::delay(pause), act::show(), playFrames("bubbleEffect", 10, 0.5f), act::hide())));
}

void addGoddessRegalia(VU5UnitLayer& goddess) {
    const Sprite& body = *goddess.image;
    const Point feet = body.getPosition();
    const float scale = body.getScale();
    Sprite* base = attachSprite(goddess, "frostGoddessBase.png", feet + Point{45, 35}, overBody(goddess, -5));
    goddess.goddessMagic =
        attachLoop(goddess, "goddessMagic", 4, 0.3f, base->getPosition() + Point{-5, -10}, overBody(goddess, -2));
    // The eyes' height is counted in the unscaled picture and then scaled with the body: at height
    // 300 and scale 0.8 they sit 44.8 above the feet.
    goddess.goddessRedEyes =
        attachNode(goddess, hidden("frostGoddessRedEyes.png"),
                   feet + Point{55, scale * (body.getContentSize().height - 244)}, overBody(goddess, 1));
    goddess.goddessRedEyes->setFlippedX(goddess.isFlipped());
    // These three must match the scale of the body; the glow added below keeps its own size.
    for (Sprite* part : {base, goddess.goddessMagic.get(), goddess.goddessRedEyes.get()})
        part->setScale(scale);
    goddess.goddessGlow =
        attachNode(goddess, hidden("chimeraInvincibleEffect.png"), feet + Point{40, 120}, overBody(goddess, 10));
    goddess.goddessGlow->runAction(throbbing(1, 0.8f));
}

void addKindOverlays(VU5UnitLayer& unit) {
    const Point feet = unit.image->getPosition();
    const int height = unit.getUnitHeight();
    // A type not listed gets nothing extra.
    switch (unit.getType()) {
    case unit::BloodWolf:
        unit.suckBloodOverlay = attachNode(unit, hidden("suckBloodEffect1.png"), feet, overBody(unit, 5), BottomAnchor);
        break;
    case unit::SpiderQueen:
        unit.queenSprite = attachLoop(unit, "spiderQueenEffect", 6, 0.45f, feet, overBody(unit, 5), BottomAnchor);
        unit.queenSprite->setScale(0.5f);
        unit.setQueenEffectVisible(true);
        break;
    case unit::ChimeraDragon:
    case unit::ChimeraGoat:
    case unit::ChimeraLion:
        // The three heads share one member and differ only in where getHeadPosition puts the loop.
        unit.headUltraNode = attachNode(unit, looping("chimeraUltraEffect", 7, 0.6f),
                                        onAxis(unit, 0) + unit.getHeadPosition(false), overBody(unit, 10));
        break;
    case unit::Fenrir:
        unit.fenrirUltraOverlay = attachNode(unit, looping("fenrirUltraEffect", 5, 0.4f), onAxis(unit, -32),
                                             overBody(unit, -5), BottomAnchor);
        break;
    case unit::FrostGoddess: addGoddessRegalia(unit); break;
    case unit::TreePriest:
        // Not stored in a member, so it keeps playing until it goes with the unit's other
        // children. The same holds for the eyes of the DreadLord.
        attachLoop(unit, "treePriestEffect", 4, 0.3f, {feet.x, height + 20}, overBody(unit, 2));
        break;
    case unit::DreadLord: {
        Sprite* eyes = attachSprite(unit, "fearEyeEffect1.png", {feet.x + 10, height + 60}, overBody(unit, 2));
        eyes->setScale(0.5f);
        // The frames play through once, while the throbbing beside them goes on for ever.
        eyes->runAction(playFrames("fearEyeEffect", 4, 0.5f));
        eyes->runAction(throbbing(0.5f, 0.5f));
        break;
    }
    case unit::VoidGuard:
        unit.demonSkinOverlay = attachNode(unit, hidden("demonSkinEffect1.png"), feet, overBody(unit, 5), BottomAnchor);
        // The throbbing is set going while the skin is still hidden, so showing it later needs no
        // further action.
        unit.demonSkinOverlay->runAction(throbbing(0.5f, 0.5f));
        break;
    case unit::DemonCircle:
        loadSheet("demonLrod");
        unit.slumberingLord =
            attachSprite(unit, "demonLrod_slumber1.png", {feet.x, 0}, overBody(unit, 5), BottomAnchor);
        unit.slumberingLord->setFlippedX(true);
        GrayTool::setGray(unit.slumberingLord, true);
        break;
    }
}

} // namespace

// Needs the picture and its size to be ready, since nearly every place is measured from them.
// Existing overlays are not checked for, so a second call would attach a second set.
void VU5UnitLayer::initEffect() {
    addStatusOverlays(*this);
    addGoldArmourBadge(*this);
    if (breathesUnderWater(*this))
        addBubbles(*this);
    addKindOverlays(*this);
}

void VU5UnitLayer::hideEffectAnimate() {
    springEnd();
    hideTab();
    removeChildByTag(unitTag::MarkChild);
    if (isType(unit::Arcanist, unit::Scholar))
        setShown(getChildByTag(unitTag::ArcaneMarkerChild), false);
    // The thread is unscheduled only for a unit that has a skeleton sprite.
    if (skeletonSprite)
        unschedule(&VU5UnitLayer::skeletonThread);
    // The members have different types, so the list names Node* outright to give the loop a single
    // one.
    for (Node* overlay : std::initializer_list<Node*>{
             shadow,       slowOverlay,  frozenOverlay, poisonOverlay, faintOverlay,   sleepOverlay, silenceOverlay,
             hpBar,        armourBar,    energyBarBack, energyBar,     energyIcon,     litOverlay,   healLowOverlay,
             actionFlame,  charmOverlay, repentOverlay, soulBar,       soulBarBack,    soulLabel,    skeletonSprite,
             chargeEffect, blastOverlay, purifyOverlay, chainNode,     lightBallEmpty, lightBallBar, lightBallBar2})
        setShown(overlay, false);
    setOffensive(false);

    discard(greenLine);
    discard(wallShieldOverlay);
    // With a heart present this plays the burst and its sound instead of removing it silently.
    hideBloodBurstEffect();
    if (sneakOverlay) {
        sneaking = false;
        hideSneakEffect();
    }
    // This one fades out, so the mask lingers for a moment after the other overlays have gone.
    hideBloodthirstyEffect();
    hideCurseEffect();
    hideChainsEffect();
    unInflame();
}
