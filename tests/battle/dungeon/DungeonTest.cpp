/*
 * Tests the rules of the dungeon mode at two levels. Saving, resuming, prizes and event choices
 * are played by a signed-in player, while cards, leader perks and placed monsters are tried in a
 * bare test battle. The tests mostly call the battle directly and then read its fields, using taps
 * only where a choice on the screen matters. Two tests hand the battle a save record written out
 * as text, to see what is kept from bad or outsized entries.
 */
#include "app/ids/CardIds.h"
#include "app/ids/ItemIds.h"
#include "battle/ball/VU5Ball.h"
#include "battle/dungeon/VU5OperationLayer.h"
#include "card/QDCard.h"
#include "card/QDEventModel.h"
#include "model/loot/VU5LootData.h"
#include "support/TestBattle.h"
#include "support/Veteran.h"
#include "tables/maps/VU5Map.h"

#include <gmock/gmock.h>

namespace {

// Gives the first match, so once a tower stands on that cell the next call gives another one.
// Callers use the result without a check, which means that the map must still have a free cell.
VU5Field* freeCell(const VU5BattleLayer& battle) {
    return battle.fields.findIf(
        [](const VU5Field* cell) { return cell->canBuild && !cell->isShieldSlot && !cell->hasTower; });
}

class Delver : public Veteran {
public:
    Delver() : Veteran{12} {}

    // Opens the dungeon and asks for the saved run. The wait leaves time for the reply to be
    // applied, because callers read the battle as soon as this returns. It serves both a new run
    // and a resumed one.
    VU5BattleLayer& descend() {
        VU5BattleLayer& battle = fight([](VU5BattleLayer& dungeon) { dungeon.initModeDungeon(0); });
        for (const char* lesson : {"guideDungeontower", "guideDungeonevent"})
            battle.claimOnce(lesson);
        battle.HTTP_SEND_DungeonGetSave();
        wait(0.2);
        return battle;
    }

