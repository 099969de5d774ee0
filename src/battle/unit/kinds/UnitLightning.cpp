/*
 * Handles lightning in its several forms: lighting up hidden units, thunder effects, the
 * conjurer's charge balls, and light that jumps from unit to unit. In a jump, processLights()
 * picks the nearest fitting friend of the holder, lightTo() draws the chain and delays the hit,
 * and strikeWithLight() weakens the light, hands it to the victim and hurts it. The victim then
 * holds the light for its own processLights(), until no jumps are left or no friend is in reach.
 */
#include "battle/unit/kinds/Kinds.h"

using namespace kinds;

namespace {

constexpr float LightReach = 120;
constexpr float LightRestTicks = 12;

// The midpoint at the bottom and a change rate along the height only make the bar fill upwards.
ProgressNode* addRisingBar(VU5UnitLayer& conjurer, const std::string& picture, int zOrder) {
    auto* bar = make<ProgressNode>(picture);
    bar->setType(ProgressNode::Type::Bar);
    bar->setMidpoint({0, 0});
    bar->setBarChangeRate({0, 1});
    conjurer.addChild(bar, zOrder);
    return bar;
}

std::array<Node*, 3> lightBallParts(const VU5UnitLayer& conjurer) {
    return {conjurer.lightBallEmpty.get(), conjurer.lightBallBar.get(), conjurer.lightBallBar2.get()};
}

// The lightOver mark shuts out units struck a moment ago, so light doesn't bounce straight back.
// Units visible only when lit must be lit before light can jump to them.
bool takesLight(const VU5UnitLayer& unit) {
    return !unit.isDead() && !unit.lightOver && !unit.isGhostOrCopy() && (!unit.visibleOnlyWhenLit || unit.litUp);
}

void strikeWithLight(VU5UnitLayer& victim, VU5Light light, bool holderSide) {
    // The hit comes after a delay, so the victim may have died since it was chosen.
    if (victim.isDead())
        return;
    // The light is a copy, weakened before it is stored and dealt. With 3 jumps, damage 100 and a
    // factor of 0.8, the victim takes 80 and holds a light with 2 jumps and damage 80.
    --light.jumpsLeft;
    light.damage *= light.damageFactor;
    victim.getLight(light);
    victim.demage(static_cast<int>(light.damage));
    victim.goRed();
    // Light jumps among friends, so the damage is credited to the side opposite the holder's.
    victim.battle()->getBattleData(!holderSide)->statistics.lightningDamage += light.damage;
    if (light.slows)
        victim.purifySlowBy(80, 20);
    victim.battle()->smallPurifyEffect(victim.getUnitCenter());
}

} // namespace

void VU5UnitLayer::lit() {
    litUp = true;
    if (!litOverlay)
        return;
    litOverlay->setTexture("litEffect1.png");
    litOverlay->setVisible(true);
    litOverlay->runAction(playFrames("litEffect", 4, 0.12f / gameSpeed()));
}

void VU5UnitLayer::unLit() {
    litUp = false;
    setShown(litOverlay, false);
}

void VU5UnitLayer::thunder() {
    // The sprite's visibility doubles as the mark that the effect is still playing; the closing
    // hide step makes way for the next thunder.
    if (thunderSprite && thunderSprite->isVisible())
        return;
    if (!thunderSprite) {
        thunderSprite = attachSprite(*this, "thunderEffect1.png", onAxis(*this, 40), 100);
        thunderSprite->setScale(1.2f);
    }
    thunderSprite->setVisible(true);
    thunderSprite->runAction(act::sequence(playFrames("thunderEffect", 5, 0.1f / gameSpeed(), true), act::hide()));
}

// Stops the unit and hides its image for two passes of the effect, 0.16 seconds at game speed 1.
// The last step shows the image again and resumes the march, so the sequence must run to its end.
void VU5UnitLayer::bigThunder() {
    if (thunderSprite && thunderSprite->isVisible())
        return;
    stopAllActions();
    if (!thunderSprite)
        thunderSprite = attachSprite(*this, "bigThunderEffect1.png", onAxis(*this, 0), 100, BottomAnchor);
    thunderSprite->setVisible(true);
    image->setVisible(false);
    thunderSprite->runAction(act::sequence(act::repeat(playFrames("bigThunderEffect", 2, 0.08f / gameSpeed(), true), 2),
                                           act::hide(), [this] {
                                               image->setVisible(true);
                                               continueMarch();
                                           }));
}

