/*
 * Picks and runs the picture sequences of a unit that idles, walks, attacks, tires or dies. The
 * helpers choose frame names, counts and times from the unit's type and state, and the methods
 * mostly stop the current animation and run the new one on image under a tag. An attack is first
 * gathered in a Strike, then played; when its frames end, doAnimateAfterAttack goes on to a queued
 * attack, to walking or to idling. Units in sheepForm keep the picture they have when asked to
 * idle, walk or attack.
 */
#include "app/ids/Sounds.h"
#include "battle/unit/look/Frames.h"
#include "tables/data/Lookup.h"
#include "util/VU5Sound.h"

namespace {

constexpr int StormstoutSkin = 6;

struct KindTime {
    int type;
    float seconds;
};

constexpr KindTime idleTimes[] = {
    {unit::Shadower, 0.4f}, {unit::Apprentice, 0.34f}, {unit::TreeVines, 0.8f},  {unit::BillyTheLord, 0.8f},
    {unit::Devil, 0.8f},    {unit::Eagle, 0.45f},      {unit::SpiderNet, 0.35f},
};

constexpr KindTime walkTimes[] = {
    {unit::Rogue, 0.25f},     {unit::SpiderLittle, 0.25f}, {unit::Cavalry, 0.3f}, {unit::Knight, 0.3f},
    {unit::LightBlade, 0.3f}, {unit::HolyKnight, 0.3f},    {unit::Bucket, 0.3f},  {unit::IronBucket, 0.3f},
    {unit::FireBucket, 0.3f}, {unit::Raptor, 0.32f},       {unit::TreeBoss, 1},   {unit::Mushroom, 0.6f},
    {unit::ArcDemon, 0.8f},   {unit::AvengeSoul, 1.2f},    {unit::Fenrir, 0.36f},
};

// Types without a row get the usual time, so the tables hold only exceptions.
float timeOf(std::span<const KindTime> table, int type, float usual) {
    const KindTime* row = findRow(table, &KindTime::type, type);
    return row ? row->seconds : usual;
}

// The first match wins. The isBetween tests depend on the numeric order of the unit ids, so a new
// id inside a range takes on its time. Types not named get 0.05 per death frame: 8 frames make
// 0.4.
float deathTime(const VU5UnitLayer& unit) {
    using namespace unit;
    const int type = unit.getType();
    if (isOneOf(type, Rogue, Sorcerer, Clergy, Sniper, Wizard, TreeFinalBoss))
        return 0.2f;
    if (isOneOf(type, Fighter, Archer, Priest, Warrior, Maskman, Bandit, Cavalry, Berserker, Ranger, Cateran,
                CateranArmour, Raptor) ||
        isBetween(type, Minister, Knight) || isBetween(type, LightBlade, WindWalker))
        return 0.3f;
    if (isOneOf(type, Mage, SkeletonMage, TreeVines, Psyker) || isBetween(type, Warlock, Necromancer))
        return 0.4f;
    return type == Apprentice ? 0.6f : 0.05f * unit.model.deathFrames;
}

bool isBomblessExploder(const VU5UnitLayer& unit) {
    return unit.isType(unit::Exploder) && !unit.carriesBomb;
}

bool isFishOnLand(const VU5UnitLayer& unit) {
    return unit.isType(unit::FishmanYellow) && !unit.inWater;
}

/// The name of the frames of a strengthened skeleton, with their sheet loaded; the plain name for other units.
std::string nameInForm(const VU5UnitLayer& unit) {
    if (!unit.highForm || !unit.isType(unit::SkeletonArcher, unit::SkeletonMage))
        return unit.getImageName();
    const std::string name = unit.getImageName() + "High";
    loadSheet(name);
    return name;
}

/// The watchers who also appear as enemies look different then.
bool isHostileWatcher(const VU5UnitLayer& unit) {
    return unit.isMonster && unit.isType(unit::ShadowSong, unit::WatcherCaptain);
}

bool isAvenging(const VU5UnitLayer& unit) {
    return unit.isType(unit::ShadowSong) && unit.avengeAvatar;
}

void endAvenging(VU5UnitLayer& unit) {
    if (isAvenging(unit))
        unit.avengeAvatarEnd();
}

// The frame helpers may hand over null, in which case nothing is run.
void runTagged(Sprite& sprite, Action* action, int tag) {
    if (action)
        sprite.runAction(action->setTag(tag));
}

void addFrames(Animation& animation, const std::string& name, int first, int last) {
    for (int number = first; number <= last; ++number)
        animation.addFrame(name + std::to_string(number) + ".png");
}

// All frames of an Animation share one delay, so a pose is held longer by adding its picture
// several times.
void holdFrame(Animation& animation, const std::string& picture, int times) {
    for (int shown = 0; shown < times; ++shown)
        animation.addFrame(picture);
}

// Idling

std::string devicePicture(const VU5UnitLayer& device) {
    // The skin belongs to the craftsman who made the device, and a device may have none.
    const std::string skin = device.craftsman && device.craftsman->wearsSkin(StormstoutSkin) ? "Stormstout" : "";
    // Pictures stop at level 5, so a battery of level 7 shows the one for 5.
    if (device.isType(unit::Battery))
        return device.getImageName() + skin + std::to_string(std::min(device.batteryLevel, 5)) + "_idle1.png";
    if (device.isType(unit::Furnace) && !device.furnaceClosed)
        return "furnace" + skin + "OpenAnimate1.png";
    return device.getImageName() + skin + "_idle1.png";
}

std::string stillPicture(const VU5UnitLayer& unit) {
    // Devices are settled first, since their names also carry the craftsman's skin and the battery
    // level.
    if (unit.isDevice())
        return devicePicture(unit);
    if (unit.isFogDemon() && unit.inFog)
        return unit.getImageName() + "_infog_idle1.png";
    if (unit.xVariant) {
        loadSheet("shellX");
        return "shellX_idle1.png";
    }
    return nameInForm(unit) + "_idle1.png";
}

/// A net twitches and then lies still for a while.
Action* twitchingNet(const std::string& name, int count) {
    constexpr int RestFrames = 10;
    // The whole cycle lasts 1.5 seconds. With 5 pictures each frame takes 0.1, so the net twitches
    // for half a second and rests for one.
    Animation twitch{.delayPerFrame = 1.5f / (count + RestFrames)};
    addFrames(twitch, name + "_idle", 1, count);
    holdFrame(twitch, name + "_idle1.png", RestFrames);
    return act::repeatForever(act::animate(twitch));
}

Action* idleLoop(const VU5UnitLayer& unit) {
    const std::string name = unit.getImageName();
    const int count = unit.model.idleFrames;
    // A chimera head has its own pace and ignores the table. Otherwise a type without a row takes
    // 0.12 per frame, or 0.72 for 6 frames.
    const float time = unit.chimeraHead ? 0.16f * count : timeOf(idleTimes, unit.getType(), 0.12f * count);
    // Being on foot is tested first, so a dismounted rider gets the four dismount pictures
    // whatever its other states.
    if (unit.isOnFoot())
        return loopFrames(name + "_dismount_idle", 4, time);
    if (isBomblessExploder(unit))
        return loopFrames(name + "E_idle", count, time);
    if (unit.isType(unit::SpiderNet))
        return twitchingNet(name, count);
    if (isHostileWatcher(unit))
        return loopFrames(name + "2_idle", count, time);
    if (isAvenging(unit))
        return loopFrames("avengeSoul_idle", 8, time);
    return loopFrames(name + "_idle", count, time);
}

// Walking

Action* walkLoop(const VU5UnitLayer& unit) {
    const std::string name = unit.getImageName();
    const int count = unit.model.walkFrames;
    const float time = timeOf(walkTimes, unit.getType(), 0.42f);
    // On land the yellow fishman has 6 walking pictures, whatever its model says; the plain
    // fishman below uses the \"w\" pictures everywhere with the model's count.
    if (isFishOnLand(unit))
        return loopFrames("w" + name + "_walk", 6, time);
    if (unit.isType(unit::Fishman))
        return loopFrames("w" + name + "_walk", count, time);
    if (unit.isFogDemon() && unit.inFog)
        return loopFrames(name + "_infog_walk", 6, time);
    if (isBomblessExploder(unit))
        return loopFrames(name + "E_walk", count, time, true);
    if (unit.isType(unit::RedSailor) && unit.cannon)
        return loopFrames(name + "_boom_walk", count, time, true);
    if (unit.isType(unit::SkeletonKnight) && unit.skeletonCharging)
        return loopFrames(name + "_charge", 4, 0.2f, true);
    return loopFrames(nameInForm(unit) + (isHostileWatcher(unit) ? "2_walk" : "_walk"), count, time, true);
}

// Attacking

/// The frames of one attack and their timing.
struct Strike {
    Animation frames;
    // Sets the pace, not the length: each frame lasts time / (speed * divisor), and frames beyond
    // the divisor run on after `time`. With time 1, speed 2 and divisor 5 a frame takes 0.1, so
    // five frames and a closing idle picture take 0.6.
    int divisor;  ///< how many frames fill `time`
    float time;   ///< before speed scaling
    float moment; ///< when the blow lands
    bool leftHanded = false;
};

void addSwordmanFrames(const VU5UnitLayer& unit, Strike& strike) {
    const std::string name = unit.getImageName();
    // Counts 2, 5, 8 and so on get the second attack, whose blow lands late, at 0.8 of the time.
    if (unit.caromCount % 3 == 2) {
        strike.divisor = 11;
        strike.moment = 0.8f * strike.time;
        addFrames(strike.frames, name + "_attack2_", 1, 11);
    } else {
        addFrames(strike.frames, name + "_attack1_", 1, strike.divisor);
    }
}

void addHeavySwordmanFrames(const VU5UnitLayer& unit, Strike& strike) {
    const std::string name = unit.getImageName();
    const int count = unit.ultraComboCount;
    // In the frenzy the combo count decides: 4 whirls, 5 does not, 6 and above do. Otherwise each
    // third carom whirls.
    const bool whirls = unit.ultraFrenzy ? count == 4 || count >= 6 : unit.caromCount % 3 == 2;
    if (!whirls)
        return addFrames(strike.frames, name + "_attack1_", 1, strike.divisor);

    if (unit.ultraFrenzy)
        addFrames(strike.frames, name + "_attack_x3_", 1, 11);
    else
        addFrames(strike.frames, name + "_attack3_", 1, 9);
    struct Tail {
        int frames;
        float time, moment;
    };
    // A count of 6 takes precedence over the chop blade and holds the last pose longest.
    const Tail tail = count == 6 ? Tail{13, 0.9f, 0.7f} : unit.hasChopBlade ? Tail{6, 0.5f, 0.5f} : Tail{4, 0.4f, 0.3f};
    holdFrame(strike.frames, name + "_attack3_10.png", tail.frames);
    // Replaces the time the caller asked for. At speed 1 the longest tail gives 0.9 / 11, about
    // 0.08 per frame; in the frenzy 11 + 13 frames and the closing idle picture take about 2
    // seconds.
    strike.divisor = 11;
    strike.time = tail.time;
    strike.moment = tail.moment;
}

void addUsualFrames(const VU5UnitLayer& unit, Strike& strike) {
    constexpr int LvBuSkin = 11;
    std::string name = nameInForm(unit);
    // Copied because the avenging form changes the number of pictures, while the pace stays with
    // the divisor.
    int count = strike.divisor;
    if (unit.isOnFoot()) {
        const bool hasFootAttack = unit.wearsSkin(LvBuSkin) || unit.job == job::SkyKnight;
        addFrames(strike.frames, name + (hasFootAttack ? "_dismount_attack" : "_attack"), 1, count);
        return strike.frames.addFrame(name + "_dismount_idle1.png");
    }
    // A single picture without a closing idle one. doAnimateAfterAttack returns early during the
    // riot, so the pose stays.
    if (unit.isType(unit::MagicDragon) && unit.magicRiotOn)
        return strike.frames.addFrame(name + "_attack5.png");

    if (unit.xVariant) {
        name += "X";
    } else if (isHostileWatcher(unit)) {
        name += "2";
    } else if (isAvenging(unit)) {
        name = "avengeSoul";
        count = 6;
    }
    addFrames(strike.frames, name + "_attack", 1, count);
    strike.frames.addFrame(name + "_idle1.png");
}

void addStrikeFrames(const VU5UnitLayer& unit, Strike& strike) {
    const std::string name = unit.getImageName();
    switch (unit.getType()) {
    case unit::Berserker:
    case unit::Barbarian:
        // Even attack counts strike with the left hand; attackAnimate passes the side on to the
        // flame.
        strike.leftHanded = unit.attackCount % 2 == 0;
        addFrames(strike.frames, name + (strike.leftHanded ? "_attackLeft" : "_attackRight"), 1, strike.divisor);
        break;
    case unit::Swordman: addSwordmanFrames(unit, strike); break;
    case unit::HeavySwordman: addHeavySwordmanFrames(unit, strike); break;
    case unit::Pirate:
        addFrames(strike.frames, name + "_attack", 1, 2);
        holdFrame(strike.frames, name + "_attack3.png", 6);
        strike.frames.addFrame(name + "_attack4.png");
        // 2 + 6 + 1 pictures make exactly 9, so the attack fills its time, and the return skips
        // the closing idle picture.
        strike.divisor = 9;
        return;
    // Returns because addUsualFrames adds its own closing picture; breaking would add a second
    // one.
    default: return addUsualFrames(unit, strike);
    }
    strike.frames.addFrame(name + "_idle1.png");
}

/// The arcane shooters hold one pose while their marker glows.
void holdArcanePose(VU5UnitLayer& unit, float speed) {
    unit.stopAnimate();
    unit.image->setTexture(unit.getImageName() + "_attack1.png");
    unit.arcaneShoot(unit.getBallOriginPosition() + bodyMiddle(unit) + Point{0, 12});
    const auto relax = [&unit] {
        unit.idleAnimate();
        setShown(unit.getChildByTag(unitTag::ArcaneMarkerChild), false);
    };
    // Uses its own tag rather than the one for ordinary poses, and goes back to idling by itself
    // after 0.8 / speed seconds.
    runTagged(*unit.image, act::sequence(act::delay(0.8f / speed), relax), unitTag::ArcanePose);
}

/// The chimera strikes the ground to its right and to its left.
void stompWithChimera(VU5UnitLayer& chimera, float speed, float time) {
    const auto stompAfter = [&chimera](float delay, Point offset) {
        chimera.after(delay, [&chimera, offset] {
            const Point point = chimera.getPosition() + offset;
            // Looked up when the delay ends, not when it is set, because the unit may have no
            // battle by then.
            if (VU5BattleLayer* battle = chimera.battle())
                battle->chimeraHitEffect(point, VU5BattleLayer::calZorder(point));
        });
    };
    // With time 1 and speed 2 the stomps come after 0.25 and 0.5 seconds.
    stompAfter(time / 2 / speed, {140, 50});
    stompAfter(time / speed, {-140, 50});
    chimera.chimeraAttackAnimate(speed);
}

// Only monsters that are neither taunted nor stationary walk on. VoidTerror goes by its marching
// flag alone; the others stop in the arena stage and walk when there is no battle.
bool walksOnAfterAttack(const VU5UnitLayer& unit) {
    if (!unit.isMonster || unit.taunted || unit.stationary)
        return false;
    if (unit.isType(unit::VoidTerror))
        return unit.marching;
    return !unit.battle() || !unit.battle()->arenaStage;
}

// Dying

Action* deathFrames(const VU5UnitLayer& unit, float time, float speed) {
    const std::string name = unit.getImageName();
    if (unit.isOnFoot())
        return playFrames(name + "_dismount_die", 4, time / speed);
    // A netted puck starts at the third picture, skipping the beginning of its fall.
    if (unit.isType(unit::Puck) && unit.netted)
        return VU5Animate::animateWithSprite(name + "_die", 3, 4, time / speed, false);
    if (isFishOnLand(unit))
        return playFrames("w" + name + "_die", 4, time / speed);
    // A net lying free plays its effect at a fixed 0.15, not at the time passed in.
    if (unit.isType(unit::SpiderNet) && !unit.netOnUnit)
        return playFrames("spiderNetEffect", 3, 0.15f / speed);
    return playFrames(nameInForm(unit) + "_die", unit.model.deathFrames, time / speed);
}

} // namespace

