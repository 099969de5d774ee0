/*
 * Throws things in an arc and lets their effect come when the picture lands. Each throw works out
 * an Arc, from which toss shows a sprite that removes itself; the damage lies apart from it, in a
 * ball, a blast area or a delayed call on the target. Picture and damage are joined only by their
 * timing, so a changed flight time has to reach both. Times are written for normal speed and go
 * through battle.scaled before use. The last functions knock a piece of gear off a unit instead.
 */
#include "battle/combat/Combat.h"

using namespace combat;

namespace {

constexpr int MelonSkin = 2;
constexpr int HeavyWeightSkin = 6;
constexpr float ShortFlight = 0.4f;
constexpr float WindUp = 0.07f;
/// Bottles and bombs come down a little in front of their target's feet.
constexpr Point BeforeTheFeet{0, -18};

/// The flight of a thrown thing, in seconds at normal speed.
struct Arc {
    Point start;
    Point apex;
    Point end;
    float seconds = ShortFlight;
    float secondsPerTurn = 0; ///< 0 for no spin
    float windUp = 0;
};

// The apex lies halfway across, and its height counts from the thrower's centre, not from the
// target. There is no wind-up, so the picture shows at once.
Arc lob(const VU5UnitLayer& thrower, Point end, float height, float secondsPerTurn) {
    const Point start = thrower.getUnitCenter();
    return {start, {(start.x + end.x) / 2, start.y + height}, end, ShortFlight, secondsPerTurn};
}

Point handOf(const VU5UnitLayer& thrower) {
    return thrower.getUnitCenter() + Point{thrower.isFlipped() ? -10 : 10, 12};
}

/// Swings toward the target and returns the high arc of a hammer.
Arc windUpHammer(const VU5BattleLayer& battle, VU5UnitLayer& thrower, const VU5UnitLayer& target, float leastSeconds) {
    const Point end = target.getPosition();
    thrower.attackAnimate(battle.getShift());
    // The thrower turns before its hand is located, because handOf reads the flip to choose the
    // side.
    thrower.face(end);
    const Point start = handOf(thrower);
    // Compares by x and then y, so the centre farther right gives the base height of the arc. With
    // centres at (100, 50) and (300, 90), the apex is at 90 + 230 = 320.
    const Point rightmost = std::max(thrower.getUnitCenter(), target.getUnitCenter(), [](Point a, Point b) {
        return std::pair{a.x, a.y} < std::pair{b.x, b.y};
    });
    // Only the horizontal way counts, at 350 units a second: 280 units take 0.8 seconds. A way of
    // 70 would take 0.2, so the caller's least time applies instead.
    const float seconds = std::abs(static_cast<int>(end.x) - static_cast<int>(start.x)) / 350.f;
    return {start, {(start.x + end.x) / 2, rightmost.y + 230}, end, std::max(leastSeconds, seconds), 0, WindUp};
}

Sprite* toss(VU5BattleLayer& battle, const std::string& picture, const Arc& arc, int zOrder = mapOrder::Effect) {
    Sprite* thing = battle.addMapSprite(picture, arc.start, zOrder);
    // A thing with a wind-up stays hidden until the arm has swung; the show step in the sequence
    // then reveals it.
    thing->setVisible(arc.windUp == 0);
    thing->runAction(act::sequence(act::delay(battle.scaled(arc.windUp)), act::show(),
                                   act::bezierTo(battle.scaled(arc.seconds), arc.start, arc.apex, arc.end),
                                   act::removeSelf()));
    // The spin has no end of its own and runs beside the flight until removeSelf takes the sprite
    // away.
    if (arc.secondsPerTurn > 0)
        thing->runAction(act::repeatForever(act::rotateBy(battle.scaled(arc.secondsPerTurn), 360)));
    return thing;
}

void sleepUntilLanding(const VU5BattleLayer& battle, VU5Ball& ball, const Arc& arc) {
    // The ball exists from the moment of the throw, so it has to be invalid until wind-up and
    // flight are over.
    ball.isInvalid = true;
    ball.validAfterTime(battle.scaled(arc.windUp + arc.seconds));
}

// The centre is fixed at the throw, so the blast does not follow a target that walks on. The area
// is returned so that the caller can still change it before it lands.
VU5Aoe& explodeOnLanding(VU5BattleLayer& battle, bool side, const Arc& arc, Point centre, float radius, float damage) {
    VU5Aoe& area = *addBlast(battle, side, {centre, radius, damage, damageKinds::Fire, hitEffects::Fire});
    area.blastKind = areaBlast::SilentBomb;
    area.addsToStatistics = true;
    sleepUntilLanding(battle, *area.carriedBall, arc);
    return area;
}

using Smoke = void (VU5BattleLayer::*)(Point, int);

void tossPotion(VU5BattleLayer& battle, const VU5UnitLayer& thrower, const std::string& bottle, Smoke smoke,
                const Arc& arc) {
    toss(battle, bottle + (thrower.wearsSkin(MelonSkin) ? "Melon.png" : ".png"), arc);
    // Waits for the flight alone, which fits arcs from lob because their wind-up is 0. The end
    // point is copied, since the arc no longer exists when the timer fires.
    battle.after(battle.scaled(arc.seconds), [&battle, smoke, end = arc.end] {
        (battle.*smoke)(end, VU5BattleLayer::calZorder(end));
        VU5Sound::playOtherEffect(sound::Potion);
    });
}

// Things that fall off a monster

constexpr float RiseHeight = 120;
constexpr float FallHeight = 150;
constexpr float FallSpeed = 500;

Sprite* knockOff(VU5BattleLayer& battle, const VU5UnitLayer& wearer, const std::string& picture, float scale) {
    Sprite* piece = battle.addMapSprite(picture, wearer.getUnitCenter(), wearer.getLocalZOrder() + 1);
    piece->setScale(scale);
    // The piece rises for 120 / 500 = 0.24 seconds and falls for 150 / 500 = 0.3, ending 30 below
    // where it started.
    piece->runAction(act::sequence(act::easeOut(act::moveBy(battle.scaled(RiseHeight / FallSpeed), {0, RiseHeight}), 3),
                                   act::easeIn(act::moveBy(battle.scaled(FallHeight / FallSpeed), {0, -FallHeight}), 3),
                                   act::removeSelf()));
    return piece;
}

void tumble(const VU5BattleLayer& battle, Sprite& piece) {
    piece.runAction(act::repeatForever(act::rotateBy(battle.scaled(0.2f), 360)));
    // 0.432 + 0.108 is 0.54 seconds, the whole flight in knockOff, so the piece has faded out just
    // as it is removed. Change these together with the heights and the speed.
    piece.runAction(act::sequence(act::delay(battle.scaled(0.432f)), act::fadeOut(battle.scaled(0.108f))));
}

} // namespace