    VU5BattleLayer& beginRun() {
        VU5BattleLayer& battle = descend();
        // Takes the second role of each offer, so the unlocked towers depend on what was offered;
        // tests read them from the battle instead of expecting fixed types.
        for (const std::vector<int>& offer : battle.roleChoices)
            EXPECT_TRUE(run(fmt::format("tap role{}\n tap confirmButton", offer[1])));
        return battle;
    }
};

TEST(Dungeon, ARunIsResumedAsItWasSaved) {
    Delver game;
    VU5BattleLayer& first = game.beginRun();
    ASSERT_EQ(first.hands.size(), 5);
    // Copied out of the battle, as are the cell and the gold below, because they are compared
    // after the restart with what a different battle object holds.
    const std::vector roles = first.unlockedTowers, queue = first.cardQueue;
    VU5UnitLayer* leader = first.buildTower(roles[0], freeCell(first), &first.ownSide->units);
    const GridPos place = leader->currentField->getGridPos();
    first.useCard(make<QDCard>(card::SavagePursuit), {leader});
    // The failing outcome is chosen because it leaves something pending to save: a group of 7
    // pirates. It also uses the event up, so the resumed run must no longer list it.
    first.eventLogic(dungeonEvent::PirateKing1, 0, false);
    // The call takes a difference, not a total: with 500 gold in hand this adds 277 and gives 777.
    // An unusual sum cannot be mistaken for the gold a new run starts with.
    first.changeGold(777 - first.getGold());
    const int gold = first.getGold();
    first.setWave(7); // saved while it is being fought
    first.HTTP_SEND_DungeonSave();
    game.run("wait 1");

    game.restart();
    game.signIn();
    VU5BattleLayer& again = game.descend();
    // Wave 7 was still being fought when the run was saved, so the run resumes with 6 as its last
    // finished wave and 7 is to be fought again.
    EXPECT_EQ(again.getWave(), 6);
    EXPECT_EQ(again.getGold(), gold);
    EXPECT_EQ(again.unlockedTowers, roles);
    EXPECT_EQ(again.cardQueue, queue);
    EXPECT_EQ(again.hands.size(), 5);
    EXPECT_EQ(again.ownSide->dungeonEventValues.groupCount, 7);
    EXPECT_THAT(again.getEvents(), testing::Not(testing::Contains(global().getEventModel(dungeonEvent::PirateKing1))));
    // Looked up by grid position, since the pointer to the leader belonged to the battle before
    // the restart.
    const VU5UnitLayer* restored = again.getField(place)->tower;
    ASSERT_TRUE(restored);
    // Checks the card's effect as well as the list of cards below: restoring the list alone would
    // leave the tower without its bonus.
    EXPECT_EQ(restored->getDProper(dproper::CritExtraActions), 1);
    EXPECT_THAT(restored->skillCards, testing::ElementsAre(card::SavagePursuit));
}

TEST(Dungeon, ASavedRunWithBadEntriesLoadsWhatIsValid) {
    Delver game;
    // The dungeon is opened without asking the server for a save, so the record below is the only
    // one applied.
    VU5BattleLayer& battle = game.fight([](VU5BattleLayer& dungeon) { dungeon.initModeDungeon(0); });
    const VU5Field& cell = *freeCell(battle);
    const std::string place = fmt::format("{}:{}", cell.col, cell.row);
    // The middle cell of the monsters' path. The puppet is saved there to show that a unit
    // standing on the road is restored as well.
    const GridPos road = battle.map->path[battle.map->path.size() / 2];
    const std::string puppet = fmt::format("{}:50:{}:{}:0:{{0.0,0.0}}", unit::Puppet, road.col, road.row);
    // A valid tower whose card list ends in an unknown card, 999. The tower must be kept and only
    // that card dropped. The doubled braces come out of the formatting as single ones.
    const std::string unit =
        fmt::format("{}:700:{}:{}|0|0:{{0.0,0.0}}:{}|999", unit::Cavalry, place, "1.5", card::SavagePursuit);
    // Mixes good entries with bad ones in nearly every list. Of the seven units in "attribute" the
    // first two are good; the others have too few fields, an unknown type, the cell 99:99, a cell
    // that the first unit already holds, and a negative column. Other lists hold unknown numbers,
    // negative amounts, and groups cut off before their closing brace. The last two lists are long
    // runs of equal numbers, 30 and 120 of them.
    const std::string record = fmt::format(R"({{"status":"1","data":{{
        "stop_wave":"3", "is_end":"1", "coin":"650", "point_hp":"17",
        "hero":"11,999,-3,0,60,12",
        "attribute":"{};{};{}:5;5000:100:{}:1|1:{{1,1}};{}:100:99:99:1|1:{{1,1}};{}:100:{}:1|1:{{1,1}};{}:100:-1:2:1:{{1,1}}",
        "card_id":"0,500,-1,24", "random_ress":"{{20010,2}}|{{999999,5}}|{{100200,-1}}|{{7",
        "heroinfo":"10,11,12|999,1000,60|13", "cardinfo2":"1,2,777", "monster_type":"{{1",
        "tree_seat":"{{99,99}}:{{-1,3}}", "cardinfo1":"{{99,99}}", "eventsValid":"{}",
        "card_use_number":"{}"}}}})",
                                           unit, puppet, unit::Knight, place, unit::Knight, unit::Knight, place,
                                           unit::Knight, fmt::format("{}", fmt::join(std::vector(30, 1), ",")),
                                           fmt::format("{}", fmt::join(std::vector(120, 2), ",")));
    Document document;
    ASSERT_FALSE(document.Parse(record.c_str()).HasParseError());
    battle.HTTP_RECEIVE_DungeonGetSave(document, record);

    EXPECT_EQ(battle.getWave(), 3);
    EXPECT_EQ(battle.getGold(), 650);
    EXPECT_EQ(battle.getHP(), 17);
    // Two of the six saved numbers are left, in the order in which they were saved.
    EXPECT_EQ(battle.unlockedTowers, (std::vector{unit::Cavalry, unit::Berserker}));
    // Fatal, because the lines below follow pointers to these two units.
    ASSERT_EQ(battle.ownSide->units.size(), 2);
    EXPECT_EQ(battle.getField(road)->tower->getType(), unit::Puppet);
    const VU5UnitLayer& restored = *battle.ownSide->units.front();
    EXPECT_EQ(restored.getType(), unit::Cavalry);
    EXPECT_EQ(restored.hp, 700);
    EXPECT_THAT(restored.skillCards, testing::ElementsAre(card::SavagePursuit));
    EXPECT_EQ(battle.hands.size(), 2);
    // One of four entries is left: the unknown item, the negative amount and the entry that breaks
    // off are dropped.
    EXPECT_THAT(battle.getLootsArray(), testing::ElementsAre(ItemAmount{item::soulStoneOf(unit::HeavySwordman), 2}));
    // Three groups were saved, and the middle one names only unknown roles, so two choices are
    // left to make.
    EXPECT_EQ(battle.roleChoices.size(), 2);
    EXPECT_THAT(battle.cardQueue, testing::ElementsAre(1, 2));
    EXPECT_TRUE(battle.leadDruidFields.empty());
    // The counter at the very end of the list is filled from the record too, so the long run of
    // twos reached it.
    EXPECT_EQ(battle.cardUseNumber.back(), 2);
}