// The sheep test comes before stopAnimate, so a sheep's animation goes on. The later returns come
// after it, so those units are stopped without a new loop.
void VU5UnitLayer::idleAnimate() {
    if (sheepForm)
        return;
    stopAnimate();
    if (model.idleFrames == 0 || (isType(unit::SpiderNet) && !netOnUnit) || (chimeraHead && isChimeraHeadInUltra()))
        return;
    if (isType(unit::Fenrir) && worldBossUltraOn)
        return worldBossUltraAnimate();
    if (isType(unit::SpiderQueen))
        setQueenEffectVisible(true);

    if (model.idleFrames == 1) {
        image->setTexture(stillPicture(*this));
    } else if (isType(unit::TreeFinalBoss) && treeHeart) {
        // Here the heart idles, not image. Its old actions are stopped first, or repeated calls
        // would stack loops on it.
        treeHeart->stopAllActions();
        treeHeart->runAction(loopFrames("treeHeart_idle", 4, 0.4f));
    } else if (!isType(unit::Worm)) {
        runTagged(*image, idleLoop(*this), unitTag::Idle);
        // The ring appears only with the looping idle; walking, attacking, tiring and dying hide
        // it.
        if (isType(unit::SoulMage))
            showSoulRound();
    }
}

// Units that cannot walk in their present state idle instead; for a sheep that leaves everything
// as it is.
void VU5UnitLayer::walkAnimate() {
    if (model.walkFrames == 0 || sheepForm || isOnFoot() || isAvenging(*this))
        return idleAnimate();
    if (isType(unit::SpiderQueen))
        setQueenEffectVisible(true);
    hideSoulRound();
    stopAnimate();
    runTagged(*image, walkLoop(*this), unitTag::Pose);
}

