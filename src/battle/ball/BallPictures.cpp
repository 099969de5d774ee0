/*
 * Gives each ball its sprite and runs its animations. initImage picks a still picture by ballType
 * and, for most kinds, goes on to animate, which gets its action from a switch of special cases or
 * from a table of films. animate2 changes to an attack film, and selfEndAnimate plays a closing
 * one before the ball's end step. All of them work on the shared image sprite, so initImage has to
 * come first. Game speed is built into an action's durations when it starts, so a running film
 * does not follow later changes.
 */
#include "battle/ball/VU5Ball.h"

#include "battle/VU5BattleLayer.h"
#include "framework/VU5Animate.h"

using namespace ballKind;

namespace {

// Bottom centre of the picture, so that a standing figure is placed by the ground under it and not
// by its middle.
constexpr Point Feet{0.5f, 0};
// Marks the film that animate and animate2 may replace. Despite the name, play also puts it on
// films that run once.
constexpr int LoopTag = 1;
// Differs from LoopTag, so stopping the loop by its tag leaves the laser's action running.
constexpr int LaserTag = 7;

// Scale and anchor outlast the still picture: films change frames but set neither, so the values
// must suit the film's frames too.
struct Look {
    int kind;
    const char* picture;
    float scale = 1;
    Point anchor = CentreAnchor;
};

// Fallback for kinds without a row in looks, such as Blank45, Blank46 and Blank58.
constexpr Look blankLook{Blank, "blankBall.png"};
constexpr Look looks[] = {
    {Arrow, "arrow.png", 0.9f},
    {PoisonArrowLow, "poisonArrowLow.png"},
    {PoisonArrow, "poisonArrow.png"},
    {SkyFireArrow, "skyFireArrow.png", 0.8f},
    {SilverArrow, "silveArrow.png", 0.9f},
    {CrossArrow, "crossArrow.png", 0.8f},
    {EnergyArrow, "energyArrow.png", 0.9f},
    {GoldenArrow, "goldenArrow.png", 0.9f},
    {HolyBall, "holyBall.png"},
    {HolyBallSmall, "holyBallSmall.png"},
    {HolyBallHigh, "holyBallHigh.png"},
    {Knight, "knight_charge1.png", 1, Feet},
    {Cavalry, "cavalry_walk1.png", 1, Feet},
    {SkeletonKnight, "skeletonKnight_charge1.png", 1, Feet},
    {HolyKnight, "holyKnight_walk1.png", 1, Feet},
    {Bodyguard, "bodyguard_charge1.png", 0.9f, Feet},
    {BodyguardA, "bodyguardA_charge1.png", 0.9f, Feet},
    {GoldenKnight, "goldenKnight_walk1.png", 1, Feet},
    {SkyKnightGhost, "skyKnightGhost1.png", 1, Feet},
    {NightElf, "nightElf_walk1.png", 1, Feet},
    {HedgehogPin, "hedgehogPin.png", 0.7f},
    {HugeHedgehogPin, "hugeHedgehogPin.png", 0.82f},
    {Eagle, "eagle_attack1.png"},
    {Flame, "flame1.png", 0.85f},
    {FireBall, "fireBall1.png"},
    {BigFireBall, "bigFireBall1.png", 0.8f},
    {ArcaneBall, "arcaneBall1.png"},
    {UndeadBall, "undeadBall.png", 0.7f},
    {IceBallLow, "iceBallLow.png", 0.9f},
    {IceBallMid, "iceBallMid.png", 0.9f},
    {LichBall, "lichBall.png", 0.65f},
    {QiBall, "QiBall.png"},
    {QiBallReal, "QiBallReal.png"},
    {QiBallBlood, "QiBallBlood.png"},
    {Dart, "dart1.png", 0.72f},
    {ReflectDart, "reflectDart1.png", 0.72f},
    {EvilBall, "evilBall1.png"},
    {WingEvilBall, "wingEvilBall1.png"},
    {LichBall2, "lichBall.png", 0.8f},
    {PoisonThroughArrow, "poisonArrowThrough.png", 0.7f},
    {WhiteDragonBall, "whiteDragonBall.png"},
    {Hammer, "hammerBall.png", 0.8f},
    {GoldenHammer, "hammerBallGolden.png", 0.8f},
    {GoldenHammer2, "hammerBallGolden1.png", 0.8f, Feet},
    {FireArrow, "fireArrow1.png", 0.9f},
    {BigFireBall2, "bigFireBall1.png", 0.5f},
    {DragonFire, "redDragonFire4.png"},
    {DragonFire2, "redDragonFire4.png"},
    {Horse, "normalHorse1.png", 0.9f, Feet},
    {HolyHorse, "holyHorse1.png", 0.9f, Feet},
    {NightElfHorse, "nightElfHorse1.png", 1, Feet},
    {WaterDragonWave, "waterDragonWave3.png"},
    {WaterDragonIce, "waterDragonIce1.png"},
    {EnergyNet, "energyNet1.png", 0.9f},
    {Storm, "storm1.png"},
    {Spore, "spore1.png", 1, Feet},
    {MoonBall, "moonBall.png"},
    {IcePiece, "icePiece.png"},
    {IcePiece2, "icePiece2.png"},
    {FireBallMid, "fireBallMid1.png", 0.9f},
    {FirePillar, "firePillar1.png"},
    {Wheel, "wheel1.png"},
    {RoseWheel, "roseWheel1.png"},
    {EvolvedWheel, "evolWheel1.png"},
    {Piranha, "piranha.png"},
    {TreeThorn, "treeThorn1.png", 1, Feet},
    {Trident, "trident.png"},
    {SoulBomb, "soulBombBall.png"},
    {FurnaceBall, "furnaceBall1.png"},
    {CreatorHammer, "hammerCreatorBall.png", 0.8f},
    {Weight, "weightBall.png"},
    {HandSword, "handSword.png"},
    {PoisonSwamp, "swamp1.png"},
    {TrapSpine, "trapSpine1.png", 1, Feet},
    {Chakram, "chakramBall.png"},
    {BlackFrost, "blackFrost1.png"},
    {WatcherArrow, "watcherArrow.png", 0.9f},
    {BlueSkeletonBall, "blueSkeletonBall1.png", 0.5f},
    {RollingStone, "rollStone_idle1.png"},
    {TrapFire, "trapFire1.png"},
    {SnowMan, "snowMan_charge1.png", 0.9f, Feet},
    {Hook, "hookEffect4.png", 1, Feet},
    {ThroughArrow, "throughArrow1.png"},
    {BigStorm, "stormBig1.png", 1, Feet},
    {IceBallHigh, "iceBallHigh.png"},
    {WindBall, "windBall.png"},
    {BigWindBall, "windBallBig.png"},
    {DragonFire3, "redDragonFire4.png"},
    {DragonFire4, "redDragonFire4.png"},
    {DragonLaser, "shadowDragonLaser1.png", 1, Feet},
    {BigDart, "dartBig1.png"},
    {LavaSwamp, "lavaSwamp1.png", 0.9f},
    {FlyGear, "flyGear1.png"},
    {MagicStorm, "magicStorm1.png"},
    {TwistingNether, "twisteNether1.png"},
    {SnowBall, "snowBall_idle1.png"},
    {ElementBall, "elementBall.png"},
    {FlyKnife, "flyKnife.png"},
    {FlyKnife2, "flyKnife.png"},
    {Brick, "brick.png"},
    {GuanyuWheel, "guanyuWheel1.png"},
    {QiBall2, "QiBall.png", 0.8f},
    {LvBuGhost, "lvBuGhost1.png", 1, Feet},
    {LvBuHorse, "lvbuHorse1.png", 1, Feet},
    {Soldier, "soldier_charge1.png", 0.9f, Feet},
    {Tsunami, "tsunamiEffect1.png", 1, Feet},
    {DarkArrow, "DarkArrow1.png"},
    {ZeusHammer, "ZeusHammer.png"},
    {FireEarth, "fireEarth1.png"},
};

enum Play {
    Loop,
    SteadyLoop, ///< at the same pace whatever the game speed
    Single,
    SteadySingle,
    ThenOver, ///< the ball ends with its last frame
};

/// The numbered frames that a kind plays.
struct Film {
    int kind;
    const char* frames;
    int first;
    int last;
    float seconds;
    // Rows that leave this out loop at game speed, as Knight does.
    Play play = Loop;
};

// Kinds handled in the switch of ownAnimation are absent here, because that switch returns before
// this table is searched. A film need not start at the still picture's frame: WaterDragonWave
// shows frame 3 until its film starts from 1.
constexpr Film ownFilms[] = {
    {Knight, "knight_charge", 1, 4, 0.2f},
    {Cavalry, "cavalry_walk", 1, 4, 0.2f},
    {SkeletonKnight, "skeletonKnight_charge", 1, 4, 0.2f},
    {HolyKnight, "holyKnight_walk", 1, 4, 0.2f},
    {Bodyguard, "bodyguard_charge", 1, 4, 0.25f},
    {BodyguardA, "bodyguardA_charge", 1, 4, 0.25f},
    {GoldenKnight, "goldenKnight_walk", 1, 4, 0.2f},
    {SkyKnightGhost, "skyKnight_walk", 1, 4, 0.2f},
    {NightElf, "nightElf_walk", 1, 4, 0.2f},
    {Flame, "flame", 1, 4, 0.4f},
    {FireBall, "fireBall", 1, 3, 0.22f},
    {BigFireBall, "bigFireBall", 1, 9, 0.5f},
    {BigFireBall2, "bigFireBall", 1, 9, 0.5f},
    {ArcaneBall, "arcaneBall", 1, 3, 0.2f},
    {Dart, "dart", 1, 5, 0.1f},
    {ReflectDart, "reflectDart", 1, 5, 0.1f},
    {EvilBall, "evilBall", 1, 6, 0.3f, ThenOver},
    {WingEvilBall, "wingEvilBall", 1, 6, 0.3f, ThenOver},
    {FireArrow, "fireArrow", 1, 6, 0.2f},
    {DragonFire2, "redDragonFire", 4, 9, 0.6f},
    {Horse, "normalHorse", 1, 4, 0.15f},
    {HolyHorse, "holyHorse", 1, 4, 0.15f},
    {NightElfHorse, "nightElfHorse", 1, 4, 0.15f},
    {WaterDragonWave, "waterDragonWave", 1, 6, 0.4f, ThenOver},
    {WaterDragonIce, "waterDragonIce", 1, 4, 0.25f, ThenOver},
    {EnergyNet, "energyNet", 1, 4, 0.4f, SteadyLoop},
    {Storm, "storm", 1, 5, 0.2f},
    {Spore, "spore", 1, 5, 0.15f, Single},
    {FireBallMid, "fireBallMid", 1, 5, 0.4f},
    {Wheel, "wheel", 1, 8, 0.1f},
    {RoseWheel, "roseWheel", 1, 8, 0.1f},
    {EvolvedWheel, "evolWheel", 1, 6, 0.1f},
    {GuanyuWheel, "guanyuWheel", 1, 6, 0.1f},
    {TreeThorn, "treeThorn", 1, 5, 0.25f, ThenOver},
    {FurnaceBall, "furnaceBall", 1, 5, 0.25f, ThenOver},
    {PoisonSwamp, "swamp", 1, 8, 0.5f, SteadyLoop},
    {BlackFrost, "blackFrost", 1, 5, 0.3f, SteadyLoop},
    {BlueSkeletonBall, "blueSkeletonBall", 1, 4, 0.2f, SteadyLoop},
    {SnowMan, "snowMan_charge", 1, 4, 0.25f},
    {ThroughArrow, "throughArrow", 1, 3, 0.15f, SteadyLoop},
    {BigStorm, "stormBig", 1, 5, 0.2f},
    {DragonFire3, "frostDragonCharge", 1, 6, 0.5f},
    {DragonFire4, "flameDragonCharge", 1, 5, 0.4f},
    {BigDart, "dartBig", 1, 4, 0.1f},
    {LavaSwamp, "lavaSwamp", 1, 8, 0.6f, SteadyLoop},
    {FlyGear, "flyGear", 1, 5, 0.35f},
    {MagicStorm, "magicStorm", 1, 6, 0.35f, SteadyLoop},
    {TwistingNether, "twisteNether", 1, 6, 0.4f, SteadyLoop},
    {LvBuGhost, "lvbu_walk", 1, 6, 0.2f},
    {LvBuHorse, "lvbuHorse", 1, 6, 0.2f},
    {Soldier, "soldier_charge", 1, 4, 0.25f},
    {Tsunami, "tsunamiEffect", 1, 2, 0.2f, SteadyLoop},
    {FireEarth, "fireEarth", 1, 4, 0.4f, SteadySingle},
};

// Read by animate2 alone. Knight and SkeletonKnight have no row, so for them animate2 stops the
// loop and starts nothing.
constexpr Film attackFilms[] = {
    {Cavalry, "cavalry_charge", 1, 4, 0.2f},           {HolyKnight, "holyKnight_charge", 1, 4, 0.2f},
    {Bodyguard, "bodyguard_attack", 1, 8, 0.4f},       {BodyguardA, "bodyguardA_attack", 1, 8, 0.4f},
    {GoldenKnight, "goldenKnight_charge", 1, 4, 0.2f}, {SkyKnightGhost, "skyKnight_attack", 1, 7, 0.2f, Single},
    {NightElf, "nightElf_charge", 1, 4, 0.2f},         {SnowMan, "snowMan_attack", 1, 8, 0.4f},
    {LvBuGhost, "lvbu_attack", 1, 6, 0.2f, Single},    {Soldier, "soldier_attack", 1, 8, 0.4f},
};

// Closing films for selfEndAnimate, which adds the hiding and the end step itself; the play column
// is therefore not read for these rows.
constexpr Film endFilms[] = {
    {FirePillar, "firePillar", 9, 14, 0.4f},
    {TrapFire, "trapFire", 4, 8, 0.3f},
    {DragonLaser, "shadowDragonLaser", 11, 14, 0.25f},
    {TwistingNether, "twisteNether", 7, 12, 0.4f},
};

// Works for both Look and Film, since each has a kind member, and takes the table's length from
// its type, so no end marker is needed. Returns the first match, or null when the kind has no row.
template <typename Row, std::size_t Count>
const Row* rowFor(const Row (&rows)[Count], int kind) {
    const Row* row = std::ranges::find(rows, kind, &Row::kind);
    return row != std::end(rows) ? row : nullptr;
}

// Falls back to 1 when there is no battle, so films then keep the durations written in the tables.
float currentSpeed() {
    return currentBattle() ? currentBattle()->getShift() : 1;
}

// Speed must be above zero, since durations are divided by it. At speed 2 Knight's 0.2 becomes
// 0.1, while EnergyNet, a SteadyLoop, stays at 0.4.
Action* play(const Film& film, VU5Ball& ball, float speed) {
    const bool steady = film.play == SteadyLoop || film.play == SteadySingle;
    Action* once = frames(film.frames, film.first, film.last, steady ? film.seconds : film.seconds / speed);
    // The film's length decides the ball's life here, with endStep following the last frame. This
    // sequence carries no LoopTag, so animate and animate2 do not stop it.
    if (film.play == ThenOver)
        return act::sequence(once, ball.endStep());
    return (film.play == Loop || film.play == SteadyLoop ? act::repeatForever(once) : once)->setTag(LoopTag);
}

/// Null for a kind that keeps its still picture.
Action* ownAnimation(VU5Ball& ball, float speed) {
    // These kinds need more than one run of frames, or a turn in place of frames. Their actions
    // get no LoopTag, and spin ignores the game speed.
    switch (ball.ballType) {
    case Hammer:
    case GoldenHammer:
    case CreatorHammer:
    case MoonBall: return spin(0.2f);
    case Trident:
    case Chakram: return spin(0.25f);
    case RollingStone: return spin(0.8f);
    case DragonFire:
        // Jumps from the run ending at 4 to the one starting at 11 and then ends the ball, which a
        // single Film row could not express.
        return act::sequence(frames("redDragonFire", 1, 4, 0.2f / speed), frames("redDragonFire", 11, 14, 0.2f / speed),
                             ball.endStep());
    case FirePillar:
        // An opening run, then a burning part repeated a large but finite number of times, because
        // an endless repeat cannot stand inside a sequence. selfEndAnimate normally cuts it short
        // with the closing film.
        return act::sequence(frames("firePillar", 1, 5, 0.3f / speed),
                             act::repeat(frames("firePillar", 6, 9, 0.25f / speed), 100));
    case TrapFire:
        return act::sequence(frames("trapFire", 1, 5, 0.3f / speed),
                             act::repeat(frames("trapFire", 4, 5, 0.15f / speed), 100));
    case Hook:
        return act::sequence(frames("hookEffect", 1, 4, 0.25f / speed), act::rotateBy(0.35f / speed, 360),
                             ball.endStep());
    case DragonLaser: {
        // wakeStep sits between the opening frames and the sustained beam, so it runs only once
        // the beam has fully appeared.
        Action* beam = act::sequence(frames("shadowDragonLaser", 1, 8, 0.5f / speed), ball.wakeStep(),
                                     act::repeat(frames("shadowDragonLaser", 8, 11, 0.4f / speed), 999));
        return act::speed(beam, speed)->setTag(LaserTag);
    }
    }
    const Film* film = rowFor(ownFilms, ball.ballType);
    return film ? play(*film, ball, speed) : nullptr;
}

// initImage leaves these kinds on their still picture, and they stay so until animate or animate2
// is called. SkeletonKnight and Bodyguard are not listed and start moving at once.
bool isAnimatedByItsMaker(int kind) {
    return isOneOf(kind, Knight, Cavalry, HolyKnight, GoldenKnight, SkyKnightGhost, NightElf, LvBuGhost, Hammer,
                   GoldenHammer, CreatorHammer, ZeusHammer);
}

} // namespace