void VU5BattleLayer::fireThrow(VU5UnitLayer* thrower, VU5UnitLayer* target) {
    constexpr float LiesDormant = 5;
    Arc arc = windUpHammer(*this, *thrower, *target, 0.35f);
    arc.secondsPerTurn = 0.2f;
    toss(*this, "hammerBallGolden.png", arc)->setScale(0.8f);

    VU5Ball& hammer = *thrower->createBallWithType(ballKind::GoldenHammer2);
    hammer.ignoreBounds = true;
    hammer.crashes |= getBattleData(thrower->side)->gift14L7;
    // In PvP the centre is shifted up or down at random, by -10 to 9.
    hammer.hitCentre = arc.end + Point{0, isPvp() ? VU5Dice::below(20) - 10 : 0};
    launchFrom(*this, hammer, arc.end, calZorder(arc.end));
    hammer.image->setVisible(false);
    // The thrown picture is gone after the wind-up of 0.07 seconds and the flight. The hammer's
    // own image takes its place 0.1 seconds after the flight time, so the two are not seen
    // together.
    hammer.image->runAction(act::sequence(act::delay(scaled(arc.seconds + 0.1f)), act::show()));
    hammer.isInvalid = true;
    // Landing does not make this hammer valid: it lies there for another five seconds first.
    hammer.validAfterTime(scaled(arc.seconds + LiesDormant));
}