// Returns the moment of the blow, not divided by speed, or 0 if no ordinary attack was started.
// The refusals come before anything is stopped, so the running animation continues.
float VU5UnitLayer::attackAnimate(float speed, float time) {
    if (model.attackFrames == 0 || sheepForm || diving || (isType(unit::FogCaller) && fogCallerSettled) ||
        (chimeraHead && isChimeraHeadInUltra()))
        return 0;
    hideSoulRound();
    if (isType(unit::SpiderQueen))
        queenEffectAnimate();
    if (isType(unit::Arcanist, unit::Scholar)) {
        holdArcanePose(*this, speed);
        return 0;
    }

    stopAnimate();
    // A time of 0 means the unit's own attack time. addStrikeFrames may still replace time,
    // divisor and moment, so the frame delay must be worked out after it.
    Strike strike{{}, model.attackFrames, time != 0 ? time : getAttackTime(), time * 0.5f};
    addStrikeFrames(*this, strike);
    strike.frames.delayPerFrame = strike.time / (speed * strike.divisor);
    attackInProgress = isMelee();
    // The flag is cleared before moving on, because a queued attack starts inside
    // doAnimateAfterAttack and sets it again.
    const auto finish = [this] {
        attackInProgress = false;
        doAnimateAfterAttack();
    };
    runTagged(*image, act::sequence(act::animate(strike.frames), finish), unitTag::Pose);

    if (treeHeartBombed) {
        for (Sprite* part : {treeHeart.get(), treeHeartBranch.get(), treeBranch.get(), treeEye.get()})
            setShown(part, false);
    }
    if (actionFlame && actionFlame->isVisible())
        berserkFlameAnimateAttack(strike.leftHanded);
    // Comes after the frames are chosen, since the stomps are timed by the final strike.time.
    if (isType(unit::Chimera))
        stompWithChimera(*this, speed, strike.time);
    return strike.moment;
}