// Must run before the other methods that touch image. The order inside matters too: the sprite has
// to exist before animate runs an action on it.
void VU5Ball::initImage() {
    const Look* row = rowFor(looks, ballType);
    const Look& look = row ? *row : blankLook;
    // Loaded ahead of the sprite and the film, as both refer to bigFireBall frames by name.
    if (isOneOf(ballType, BigFireBall, BigFireBall2))
        spriteFrameCache().addSpriteFramesWithFile("bigFireBall.plist");
    image = make<Sprite>(look.picture);
    image->setScale(look.scale);
    image->setAnchorPoint(look.anchor);
    // Opacity runs to 255, so 180 shows these balls at about 70 percent. The range test relies on
    // the three holy ids staying together in order.
    if (isBetween(ballType, HolyBall, HolyBallHigh))
        image->setOpacity(180);
    // Flame alone records its scale, 0.85, in imageScale; other kinds leave that field as it was.
    if (ballType == Flame)
        imageScale = look.scale;
    if (!isAnimatedByItsMaker(ballType))
        animate(currentSpeed());
}

// Does nothing for kinds other than these two. The stone's sprite gets no parent here, while the
// arrow's tail is made through the battle layer and so is skipped when there is no battle.
void VU5Ball::initEffect() {
    VU5BattleLayer* battle = currentBattle();
    if (ballType == RollingStone) {
        effectSprite = make<Sprite>("rollStoneEffect1.png");
        effectSprite->runAction(act::repeatForever(frames("rollStoneEffect", 1, 3, 0.12f)));
    } else if (ballType == ThroughArrow && battle) {
        // Anchored at the middle of its right edge and given zero width, so raising the horizontal
        // scale later makes the tail grow from that edge.
        tailSprite = battle->addMapSprite("throughArrowTail.png", {}, 0, {1, 0.5f});
        tailSprite->setScale(0, 1);
    }
}