TEST(Dungeon, ASavedRunWithOutsizedNumbersLoadsWithoutOverflow) {
    Delver game;
    VU5BattleLayer& battle = game.fight([](VU5BattleLayer& dungeon) { dungeon.initModeDungeon(0); });
    // The largest 32-bit signed integer: adding even one to it overflows. The other numbers, such
    // as 9e12 and -7e10, do not fit an int at all, and converting them unchecked would be
    // undefined behaviour.
    const std::string huge = "2147483647";
    const std::string record = fmt::format(R"({{"status":"1","data":{{
        "stop_wave":"2", "is_end":"1", "coin":"100", "point_hp":"10",
        "random_ress":"{{9e12,1}}", "monster_type":"{{5e9,1}}|{{-7e10,2}}", "tree_seat":"{{3e9,1}}:{{1,-4e9}}",
        "eventsValid":"{0},1e30", "eventsUsed":"{0}", "card_use_number":"{0},-9e18"}}}})",
                                           huge);
    Document document;
    ASSERT_FALSE(document.Parse(record.c_str()).HasParseError());
    battle.HTTP_RECEIVE_DungeonGetSave(document, record);

    // The ordinary fields must still be applied, so the record may not be refused as a whole
    // because of its outsized parts.
    EXPECT_EQ(battle.getWave(), 2);
    EXPECT_TRUE(battle.getLootsArray().empty());
    EXPECT_TRUE(battle.leadDruidFields.empty());
}

TEST(Dungeon, GivingUpCutsThePrizeWhichIsPaidOnceADay) {
    Delver game;
    // Both values are read once, before the loop. The second run is therefore measured against the
    // gold held before the first, and a second payment would show.
    const int before = playerInfo().getGold(), due = VU5LootData::getDungeonLootGoldFinal(11);
    for (int run = 0; run < 2; ++run) {
        VU5BattleLayer& battle = game.beginRun();
        // Losing in wave 12 leaves 11 finished, which is why the prize is looked up for 11 and the
        // request must carry score=11.
        battle.setWave(12);
        battle.gaveUp = true;
        battle.lose();
        ASSERT_TRUE(game.run("wait 3\n expect request s_pass fighttype=40 score=11"));
        // A quarter of the prize, rounded up: a prize of 10 gives (10 + 3) / 4 = 3 in whole
        // numbers. The second pass expects the same total as the first.
        EXPECT_EQ(playerInfo().getGold(), before + (due + 3) / 4);
    }
}