void VU5UnitLayer::doAnimateAfterAttack() {
    // The queue flag is cleared as it is read, so one queued attack leads to one more and not to
    // an endless chain.
    if (std::exchange(attackQueued, false))
        attackAnimate(gameSpeed());
    else if (magicRiotOn)
        return;
    else if (walksOnAfterAttack(*this))
        walkAnimate();
    else
        idleAnimate();
}

// Returns the length of the death frames without the fade that follows: 0.4 at speed 2 gives 0.2.
// A return of 0 means nothing was played.
float VU5UnitLayer::dieAnimate(float speed) {
    if (model.deathFrames == 0 || noDieAnimate)
        return 0;
    // A blasting unit keeps its tint while it dies.
    if (!blasting)
        image->setColor(Color::White);
    endAvenging(*this);
    hideSoulRound();
    stopAnimate();
    const float time = isType(unit::Puck) && netted ? 0.03f : deathTime(*this);
    runTagged(*image, act::sequence(deathFrames(*this, time, speed), act::fadeOut(1 / gameSpeed())), unitTag::Pose);
    return time / speed;
}

void VU5UnitLayer::tiredAnimate() {
    // Visibility and opacity are restored even for units without tired pictures, so these lines
    // must stay above the return.
    image->setVisible(true);
    image->setOpacity(255);
    endAvenging(*this);
    hideSoulRound();
    if (model.dyingFrames == 0)
        return;
    stopAnimate();
    // Tested after stopAnimate, so a petrified unit freezes on its current picture.
    if (petrified)
        return;
    // These three have just 2 tired pictures and a shorter time. On foot the count is 5 for
    // everyone, but the shorter time still applies.
    const bool brief = isType(unit::HolyKnight, unit::WindWalker, unit::Apprentice);
    const float time = brief ? 0.2f : 0.4f;
    Action* loop = isOnFoot() ? loopFrames(getImageName() + "_dismount_tired", 5, time, true)
                              : loopFrames(getImageName() + "_tired", brief ? 2 : model.dyingFrames, time, true);
    runTagged(*image, loop, unitTag::Pose);
}

