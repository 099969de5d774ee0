/*
 * Puts units of many kinds into a TestBattle and follows them through creation, damage, healing,
 * change of kind and death. Damage goes in through demage and healing through healed, and the
 * tests compare hp, armour, shield and gold before and after. Time moves on through battle.wait,
 * or through a direct call of logicThreadTen where a single tick matters. Several tests hold a
 * unit in a Strong pointer, so that it can still be examined after it has fallen or left its cell.
 */
#include "battle/records/VU5Shield.h"
#include "support/TestBattle.h"

namespace {

constexpr Point Clearing{550, 320};

// Tower types count up from 0 and enemy types from FirstEnemy, so the two ranges are walked
// separately and no number between them is tried.
std::vector<int> everyKind() {
    std::vector<int> types;
    for (int type = 0; type < unit::TowerCount; ++type)
        types.push_back(type);
    for (int index = 0; index < unit::EnemyCount; ++index)
        types.push_back(unit::FirstEnemy + index);
    return types;
}

// The root counts itself, so a node without children gives 1. The walk goes down through all
// descendants, not just the direct children.
int countNodes(const Node& root) {
    int count = 1;
    for (const Node* child : root.getChildren())
        count += countNodes(*child);
    return count;
}

// The link back to the unit is set here as well as the points, because assigning unit.shield does
// not tell the shield who holds it. An earlier shield is replaced, not topped up.
void giveShield(VU5UnitLayer& unit, int points) {
    unit.shield = make<VU5Shield>();
    unit.shield->points = points;
    unit.shield->holder = &unit;
}

} // namespace