TEST(Dungeon, AnEventOffersOnlyWhatTheHandAllows) {
    Delver game;
    VU5BattleLayer& battle = game.beginRun();
    // Empties the hand, which holds at most 7 cards, so that the card drawn next is the only one
    // the event can ask for.
    battle.loseCard(7);
    battle.drawCards(card::FountainOfMagic);
    // Option 1 needs another kind of card than the one held, so it is left out. The remaining
    // options keep their own numbers, 0 and 2, and are not renumbered.
    EXPECT_THAT(battle.getRealEventOptions(dungeonEvent::Beggar), testing::ElementsAre(0, 2));
    EXPECT_FALSE(battle.processEventRate(global().getEventModel(dungeonEvent::HallOfSpells)));
    // The card is made on the spot and played without targets. Playing it is the only change
    // between the two checks, so it is what opens the event.
    battle.useCard(make<QDCard>(card::DiceOfFate), {});
    EXPECT_TRUE(battle.processEventRate(global().getEventModel(dungeonEvent::HallOfSpells)));

    // No wave is fought here, so the layer is shown and filled by hand, first with cards and then
    // with events.
    battle.operationLayer->setVisible(true);
    battle.operationLayer->updateChooseCards();
    ASSERT_TRUE(game.run("tap offeredCard2"));
    battle.operationLayer->updateEvents();
    ASSERT_TRUE(game.run("tap option0\n tap confirmButton\n expect hidden confirmButton"));
    // Exactly one event may be marked as used: the one just answered, and not the others on offer.
    EXPECT_EQ(std::ranges::count(battle.eventsUsed, 1), 1);
}

TEST(Dungeon, SpellsGrowWithUseAndTheTricksterCastsThemTwice) {
    TestBattle battle{{.mode = battleMode::Dungeon}};
    battle->setWave(1);
    // Given a million hit points so that it outlives all the spells; the strong reference keeps it
    // readable throughout.
    const Strong<VU5UnitLayer> target = battle.standMonster(unit::Cateran, {500, 300}, 1'000'000);
    // Measures a spell as a multiple of the battle's own base damage, so the numbers below hold
    // whatever that base is. The loss becomes a float before the division, which keeps the
    // fraction.
    const auto damageOf = [&](int index) {
        const int before = target->hp;
        battle->useCard(make<QDCard>(index), {});
        return static_cast<float>(before - target->hp) / battle->getDungeonMajorDemage();
    };
    EXPECT_NEAR(damageOf(card::CycleOfDeath), 1, 0.02);
    // The second use of the same spell deals a fifth more than the first.
    EXPECT_NEAR(damageOf(card::CycleOfDeath), 1.2, 0.02);
    EXPECT_NEAR(damageOf(card::FinalBlow), 3, 0.02);
    // Deals nothing itself but doubles the next spell, so it has to be played directly before the
    // burst: 0.5 twice makes 1.
    EXPECT_EQ(damageOf(card::TrickstersMagic), 0);
    EXPECT_NEAR(damageOf(card::WorldEndingBurst), 2 * 0.5, 0.02);
}

TEST(Dungeon, EveryCardAndEveryOutcomeCanBePlayedInAFight) {
    TestBattle battle{{.mode = battleMode::Dungeon}};
    for (const int type : {unit::HeavySwordman, unit::LoyalBow, unit::Wizard, unit::Minister, unit::Assassin})
        battle.placeTower(type, freeCell(*battle)->getGridPos());
    battle->setWave(1);
    for (const QDCardModel* model : global().cardList) {
        // Adds a fresh enemy now and then, so that cards which need one keep finding a target
        // through the long list.
        if (model->cardIndex % 10 == 0)
            battle.spawnMonster(unit::SkeletonFighter, 500);
        // Set again before each card, so that health lost to one card or monster does not add up
        // until the run is lost.
        battle->setHP(30);
        battle->useCard(make<QDCard>(model->cardIndex), battle->ownSide->units);
        battle.wait(0.2);
    }
    for (const QDEventModel* event : global().eventList) {
        EXPECT_EQ(event->successTexts.size(), event->optionTexts.size()) << event->eventTitle;
        // An event may lack failure texts only at probability 1000; otherwise it needs one for
        // each option.
        EXPECT_TRUE(event->probability == 1000 || event->failureTexts.size() == event->optionTexts.size())
            << event->eventTitle;
        for (int option = 0; option < std::ssize(event->optionTexts); ++option)
            for (const bool success : {true, false})
                battle->eventLogic(event->eventId, option, success);
    }
    // All the cards drawn by the outcomes above may not push the hand past its limit.
    EXPECT_LE(battle->hands.size(), 7);
}