void VU5UnitLayer::tire() {
    tired = true;
    tiredAnimate();
    hideEffectAnimate();
    if (isTaunt())
        clearTaunt();
}

void VU5UnitLayer::stand() {
    stopActionsAndAnimation();
    idleAnimate();
    standing = true;
    stunned = false;
    isArrowMeteor = false;
}

// Loops until something else stops it; nothing here leads back to idling.
void VU5UnitLayer::skillAnimate() {
    stopAnimate();
    runTagged(*image, loopFrames(getImageName() + "_skill", 6, 0.7f, true), unitTag::Pose);
}

void VU5UnitLayer::shadowCastAnimate() {
    stopAnimate();
    runTagged(*image, loopFrames(getImageName() + "_cast", 6, 0.4f), unitTag::Pose);
}

void VU5UnitLayer::shieldAnimate(float speed) {
    stopAnimate();
    // Six frames share 0.45 seconds at speed 1, or 0.075 each. The thud follows the last one.
    Animation block{.delayPerFrame = 0.45f / (speed * 6)};
    addFrames(block, getImageName() + "_block", 1, 6);
    const auto thud = [this] {
        // Smoke needs a battle to be drawn in; the sound plays without one.
        if (VU5BattleLayer* layer = battle())
            layer->shieldSmoke(getPosition() + Point{0, 10}, getLocalZOrder() - 1, isFlipped());
        VU5Sound::playOtherEffect(sound::HeavyDrop);
    };
    runTagged(*image, act::sequence(act::animate(block), thud), unitTag::Pose);
}