// The run is strict, so a missing picture or text fails it.
TEST(EveryKind, IsCreatedTicksTakesDamageAndDies) {
    TestBattle battle;
    for (const int type : everyKind()) {
        SCOPED_TRACE(type);
        const bool isTower = type < unit::TowerCount;
        // The strong reference keeps the unit usable through its death and dieAnimate below.
        Strong<VU5UnitLayer> subject = isTower ? battle.placeTower(type, {5, 3}) : battle.standMonster(type, Clearing);
        ASSERT_TRUE(subject);
        subject->initAttach();
        subject->walkAnimate();
        subject->attackAnimate();
        battle.wait(1.1);

        // These units may lose nothing to an ordinary hit, so the comparison after the hit is
        // skipped for them.
        const bool shrugsOffHits = subject->invulnerable || subject->goldArmor > 0 || subject->isType(unit::Joker);
        // The sum is compared because a hit of 1 may come off the armour and leave hp as it was.
        const int toughness = subject->hp + subject->armour;
        subject->demage(1);
        if (!shrugsOffHits && toughness > 0)
            EXPECT_LT(subject->hp + subject->armour, toughness);

        // With these protections left on, even the enormous hits below could be refused or cut
        // down to a single point.
        subject->invulnerable = subject->keptAlive = subject->oneDamagePerHit = false;
        // One hit may not be enough however large it is: armour can swallow a whole hit, and some
        // kinds survive a fatal one. The loop stops at the first death.
        for (int hit = 0; hit < 3 && !subject->isDead(); ++hit)
            subject->demage(100'000'000, false, 10'000, true);
        // These only change shape, or leave by a rule of their stage.
        if (subject->isNoGoldArmor() || subject->pendingType != -1 ||
            subject->isType(unit::Joker, unit::TreeFinalBoss, unit::DevilLeftArm, unit::DevilRightArm))
            subject->removed = true;
        EXPECT_TRUE(subject->isDead());
        subject->dieAnimate(1);
        battle.wait(0.3);
        // The next tower goes to the same cell {5, 3}, so the battle is entered anew between
        // kinds.
        battle.enter({});
    }
}

TEST(EveryKind, AnimatesOnAPanelWithoutABattle) {
    TestBattle battle;
    battle.leave();
    for (const int type : everyKind()) {
        SCOPED_TRACE(type);
        Strong<VU5UnitLayer> figure = VU5UnitLayer::createForDisplay(type);
        // The figure is given no parent node here, so onEnter is called by hand before anything is
        // attached or animated.
        figure->onEnter();
        figure->initAttach();
        figure->tiredAnimate();
        figure->showAnimate();
        figure->attackAnimate();
        battle.wait(0.05);
        EXPECT_FALSE(figure->image->pictureName().empty());
    }
}

// What a shield cannot take passes on, but armour swallows all that reaches it. Shield 30 and
// armour 25 against 50: the shield takes 30, the other 20 leave armour 5. With armour 10 and no
// shield, a hit of 50 removes the armour and the remaining 40 are lost, so hp stays whole.
TEST(TakingDamage, ShieldThenArmourThenHitPoints) {
    const struct {
        int shield, armour, hit, shieldLeft, armourLeft, hpLost;
    } cases[] = {{0, 0, 50, 0, 0, 50},  {60, 0, 50, 10, 0, 0}, {30, 0, 50, 0, 0, 20},
                 {30, 25, 50, 0, 5, 0}, {0, 10, 50, 0, 0, 0},  {0, 0, 0, 0, 0, 0}};
    TestBattle battle;
    for (const auto& row : cases) {
        VU5UnitLayer* bandit = battle.standMonster(unit::Cateran, Clearing);
        const int hp = bandit->hp;
        bandit->armour = row.armour;
        if (row.shield > 0)
            giveShield(*bandit, row.shield);
        bandit->demage(row.hit);
        // A used-up shield may be gone or may remain with 0 points; both read as 0 here.
        EXPECT_EQ(bandit->shield ? bandit->shield->points : 0, row.shieldLeft);
        EXPECT_EQ(bandit->armour, row.armourLeft);
        EXPECT_EQ(hp - bandit->hp, row.hpLost);
    }
}

TEST(TakingDamage, StatesChangeTheAmount) {
    using Unit = VU5UnitLayer;
    // Two hits show whether a state is used up. A plain curse doubles the first hit to 200 and is
    // spent, so the second takes 100; a lasting curse doubles both. One damage per hit together
    // with doubled damage gives 2, so the doubling comes after the cut to 1.
    const struct {
        void (*afflict)(Unit&);
        int first, second; ///< what two hits of 100 take
    } cases[] = {
        {[](Unit& u) { u.cursed = true; }, 200, 100},
        {[](Unit& u) { u.cursed = u.curseLasting = true; }, 200, 200},
        {[](Unit& u) { u.deathBy(0.25f, 100), u.auraDamageRate = 0.25f, u.guardHaloed = true; }, 120, 120},
        {[](Unit& u) { u.invincible = true; }, 0, 0},
        {[](Unit& u) { u.oneDamagePerHit = u.doubleDamageTaken = true; }, 2, 2},
        {[](Unit& u) { u.bloodBurstBegin(1.5f, 1000); }, 0, 0},
    };
    TestBattle battle;
    for (const auto& row : cases) {
        Unit* bandit = battle.standMonster(unit::Cateran, Clearing, 1000);
        row.afflict(*bandit);
        for (const int expected : {row.first, row.second}) {
            // Read again before each hit, so that the second loss is measured by itself.
            const int hp = bandit->hp;
            bandit->demage(100);
            EXPECT_EQ(hp - bandit->hp, expected);
        }
    }
}

TEST(TakingDamage, ArmouredKindsShedTheirArmour) {
    TestBattle battle;
    VU5UnitLayer* bandit = battle.standMonster(unit::CateranArmour, Clearing);
    // A hit equal to the armour breaks it without touching hp. The current type changes while the
    // origin type still tells what the monster came as.
    bandit->demage(bandit->armour);
    EXPECT_EQ(bandit->getType(), unit::Cateran);
    EXPECT_EQ(bandit->getOriginType(), unit::CateranArmour);

    VU5UnitLayer* skeleton = battle.standMonster(unit::SkeletonShielded, Clearing);
    // Half the armour plus one leaves less than half for even and odd values: 100 loses 51 and
    // keeps 49, 7 loses 4 and keeps 3. That costs the skeleton its shield, and losing the rest
    // costs it the helmet.
    skeleton->demage(skeleton->armour / 2 + 1);
    EXPECT_EQ(skeleton->getType(), unit::SkeletonHelmeted);
    skeleton->demage(skeleton->armour);
    EXPECT_EQ(skeleton->getType(), unit::SkeletonFighter);
    EXPECT_FALSE(skeleton->isDead());
}

TEST(TakingDamage, TheJokerPaysUpToItsCapAndIsNeverHurt) {
    TestBattle battle;
    VU5UnitLayer* joker = battle.standMonster(unit::Joker, Clearing);
    joker->goldDropMax = 15;
    const int hp = joker->hp;
    const int gold = battle->getGold();
    // The hit of 30 pays 6, a fifth of it, while a hit of 500 pays no more than 10. That makes 16,
    // which has reached goldDropMax of 15, so the remaining hit pays nothing.
    for (const int hit : {30, 500, 500})
        joker->demage(hit);
    EXPECT_EQ(battle->getGold() - gold, 6 + 10);
    EXPECT_EQ(joker->hp, hp);
}

TEST(TakingDamage, SomeKindsSurviveAFatalHit) {
    TestBattle battle;
    Strong<VU5UnitLayer> warrior = battle.standMonster(unit::InfernalWarrior, Clearing);
    // Armour would swallow the whole hit, so it is cleared to let the fatal damage reach hp.
    warrior->armour = 0;
    warrior->demage(warrior->hp);
    warrior->demage(5);
    EXPECT_EQ(warrior->hp, 1);
    // Until this wait is over the warrior stays at 1 hp whatever hits him; afterwards 5 points are
    // enough to kill.
    battle.wait(8.05);
    warrior->demage(5);
    EXPECT_TRUE(warrior->isDead());

    VU5UnitLayer* priest = battle.standMonster(unit::TreePriest, Clearing);
    VU5UnitLayer* tree = battle.standMonster(unit::TreeGreen, Clearing);
    // The tree has to be struck while the priest still stands, since it is his presence that
    // leaves it at 1 hp. The priest does not save himself.
    tree->demage(tree->hp);
    priest->demage(priest->hp);
    EXPECT_EQ(tree->hp, 1);
    EXPECT_TRUE(priest->isDead());
}

TEST(TakingDamage, TheOctopusIsOnlyScoredInTheChallenge) {
    TestBattle battle;
    VU5UnitLayer* octopus = battle.standMonster(unit::Octopus, Clearing);
    const int hp = octopus->hp;
    octopus->demage(10);
    // From here on hits are added to the battle's score instead of being taken from hp: 10 points
    // were lost before the switch, and the 25 after it are only counted.
    battle->stageEndless = true;
    octopus->demage(25);
    EXPECT_EQ(hp - octopus->hp, 10);
    EXPECT_EQ(battle->getOctopusDemage(), 25);
}

TEST(Death, APartSharesTheFateOfItsBody) {
    TestBattle battle;
    VU5UnitLayer* body = battle.standMonster(unit::Cateran, Clearing);
    VU5UnitLayer* part = battle.standMonster(unit::Blank, Clearing);
    // Once linked, the part's own hp no longer decides. It is alive at 0 hp while the body lives,
    // dies with the body, and is alive again when keptAlive holds the body up at 0 hp.
    part->linked = true;
    part->linkedUnit = body;
    part->hp = 0;
    EXPECT_FALSE(part->isDead());
    body->hp = 0;
    EXPECT_TRUE(part->isDead());
    body->keptAlive = true;
    EXPECT_FALSE(part->isDead());
}

TEST(Death, AGhostSoldierWhoseTimeIsUpLeavesItsCellAndDoesNothingMore) {
    TestBattle battle;
    Strong<VU5UnitLayer> soldier = battle.placeTower(unit::Fighter, {5, 3});
    soldier->isGhostSoldier = true;
    soldier->ghostLife = 0.5f;
    soldier->slamCooldown = 5;
    soldier->logicThreadTen();
    EXPECT_EQ(battle.cell({5, 3}).tower, soldier.get());
    EXPECT_FLOAT_EQ(soldier->slamCooldown, 4);

    // The first tick lowered slamCooldown from 5 to 4 and left the soldier in place. This one
    // finds his time up, clears the cell and ends there, which is why the cooldown is still 4.
    soldier->logicThreadTen();
    EXPECT_EQ(battle.cell({5, 3}).tower, nullptr);
    EXPECT_FALSE(soldier->isGhostSoldier);
    EXPECT_FLOAT_EQ(soldier->slamCooldown, 4);
}

TEST(Healing, FillsTheHorseFirstAndObeysPenalties) {
    TestBattle battle;
    VU5UnitLayer* rider = battle.placeTower(unit::Cavalry, {5, 3});
    rider->armour -= 10;
    rider->hp -= 5;
    // Of the 12 points, 10 refill the armour and 2 go to hp, leaving it 3 short. The next call
    // returns 3 of its 100, because healed reports what was really restored.
    EXPECT_EQ(rider->healed(12), 12);
    EXPECT_EQ(rider->hp, static_cast<int>(rider->getHpMax()) - 3);
    EXPECT_EQ(rider->healed(100), 3);

    // Low hp leaves room for the full 40, so the result shows the penalties and not a lack of
    // wounds. Together they let 10 through; the stronger one stops healing at 0 and does not turn
    // it negative.
    rider->hp = 1;
    rider->healLowBegin(1, 50);
    rider->curelessBy(0.5f, 50);
    EXPECT_EQ(rider->healed(40), 10);
    rider->curelessBy(1.5f, 50);
    EXPECT_EQ(rider->healed(40), 0);
}

TEST(Healing, AFallenTowerGetsUpOnlyWhenFull) {
    TestBattle battle;
    Strong<VU5UnitLayer> fighter = battle.placeTower(unit::Fighter, {5, 3});
    const int full = fighter->hp;
    fighter->demage(full);
    // The fall is not checked straight after the hit; a short wait lets the tower become tired
    // first.
    battle.wait(0.05);
    ASSERT_TRUE(fighter->tired);
    fighter->healed(full - fighter->hp - 1);
    EXPECT_TRUE(fighter->isDisregard());
    fighter->healed(1);
    EXPECT_FALSE(fighter->isDisregard());
}

TEST(ChangeOfKind, KeepsTheShareOfHitPointsAndOneSetOfAttachments) {
    TestBattle battle;
    VU5UnitLayer* mage = battle.placeTower(unit::Mage, {5, 3});
    mage->hp /= 2;
    // Taken after the halving, since an odd hp does not halve exactly. Whole hit points also
    // explain the tolerance of 0.02 after two changes.
    const float share = mage->getHealthRate();
    mage->turnTo(unit::Scholar);
    mage->turnTo(unit::Arcanist);
    EXPECT_NEAR(mage->getHealthRate(), share, 0.02);
    EXPECT_EQ(std::ranges::count(mage->getChildren(), unitTag::ArcaneMarkerChild, &Node::getTag), 1);
}

TEST(Attachments, ASecondSetUpReplacesThoseOfTheFirst) {
    TestBattle battle;
    for (const int type : {unit::Berserker, unit::Barbarian, unit::Sniper, unit::Arcanist, unit::Conjurer, unit::Seer,
                           unit::Sage, unit::SoulMage, unit::HeartSword, unit::Bonfire, unit::Psyker}) {
        SCOPED_TRACE(type);
        battle.enter({});
        const bool isTower = type < unit::TowerCount;
        Strong<VU5UnitLayer> unit = isTower ? battle.placeTower(type, {5, 3}) : battle.standMonster(type, Clearing);
        unit->initAttach();
        // Nodes are counted over the whole map, not just under the unit, so an attachment placed
        // elsewhere on the map and left behind by the second set-up is noticed too.
        const int once = countNodes(*battle->mapNode);
        unit->initAttach();
        EXPECT_EQ(countNodes(*battle->mapNode), once);
    }
}