// Can be called again with a new speed for films tagged LoopTag: the old one is stopped first, so
// two films do not compete for the sprite's frame.
void VU5Ball::animate(float gameSpeed) {
    image->stopActionByTag(LoopTag);
    image->runAction(ownAnimation(*this, gameSpeed));
}

// The loop is stopped before the lookup, so a kind without an attack film is left standing on its
// current frame. SkyKnightGhost and LvBuGhost play theirs once; calling animate brings the walking
// film back.
void VU5Ball::animate2(float gameSpeed) {
    image->stopActionByTag(LoopTag);
    if (const Film* film = rowFor(attackFilms, ballType))
        image->runAction(play(*film, *this, gameSpeed));
}

// Sets selfEnded for every kind, but only Flame and the kinds in endFilms get an action that
// reaches endStep here. For the rest the flag is the sole effect.
void VU5Ball::selfEndAnimate() {
    selfEnded = true;
    if (ballType == Flame) {
        // The flame's loop is not stopped, so it keeps flickering while it fades. At speed 2 the
        // fade takes 0.25 instead of 0.5.
        image->runAction(act::sequence(act::fadeOut(0.5f / currentSpeed()), endStep()));
    } else if (const Film* film = rowFor(endFilms, ballType)) {
        // Stopping by LoopTag would not be enough, as the long repeats of FirePillar, TrapFire and
        // DragonLaser do not carry it and would go on changing frames under the closing film.
        image->stopAllActions();
        // Hiding comes before endStep so that the last frame does not linger if the ball is
        // removed a little later.
        image->runAction(act::sequence(frames(film->frames, film->first, film->last, film->seconds / currentSpeed()),
                                       act::hide(), endStep()));
    }
}