void VU5UnitLayer::chopAnimate(float speed, bool leap) {
    stopAnimate();
    const int count = isType(unit::LightBlade) ? 12 : 7;
    const std::string name = getImageName() + "_jump";
    Animation chop{.delayPerFrame = getAttackTime() / (count * speed)};
    // A leap drops the last two numbers and plays 8 and 9 instead. LightBlade shows 1 to 10, 8, 9
    // and others 1 to 5, 8, 9, so the total stays 12 or 7 and the chop still lasts the attack time
    // divided by speed.
    addFrames(chop, name, 1, leap ? count - 2 : count);
    if (leap)
        addFrames(chop, name, 8, 9);
    attackInProgress = chopping = true;
    // Both flags are cleared before the next animation is chosen, as a queued attack sets its own.
    const auto finish = [this] {
        attackInProgress = chopping = false;
        doAnimateAfterAttack();
    };
    runTagged(*image, act::sequence(act::animate(chop), finish), unitTag::Pose);
}

void VU5UnitLayer::callerAnimate() {
    stopActionsAndAnimation();
    image->runAction(playFrames(getImageName() + "_attack", 4, 0.25f / gameSpeed()));
}

void VU5UnitLayer::fixAnimate() {
    // The exchange makes later calls do nothing while repairing is set, so loops do not pile up on
    // image.
    if (!std::exchange(repairing, true))
        image->runAction(loopFrames("sailorRepair_attack", 4, 0.4f));
}

