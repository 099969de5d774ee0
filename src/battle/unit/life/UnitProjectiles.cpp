/*
 * Builds the projectiles and area strikes a unit sends out, and supplies figures for its attacks.
 * createBallWithType() starts a projectile from the unit's damage and leads it through stages for
 * state, gifts, dungeon cards, type, equipment and critical hits. The order carries meaning, since
 * later stages scale, add to or overwrite what earlier ones have set. Chances are rolled while the
 * projectile is built, so it flies with its outcome fixed. Building one can also change the unit,
 * which uses up bonus shots and restarts its ice shards.
 */
#include "battle/ball/VU5Aoe.h"
#include "battle/ball/VU5Ball.h"
#include "battle/unit/UnitWorld.h"
#include "model/skill/VU5Skill.h"

namespace {

constexpr int PiercePeriod = 1000; ///< longer than any flight, so that nobody is hit twice
constexpr int FireFieldSkill = 202;
constexpr int CorrosionSkill = 206;

int whole(float value) {
    return static_cast<int>(value);
}

void scaleDamage(VU5Ball& ball, float factor) {
    ball.damage = whole(ball.damage * factor);
}

// Lets a projectile fly on through its targets while it remembers whom it has hit. A later call
// replaces the period, so SpellPierce puts back the default after Ricochet has set a shorter one.
void pierce(VU5Ball& ball, int period = PiercePeriod) {
    ball.keepsHitRecords = true;
    ball.hitRecordTick = 0;
    ball.hitRecordPeriod = period;
}

// The last caller wins: in loadCards() poison replaces fire or ice, and the explosive arrow
// replaces all of them.
void setElement(VU5Ball& ball, int damageKind, int hitEffect) {
    ball.damageKind = damageKind;
    ball.hitEffectKind = hitEffect;
}

// Overwrites an earlier slow instead of adding to it. The ice mages' own slow is set after the
// cards and so takes the place of Hamstring.
void setSlow(VU5Ball& ball, float strength, float time) {
    ball.slowOnHit = 100;
    ball.slowStrength = strength;
    ball.slowTime = time;
}

void flyOffTheMap(VU5Ball& ball) {
    // The two flags belong together: once the bounds are ignored, it is the lifetime that has to
    // end the flight.
    ball.hasLifetime = ball.ignoreBounds = true;
    ball.lifetime = 800;
}

// Accepts a unit without a side, which is why the side is tested before each gift. The dungeon
// stage makes no such test.
void loadStates(const VU5UnitLayer& unit, VU5Ball& ball) {
    const VU5BattleData* side = unit.ownData();
    ball.flyerBonus = unit.isArcher() && side && side->gift1L3;
    if (unit.effectOn(equipEffect::IgnoreDefense) || (unit.phantom && side && side->gift33L5))
        ball.ignoresDefense = true;
    ball.countsBerserk = unit.berserking;
    if (const VU5Skill* raid = unit.getLearnSkill(skill::SneakBackstab); raid && unit.teamAttacking) {
        // The extra damage is added before the factor below, so that factor multiplies it too.
        ball.damage += raid->getNumber2();
        ball.chargeHit = true;
    }
    if (ball.ballType == ballKind::HolyBallHigh)
        scaleDamage(ball, 1.15f);
    // The mark lets a hit count 5 instead of 1 against a GhostDemon that loses a fixed point for
    // each blow.
    ball.ghostMark = unit.isType(unit::SoulMage);
}

void loadGifts(const VU5UnitLayer& unit, VU5Ball& ball) {
    if (ball.ballType == ballKind::EnergyArrow && unit.hasGift(unit::GundamBow, 3)) {
        ball.defensePierce = 0.5f;
        // The dice are rolled only from the eighth gift on; before that the arrow halves the
        // defence but never pierces through this gift.
        if (unit.getGiftLevel() >= 8 && VU5Dice::dice100(30))
            pierce(ball);
    }
    if (unit.hasGift(unit::LoyalBow, 9) && unit.bursting)
        ball.damage += 30;
    if (unit.hasGift(unit::Shadower, 9) && unit.isGhostOrCopy())
        ball.defensePierce = 0.5f;
    if (unit.hasGift(unit::Wizard, 9))
        ball.slowEnergyCut = 0.3f;
    if (unit.hasGift(unit::Wizard, 10) && ball.ballType == ballKind::LichBall && VU5Dice::dice100(10))
        ball.freezeTime = 30;
    if (unit.hasMirror) {
        // In a dungeon the archers' leader card comes later and sets the count to 1, whatever the
        // mirror gave.
        ball.mirrorsLeft = unit.mirrorCount;
        ball.mirrorGain = unit.mirrorGain;
    }
}

void loadDragonShot(const VU5UnitLayer& unit, VU5Ball& ball) {
    if (unit.isType(unit::FireDragon) && ball.ballType == ballKind::FireBallMid) {
        flyOffTheMap(ball);
        ball.ignites = true;
        ball.igniteChance = 15;
        ball.igniteTime = 16;
    }
    // Takes the long flight alone; only the fire dragon's shot also ignites.
    if (unit.isType(unit::MagicDragon) && ball.ballType == ballKind::ArcaneBall)
        flyOffTheMap(ball);
}

/// Null for the projectile's own picture.
const char* knifePicture(const VU5UnitLayer& hero) {
    constexpr int ShadowBladeSkin = 10;
    constexpr int NightApostleSkin = 13;
    // The equipment goes before the job, so a hero with MoonRaven throws feathers whatever skin he
    // wears.
    if (hero.effectOn(equipEffect::MoonRaven))
        return "flyKnifeFeather.png";
    if (hero.job == job::ShadowBlade)
        return hero.wearsSkin(ShadowBladeSkin) ? "flyKnife4.png" : "flyKnife2.png";
    if (hero.job == job::NightApostle)
        return hero.wearsSkin(NightApostleSkin) ? "flyKnife5.png" : "flyKnife3.png";
    return nullptr;
}

void loadKnife(const VU5UnitLayer& hero, VU5Ball& knife) {
    // Both the picture and the projectile's image may be missing; the knife then keeps the look it
    // was made with.
    if (const char* picture = knifePicture(hero); picture && knife.image)
        knife.image->setTexture(picture);
    // Below the sixth gift only the first kind of knife may pierce, from the sixth on both. The
    // caller passes no other kinds.
    const bool mayPierce = hero.hasStiflingDagger && (hero.getGiftLevel() >= 6 || knife.ballType == ballKind::FlyKnife);
    if (mayPierce && VU5Dice::dice100(whole(hero.daggerPierceChance))) {
        pierce(knife);
        knife.isFeather = hero.effectOn(equipEffect::MoonRaven);
    }
    // Here no dice are needed: with farStrike the second kind pierces every time.
    if (knife.ballType == ballKind::FlyKnife2 && hero.farStrike)
        pierce(knife);
}

// Applies the cards of a dungeon run. It reads the side's data without a test, so the unit must
// have a side.
void loadCards(const VU5UnitLayer& unit, VU5Ball& ball) {
    if (unit.isArcher() && unit.ownData()->archerBounceLeader)
        ball.mirrorsLeft = 1;
    // The card gives hundredths, which are added to the present chance. Drunkenness, handled
    // later, replaces the sum with one half.
    ball.missChance += unit.getDProperOfWave(dproper::MissChance) / 100;
    if (const float percent = unit.getDProper(dproper::MagicDamage); percent > 0) {
        ball.ignoresDefense = true;
        // With an intelligence of 80 and a card of 50 the projectile gains 40 damage, and it
        // ignores defence from then on.
        ball.damage += whole(unit.getInt() * percent / 100);
    }
    if (unit.getDProper(dproper::Element) == 1)
        setElement(ball, damageKinds::Fire, hitEffects::Fire);
    if (unit.getDProper(dproper::Element) == 2)
        setElement(ball, damageKinds::Ice, hitEffects::Ice);
    if (const float bounces = unit.getDProper(dproper::Ricochet);
        bounces > 0 && ball.ballType != ballKind::ThroughArrow) {
        pierce(ball, 800);
        ball.bounceCount = 0;
        // One more than the card says: a value of 2 allows 3.
        ball.bouncesLeft = whole(bounces + 1);
    }
    if (const float slow = unit.getDProper(dproper::Hamstring); slow > 0 && VU5Dice::dice100(20))
        setSlow(ball, slow, 100);
    // Keeps the stronger of the two factors here. Units that break armour by type have their own
    // factor set afterwards, in place of this one.
    ball.armourBreakFactor = std::max(ball.armourBreakFactor, unit.getDProper(dproper::Sunder));
    constexpr int LeaderPoisonChance = 15;
    const bool leaderPoisons = unit.ownData()->poisonLeader && VU5Dice::dice100(LeaderPoisonChance);
    // Either source is enough, and having both adds nothing. For a unit whose model is poisonous,
    // processBallPoison() later replaces these three values with its own.
    if (unit.getDProper(dproper::PoisonBullets) > 0 || leaderPoisons) {
        ball.poisonDamage = 30;
        ball.poisonMaxStacks = 1;
        ball.poisonTime = 10;
        setElement(ball, damageKinds::Poison, hitEffects::Poison);
    }
    if (const int chance = whole(unit.getDProper(dproper::ExplosiveArrow)); chance > 0 && VU5Dice::dice100(chance)) {
        ball.dungeonSplash = true;
        // The damage moves from the projectile into the splash, so the target does not take it
        // twice. With 100 damage and a dexterity of 40 the splash deals 180 and the projectile
        // keeps 0.
        ball.dungeonSplashDamage = std::exchange(ball.damage, 0) + 2 * unit.getDex();
        setElement(ball, damageKinds::Blast, hitEffects::Ring);
    }
}

/// Who is credited with the hit.
VU5UnitLayer* hostFor(VU5UnitLayer& unit) {
    // Off the field only a summoned pet is its own host. Other units there leave the hit without
    // one.
    if (!unit.currentField)
        return unit.isSummonedPet ? &unit : nullptr;
    // Tested before isCopy, so a phantom's hits count for its master even if it is a copy as well.
    // Any other copy gets no credit.
    if (unit.phantom && unit.master)
        return unit.master;
    return unit.isCopy ? nullptr : &unit;
}

void weakenToSplash(const VU5UnitLayer& unit, VU5Ball& ball) {
    ball.critRate = 0;
    scaleDamage(ball, 0.25f);
    // Added after the quartering, so it counts in full: 200 damage become 50, and a dexterity of
    // 40 at 100 hundredths makes that 90.
    if (const float percent = unit.getDProper(dproper::CloseFist); unit.inDungeon() && percent > 0)
        ball.damage += whole(unit.getDex() * percent / 100);
}

void loadHpShare(const VU5UnitLayer& unit, VU5Ball& ball) {
    if (unit.isType(unit::Killer))
        ball.hpShareRate = unit.sneaking ? 0.03f : 0.02f;
    // Only these two types also get the bonus to the cap; the Killer has the share alone.
    if (!unit.isType(unit::Assassin, unit::PhantomBlade))
        return;
    ball.hpShareCapBonus = whole(unit.getDex());
    // The PhantomBlade has the higher share at all times, the Assassin only while sneaking.
    ball.hpShareRate = unit.sneaking || unit.isType(unit::PhantomBlade) ? 0.04f : 0.03f;
    ball.bleedShareBonus = unit.hasGift(unit::Assassin, 3);
}

float elementDamage(const VU5UnitLayer& unit) {
    switch (unit.getType()) {
    case unit::Warlock: return unit.getFireDemage();
    case unit::Wizard:
    case unit::Lich:
    case unit::Pirate: return unit.getIceDemage();
    case unit::Caster:
    case unit::Conjurer: return unit.getThunderDemage();
    case unit::Bishop:
    case unit::HolyKnight: return unit.getHolyDemage();
    case unit::Necromancer: return unit.getDarkDemage();
    // Types not named here add nothing, even if they have such damage from another source.
    default: return 0;
    }
}

void loadKind(const VU5UnitLayer& unit, VU5Ball& ball) {
    ball.isFast = unit.fastShot;
    if (unit.isType(unit::Sniper, unit::Rifleman)) {
        ball.hitEffectKind = hitEffects::Bleed;
        ball.undodgeable = true;
    }
    // Assigned, not compared, so this replaces a factor set by a card.
    if (unit.isBreak())
        ball.armourBreakFactor = unit.isType(unit::Dwarf) ? 10 : 15;
    if (unit.hasGift(unit::Bishop, 1))
        ball.undeadBane = 0.25f;
    if (unit.radiantHealing)
        ball.storeRate = unit.radiantHealRate;
    // The bonus shot is only read here. processBallHealSteal() uses it up, and so has to come
    // later.
    if (unit.bonusShots > 0)
        scaleDamage(ball, 1 + unit.bonusShotRate);
    if (unit.isSteal()) {
        ball.stealLevel = unit.getStealLevel();
        ball.stealChance = whole(unit.getStealRate());
    }
    loadHpShare(unit, ball);
    // Elemental damage is added after the scaling and is not multiplied: 100 damage with a bonus
    // rate of 0.5 and 20 from the element give 170.
    ball.damage = whole(ball.damage + elementDamage(unit));
}

void loadEquipment(const VU5UnitLayer& unit, VU5Ball& ball) {
    // The type is tested before the dice, so the Conjurer and the SoulMage never pierce by this
    // effect.
    if (unit.effectOn(equipEffect::SpellPierce) && unit.isMage() && !unit.isType(unit::Conjurer, unit::SoulMage) &&
        VU5Dice::dice100(50))
        pierce(ball);
    ball.critSplash = unit.effectOn(equipEffect::Buckshot);
    ball.critBurns = unit.effectOn(equipEffect::CritIgnite);
    if (unit.effectOn(equipEffect::GiantSlayer) && VU5Dice::dice100(50))
        ball.piercesImmunity = true;
}

void loadWizardFrost(VU5UnitLayer& wizard, VU5Ball& ball) {
    ball.hitEffectKind = hitEffects::Ice;
    ball.splashOnHit = true;
    ball.splashKind = areaMode::Slow;
    // The splash grows with the blizzard: a scale of 1.5 gives a radius of 120.
    ball.splashRadius = whole(wizard.blizzardScale * 80);
    ball.splashTargetLimit = 100;
    ball.slowMarks = wizard.getGiftLevel() >= 4;
    if (wizard.getGiftLevel() >= 6)
        ball.slowValue = 15;
    // Shards come only with the shot that finds the counter below zero. That shot sets the counter
    // again at the end, which is why the wizard is not const here.
    if (wizard.icePieceCount >= 0)
        return;
    ball.icePieceValue = whole(wizard.blizzardScale * 260); // how far the shards fly
    // Without the skill the reach is still set and the counter still restarts, but the shards get
    // no damage.
    if (const VU5Skill* shards = wizard.getLearnSkill(skill::IcePiece))
        ball.icePiece = whole(shards->getNumber1() + wizard.getInt() + wizard.getIceDemage());
    wizard.icePieceCount = wizard.resetIcePiece();
}

void loadRangerPoisons(const VU5UnitLayer& ranger, VU5Ball& ball) {
    const int gifts = ranger.getGiftLevel();
    if (const VU5Skill* infection = ranger.getLearnSkill(skill::PoisonInfect)) {
        ball.splashOnHit = true;
        ball.splashKind = areaMode::Poison;
        // From the third gift on the radius is a fifth larger: 100 becomes 120.
        ball.poisonSplashRadius = whole(infection->getNumber1() * (gifts >= 3 ? 1.2f : 1));
        ball.poisonSplashLimit = 20;
        ball.poisonSplashBonus = infection->getNumber2();
    }
    const VU5Skill* spores = ranger.getLearnSkill(skill::PoisonMush);
    // Everything below belongs to the burst, so one roll decides on the damage, the slow and the
    // share of hit points together.
    if (!spores || !VU5Dice::dice100(20))
        return;
    // The skill gives hundredths, so 250 means two and a half times.
    ball.burstRate = spores->getNumber1() / 100.0f;
    if (gifts >= 6) {
        ball.burstSlowStrength = 30;
        ball.burstSlowTime = 200;
    }
    if (gifts >= 10)
        ball.burstHpPercent = 8;
}

void loadStampCrit(const VU5UnitLayer& gunman, VU5Ball& ball) {
    ball.stampBonus = 1;
    // Sets the base to which processBallCrit() later adds the unit's own critical damage.
    ball.critPower = 1;
    if (gunman.stampCritRate > 0) {
        ball.stampCritChance = gunman.stampCritRate;
        ball.stampCritPower = gunman.stampCritDamage;
    }
    ball.stampBodyBonus = gunman.hasGift(unit::Sniper, 2);
}

void loadFlameCrit(const VU5UnitLayer& mage, VU5Ball& ball) {
    ball.critFlame = true;
    ball.flameDamage = mage.getFlameBallDemage();
    const VU5Skill* big = mage.getLearnSkill(skill::BigFireBall);
    // Only a Warlock's big ball has its damage replaced. What the earlier stages built up is
    // dropped: a skill value of 100, an intelligence of 50 and 20 fire damage give 220.
    if (big && mage.isType(unit::Warlock) && ball.ballType == ballKind::BigFireBall) {
        ball.damage = whole(big->getNumber1() + 2 * mage.getInt() + mage.getFireDemage());
        // Doubles the rate that processBallCrit() has just set, so it must not run before that.
        ball.critRate *= 2;
    }
}

void loadBowCrit(const VU5UnitLayer& bow, VU5Ball& ball) {
    if (const VU5Skill* skyFire = bow.getLearnSkill(skill::SkyFire))
        ball.burstChance = skyFire->getNumber1() + (bow.getGiftLevel() >= 6 ? 5 : 0);
    // The skill's hundredths replace the power so far; the unit's critical damage is added
    // afterwards.
    if (const VU5Skill* keenness = bow.getLearnSkill(skill::CritEnhance))
        ball.critPower = keenness->getNumber1() / 100.0f;
}

/// The kinds of VU5Sound::hitSound.
enum HitSound { Plain = 0, SkyFire = 2, Blade, Lance, Hammer, Frost, Venom, Fire, Dart = 11, Thunder, Arrow };

// The first match wins, and the shooter's type goes before the projectile's. Arrow and Dart are
// names in ballKind as well, so they are written out in full. The numbers of the kinds are passed
// on as they are and have gaps, so they must not be renumbered.
HitSound hitSoundOf(const VU5UnitLayer& shooter, const VU5Ball& ball) {
    using namespace ballKind;
    // Reads the effect chosen by the earlier stages. The sound can therefore be picked only after
    // the element is final.
    const bool fiery = ball.hitEffectKind == hitEffects::Fire;
    const int kind = ball.ballType;
    if (shooter.isType(unit::Hammerman, unit::Dwarf, unit::DwarfCreater))
        return HitSound::Hammer;
    // Fighters with a blade sound like steel unless a card or other stage has set their weapon on
    // fire.
    if (shooter.isType(unit::Fighter, unit::Warrior, unit::Berserker, unit::Guard, unit::Swordman, unit::Barbarian,
                       unit::ShieldMan, unit::RoseSword))
        return fiery ? Fire : Blade;
    if (shooter.isType(unit::LightBlade))
        return Fire;
    if (shooter.isType(unit::WindWalker, unit::Ranger))
        return Venom;
    if (isOneOf(kind, HolyKnight, LvBuHorse, GoldenKnight, NightElf, Knight, Cavalry, Horse, HolyHorse, NightElfHorse))
        return Lance;
    if (kind == SkyFireArrow)
        return SkyFire;
    if (isOneOf(kind, ballKind::Arrow, SilverArrow, GoldenArrow, WatcherArrow, FlyKnife, FlyKnife2))
        return HitSound::Arrow;
    if (isOneOf(kind, IceBallLow, IceBallMid, LichBall, LichBall2))
        return Frost;
    if (kind == FireArrow || fiery)
        return Fire;
    if (isOneOf(kind, ballKind::Dart, ReflectDart, BigDart))
        return HitSound::Dart;
    return shooter.isType(unit::Conjurer, unit::Caster) ? Thunder : Plain;
}

// The area itself holds only the shape. Damage, side and host sit in the projectile it carries,
// and the host is the unit itself, even for copies and phantoms.
VU5Aoe* rectangleOf(VU5UnitLayer& unit, int width, int height, int damage) {
    auto* area = make<VU5Aoe>();
    area->shape = areaShape::Rectangle;
    area->hitMode = areaMode::Rectangle;
    area->width = width;
    area->height = height;
    area->carriedBall->damage = damage;
    area->carriedBall->isOwn = unit.side;
    area->carriedBall->setHost(&unit);
    return area;
}

VU5Aoe* fireRectangleOf(VU5UnitLayer& unit, float share) {
    // The share applies to the attack alone and the fire damage is added whole: 100 attack and 20
    // fire at 0.7 give 90.
    VU5Aoe* area = rectangleOf(unit, 120, 100, whole(whole(unit.getDemage() * share) + unit.getFireDemage()));
    setElement(*area->carriedBall, damageKinds::Fire, hitEffects::Fire);
    return area;
}

} // namespace