void VU5BattleLayer::fireThrow2(VU5UnitLayer* thrower, VU5UnitLayer* target) {
    const Arc arc = windUpHammer(*this, *thrower, *target, 0.45f);
    const bool heavy = thrower->isType(unit::DwarfCreater) && thrower->wearsSkin(HeavyWeightSkin);
    toss(*this, heavy ? "weightBall2.png" : "weightBall.png", arc);

    const Point centre = arc.end + Point{0, 20};
    VU5Ball& weight = *addBlast(*this, *thrower, {centre, 130, thrower->getDemage()})->carriedBall;
    weight.isMeleeHit = true;
    weight.breaksArmour = true;
    weight.armourBreakFactor = 15;
    sleepUntilLanding(*this, weight, arc);
    // Uses the same wait as sleepUntilLanding, so the effect shows when the weight becomes valid.
    after(scaled(arc.windUp + arc.seconds), [this, centre] { furnaceBallEffect(centre, 2); });
}

void VU5BattleLayer::fireThrowExplode(VU5UnitLayer* thrower, VU5UnitLayer* target) {
    const Arc arc = lob(*thrower, target->getPosition() + BeforeTheFeet, 160, 1);
    toss(*this, "bomb.png", arc);
    // The bomb picture comes down before the feet, but the blast is centred on the target's body.
    explodeOnLanding(*this, thrower->side, arc, target->getUnitCenter(), 150, 3 * thrower->getDemage());
    // The bomb can be thrown once: the thrower gives up its armour with it and goes back to its
    // walk. The armour is cleared before updateProgress, so that call already finds the new value.
    thrower->armour = 0;
    thrower->updateProgress();
    thrower->carriesBomb = false;
    thrower->walkAnimate();
}

void VU5BattleLayer::fireThrowBomb(VU5UnitLayer* thrower, VU5UnitLayer* target) {
    thrower->attackAnimate(getShift());
    const Point start = handOf(*thrower);
    const Point end = target->getUnitCenter();
    // The time grows with the full distance at 500 units a second, so 400 units take 0.8 seconds.
    // No least time applies here.
    const float seconds = thrower->getPosition().distance(target->getPosition()) / 500;
    // The apex lies 60 percent of the way to the target: from x 100 to x 300 it is at 180 + 40 =
    // 220.
    const Arc arc{start, {0.6f * end.x + 0.4f * start.x, start.y + 300}, end, seconds, 0.7f};
    toss(*this, "bombEffect.png", arc, mapOrder::Ball + 1);

    VU5Aoe& area = explodeOnLanding(*this, thrower->side, arc, end, 105, thrower->getDemage());
    area.carriedBall->ignoreBounds = true;
    if (getBattleData(thrower->side)->bombUp) {
        // With bombUp the radius grows from 105 to 137.
        area.radius += 32;
        area.carriedBall->damage = times(area.carriedBall->damage, 1.35);
    }
}

void VU5BattleLayer::fireBurnBolt(VU5UnitLayer* thrower, VU5UnitLayer* target) {
    thrower->attackAnimate(getShift());
    const Arc arc = lob(*thrower, target->getPosition() + BeforeTheFeet, 160, 1);
    toss(*this, "burnPotion.png", arc);
    // The damage is read before offCannon is called, so nothing that call changes can alter this
    // throw.
    explodeOnLanding(*this, thrower->side, arc, target->getUnitCenter(), 60, thrower->getDemage());
    if (thrower->cannon)
        thrower->offCannon();
}