// Creates only the parts that are missing but places and scales all three on every call, so it can
// also be used to fit them to a changed image. The empty ball lies on top, over the second bar and
// then the first.
void VU5UnitLayer::initLightBalls() {
    if (!lightBallEmpty)
        lightBallEmpty = attachSprite(*this, "lightningBallEmpty.png", {}, 3);
    if (!lightBallBar)
        lightBallBar = addRisingBar(*this, "lightningBall.png", 1);
    if (!lightBallBar2)
        lightBallBar2 = addRisingBar(*this, "lightningBall2.png", 2);
    lightBallEmpty->setVisible(true);
    for (Node* part : lightBallParts(*this)) {
        part->setPosition(onAxis(*this, image->getBoundingBox().size.height * 0.33f));
        part->setScale(image->getScale() * 0.9f);
    }
}

void VU5UnitLayer::updateLightingPoint() {
    if (!lightBallEmpty || !lightBallBar || !lightBallBar2)
        initLightBalls();
    lightBallBar->setPercentage(lightingPoints);
    // With lightingDouble, the points above 100 fill the second ball: 150 shows as 50. Without it
    // that ball stays empty.
    lightBallBar2->setPercentage(lightingDouble ? std::trunc(lightingPoints - 100) : 0);
}

void VU5UnitLayer::setLightBallVisible(bool shown) {
    for (Node* part : lightBallParts(*this))
        setShown(part, shown);
}

// Negative amounts spend points, down to 0. When a conjurer in a dungeon is full, its side has the
// astrologer leader and the logic is ready, conjurerCount is reset before the leader logic runs.
void VU5UnitLayer::addLightingPoint(float points) {
    lightingPoints = std::clamp(lightingPoints + points, 0.0f, getLightingMax());
    updateLightingPoint();
    if (lightingPoints >= getLightingMax() && isType(unit::Conjurer) && inDungeon() && ownData()->astrologerLeader &&
        isConjurerDungeonLogicReady()) {
        conjurerCount = 0;
        battle()->conjurerLeaderLogic(this);
    }
}

void VU5UnitLayer::getLight(const VU5Light& light) {
    lights.push_back(light);
    holdsLights = lightOver = true;
    // Starts the rest that goes with lightOver, during which takesLight() turns this unit down.
    lightOverTime = LightRestTicks;
}

// All held lights go to one target, the closest friend within 120; at equal distance the first one
// found is kept. Without a target the lights are lost, since the list is cleared either way.
void VU5UnitLayer::processLights() {
    VU5UnitLayer* nearest = nullptr;
    for (VU5UnitLayer* other : friends()) {
        if (other == this || !takesLight(*other) || centreDistance(this, other) > LightReach)
            continue;
        if (!nearest || centreDistance(this, other) < centreDistance(this, nearest))
            nearest = other;
    }
    if (nearest) {
        for (const VU5Light& light : lights)
            lightTo(light, nearest);
    }
    lights.clear();
    holdsLights = false;
}

void VU5UnitLayer::lightTo(const VU5Light& light, VU5UnitLayer* target) {
    if (light.jumpsLeft <= 0)
        return;
    battle()->fireLightingChainOnce(getUnitCenter(), target->getUnitCenter());
    // The light is copied into the callback because processLights() empties the list right after
    // this call, well before the hit.
    later(battle(), battle()->scaled(0.1f), target,
          [light, holderSide = side](VU5UnitLayer* victim) { strikeWithLight(*victim, light, holderSide); });
}

void VU5UnitLayer::lightThread() {
    constexpr float PixelsPerSecond = 500;
    Sprite* ring = battle()->addMapSprite("lightCircle.png", getUnitCenter(), 2000);
    ring->setScale(0.01f);
    ring->setOpacity(120);
    ring->runAction(act::sequence(act::scaleTo(1, 5), act::removeSelf()));
    ring->runAction(act::sequence(act::delay(0.67f), act::fadeOut(0.37f)));
    for (VU5UnitLayer* enemy : enemies()) {
        if (enemy->isDead() || !enemy->sneaking)
            continue;
        ++statistics.sneakersFound;
        // Hidden enemies are found as if by a wave moving 500 pixels a second: one 250 pixels away
        // is revealed after half a second.
        enemy->scheduleOnce(&VU5UnitLayer::found, centreDistance(this, enemy) / PixelsPerSecond);
    }
}

void VU5UnitLayer::QiAdd(float amount) {
    qi = std::clamp(qi + amount, 0.0f, getQiMax());
}

// Beads already in flight keep their own speed, so they have to be told the current game speed one
// by one.
void VU5UnitLayer::adjustQiBalls() {
    if (!isType(unit::Shaman))
        return;
    for (const BallLinks& beads : qiLinks) {
        for (VU5Ball* bead : beads)
            bead->adjustSpeed(gameSpeed());
    }
}