// Returns a finished projectile and leaves launching it to the caller. A call is not without
// effect on the unit: it may spend a bonus shot or restart the shard counter, so it should be made
// for real shots only.
VU5Ball* VU5UnitLayer::createBallWithType(int ballType) {
    VU5Ball& ball = *make<VU5Ball>(ballType);
    ball.damage = whole(getDemage());
    ball.isOwn = side;
    loadStates(*this, ball);
    loadGifts(*this, ball);
    loadDragonShot(*this, ball);
    if (isType(unit::PhantomBlade) && isOneOf(ballType, ballKind::FlyKnife, ballKind::FlyKnife2))
        loadKnife(*this, ball);
    if (inDungeon())
        loadCards(*this, ball);
    ball.stormStrike = hasHeadTag;
    // Scales before the elemental damage is added in loadKind(), which therefore stays outside the
    // 1.3.
    if (ballType == ballKind::BigDart && effectOn(equipEffect::ShadowArt))
        scaleDamage(ball, 1.3f);
    ball.setHost(hostFor(*this));
    // Replaces the chance to miss instead of raising it, so drunkenness also hides what a card has
    // added.
    if (drunkTime > 0)
        ball.missChance = 0.5f;
    // This kind stops here. It keeps its states, gifts and cards but gets no elemental damage,
    // equipment, critical or life steal, and it spends no bonus shot.
    if (ballType == ballKind::Blank45) {
        weakenToSplash(*this, ball);
        return &ball;
    }

    loadKind(*this, ball);
    loadEquipment(*this, ball);
    // The slow may choose the ice effect and the poison follows the cards; the sound comes after
    // them because it depends on the effect. The life steal is last, as it takes away the bonus
    // shot that loadKind() has read.
    processBallSlow(&ball);
    processBallScaleRange(&ball);
    processBallPoison(&ball);
    processBallCrit(&ball);
    processBallHitSound(&ball);
    processBallHealSteal(&ball);
    return &ball;
}