void VU5UnitLayer::appearAnimate() {
    image->runAction(playFrames("statue_idle", 5, 0.4f));
}

void VU5UnitLayer::showAnimate() {
    stopAnimate();
    // The timetable runs on the unit itself, while the poses it starts run on image. One round is
    // 10 seconds from the idle and 1 from the attack.
    runAction(act::repeatForever(
        act::sequence([this] { idleAnimate(); }, act::delay(10), [this] { attackAnimate(); }, act::delay(1))));
}

void VU5UnitLayer::testAnimate() {
    constexpr float Pause = 0.3f;
    stopAnimate();
    // Each pose gets 0.3 seconds, so the unit is marked as removed after 0.9.
    runAction(act::sequence([this] { walkAnimate(); }, act::delay(Pause), [this] { attackAnimate(); },
                            act::delay(Pause), [this] { idleAnimate(); }, act::delay(Pause), [this] { removed = true; },
                            act::delay(Pause)));
}

void VU5UnitLayer::test() {
    Sprite* bones = attachSprite(*this, "skeletonFighter_attack1.png", image->getPosition(), overBody(*this, 0),
                                 image->getAnchorPoint());
    bones->setScale(image->getScale());
    bones->setFlippedX(isFlipped());
    // The two sequences mirror each other: while one picture fades in the other fades out, then
    // both hold for a second. Changing one duration alone would make them drift apart.
    image->runAction(act::repeatForever(act::sequence(act::fadeIn(0.7f), act::delay(1), act::fadeOut(0.7f))));
    bones->runAction(act::repeatForever(act::sequence(act::fadeOut(0.7f), act::delay(1), act::fadeIn(0.7f))));
}
