/*
 * Turns a ball's ballType into its battle rules: damage, hit effect, repeat hits, sound, hit
 * shape, lifetime and extras such as freezing. initProper writes these into the ball, taking
 * shared values from a table row first and one-off settings from a switch last. The other methods
 * change nothing and answer from ballType on each call, with getSpeed also reading isFast. So
 * ballType has to be set before initProper runs; changing it afterwards alters the answers on
 * speed and rotation but leaves the stored fields as they were.
 */
#include "battle/ball/VU5Ball.h"

#include "app/ids/EffectIds.h"
#include "app/ids/IdTests.h"
#include "util/VU5Dice.h"

using namespace ballKind;

namespace {

/// A record period longer than most projectiles live, so that they hit each unit once.
constexpr int Once = 1000;

/// What several kinds of projectile have in common.
struct KindRow {
    // A kind belongs in one row, since the search in rowOf stops at the first match. The vectors
    // are built at program start, which is why the table is const and not constexpr.
    std::vector<int> kinds;
    int damageKind = damageKinds::Plain;
    int hitEffect = hitEffects::Beat;
    int recordPeriod = 0; ///< 0 for one that ends at its first hit
};

// Rows differ by damage, effect and period together, so giving one kind another period means
// taking it out of its list and adding a row. A short period, such as 12 for FirePillar, lets a
// ball strike the same unit again, where Once is meant to prevent it.
const KindRow kindRows[] = {
    {{PoisonArrowLow, PoisonArrow, PoisonThroughArrow, PoisonSwamp, DarkArrow, Spore},
     damageKinds::Poison,
     hitEffects::Poison},
    {{EnergyArrow}, damageKinds::Dark, hitEffects::Energy},
    {{Blank46}, damageKinds::Dark, hitEffects::Energy, 10},
    {{EnergyNet}, damageKinds::Dark, hitEffects::Energy, 12},
    {{DragonLaser}, damageKinds::Dark, hitEffects::Energy, 30},
    {{WaterDragonWave}, damageKinds::Dark, hitEffects::Energy, Once},
    {{HolyBall, HolyBallSmall, HolyBallHigh}, damageKinds::Holy, hitEffects::Holy, Once},
    {{Knight, Cavalry, SkeletonKnight, HolyKnight, Bodyguard, BodyguardA, SkyKnightGhost, Horse, HolyHorse,
      NightElfHorse, SnowMan, LvBuGhost, LvBuHorse, Soldier},
     damageKinds::Plain,
     hitEffects::Beat,
     Once},
    {{ThroughArrow, Piranha, TreeThorn, Trident, WindBall, BigWindBall, BigDart},
     damageKinds::Plain,
     hitEffects::Beat,
     Once},
    {{GoldenKnight, NightElf}, damageKinds::Plain, hitEffects::Beat, 12},
    {{Chakram}, damageKinds::Plain, hitEffects::Beat, 20},
    {{BigStorm, FlyGear}, damageKinds::Plain, hitEffects::Beat, 100},
    {{Blank58}, damageKinds::Plain, hitEffects::Beat, 200},
    {{HedgehogPin, HugeHedgehogPin}, damageKinds::Blow, hitEffects::Unseen},
    {{Eagle}, damageKinds::Blow, hitEffects::Unseen, Once},
    {{FireBall, FireArrow, BigFireBall2, FireBallMid}, damageKinds::Fire, hitEffects::Fire},
    {{FirePillar, TrapFire}, damageKinds::Fire, hitEffects::Fire, 12},
    {{DragonFire, DragonFire2, DragonFire4}, damageKinds::Fire, hitEffects::Fire, 20},
    {{Flame}, damageKinds::Fire, hitEffects::Fire, 45},
    {{LavaSwamp}, damageKinds::Fire, hitEffects::Fire, 100},
    {{BigFireBall, FurnaceBall}, damageKinds::Fire, hitEffects::Fire, Once},
    {{ArcaneBall, BlueSkeletonBall}, damageKinds::Arcane, hitEffects::Arcane},
    {{MagicStorm}, damageKinds::Arcane, hitEffects::Arcane, 50},
    {{Storm}, damageKinds::Arcane, hitEffects::Arcane, 80},
    {{UndeadBall}, damageKinds::Arcane, hitEffects::Undead},
    {{SoulBomb}, damageKinds::Arcane, hitEffects::Soul, 2000},
    {{IceBallLow, LichBall}, damageKinds::Ice, hitEffects::IceBurst},
    {{MoonBall}, damageKinds::Ice, hitEffects::IceBurst, 800},
    {{IcePiece, IcePiece2}, damageKinds::Ice, hitEffects::IceBurst, 2000},
    {{IceBallMid, LichBall2}, damageKinds::Ice, hitEffects::Ice},
    {{DragonFire3}, damageKinds::Ice, hitEffects::Ice, 20},
    {{WaterDragonIce, BlackFrost}, damageKinds::Ice, hitEffects::Ice, Once},
    {{QiBall}, damageKinds::Plain, hitEffects::TrueQi, Once},
    {{QiBall2}, damageKinds::Plain, hitEffects::TrueQi},
    {{QiBallReal}, damageKinds::Plain, hitEffects::Holy, Once},
    {{QiBallBlood}, damageKinds::Plain, hitEffects::Blood, Once},
    {{EvilBall}, damageKinds::Plain, hitEffects::Evil, Once},
    {{WingEvilBall}, damageKinds::Plain, hitEffects::WingEvil, Once},
    {{GoldenHammer2}, damageKinds::Blast, hitEffects::Ring, 6},
    {{Tsunami}, damageKinds::Water, hitEffects::Water, Once},
    {{ZeusHammer}, damageKinds::Plain, hitEffects::ZeusThunder},
    {{FireEarth}, damageKinds::Plain, hitEffects::Burn2, 100},
};

const KindRow& rowOf(int kind) {
    // Static because a reference to it is returned. Its default members serve the kinds without a
    // row: Arrow, for example, gets Plain damage, the Beat effect and period 0.
    static const KindRow plain;
    const auto* row = std::ranges::find_if(
        kindRows, [kind](const KindRow& each) { return std::ranges::find(each.kinds, kind) != each.kinds.end(); });
    return row != std::end(kindRows) ? *row : plain;
}

// Stores the sizes exactly as passed, without doubling or halving: DragonLaser ends up with
// hitWidth 1050 and hitHeight 50.
void setHitBox(VU5Ball& ball, float halfWidth, float halfHeight) {
    ball.hitShape = hitShapes::Box;
    ball.hitWidth = halfWidth;
    ball.hitHeight = halfHeight;
}

// Shared by DragonFire3 and IceBallHigh, so a change here alters the slowing of both.
void chill(VU5Ball& ball) {
    ball.slowStrength = 30;
    ball.slowTime = 100;
    ball.slowOnHit = 100;
}

// There is no default case, so a kind without one keeps what the ball already held. Running last
// in initProper, a case here can override a value from the table.
void addSpecialties(VU5Ball& ball) {
    switch (ball.ballType) {
    case Blank: ball.setLifetime(300); break;
    case Blank45: ball.setLifetime(100); break;
    case WhiteDragonBall:
    case WindBall:
    case BigWindBall: ball.setLifetime(800); break;
    case LichBall2: ball.freezeTime = 120; break;
    case WaterDragonIce: ball.freezeTime = 50; break;
    case FireArrow: ball.ignites = true; break;
    case Spore: ball.endEffectKind = ballEnd::Spores; break;
    case MoonBall: ball.bouncesLeft = 2; break;
    case Blank46: setHitBox(ball, 60, 400); break;
    case DragonLaser: setHitBox(ball, 1050, 50); break;
    // Changes the shape alone; hitWidth and hitHeight keep their earlier values, unlike the boxes
    // made with setHitBox.
    case FireEarth: ball.hitShape = hitShapes::Box; break;
    case Tsunami: ball.ignoresRemit = true; break;
    case DragonFire3: chill(ball); break;
    case Blank58:
        ball.setLifetime(10);
        setHitBox(ball, 30, 30);
        break;
    case GoldenHammer2:
        ball.setLifetime(10);
        // The circle is sized through hitWidth alone, and hitHeight is left untouched.
        ball.hitShape = hitShapes::Circle;
        ball.hitWidth = 90;
        ball.delayedBlast = true;
        ball.endEffectKind = ballEnd::HammerExplosion;
        break;
    case IceBallHigh:
        ball.setLifetime(800);
        chill(ball);
        // The slowing from chill applies whatever the roll; a successful roll adds the freeze on
        // top.
        if (VU5Dice::dice100(15))
            ball.freezeTime = 20;
        break;
    case DragonFire4:
        // Sets chance and time as well, whereas FireArrow turns on ignites alone and keeps the
        // ball's existing igniteChance and igniteTime.
        ball.ignites = true;
        ball.igniteChance = 100;
        ball.igniteTime = 16;
        break;
    }
}

// The sound is chosen apart from the damage kind: GoldenHammer2 deals Blast damage with the Fire
// sound, while FireBall deals Fire damage and gets 0.
int hitSoundOf(int kind) {
    if (isOneOf(kind, Arrow, WatcherArrow))
        return hitSounds::Arrow;
    if (isOneOf(kind, GoldenHammer2, FireArrow, Blank58, FireEarth))
        return hitSounds::Fire;
    return isOneOf(kind, Blank46, DragonLaser) ? hitSounds::Beam : 0;
}

bool isArrow(int kind) {
    // The range test depends on the numeric order of the ids, so a kind inserted between Arrow and
    // GoldenArrow becomes an arrow for both needRotate and isFly.
    return isBetween(kind, Arrow, GoldenArrow) ||
           isOneOf(kind, PoisonThroughArrow, WatcherArrow, ThroughArrow, DarkArrow);
}

bool isBolt(int kind) {
    return isBetween(kind, FireBall, LichBall) || isBetween(kind, IceBallHigh, BigWindBall) ||
           isOneOf(kind, LichBall2, WhiteDragonBall, BigFireBall2, BlueSkeletonBall);
}

bool isKnife(int kind) {
    return isOneOf(kind, HandSword, FlyKnife, FlyKnife2);
}

} // namespace