VU5Ball* VU5UnitLayer::createBall() {
    return createBallWithType(getBallType());
}

VU5Aoe* VU5UnitLayer::createAoe(int kind) {
    // The unnamed kinds follow on from 5, so the weak field is 6 and the whole screen 7. Other
    // numbers give a null pointer, which callers have to expect.
    enum { FireField = 5, WeakFireField, WholeScreen };
    if (kind == FireField) {
        VU5Aoe* area = fireRectangleOf(*this, 1);
        if (const VU5Skill* crowding = getLearnSkill(FireFieldSkill))
            area->perExtraTarget = 0.06f + 0.07f * crowding->getLevel();
        return area;
    }
    if (kind == WholeScreen) {
        // The damage depends on the level alone, not on the unit's attack: 100 at level 4.
        VU5Aoe* area = rectangleOf(*this, 1136, 640, 25 * getLevel());
        area->carriedBall->ignoresDefense = true;
        area->carriedBall->reactionLevel = 1;
        setElement(*area->carriedBall, damageKinds::Plain, hitEffects::Unseen);
        return area;
    }
    // The weak field takes seven tenths of the attack and goes without the skill's bonus for
    // crowds.
    return kind == WeakFireField ? fireRectangleOf(*this, 0.7f) : nullptr;
}