TEST(Dungeon, TheRangerLeadingTheRunPoisonsSomeOfTheShots) {
    TestBattle battle{{.mode = battleMode::Dungeon}};
    // Set before the towers are placed, because placing a tower of the leading type is what
    // switches the perk on.
    battle->ownSide->dungeonLeadType = unit::Ranger;
    VU5UnitLayer* ranger = battle.placeTower(unit::Ranger, freeCell(*battle)->getGridPos());
    VU5UnitLayer* archer = battle.placeTower(unit::LoyalBow, freeCell(*battle)->getGridPos());
    const auto poisonedOf = [&](VU5UnitLayer* shooter) {
        int poisoned = 0;
        for (int shot = 0; shot < 1000; ++shot)
            poisoned += shooter->createBallWithType(ballKind::Arrow)->poisonDamage > 0 ? 1 : 0;
        return poisoned;
    };
    // Shots are poisoned at random, so a range is checked. If the rate were 15 percent, 150 of
    // 1000 would be expected with a spread of about 11, well inside the bounds.
    EXPECT_THAT(poisonedOf(archer), testing::AllOf(testing::Gt(100), testing::Lt(200)));
    // Switches the perk off while the ranger still stands. The archer's shots must then carry no
    // poison at all, so the exact count of 0 can be checked.
    battle->processDungeonLead(ranger, false);
    EXPECT_EQ(poisonedOf(archer), 0);
}

TEST(Dungeon, ATowerOfTheLeadingTypeSwitchesItsPerkOnWhileItStands) {
    using Reading = std::function<float(const VU5BattleData&, const VU5UnitLayer&)>;
    const auto flag = [](bool VU5BattleData::*field) {
        return Reading{[=](const VU5BattleData& side, const VU5UnitLayer&) { return side.*field ? 1.f : 0.f; }};
    };
    // Reads the number itself, so the table can state how large a bonus is; the flag readers turn
    // true into 1.
    const auto amount = [](float VU5BattleData::*field) {
        return Reading{[=](const VU5BattleData& side, const VU5UnitLayer&) { return side.*field; }};
    };
    const auto own = [](auto field) {
        return Reading{[=](const VU5BattleData&, const VU5UnitLayer& unit) { return unit.*field ? 1.f : 0.f; }};
    };
    // Pairs a leading type with the way to read its perk and the value expected while the leader
    // stands; 1 suits the flags. Perks of the whole side are read from the side's data, and perks
    // of the tower alone from the unit. The druid's is read by comparing the side's lead pointer
    // with the tower.
    const struct {
        int type;
        Reading perk;
        float on = 1;
    } leaders[] = {
        {unit::HeavySwordman, flag(&VU5BattleData::comboLeader)},
        {unit::Berserker, amount(&VU5BattleData::hpDamagePercent), 5},
        {unit::Guard, flag(&VU5BattleData::tauntLeader)},
        {unit::Hammerman, amount(&VU5BattleData::heavyArmourBonus), 25},
        {unit::LoyalBow, flag(&VU5BattleData::critHasteLeader)},
        {unit::GundamBow, flag(&VU5BattleData::archerBounceLeader)},
        {unit::Ranger, flag(&VU5BattleData::poisonLeader)},
        {unit::Trainer, flag(&VU5BattleData::bearFighterLeader)},
        {unit::Sniper, amount(&VU5BattleData::rangeBonus), 50},
        {unit::Wizard, flag(&VU5BattleData::frostStormLeader)},
        {unit::Warlock, own(&VU5UnitLayer::flameMastery)},
        {unit::Arcanist, flag(&VU5BattleData::luckyPerCard)},
        {unit::Conjurer, flag(&VU5BattleData::astrologerLeader)},
        {unit::Necromancer, own(&VU5UnitLayer::skeletonKingLeader)},
        {unit::Minister, own(&VU5UnitLayer::dungeonMultiHeal)},
        {unit::Bishop, own(&VU5UnitLayer::mineCharge)},
        {unit::Seer, amount(&VU5BattleData::lightSlowPercent), 50},
        {unit::Druid,
         [](const VU5BattleData& side, const VU5UnitLayer& unit) { return side.dungeonLead == &unit ? 1.f : 0.f; }},
        {unit::Shaman, own(&VU5UnitLayer::chainLeader)},
        {unit::Assassin, flag(&VU5BattleData::backstabLeader)},
        {unit::Stalker, amount(&VU5BattleData::currencyBonusPercent), 20},
        {unit::Pirate, own(&VU5UnitLayer::mergeLeader)},
    };
    for (const auto& [type, perk, on] : leaders) {
        TestBattle battle{{.mode = battleMode::Dungeon}};
        const GridPos place = freeCell(*battle)->getGridPos();
        battle.placeTower(unit::Cavalry, freeCell(*battle)->getGridPos());
        battle->ownSide->dungeonLeadType = type;
        // Held by a strong reference because perks kept on the tower itself are read again after
        // it has been torn down.
        const Strong<VU5UnitLayer> leader = battle.placeTower(type, place);
        EXPECT_EQ(perk(*battle->ownSide, *leader), on) << type;
        battle->unBuildTower(leader.get());
        EXPECT_EQ(perk(*battle->ownSide, *leader), 0) << type;
    }
    TestBattle battle{{.mode = battleMode::Dungeon}};
    // Tested apart from the table because the value is not fixed: it equals the rider's own basic
    // attack maximum.
    battle->ownSide->dungeonLeadType = unit::Cavalry;
    VU5UnitLayer* rider = battle.placeTower(unit::Cavalry, freeCell(*battle)->getGridPos());
    EXPECT_EQ(battle->ownSide->mountHpShare, rider->getApMaxBasic());
}