void VU5Ball::initProper() {
    const KindRow& row = rowOf(ballType);
    damageKind = row.damageKind;
    hitEffectKind = row.hitEffect;
    // Kinds with period 0, such as FireBall, skip this call and keep the ball's existing record
    // setting.
    if (row.recordPeriod > 0)
        keepHitRecords(row.recordPeriod);
    hitSoundKind = hitSoundOf(ballType);
    // Listed by kind, not derived from damage: BigFireBall is here, while FireBall with the same
    // Fire damage is not.
    ignoresDefense =
        isOneOf(ballType, Flame, BigFireBall, ArcaneBall, IcePiece, IcePiece2, FirePillar, SoulBomb, TrapFire, Tsunami);
    ignoreBounds = isBetween(ballType, QiBall, QiBallBlood) || isBetween(ballType, IceBallHigh, DragonFire4) ||
                   isOneOf(ballType, WhiteDragonBall, DragonFire, DragonFire2, Tsunami, FireEarth);
    noTurnOnBlock = isOneOf(ballType, Flame, FirePillar);
    addSpecialties(*this);
}

// Kinds absent from the lists and the switch get 700, CrossArrow among them. For UndeadBall the
// answer follows isFast at the moment of the call, 1000 or 500, so a stored result goes stale if
// that flag changes.
int VU5Ball::getSpeed() const {
    if (isOneOf(ballType, Arrow, EnergyArrow, IceBallLow, WatcherArrow, BlueSkeletonBall, FlyKnife, FlyKnife2))
        return 800;
    if (isOneOf(ballType, BigFireBall, BigFireBall2, ThroughArrow))
        return 1000;
    if (isOneOf(ballType, ArcaneBall, Dart, ReflectDart, Trident, BigDart))
        return 500;
    if (isOneOf(ballType, Hammer, GoldenHammer, CreatorHammer, ZeusHammer))
        return 850;
    switch (ballType) {
    case FireBall: return 650;
    case BlackFrost: return 30;
    case UndeadBall: return isFast ? 1000 : 500;
    default: return 700;
    }
}

bool VU5Ball::needRotate() const {
    return isArrow(ballType) || isBolt(ballType) || isKnife(ballType) ||
           isOneOf(ballType, HedgehogPin, HugeHedgehogPin, Hammer, GoldenHammer, CreatorHammer, ZeusHammer, FireArrow,
                   IcePiece, IcePiece2, FireBallMid, Piranha, SoulBomb, RollingStone);
}

bool VU5Ball::needFlip() const {
    return ballType == UndeadBall;
}

// Uses the same three family tests as needRotate but a separate list of extras: Dart counts as
// flying here without being named there, and SoulBomb is the other way round.
bool VU5Ball::isFly() const {
    return isArrow(ballType) || isBolt(ballType) || isKnife(ballType) ||
           isOneOf(ballType, Dart, ReflectDart, BigDart, SnowBall, ElementBall, Brick);
}