void VU5UnitLayer::processBallSlow(VU5Ball* ball) {
    if (!isType(unit::Mage, unit::Magician, unit::Wizard))
        return;
    // Overrides the damage kind a card has chosen. The look of the hit changes only for the
    // Wizard, in loadWizardFrost().
    ball->damageKind = damageKinds::Ice;
    if (isType(unit::Wizard)) {
        setSlow(*ball, getGiftLevel() >= 1 ? 55 : 50, 350);
        loadWizardFrost(*this, *ball);
    } else {
        setSlow(*ball, isType(unit::Mage) ? 40 : 50, 200);
    }
    // This one is allowed to run without a side, so the side is tested first.
    if (ownData() && ownData()->gift2L3)
        ball->slowBonus = 0.05f;
}

void VU5UnitLayer::processBallScaleRange(VU5Ball* ball) {
    using namespace ballKind;
    if (isOneOf(ball->ballType, HolyBall, HolyBallSmall, HolyBallHigh, FurnaceBall))
        ball->rangeScale = getAttackRange() * 1.2f;
}

void VU5UnitLayer::processBallPoison(VU5Ball* ball) {
    // Returning here leaves the poison of a dungeon card as it is; poisonous models overwrite it.
    if (!model.isPoison())
        return;
    ball->poisonDamage = whole(getPoisonDemage());
    ball->poisonMaxStacks = getPoisonMax();
    ball->poisonTime = isType(unit::Scout) ? 8 : hasGift(unit::WindWalker, 3) ? 11 : 10;
    if (isType(unit::Ranger))
        loadRangerPoisons(*this, *ball);
    if (const VU5Skill* corrosion = getLearnSkill(CorrosionSkill))
        ball->poisonExtra = corrosion->getLevel() * 0.3f;
    // The dice are rolled only for those who have the gift.
    ball->poisonTwice = hasGift(unit::WindWalker, 1) && VU5Dice::dice100(50);
    ball->poisonLevel = effectOn(equipEffect::StrongPoison);
    if (hasGift(unit::WindWalker, 10))
        ball->poisonHpPercent = 1;
}