void VU5BattleLayer::firePotion1(VU5UnitLayer* thrower, VU5UnitLayer* target) {
    const float flight = scaled(ShortFlight);
    // Aims where the target will be when the bottle lands, lowered by half its height to the feet.
    const Point end = target->getUnitCenterAfterTime(flight) - Point{0, target->getUnitHeight() / 2};
    tossPotion(*this, *thrower, "burstPotion", &VU5BattleLayer::greenSmoke, lob(*thrower, end, 200, 0.4f));

    UnitList victims;
    if (thrower->hasGift(unit::WindWalker, 8))
        victims = unitsAround(getFriendArray(target->side), target->getUnitCenter(), 130);
    // The target may already be among the units around it; addOnce keeps it from being listed
    // twice. Without the gift it is the only victim.
    victims.addOnce(target);
    for (VU5UnitLayer* victim : victims) {
        victim->poisonBurstValue = thrower->burstPotionValue;
        // The burst is scheduled on each victim for the landing. The bottle and its smoke are only
        // for show.
        victim->scheduleOnce(&VU5UnitLayer::poisonBurstScheduce, flight);
    }
}

void VU5BattleLayer::firePotion2(VU5UnitLayer* thrower, VU5UnitLayer* target) {
    constexpr int PoisonHits = 10;
    tossPotion(*this, *thrower, "actionPotion", &VU5BattleLayer::blueSmoke,
               lob(*thrower, target->getPosition() + BeforeTheFeet, 200, 0.7f));
    const int stacks = thrower->getPoisonMax();
    // Always counts the thrower's full stacks: with 5 stacks, poison damage 10 and a bonus of 4,
    // it is 5 * 14 = 70.
    const int damage = times(stacks, thrower->getPoisonDemage() + thrower->poisonPotionBonus);
    target->poisonedMaxAfter(stacks, PoisonHits, damage, scaled(ShortFlight));
}

void VU5BattleLayer::firePotion3(VU5UnitLayer* thrower, VU5UnitLayer* target) {
    tossPotion(*this, *thrower, "reducePotion", &VU5BattleLayer::grapeSmoke,
               lob(*thrower, target->getPosition() + BeforeTheFeet, 200, 0.7f));
    // Begun at the throw, with no flight time passed on, unlike the other two potions.
    target->feedBackBegin(isPvp() ? 100 : 50);
    target->feedBackRate = thrower->reducePotionValue + (thrower->hasGift(unit::WindWalker, 4) ? 0.2f : 0);
}

void VU5BattleLayer::fireWine(VU5UnitLayer* thrower, VU5UnitLayer* target) {
    thrower->attackAnimate(getShift());
    toss(*this, "vodka.png", lob(*thrower, target->getUnitCenter(), 160, 1));
    target->drunkAfterTime(scaled(ShortFlight));
}

void VU5BattleLayer::hemletFly(VU5UnitLayer* unit) {
    VU5Sound::playOtherEffect(sound::HitIron);
    tumble(*this, *knockOff(*this, *unit, "ironHemlet.png", 0.8f));
}

void VU5BattleLayer::shieldFly(VU5UnitLayer* unit) {
    VU5Sound::playOtherEffect(sound::HitIron);
    // The shield neither spins nor fades, as it is not passed to tumble.
    knockOff(*this, *unit, "ironShield.png", 0.9f);
}

void VU5BattleLayer::bombDown(VU5UnitLayer* unit) {
    const Point centre = unit->getPosition() + Point{0, 40};
    tumble(*this, *knockOff(*this, *unit, "bomb.png", 0.9f));
    // The centre is copied into the timer, so the explosion no longer needs the unit when it
    // shows.
    after(scaled((RiseHeight + FallHeight) / FallSpeed), [this, centre] { explodeEffect(centre, false); });

    // The side is reversed, so the blast counts as one of the enemy's.
    VU5Ball& blast = *fireBallOnUnit(unit->getDemage(), unit->getUnitCenter(), !unit->side);
    blast.keepHitRecords(100);
    blast.hitShape = hitShapes::Circle;
    blast.hitCentre = centre;
    blast.hitWidth = 150;
    blast.damageKind = damageKinds::Fire;
    blast.hitEffectKind = hitEffects::Fire;
    blast.setLifetime(10);
    blast.isInvalid = true;
    // 0.486 is nine tenths of the 0.54 seconds of the fall, so the blast becomes valid just before
    // the explosion shows.
    blast.validAfterTime(scaled(0.486f));
}
