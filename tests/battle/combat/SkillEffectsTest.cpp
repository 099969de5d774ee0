#include "battle/ball/VU5Ball.h"
#include "battle/input/ControlSteps.h"
#include "battle/input/VU5Button.h"
#include "model/roster/VU5TowerInfo.h"
#include "model/skill/VU5Skill.h"
#include "model/unit/VU5Upgrade.h"
#include "support/TestBattle.h"
#include "support/TestModels.h"

#include <map>
#include <set>

namespace {

constexpr GridPos TowerCell{4, 2};
constexpr GridPos FriendCell{3, 2};
/// Where the bard's cloud is sent.
constexpr GridPos CloudCell{6, 4};
/// A free build slot beside the tower.
constexpr GridPos FreeCell{4, 3};
/// A slot beside the road, where a unit that holds the monsters up may stand.
constexpr GridPos ShieldSlot{3, 3};
constexpr int SkillLevelUsed = 10;
constexpr float FullEnergy = 100;
constexpr double FightSeconds = 16;
/// For skills that strike or pay only every so often, such as a totem that charges for 16 s.
constexpr double LongFightSeconds = 40;
/// For a single strike, which a longer fight would drown.
constexpr double ShortFightSeconds = 8;
/// Enough for a few blows of a tower.
constexpr int WeakFoeHp = 1500;
/// Falls to one blow, as the many monsters that a skill acting on kills needs.
constexpr int FrailFoeHp = 100;
/// Lives through every fight.
constexpr int ToughFoeHp = 5'000'000;
const BattlePlan Plan{.towerLevel = 11};
/// The stage where towers fill their energy bars in the story, which the ultras that fire from a full bar need.
const BattlePlan ArenaPlan{.chapter = chapters::Wolves, .stage = 8, .towerLevel = 11};
/// A fight against another player, where a rider is thrown from its horse when its armour breaks.
const BattlePlan PlayersPlan{.mode = battleMode::Pvp, .towerLevel = 11};

/// What a fight of one tower against three tough monsters brought about, sampled ten times a second.
struct Outcome {
    double damage = 0;  ///< taken by the monsters
    double healing = 0; ///< hit points that friends won back
    double hurt = 0;    ///< hit points that friends lost
    int statusSamples = 0;
    int mostFriends = 0;
    int gold = 0;
    int shownSamples = 0;
    int mostFlooded = 0; ///< road cells under water
};

/// Shielded: the friends lose fewer hit points to monsters that strike them.
enum class Sign { Damage, Healing, Shielded, Status, Summon, Gold, Shown, Flooded };

/// How a skill shows, where it is not more damage to plain bandits.
struct SkillSign {
    Sign sign = Sign::Damage;
    int target = unit::Cateran;
    std::function<bool(const VU5UnitLayer&)> status = {};
    /// Holds the monsters in the state that the skill needs, ten times a second.
    std::function<void(VU5UnitLayer&)> keep = {};