void VU5UnitLayer::processBallCrit(VU5Ball* ball) {
    // A LoyalBow in a burst has no critical hits before the fourth gift. Returning at once also
    // leaves out the chance of the sky fire and the further critical effects.
    if (bursting && isType(unit::LoyalBow) && getGiftLevel() < 4) {
        ball->critRate = 0;
        return;
    }
    // Has to come before the type's own stages, because the Warlock's big ball doubles this rate.
    ball->critRate = getCritRate();
    if (isType(unit::Sniper, unit::Rifleman))
        loadStampCrit(*this, *ball);
    if (isType(unit::Warlock, unit::Firecaster))
        loadFlameCrit(*this, *ball);
    if (isType(unit::LoyalBow))
        loadBowCrit(*this, *ball);
    if (hasFlameDeadly)
        ball->killLine = whole(flameDeadlyLine);
    if (hasGift(unit::PhantomBlade, 5))
        ball->critIgnoresArmour = ball->critIgnoresReduction = true;
    if (hasGift(unit::PhantomBlade, 7)) {
        ball->critAction = true;
        ball->critActionTime = 50;
        ball->critActionValue = 0.3f;
    }
    // Added last, on top of the base that the stages above may have set; the critical damage is
    // kept in thousandths.
    ball->critPower += getCritDemage() / 1000;
}