TEST(Dungeon, PlacedMonstersStandOnTheirCellsUntilTheFieldIsCleared) {
    TestBattle battle{{.mode = battleMode::Dungeon}};
    VU5Field& cell = *freeCell(*battle);
    const Strong<VU5UnitLayer> monster = battle->buildMonsterDungeon(EnemySide, unit::Cateran, 1, 100, 40, &cell);
    ASSERT_TRUE(monster);
    // The monster stands 30 below the centre of its cell: for a centre at (500, 300) that is (500,
    // 270). Its drawing order has to follow from this lowered position.
    EXPECT_EQ(monster->getPosition(), (cell.getCenter() + Point{0, -30}));
    EXPECT_EQ(monster->getLocalZOrder(), VU5BattleLayer::calZorder(monster->getPosition(), true));
    EXPECT_EQ(cell.tower, monster.get());
    EXPECT_TRUE(battle->enemySide->units.contains(monster) && battle->enemySide->teamUnits.contains(monster));

    // One ball of each kind, to show that ending the buffs removes the dragon fire and leaves an
    // ordinary arrow in flight.
    for (const int kind : {ballKind::Arrow, ballKind::DragonFire})
        battle->balls.add(monster->createBallWithType(kind));
    battle->cleanDungeonBuff();
    ASSERT_EQ(battle->balls.size(), 1);
    EXPECT_EQ(battle->balls[0]->ballType, ballKind::Arrow);

    battle->cleanDungeonBattle();
    // The flag and the pointer must be cleared together, since a search for free cells looks at
    // the flag while other code follows the pointer.
    EXPECT_FALSE(cell.hasTower);
    EXPECT_FALSE(cell.tower);
    // Clearing the field frees the cell and removes the balls, but the monster itself stays in its
    // side's list.
    EXPECT_TRUE(battle->enemySide->units.contains(monster));
    EXPECT_TRUE(battle->balls.empty());
}

} // namespace