    /// For Sign::Shown: what the skill changes on the battle.
    std::function<bool(const VU5BattleLayer&, const VU5UnitLayer&)> shown = {};
    double seconds = FightSeconds;
    /// The friend beside the tower, which the skill may strengthen.
    int partner = unit::Fighter;
    /// A second friend of the partner's kind, on the free slot beside the tower, for a skill that takes two.
    bool twoPartners = false;
    /// The fight opens with the call of a wave, for skills that act when one begins.
    bool wave = false;
    /// The cell tapped once the skill is used: where it places, plants or links.
    std::optional<GridPos> tap = {};
    /// Five monsters stand one behind another along the tower's row, as a charge meets them.
    bool inARow = false;
    /// What the tower wears for the fight with the skill, as the bard carries the score of each song he sings.
    int wears = item::None;
    /// Fought on the arena stage, for an ultra that fires from a full energy bar.
    bool arena = false;
    /// How many of the monsters fall to a few blows, for skills that act on a kill.
    int weakFoes = 0;
    /// Seconds that the skill charges before it is used, for one that is not ready when it is learned.
    double readyAfter = 0;
    /// The tower casts its ultra in both fights, for a skill that changes what the ultra does.
    bool withUltra = false;
    /// Fought against another player's side, for a skill that acts only there.
    bool players = false;
    /// How many frail monsters come, one by one, into the places of the weak ones that fall.
    int sentIn = 0;
    /// A skill that acts from what the tower is placed with: it arrives holding it at the level used, and without it
    /// in the fight that the skill's is compared with.
    int arrivesWith = -1;
};

void keepSlowed(VU5UnitLayer& monster) {
    monster.slowTime = 100;
    monster.slowRate = 30;
}

/// Fully poisoned, with hits to come, as the potions that feed on poison need.
void keepPoisoned(VU5UnitLayer& monster) {
    monster.poisonCount = 20;
    monster.poisonDemage = std::max(monster.poisonDemage, 2000);
    monster.poisonTime = std::max(monster.poisonTime, 10.f);
}

/// Makes the monsters strike the nearest foe with blows of a strength.
std::function<void(VU5UnitLayer&)> striking(int damage) {
    return [damage](VU5UnitLayer& monster) {
        monster.noAttackLimit = true;
        monster.firmDemageBasic = damage;
        monster.useFirmDemage = true;
    };
}
/// Blows that wound even a guard through its armour.
const auto keepStriking = striking(300);
/// Blows that break a rider's armour within a few seconds.
const auto keepBreaking = striking(800);
/// Blows that a lighter fighter lives through.
const auto keepGrazing = striking(150);

/// Keeps the monsters out of a guard's taunt, so that it is never struck.
void keepUntaunted(VU5UnitLayer& monster) {
    monster.immuneTaunt = true;
}

/// Lets each monster throw or strike once, as a barman's bottle that leaves its victims drunk for long.
void throwingOnce(VU5UnitLayer& monster) {
    monster.noAttackLimit = monster.attackCount == 0;
}

/// Shown while one of the balls on the map passes a test.
std::function<bool(const VU5BattleLayer&, const VU5UnitLayer&)>
aBall(std::function<bool(const VU5Ball&, const VU5UnitLayer&)> test) {
    return [test](const VU5BattleLayer& battle, const VU5UnitLayer& tower) {
        return battle.balls.findIf([&](const VU5Ball* ball) { return test(*ball, tower); }) != nullptr;
    };
}

/// The friend beside the tower.
VU5UnitLayer* friendOf(const VU5BattleLayer& battle) {
    return battle.getField(FriendCell)->tower.get();
}

/// A song of the bard, sung from its score, shows as its gift on the friend beside him.
SkillSign song(int score, std::function<bool(const VU5Poet&)> gift) {
    return {.sign = Sign::Shown,
            .shown = [gift](const VU5BattleLayer& battle, const VU5UnitLayer&) { return gift(friendOf(battle)->poet); },
            .wears = score};
}

/// Badly wounded from the start, as the skills that strike at what is already hurt need.
void keepWounded(VU5UnitLayer& monster) {
    monster.hp = std::min(monster.hp, static_cast<int>(monster.getHpMax() / 5));
}

/// Pressed against the tower, as a monster that has walked into it.
void keepAtTheTower(VU5UnitLayer& monster) {
    monster.setPosition(currentBattle()->getField(TowerCell)->tower->getPosition() + Point{30, 0});
}

/// Holding the cell under it, as the monsters that take a cell do, and as every unit does against another player.
void keepOnACell(VU5UnitLayer& monster) {
    VU5Field* cell = monster.getCurrentField();
    if (!cell || (cell->tower && cell->tower != &monster))
        return;
    monster.currentField = cell;
    cell->hasTower = true;
    cell->tower = &monster;
}

/// Turned away from the tower, so that a rogue's blows fall on its back.
void keepFacingAway(VU5UnitLayer& monster) {
    monster.face(monster.getPosition() * 2 - currentBattle()->getField(TowerCell)->tower->getPosition());
}

/// Shown while the tower has a raised unit of a kind among its pets.
std::function<bool(const VU5BattleLayer&, const VU5UnitLayer&)> raises(int kind) {
    return [kind](const VU5BattleLayer&, const VU5UnitLayer& raiser) {
        return raiser.pets.findIf([kind](const VU5UnitLayer* pet) { return pet->isType(kind); }) != nullptr;
    };
}

/// Out of every tower's reach, so that the towers stand idle.
void keepUntouchable(VU5UnitLayer& monster) {
    monster.untouchable = true;
}

bool holdsAllTheLightning(const VU5BattleLayer&, const VU5UnitLayer& conjurer) {
    return conjurer.lightingPoints >= conjurer.getLightingMax();
}

/// Counts the samples after the first monster's fall: the sooner it falls, the more.
bool aFoeHasFallen(const VU5BattleLayer& battle, const VU5UnitLayer&) {
    const UnitList& foes = battle.enemySide->units;
    return foes.size() < 3 || foes.findIf([](const VU5UnitLayer* foe) { return foe->isDead(); });
}

/// A horse thrown off by its rider that runs on into the foes with a blow of its own.
const auto aHorseThatCharges = aBall([](const VU5Ball& ball, const VU5UnitLayer& rider) {
    return rider.dismounted && ball.host == &rider && ball.countsHorse && !ball.isInvalid && ball.damage > 0;
});

/// The avenger has gathered the pieces that her kills left and fights in her avatar.
bool anAvenger(const VU5BattleLayer&, const VU5UnitLayer& avenger) {
    return avenger.avengeAvatar;
}

/// Swordsmen of another player break the rider's armour, which throws it from its horse in such a fight.
const SkillSign riderThrown{.sign = Sign::Shown,
                            .target = unit::HeavySwordman,
                            .keep = keepBreaking,
                            .shown = aHorseThatCharges,
                            .players = true};

const std::map<int, SkillSign> signs = {
    {skill::BreakBlade, {.keep = keepSlowed}},
    {skill::HeavyHammer, {.keep = keepAtTheTower}},
    {skill::BoomHammer, {.seconds = LongFightSeconds}},
    {skill::ChainLightning, {.seconds = LongFightSeconds}},
    {skill::StiflingDagger, {.seconds = LongFightSeconds}},
    {skill::HealBerserk, {.wave = true}},
    {skill::PowerCharge, {.sign = Sign::Shown, .shown = aBall([](const VU5Ball& ball, const VU5UnitLayer& rider) {
                                                   // further than the plain charge's 450 px
                                                   return ball.host == &rider &&
                                                          ball.image->getPosition().distance(ball.origin) > 500;
                                               })}},
    {skill::HolyCharge, {.inARow = true}},
    {skill::Horse, riderThrown},
    {skill::Horse2, riderThrown},
    {skill::TeamCharge, {.arena = true}},
    {skill::TeamCharge2,
     {.sign = Sign::Shown,
      // the riders of the team charge strike at 2.6 times with the ultra at its first level, at 5.75 at its tenth
      .shown = aBall([](const VU5Ball& ball, const VU5UnitLayer& knight) {
          return ball.host == &knight && ball.damage > 4 * knight.getDemage();
      }),
      .seconds = LongFightSeconds,
      .arena = true}},
    {skill::PowerBerserk,
     {.sign = Sign::Shown,
      .keep = keepGrazing,
      .shown = [](const VU5BattleLayer&, const VU5UnitLayer& berserker) { return berserker.berserkTime > 160; }}},
    {skill::RoarBerserk,
     {.sign = Sign::Shown,
      .keep = keepGrazing,
      .shown = [](const VU5BattleLayer& battle,
                  const VU5UnitLayer&) { return friendOf(battle)->berserkBlastRate > 0; }}},
    {skill::ShieldRaise, {Sign::Shielded, unit::Cateran, {}, keepStriking}},
    {skill::ToughHealth, {Sign::Healing, unit::Cateran, {}, keepUntaunted}},
    {skill::BattleFlag, {Sign::Summon}},
    {skill::ShieldWall, {Sign::Shielded, unit::Cateran, {}, keepStriking}},
    {skill::EnhanceShoot, {Sign::Healing}},
    {skill::GreenPotion, {.keep = keepPoisoned}},
    {skill::PoisonAll, {.keep = keepPoisoned}},
    {skill::GrapePotion, {Sign::Status, unit::Cateran, [](auto& m) { return m.feedBackTime > 0; }, keepPoisoned}},
    {skill::EnergyNet, {.partner = unit::GundamBow, .tap = FriendCell}},
    {skill::PoisonEnhance, {}},
    {skill::Eagle, {Sign::Summon}},
    {skill::Bear, {.sign = Sign::Summon, .tap = ShieldSlot}},
    {skill::BeastBerserk, {Sign::Damage}},
    {skill::SniperGift, {.arena = true}},
    {skill::SneakBackstab, {.arena = true}},
    // First skills, held from the placing: the fight without them is fought by one placed without them.
    {skill::BackstabEnhance, {.keep = keepFacingAway, .arrivesWith = skill::BackstabEnhance}},
    {skill::KnifeFan, {.arrivesWith = skill::KnifeFan}},
    // Every seven bandits that the hunter fells make her blows on bandits harder.
    {skill::HuntInstinct, {.seconds = LongFightSeconds, .weakFoes = 2, .sentIn = 200}},
    // A poisoned bandit that falls bursts into a cloud of spores where it stood.
    {skill::PoisonMush,
     {.sign = Sign::Shown,
      .shown = aBall(
          [](const VU5Ball& ball, const VU5UnitLayer&) { return ball.ballType == ballKind::Spore && ball.damage > 0; }),
      .seconds = LongFightSeconds,
      .weakFoes = 3,
      .sentIn = 100}},
    {skill::BloodBurst,
     {Sign::Status, unit::Cateran, [](auto& m) { return m.bloodBurstRate > 0; }, {}, {}, LongFightSeconds}},
    {skill::HeadTag,
     {.sign = Sign::Shown,
      .shown = [](const VU5BattleLayer& battle, const VU5UnitLayer&) { return battle.ownSide->focusUnit != nullptr; }}},
    {skill::QuickCharge,
     {.sign = Sign::Shown, .keep = keepUntouchable, .shown = holdsAllTheLightning, .seconds = LongFightSeconds}},
    {skill::Punish, {.keep = keepWounded}},
    {skill::Thunder, {.keep = keepWounded}},
    {skill::Blizzard, {.seconds = LongFightSeconds}},
    {skill::IcePiece, {.seconds = LongFightSeconds, .weakFoes = 1}},
    {skill::SnowRange, {.inARow = true}},
    {skill::Meteor, {.keep = keepOnACell, .seconds = ShortFightSeconds}},
    {skill::IceWorld, {Sign::Status, unit::Cateran, [](auto& m) { return m.isFrozen(); }}},
    {skill::FlameDeadly, {.sign = Sign::Shown, .shown = aFoeHasFallen, .weakFoes = 1}},
    // Charged for the 270 s of the level that the arcanist was placed with.
    {skill::ArcaneLight,
     {.sign = Sign::Shown,
      .shown = [](const VU5BattleLayer& battle, const VU5UnitLayer&) { return battle.freeBuildPending; },
      .readyAfter = 280}},
    {skill::ArcaneTime, {Sign::Status, unit::Cateran, [](auto& m) { return m.untouchable; }, {}, {}, LongFightSeconds}},
    {skill::Sheep, {Sign::Status, unit::Cateran, [](auto& m) { return m.sheepForm; }}},
    // The necromancer raises the bandits that fall one after another in his reach.
    {skill::SkeletonMage,
     {.sign = Sign::Shown,
      .shown = raises(unit::SkeletonMage),
      .seconds = LongFightSeconds,
      .weakFoes = 3,
      .sentIn = 40,
      .arrivesWith = skill::SkeletonMage}},
    // A knight rises from the corpse of a large monster.
    {skill::SkeletonKnight,
     {.sign = Sign::Shown,
      .target = unit::Gang,
      .shown = raises(unit::SkeletonKnight),
      .seconds = LongFightSeconds,
      .weakFoes = 3,
      .sentIn = 40}},
    // A raised skeleton bursts on a foe in the last 8 s of its 46 s, when the necromancer's charge allows.
    {skill::Sacrifice, {.weakFoes = 2, .readyAfter = 36}},
    {skill::SoulShake, {Sign::Summon}},
    {skill::Holy, {Sign::Healing}},
    {skill::Clean,
     {.sign = Sign::Shown,
      .target = unit::Barman,
      .keep = throwingOnce,
      .shown =
          [](const VU5BattleLayer& battle, const VU5UnitLayer&) {
              return !battle.ownSide->units.findIf([](const VU5UnitLayer* own) { return own->drunkTime > 0; });
          }}},
    {skill::Confess, {Sign::Status, unit::Cateran, [](auto& m) { return m.deathMarkRate > 0; }}},
    {skill::HealAll, {Sign::Healing}},
    {skill::HolyQuick, {Sign::Damage, unit::SkeletonFighter}},
    {skill::HolyHeal, {Sign::Healing}},
    {skill::ReleaseUndead, {Sign::Damage, unit::SkeletonFighter, {}, {}, {}, LongFightSeconds}},
    {skill::Abraham,
     {.sign = Sign::Shown,
      .shown =
          [](const VU5BattleLayer& battle, const VU5UnitLayer&) {
              return battle.ownSide->units.findIf([](const VU5UnitLayer* own) { return own->shield; }) != nullptr;
          }}},
    {skill::HeavenArmour, {Sign::Shielded, unit::Cateran, {}, keepGrazing}},
    {skill::HolyShine, {Sign::Healing}},
    {skill::CritalSword, {.partner = unit::Archer}},
    // The sword ranks form with two heavy swordsmen beside the blade and raise their combo damage, a small share of
    // what they deal.
    {skill::BladeZhen,
     {.sign = Sign::Shown,
      .shown =
          [](const VU5BattleLayer& battle, const VU5UnitLayer& blade) {
              return battle.ownSide->units.findIf([&](const VU5UnitLayer* friendly) {
                  return friendly != &blade && friendly->bladeMasterBonus > 0 && friendly->getCaromDemage() > 0;
              }) != nullptr;
          },
      .partner = unit::HeavySwordman,
      .twoPartners = true}},
    {skill::PlantTree, {.sign = Sign::Summon, .tap = FreeCell}},
    {skill::Spring, {Sign::Healing}},
    {skill::BigWind, {.seconds = LongFightSeconds}},
    {skill::SpringGift, {.sign = Sign::Healing, .tap = FriendCell}},
    {skill::Peace, {Sign::Status, unit::Cateran, [](auto& m) { return m.peace; }}},
    {skill::HealTotem, {Sign::Healing}},
    {skill::Interest, {.sign = Sign::Gold, .seconds = LongFightSeconds}},
    {skill::Loan, {Sign::Gold}},
    // Armed after the 120 s of the level that the stalker was placed with.
    {skill::Shovel,
     {.sign = Sign::Shown,
      .shown = [](const VU5BattleLayer& battle, const VU5UnitLayer&) { return battle.getField(FreeCell)->isSpaded; },
      .tap = FreeCell,
      .readyAfter = 125}},
    // The chart lays a cell of water along the road each time it has charged, for 33 s at its tenth level.
    {skill::TideMap, {.sign = Sign::Flooded, .seconds = LongFightSeconds, .arrivesWith = skill::TideMap}},
    {skill::Piranha, {.sign = Sign::Shown, .shown = aBall([](const VU5Ball& ball, const VU5UnitLayer&) {
                                               return ball.ballType == ballKind::Piranha;
                                           })}},
    // Two more pirates beside this one merge into it, which rises a level.
    {skill::Spout,
     {.sign = Sign::Shown,
      .shown = [](const VU5BattleLayer&, const VU5UnitLayer& pirate) { return pirate.getPirateLevel() > 0; },
      .partner = unit::Pirate,
      .twoPartners = true}},
    {skill::ShadowMaster, {.withUltra = true}},
    // A ghost of the shadower's takes the shape of a hero beside him.
    {skill::ShadowCopy,
     {.sign = Sign::Shown,
      .shown =
          [](const VU5BattleLayer&, const VU5UnitLayer& shadower) {
              return shadower.ghosts.findIf([](const VU5UnitLayer* ghost) { return ghost->isAvatar; }) != nullptr;
          },
      .seconds = LongFightSeconds,
      .partner = unit::HeavySwordman}},
    {skill::ShadowReflect, {.sign = Sign::Summon, .seconds = 50}},
    {skill::ShadowArmy, {Sign::Summon}},
    {skill::PoetFire, song(item::FireSong, [](const VU5Poet& gift) { return gift.fireDamage > 0; })},
    {skill::PoetWater, song(item::NatureSong, [](const VU5Poet& gift) { return gift.poisonRate > 0; })},
    {skill::PoetHappy, song(item::RhapsodySong, [](const VU5Poet& gift) { return gift.strength > 0; })},
    {skill::PoetThunder, song(item::ElfSong, [](const VU5Poet& gift) { return gift.intelligence > 0; })},
    {skill::PoetShadow, song(item::DreamSong, [](const VU5Poet& gift) { return gift.dexterity > 0; })},
    {skill::PoetHoly, song(item::JoySong, [](const VU5Poet& gift) { return gift.actionRate > 0; })},
    {skill::PoetNight, song(item::NightSong, [](const VU5Poet& gift) { return gift.sneakRate > 0; })},
    {skill::PoetCloud,
     {.sign = Sign::Shown,
      .shown =
          [](const VU5BattleLayer& battle, const VU5UnitLayer&) {
              return battle.ownSide->cloudField && battle.ownSide->cloudField->getGridPos() == CloudCell;
          },
      .tap = CloudCell}},
    {skill::PoetCharm, {Sign::Status, unit::Cateran, [](auto& m) { return m.charmed && m.ultraCharmMark; }}},
    {skill::SoulSplit, {}},
    {skill::ForgeTable, {.sign = Sign::Summon, .tap = FreeCell}},
    {skill::Battery, {.sign = Sign::Summon, .tap = FreeCell}},
    {skill::Furnace, {.sign = Sign::Summon, .tap = FreeCell}},
    {skill::ArmedForces, {Sign::Summon}},
    {skill::DragonContract, {Sign::Summon}},
    {skill::DragonWhistle, {Sign::Summon}},
    // One kill in five leaves a piece, and the avatar takes eleven at the tenth level: some 55 kills.
    {skill::Avenge,
     {.sign = Sign::Shown, .shown = anAvenger, .seconds = LongFightSeconds, .weakFoes = 3, .sentIn = 200}},
};

/// Shooters strike what stands close by hand to hand, and the sniper cannot shoot at it at all, so the bandits
/// of those whose skills ride on their shots stand further off.
float standOffOf(int kind) {
    constexpr struct {
        int kind;
        float distance;
    } standOffs[] = {{unit::Sniper, 160}, {unit::LoyalBow, 60}, {unit::Ranger, 60}};
    for (const auto& [shooter, distance] : standOffs) {
        if (shooter == kind)
            return distance;
    }
    return 0;
}

/// Uses a skill as the player does: a tap on the tower opens its ring, and a tap on the skill's button uses it.
void useFromRing(TestBattle& battle, int skillId) {
    battle.tapCell(TowerCell);
    const auto offered = [&] {
        return battle->ringButtons.findIf([&](const VU5Button* shown) { return shown->is(skillId); });
    };
    const VU5Button* button = offered();
    ASSERT_TRUE(button) << "the ring offers no skill " << skillId;
    battle.game.tap(button->getWorldBoundingBox().centre());
    // Some, as the loan, ask for a second tap on their chosen button.
    if (const VU5Button* chosen = offered(); chosen && chosen->chosen)
        battle.game.tap(chosen->getWorldBoundingBox().centre());
}

/// Sets the level at which the player holds a skill of a kind, 0 for not at all.
void holdOnArrival(int kind, int skillId, int level) {
    const std::vector<int> places = VU5Upgrade::getNormalSkillList(kind, 11);
    const int slot = static_cast<int>(std::ranges::find(places, skillId) - places.begin()) + 1;
    SkillLevels& held = towerInfo().getTowerStruct(kind)->skills;
    const auto found = std::ranges::find(held, slot, &SkillLevel::index);
    if (found != held.end())
        found->level = level;
    else
        held.push_back({slot, level});
}

/// A tower of a kind beside a wounded friend, three bandits that cannot die in its reach, and the skill learned.
Outcome fightWith(TestBattle& battle, int kind, int skillId, const SkillSign& sign) {
    const bool wearing = skillId >= 0 && sign.wears != item::None;
    if (wearing)
        towerInfo().chooseEquip(kind, 0, piece(sign.wears));
    // The side takes the player's towers as they are when the battle begins.
    const SkillLevels heldBefore = towerInfo().getTowerStruct(kind)->skills;
    if (sign.arrivesWith >= 0)
        holdOnArrival(kind, sign.arrivesWith, skillId >= 0 ? SkillLevelUsed : 0);
    // Each fight, and the scenery of its map, rolls the same dice, whatever was fought before.
    randomSource().seed(1);
    battle.enter(sign.players ? PlayersPlan : sign.arena ? ArenaPlan : Plan);
    if (wearing)
        towerInfo().unequip(kind, 0);
    randomSource().seed(1);
    battle.forgetProps();
    battle.cell(FriendCell).canBuild = true; // so that the friend can be chosen by a tap, as on a build slot
    VU5UnitLayer* friendly = battle.placeTower(sign.partner, FriendCell);
    friendly->firmHpBasic = 100'000;
    friendly->useFirmHp = true;
    friendly->reset();
    friendly->hp = 20'000;
    if (sign.twoPartners)
        battle.placeTower(sign.partner, FreeCell);
    const Strong<VU5UnitLayer> tower = battle.placeTower(kind, TowerCell);
    towerInfo().getTowerStruct(kind)->skills = heldBefore;
    tower->hp = static_cast<int>(tower->getHpMax() / 2);
    int weakLeft = sign.weakFoes;
    const std::vector<Point> scattered{{120, 0}, {150, 60}, {100, -70}};
    const std::vector<Point> inARow{{100, 0}, {160, 0}, {220, 0}, {280, 0}, {340, 0}};
    const std::vector<Point>& offsets = sign.inARow ? inARow : scattered;
    // Another player's towers stand on the cells across from the tower.
    const std::vector<GridPos> across{{5, 2}, {6, 2}, {5, 1}};
    const auto standFoe = [&](std::size_t foe, int hp) {
        const Point place = tower->getPosition() + offsets[foe] + Point{standOffOf(kind), 0};
        VU5UnitLayer* monster = sign.players ? battle.placeTower(sign.target, across.at(foe), EnemySide)
                                             : battle.standMonster(sign.target, place);
        monster->firmHpBasic = hp;
        monster->useFirmHp = true;
        monster->reset();
        return monster;
    };
    for (std::size_t foe = 0; foe < offsets.size(); ++foe)
        standFoe(foe, weakLeft-- > 0 ? WeakFoeHp : ToughFoeHp);
    UnitLinks monsters = battle->enemySide->units;
    battle->setGold(battle->getGold() + 100'000);
    const int goldBefore = battle->getGold();

    for (VU5UnitLayer* monster : monsters) {
        if (sign.keep)
            sign.keep(*monster); // already so when the skill is used
    }
    // Taken before the skill, so that what it does at once is counted too.
    std::map<const VU5UnitLayer*, int> lastHp;
    for (const VU5UnitLayer* own : battle->ownSide->units)
        lastHp[own] = own->hp;
    tower->clearSkill();
    VU5Skill* learned = skillId >= 0 ? tower->addSkill(skillId, SkillLevelUsed) : nullptr;
    if (skillId >= 0) {
        // A skill whose charge the side shares draws on it, as the one that the tower was placed with did.
        if (learned && learned->isPublic())
            learned->sharedInstance = battle->ownSide->getPublicSkill(skillId);
        battle->processLearnSkill(tower, skillId, SkillLevelUsed);
    }
    battle.wait(sign.readyAfter);
    const bool castsUltra = skillId >= 0 && VU5Upgrade::isUltraSkill(kind, skillId, tower->getGiftLevel());
    if (castsUltra || sign.withUltra) {
        // An ultra is cast on a full gauge, which also readies the shot that some towers fire as theirs.
        tower->energy = FullEnergy;
        tower->addEnergy(0);
        tower->doUltra();
    }
    if (skillId >= 0) {
        if (!castsUltra && learned && learned->usable)
            useFromRing(battle, skillId);
        if (sign.tap)
            battle.tapCell(*sign.tap);
    }
    if (sign.wave)
        battle.callWave();

    Outcome outcome;
    std::map<const VU5UnitLayer*, int> foeHp;
    // The weak monsters, each of which another takes the place of when it falls.
    std::vector<Weak<VU5UnitLayer>> standing;
    for (std::size_t foe = 0; foe < std::min<std::size_t>(sign.weakFoes, monsters.size()); ++foe)
        standing.emplace_back(monsters[static_cast<int>(foe)]);
    int sentIn = 0;
    for (int sample = 0; sample < sign.seconds * 10; ++sample) {
        for (VU5UnitLayer* monster : monsters) {
            if (sign.keep)
                sign.keep(*monster);
            foeHp[monster] = monster->hp;
        }
        battle.wait(0.1);
        // Counted as it is dealt, so that a monster that falls keeps its share.
        for (const VU5UnitLayer* monster : monsters)
            outcome.damage += std::max(foeHp[monster] - std::max(monster->hp, 0), 0);
        for (std::size_t foe = 0; foe < standing.size() && sentIn < sign.sentIn; ++foe) {
            if (!standing[foe] || standing[foe]->isDead()) {
                standing[foe] = standFoe(foe, FrailFoeHp);
                monsters.add(standing[foe].get());
                ++sentIn;
            }
        }
        if (sign.shown && sign.shown(*battle, *tower))
            ++outcome.shownSamples;
        for (VU5UnitLayer* own : battle->ownSide->units) {
            const auto [seen, isNew] = lastHp.try_emplace(own, own->hp);
            outcome.healing += std::max(own->hp - seen->second, 0);
            outcome.hurt += std::max(seen->second - own->hp, 0);
            seen->second = own->hp;
        }
        outcome.mostFriends = std::max<int>(outcome.mostFriends, battle->ownSide->units.size());
        outcome.mostFlooded =
            std::max(outcome.mostFlooded, battle->fields.countIf([](const VU5Field* cell) { return cell->isFlooded; }));
        if (sign.status && monsters.findIf([&](const VU5UnitLayer* m) { return sign.status(*m); }))
            ++outcome.statusSamples;
    }
    outcome.gold = battle->getGold() - goldBefore;
    return outcome;
}

/// Skills whose effect this bench does not bring about: they need a tap on the map, a kind of target, a partner, a
/// longer fight or a state that it does not set up, or they act on what it does not measure.
const std::set<int> notShownHere = {
    // The soul abilities open at soul level 10, which the mage reaches with the souls of many kills.
    skill::SoulAbility,
    // Its number raises the life of the craftsman's devices and its cast improves the castings of the forge table: both
    // wait on a forge table with castings learned.
    skill::ArmedForces,
    // The dragon knight's dragon skills act through the dragons that his contracts call, which the player raises.
    skill::DragonContract,
    skill::DragonBlood,
    skill::DragonWhistle,
    // The one sniper's mark adds 2.8 % to the chance of a critical hit, which the dice of a fight hide.
    skill::HeadShoot,
};

/// Damage and healing vary with the rolls that a skill takes for itself, so they must grow by more than chance.
bool shows(double with, double without, Sign sign) {
    if (sign == Sign::Shielded)
        return with < without * 0.9;
    const bool byAmount = sign == Sign::Damage || sign == Sign::Healing;
    return byAmount ? with > without * 1.1 : with > without;
}

double measure(const Outcome& outcome, Sign sign) {
    switch (sign) {
    case Sign::Damage: return outcome.damage;
    case Sign::Healing: return outcome.healing;
    case Sign::Shielded: return outcome.hurt;
    case Sign::Status: return outcome.statusSamples;
    case Sign::Summon: return outcome.mostFriends;
    case Sign::Gold: return outcome.gold;
    case Sign::Shown: return outcome.shownSamples;
    case Sign::Flooded: return outcome.mostFlooded;
    }
    return 0;
}

const int heroAndTowerKinds[] = {
    unit::HeavySwordman, unit::Cavalry,    unit::Berserker,    unit::Guard,      unit::Hammerman, unit::LoyalBow,
    unit::GundamBow,     unit::Ranger,     unit::Trainer,      unit::Sniper,     unit::Wizard,    unit::Warlock,
    unit::Arcanist,      unit::Conjurer,   unit::Necromancer,  unit::Minister,   unit::Bishop,    unit::Seer,
    unit::Druid,         unit::Shaman,     unit::Assassin,     unit::Stalker,    unit::Pirate,    unit::Shadower,
    unit::Bard,          unit::LightBlade, unit::HolyKnight,   unit::WindWalker, unit::SoulMage,  unit::DwarfCreater,
    unit::DragonKnight,  unit::ShadowSong, unit::PhantomBlade,
};

class SkillEffects : public testing::TestWithParam<int> {};

} // namespace

TEST_P(SkillEffects, EachSkillAndTheUltraShowTheirOwnEffect) {
    const int kind = GetParam();
    TestBattle battle{Plan};
    const Outcome without = fightWith(battle, kind, -1, {});
    std::vector<int> skills = VU5Upgrade::getNormalSkillList(kind, 11);
    for (int ultra : VU5Upgrade::getUltraSkillList(kind, 11))
        skills.push_back(ultra);
    for (int skillId : skills) {
        const auto found = signs.find(skillId);
        const SkillSign sign = found != signs.end() ? found->second : SkillSign{};
        // SKILL_EFFECTS_ALL=1 tries those too, to see which a mended bench now shows.
        if (std::getenv("SKILL_EFFECTS_ALL") == nullptr && notShownHere.contains(skillId))
            continue;
        const Outcome with = fightWith(battle, kind, skillId, sign);
        const bool ownBaseline = sign.status || sign.keep || sign.target != unit::Cateran ||
                                 sign.seconds != FightSeconds || sign.partner != unit::Fighter || sign.wave ||
                                 sign.shown || sign.tap || sign.inARow || sign.arena || sign.weakFoes > 0 ||
                                 sign.readyAfter > 0 || sign.players || sign.sentIn > 0 || sign.arrivesWith >= 0;
        const Outcome& baseline = ownBaseline ? fightWith(battle, kind, -1, sign) : without;
        EXPECT_TRUE(shows(measure(with, sign.sign), measure(baseline, sign.sign), sign.sign))
            << "skill " << skillId << " of kind " << kind << ", sign " << static_cast<int>(sign.sign) << ": "
            << measure(with, sign.sign) << " against " << measure(baseline, sign.sign);
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, SkillEffects, testing::ValuesIn(heroAndTowerKinds));