void VU5UnitLayer::processBallHitSound(VU5Ball* ball) {
    ball->hitSoundKind = hitSoundOf(*this, *ball);
}

void VU5UnitLayer::processBallHealSteal(VU5Ball* ball) {
    ball->lifeSteal = getBloodRate() / 1000;
    if (isType(unit::Berserker) && bonusShots > 0) {
        // Half of the damage on top of the usual steal, for one shot. The count falls as the
        // projectile is built, not when it hits.
        ball->lifeSteal += 0.5f;
        --bonusShots;
    }
}

// The conditions are tried in order and the first that fits decides, so a chimera's head goes
// before its type. Types without an entry need 0.3.
float VU5UnitLayer::getAttackTime() const {
    using namespace unit;
    if (chimeraHead)
        return model.attackFrames * 0.12f;
    if (isType(HeavySwordman))
        return 0.2f + 0.1f * (caromCount % 3);
    if (isType(Swordman))
        return caromCount % 3 == 2 ? 0.35f : 0.2f;
    if (isType(Rogue, Lich, SkeletonArcher, RedSailor, Barman, Psyker))
        return 0.1f;
    if (isType(Assassin, LionHeart))
        return 0.12f;
    if (isType(Maskman, Hammerman, GundamBow, Trainer, Bishop, Pirate, Dwarf, MachineBow, Hunter, WindWalker))
        return 0.15f;
    if (isType(Fighter, Archer, Mage, Priest, Sorcerer, Clergy, Bandit, Cavalry, Berserker, LoyalBow, Ranger, Sniper,
               Warlock, Conjurer, Necromancer, Bard, Barbarian, Longbow, Scout, Rifleman, HolyKnight, Hedgehog))
        return 0.2f;
    if (isType(Wizard, LightBlade))
        return 0.25f;
    if (isType(Stalker, DragonKnight, SpiderQueen))
        return 0.35f;
    if (isType(TreeVines, DemonLord))
        return 0.5f;
    if (isType(TreeBoss, TreeDruid, TreePriest, BillyTheLord))
        return 0.6f;
    switch (getType()) {
    case Shadower: return 0.16f;
    case Bear: return 0.23f;
    case SnowMonster: return 0.4f;
    case Fenrir: return 0.8f;
    case WaterDragon: return 0.85f;
    default: return 0.3f;
    }
}