// Starts an untagged loop at a fixed pace and stops nothing first, so a film already running on
// the image would go on beside it.
void VU5Ball::pokerAnimate() {
    image->runAction(act::repeatForever(frames("pokerBall", 1, 4, 0.2f)));
}

// The blaze is a child of image, so it moves and scales with it. Each call adds another one.
void VU5Ball::chituEffect() {
    auto* blaze = make<Sprite>("chituEffect1.png");
    blaze->setPosition(image->getContentSize().centre());
    // Flipping a sprite does not flip its children, so the direction is copied. It is copied once:
    // turning the image later leaves the blaze facing the old way.
    blaze->setFlippedX(image->isFlippedX());
    image->addChild(blaze, image->getLocalZOrder() + 1);
    blaze->runAction(act::repeatForever(frames("chituEffect", 1, 4, 0.15f)));
}

// Replaces the still picture set by initImage, so it must come after it. Index 2 gives
// lvBuGhost2.png with skin 11 and skyKnightGhost2.png with any other skin.
void VU5Ball::setSkyKnightIndex(int index, int skin) {
    constexpr int LvBuSkin = 11;
    skyKnightIndex = index;
    image->setTexture((skin == LvBuSkin ? "lvBuGhost" : "skyKnightGhost") + std::to_string(index) + ".png");
}