Point VU5UnitLayer::getBallOriginPosition() const {
    // The offset is mirrored with the picture, so that the shot leaves on the side the unit faces.
    // Units without an entry shoot from their own position.
    const int forward = isFlipped() ? -1 : 1;
    if (isType(unit::Arcanist, unit::Scholar))
        return {20 * forward, 30};
    return isType(unit::SpiderQueen) ? Point{35 * forward, 25} : Point{};
}

void VU5UnitLayer::arcaneShoot(Point point) {
    // Only moves and shows a marker that is already there; without one nothing happens.
    if (Node* marker = getChildByTag(unitTag::ArcaneMarkerChild)) {
        marker->setPosition(point);
        marker->setVisible(true);
    }
}

int VU5UnitLayer::getFlameBallDemage() const {
    constexpr int Base = 15;
    if (isType(unit::Firecaster))
        return Base;
    // An intelligence of 50 and 10 fire damage give 15 + 25 + 10 = 50, and the Warlock's gift
    // turns that into 57, cut from 57.5. A Firecaster stays at the base.
    const int damage = whole(Base + getInt() * 0.5f + getFireDemage());
    return hasGift(unit::Warlock, 3) ? whole(damage * 1.15f) : damage;
}

float VU5UnitLayer::getPoisonDemageRate(int stacks) {
    // The first stack counts 1 and each further one adds 0.03, so five stacks give 1.12.
    return 1 + 0.03f * (stacks - 1);
}

float VU5UnitLayer::getMonsterDemageBasic(float growth, int level) {
    struct Band {
        int above;
        float divisor;
    };
    // Must stay in falling order, because the first band below the level is taken. The bound
    // itself still belongs to the band beneath: level 100 is reckoned from 50.
    static constexpr Band bands[] = {{200, 10}, {100, 4.5f}, {50, 5}, {20, 4.5f}, {5, 4}};
    for (const Band& band : bands) {
        if (level > band.above)
            return 5 + growth * (level - band.above) / band.divisor;
    }
    return 40;
}
