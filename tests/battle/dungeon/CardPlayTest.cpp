/*
 * Plays dungeon cards through simulated drags and taps, then checks what they leave behind in
 * units, sides, purse and hand. A table of expected properties drives the lasting cards, and a
 * list of preparations and checks drives the spells; the other tests follow buying and selling,
 * meteors and timers. They share one fixture with five towers and three monsters. Its play() draws
 * a card and drags the last one in the hand, so the hand needs room before a card is played.
 */
#include "app/ids/CardIds.h"
#include "battle/dungeon/Dungeon.h"
#include "card/QDCard.h"
#include "card/QDCardLayer.h"
#include "support/TestBattle.h"
#include "tables/data/Lookup.h"
#include "tables/maps/VU5Map.h"

#include <gmock/gmock.h>

namespace {

/// What a lasting card writes into the unit it is played on: a property and the value of the card's first level.
struct Written {
    // Index into the unit's dPropers array.
    int proper;
    float value;
};

// Enhancement and skill cards, with what each writes. The property numbers are those of the card rules.
const std::map<int, std::vector<Written>> lastingCards = {
    {0, {{3, 30}, {4, 30}, {5, 30}}},
    {1, {{6, 1000}}},
    {3, {{7, 75}, {14, 2}}},
    {5, {{16, 1}}},
    {6, {{17, 70}}},
    {7, {{18, 30}}},
    {8, {{19, 5}}},
    {9, {{20, 1}}},
    {10, {{21, 2}}},
    {11, {{22, 8}}},
    {12, {{23, 10}}},
    {13, {{24, 200}}},
    {14, {{25, 1}}},
    {15, {{26, 1}}},
    {16, {{27, 20}}},
    {17, {{28, 8}}},
    {18, {{69, 50}}},
    {19, {{29, 40}}},
    {20, {{30, 1000}}},
    {21, {{31, 4}}},
    {22, {{32, 100}}},
    {23, {{33, 200}}},
    {26, {{34, 1}}},
    {27, {{35, 300}}},
    {28, {{0, 40}}},
    {29, {{2, 20}}},
    {30, {{1, 20}}},
    {32, {{36, 50}, {37, 50}}},
    {33, {{38, 20}}},
    {34, {{39, 50}}},
    {35, {{40, 50}}},
    {36, {{41, 20}, {42, 5}}},
    {37, {{43, 6}}},
    {38, {{44, 20}}},
    {39, {{45, 20}}},
    {40, {{46, 20}}},
    {41, {{47, 2}, {48, 150}}},
    {42, {{49, 70}}},
    {43, {{50, 15}}},
    {44, {{51, 50}}},
    {45, {{52, 10}}},
    {46, {{53, 40}}},
    {47, {{54, 3}}},
    {48, {{55, 3}}},
    {49, {{56, 15}}},
    {50, {{57, 200}}},
    {51, {{58, 300}}},
    {52, {{59, 50}}},
    {68, {{61, 2}, {62, 20}}},
    {69, {{63, 15}}},
    {70, {{20, 2}}},
    {71, {{64, 1}}},
    {72, {{66, 5}}},
    {73, {{67, 15}}},
    {74, {{68, 5}}},
    {78, {{74, 1}}},
    {90, {{75, 5}}},
    {91, {{76, 10}}},
    {92, {{77, 20}}},
    {93, {{78, 1}, {79, 30}}},
    {94, {{80, 70}}},
    {95, {{81, 1000}}},
    {96, {{82, 10}}},
    {97, {{83, 3}}},
    {98, {{84, 500}}},
    {99, {{85, 300}}},
};

/// A dungeon fight with a tower of each class and a few sturdy monsters, in which cards are played by hand.
class CardTable : public TestBattle {
public:
    // The towers are built in the order of the card classes, which towerFor() relies on: a card
    // with cardJob 2 gets towers[1], the LoyalBow. A cardJob of 0 falls back to the first tower.
    CardTable() : TestBattle{{.mode = battleMode::Dungeon}} {
        for (const int type : {unit::HeavySwordman, unit::LoyalBow, unit::Wizard, unit::Minister, unit::Assassin})
            towers.push_back(placeTower(type, freeCell()));
        (*this)->setWave(1);
        (*this)->setHP(20); // below the most that the dungeon allows
        for (VU5UnitLayer* tower : towers)
            tower->resetDproperTemporary(dproper::CannotAct, 1, 1); // they keep still, and leave the monsters be
        // A million hp leaves room for heavy spells, and zero armour lets the tests compare lost
        // hp directly with the damage a spell should do.
        for (const float x : {400.f, 600.f, 800.f}) {
            VU5UnitLayer* enemy = standMonster(unit::Cateran, {x, 300}, 1'000'000);
            enemy->armour = 0;
            enemies.add(enemy);
        }
    }

    // A cell with a tower no longer matches, so the constructor can call this once per tower and
    // get a new cell each time. At least one matching cell has to be left, because the result is
    // used at once.
    GridPos freeCell() const {
        return (*this)
            ->fields
            .findIf([](const VU5Field* cell) {
                return cell->canBuild && !cell->isShieldSlot && !cell->hasTower && !cell->tree;
            })
            ->getGridPos();
    }

    /// The tower of the class that a card asks for.
    VU5UnitLayer* towerFor(const QDCardModel& card) const { return towers[std::max(card.cardJob - 1, 0)]; }

    /// Draws the card and plays it as a player does: lifted, or dragged onto a unit or a cell.
    void play(int index, std::optional<GridPos> onto = {}) {
        (*this)->drawCards(index);
        // A newly drawn card goes to the back of the hand, so this is the one to drag. The hand
        // must not be full, or the draw adds nothing and an older card would be taken.
        const QDCardLayer& face = *(*this)->hands.back()->layer;
        const Point from = face.getWorldBoundingBox().centre();
        // The drag works in world coordinates, so the centre of a cell is converted from those of
        // the map. Without a cell the card is just lifted by 300 points, which plays it with no
        // target.
        const Point to = onto ? (*this)->mapNode->convertToWorldSpace(cell(*onto).getCenter()) : from + Point{0, 300};
        game.driver().drag(from, to);
        // Gives the battle time to act on the drop before the caller looks at the result. Timers
        // run on meanwhile, so tick counts read after a play are slightly below their full value.
        wait(0.1);
    }
    void playOn(int index, const VU5UnitLayer* unit) { play(index, unit->currentField->getGridPos()); }

    // Covers the fixture's own list, so a monster counts only once a test has added it there.
    int enemyHp() const {
        int total = 0;
        for (const VU5UnitLayer* enemy : enemies)
            total += enemy->hp;
        return total;
    }

    std::vector<VU5UnitLayer*> towers;
    // Fallen monsters stay in this list, so a test can still ask them for isDead() and hp.
    RefList<VU5UnitLayer> enemies;
};

// Compares the whole property array with a copy taken before the play, so a write to a property
// missing from the table fails as well. One battle serves all the cards, which means that values
// left by earlier cards are part of the starting point for later ones.
TEST(CardPlay, EveryLastingCardWritesItsOwnPropertiesIntoItsUnits) {
    CardTable battle;
    for (const auto& [index, written] : lastingCards) {
        const QDCardModel& card = *global().getCardModel(index);
        std::vector<VU5UnitLayer*> targets{battle.towerFor(card)};
        if (card.cardUseType == cardUse::All)
            targets = battle.towers;
        // These are copies, one per target and in the same order, because the play changes the
        // arrays themselves.
        std::vector<std::array<float, dproper::Count>> before;
        for (const VU5UnitLayer* unit : targets)
            before.push_back(unit->dPropers);

        // Starts from an empty hand, so that the hand being empty again at the end proves that
        // this very card was used up.
        battle->loseCard(HandLimit);
        if (card.cardUseType == cardUse::All)
            battle.play(index);
        else
            battle.playOn(index, targets[0]);

        for (std::size_t target = 0; target < targets.size(); ++target) {
            std::array<float, dproper::Count> expected = before[target];
            // Properties up to DexterityPercent, and number 14, add to what is there; the others
            // are overwritten. Card 28 raises property 0 by 40, while card 70 sets property 20 to
            // 2 even where card 9 had left a 1.
            for (const auto& [proper, value] : written)
                expected[proper] =
                    proper <= dproper::DexterityPercent || proper == 14 ? expected[proper] + value : value;
            EXPECT_EQ(targets[target]->dPropers, expected) << "card " << index << " on unit " << target;
            if (card.cardType == cardType::Skill)
                EXPECT_TRUE(listHas(targets[target]->skillCards, index)) << index;
        }
        EXPECT_TRUE(battle->hands.empty()) << "card " << index << " was not played";
    }
    battle.playOn(card::SavagePursuit, battle.towers[0]);
    // Counts the entries instead of looking for one, so a card listed twice on the tower would
    // fail.
    EXPECT_EQ(std::ranges::count(battle.towers[0]->skillCards, card::SavagePursuit), 1);
    EXPECT_EQ(battle.towers[0]->extraActions, 1);
}

TEST(CardPlay, CardsOfOneWaveAndOneOffsDoTheirOwnThing) {
    CardTable battle;
    VU5UnitLayer& fighter = *battle.towers[0];
    battle.playOn(card::LastRoadOfBattle, &fighter);
    EXPECT_EQ(fighter.getDProperTemporary(dproper::DamagePercent).value, 100);
    EXPECT_EQ(fighter.getDProperTemporary(dproper::DamagePercent).wave, 1);
    // The fixture has already set CannotAct with a wave count of 1, so the 2 can only come from
    // the card.
    EXPECT_EQ(fighter.getDProperTemporary(dproper::CannotAct).wave, 2);
    battle.playOn(card::BlindRage, battle.towers[1]);
    EXPECT_EQ(battle.towers[1]->getDProperTemporary(dproper::Haste).value, 100);
    EXPECT_EQ(battle.towers[1]->getDProperTemporary(dproper::MissChance).value, 30);

    // With 1 hp left on each tower, full health afterwards can only be the work of the cure.
    for (VU5UnitLayer* tower : battle.towers)
        tower->hp = 1;
    battle.play(card::HolyCure);
    for (const VU5UnitLayer* tower : battle.towers)
        EXPECT_EQ(tower->hp, static_cast<int>(tower->getHpMax()));

    battle.play(card::ShadowCopy);
    // One copy for each of the five towers.
    EXPECT_EQ(battle->ownSide->units.countIf([](const VU5UnitLayer* unit) { return unit->isCopy; }), 5);

    // The two settings prepare a single play: luck has to rise by 1, and the tower with
    // StrifeHaste has to gain flame time. Tower 1 has no StrifeHaste and serves as the control,
    // staying at 0.
    battle->ownSide->luckyPerCard = true;
    battle.towers[2]->resetDProper(dproper::StrifeHaste, 15);
    const int luck = battle->getLucky();
    battle.play(card::DiceOfFate);
    EXPECT_EQ(battle->getLucky(), luck + 1);
    EXPECT_GT(battle.towers[2]->actionFlameTime, 150);
    EXPECT_EQ(battle.towers[1]->actionFlameTime, 0);

    battle.play(card::ForceOfNature, battle.freeCell());
    EXPECT_EQ(battle->fields.countIf([](const VU5Field* cell) { return cell->tree; }), 1);
    // The middle of the path is a road cell, where the puppet has to end up as that cell's tower.
    const GridPos road = battle->map->path[battle->map->path.size() / 2];
    battle.play(card::ExplodingPuppet, road);
    ASSERT_TRUE(battle.cell(road).tower);
    EXPECT_EQ(battle.cell(road).tower->getType(), unit::Puppet);
}

TEST(CardPlay, TheHandBuysForAHundredSellsForFiftyOrEightyAndHoldsSeven) {
    CardTable battle;
    VU5BattleLayer& dungeon = *battle;
    const float middle = dungeon.getContentSize().width / 2;
    // Places are taken relative to the middle of the layer, so a centred hand is symmetric around
    // 0 at any width.
    const auto homes = [&] {
        std::vector<float> places;
        for (const QDCard* card : dungeon.hands)
            places.push_back(card->layer->homePosition.x - middle);
        return places;
    };
    dungeon.loseCard(HandLimit);
    // Brings the purse to exactly 150. The first tap costs 100 and leaves 50, too little for the
    // second, so one card lies at 0.
    dungeon.changeGold(150 - dungeon.getGold());
    ASSERT_TRUE(battle.game.run("tap drawBtn\ntap drawBtn"));
    EXPECT_EQ(dungeon.getGold(), 50);
    EXPECT_THAT(homes(), testing::ElementsAre(0));
    dungeon.drawCards(card::FullEnhancement);
    // Neighbours lie 130 apart around the middle: two cards at -65 and 65, seven from -3 * 130 =
    // -390 up to 390.
    EXPECT_THAT(homes(), testing::ElementsAre(-65, 65));

    ASSERT_TRUE(battle.game.run("tap sellBtn"));
    const auto sell = [&](int place) {
        const Node* button = dungeon.hands[place]->layer->findDescendant("sellButton");
        ASSERT_TRUE(button->isVisible());
        battle.game.tap(button->getWorldBoundingBox().centre());
        battle.wait(0.1);
    };
    // The right-hand card goes first, so place 0 still means the bought card afterwards.
    // FullEnhancement brings 80 and the bought card 50.
    sell(1);
    EXPECT_EQ(dungeon.getGold(), 50 + 80);
    sell(0);
    EXPECT_EQ(dungeon.getGold(), 50 + 80 + 50);
    EXPECT_TRUE(dungeon.hands.empty());

    // Draws one card more than fits; the eighth is not added.
    for (int card = 0; card < HandLimit + 1; ++card)
        dungeon.drawCards(card::Cleave);
    EXPECT_THAT(homes(), testing::ElementsAre(-390, -260, -130, 0, 130, 260, 390));
    // With this much gold a refusal cannot come from an empty purse, so unchanged gold shows that
    // a full hand is not charged for a card.
    dungeon.changeGold(1000);
    const int gold = dungeon.getGold();
    ASSERT_TRUE(battle.game.run("tap drawBtn"));
    EXPECT_EQ(dungeon.getGold(), gold);
    EXPECT_EQ(dungeon.hands.size(), HandLimit);
    // The chosen card keeps its place and pushes the others outwards, less the further away they
    // are: 50 - 3 * distance gives 47, 44 and 41.
    dungeon.chosenHandIndex = 3;
    dungeon.updateHands();
    EXPECT_THAT(homes(), testing::ElementsAre(-390 - 41, -260 - 44, -130 - 47, 0, 130 + 47, 260 + 44, 390 + 41));
}

TEST(CardPlay, AMeteorFallsOnAnEnemyThatIsStillThere) {
    CardTable battle;
    for (const auto& [enemy, x] : {std::pair{0, 150.f}, {1, 550.f}, {2, 1000.f}})
        battle.enemies[enemy]->setPosition({x, 300});
    // Only enemy 2 can still be hit, though the others stand on the field too.
    battle.enemies[0]->untouchable = battle.enemies[1]->untouchable = true;
    // A single hit might be luck, so four meteors fall in turn, each measured against the hp just
    // before it.
    for (int meteor = 0; meteor < 4; ++meteor) {
        const int hp = battle.enemies[2]->hp;
        battle.play(card::MeteorBlast);
        battle.wait(1);
        EXPECT_LT(battle.enemies[2]->hp, hp) << meteor;
    }
}

TEST(CardPlay, TimedSpellsRunOutAfterTheirTicksAtAnySpeed) {
    for (const int speed : {1, 2}) {
        SCOPED_TRACE(speed);
        CardTable battle;
        battle->speed = speed;
        // Both spells run side by side. The stun starts with more ticks than the crit bonus, so it
        // must still be on when the bonus is nearly over.
        battle.play(card::SilentField);
        battle.play(card::MercifulRelease);
        const double ticksASecond = 10.0 * speed; // the timer takes the speed off ten times a second
        const float left = battle->ownSide->getDungeonProper(sideProper::CritTicks);
        EXPECT_GT(left, 90);
        // Stops 5 ticks before the end, and the later wait of 10 passes it by 5. With 95 ticks
        // left that is 9 s at speed 1 and 4.5 s at speed 2.
        battle.wait((left - 5) / ticksASecond);
        EXPECT_TRUE(battle->ownSide->critTimerOn);
        EXPECT_GT(battle->enemySide->getDungeonProper(sideProper::StunnedTicks), 0);
        battle.wait(10 / ticksASecond);
        EXPECT_FALSE(battle->ownSide->critTimerOn);
        EXPECT_EQ(battle->ownSide->getDungeonProper(sideProper::CritBonus), 0);
        // Playing the spell again shows that a timer that ran out can start anew. The 110 ticks
        // that follow also outlast what remains of the stun.
        battle.play(card::MercifulRelease);
        EXPECT_GT(battle->ownSide->getDungeonProper(sideProper::CritTicks), 90);
        battle.wait(110 / ticksASecond);
        EXPECT_EQ(battle->enemySide->getDungeonProper(sideProper::StunnedTicks), 0);
    }
}

TEST(CardPlay, EverySpellActsOnTheBattle) {
    // Read from a throwaway battle with the same set-up, so the checks can capture the number by
    // value before their own battles exist.
    const float major = [] {
        const CardTable battle;
        return battle->getDungeonMajorDemage();
    }();
    const struct {
        int card;
        // Sets the scene before the starting values are read; left empty where the fixture is
        // enough.
        std::function<void(CardTable&)> before;
        // Receives gold, base hp and summed enemy hp as they were just before the play.
        std::function<void(CardTable&, int gold, int hp, int enemyHp)> check;
    } spells[] = {
        {card::CrudeAlchemy,
         {},
         [](CardTable& b, int gold, int, int) {
             EXPECT_THAT(b->getGold() - gold, testing::AllOf(testing::Ge(40), testing::Le(300)));
         }},
        {card::PirateTreasureMap,
         {},
         [](CardTable& b, int gold, int, int) {
             EXPECT_THAT(b->getGold() - gold, testing::AllOf(testing::Ge(150), testing::Le(800)));
         }},
        {card::ForbiddenSummoning, {}, [](CardTable& b, int, int, int) { EXPECT_EQ(b->unlockedTowers.size(), 1); }},
        {card::SwordsmanshipManual,
         {},
         [](CardTable& b, int, int, int) {
             // Stops the check here if nothing was unlocked, because the next line reads the first
             // entry.
             ASSERT_EQ(b->unlockedTowers.size(), 1);
             EXPECT_TRUE(global().getModel(b->unlockedTowers[0])->isFighter());
         }},
        {card::VoidField,
         {},
         [](CardTable& b, int, int, int) {
             EXPECT_TRUE(b->voidStanceOn);
             EXPECT_GT(b->ownSide->getDungeonProper(sideProper::VoidStanceTicks), 290);
         }},
        {card::ShadowsShelter, {}, [](CardTable& b, int, int, int) { EXPECT_TRUE(b->nightMapSprite); }},
        {card::DiceOfFate,
         {},
         [](CardTable& b, int, int, int) {
             EXPECT_EQ(b->ownSide->getDungeonProper(sideProper::NextEventSucceeds), 1);
         }},
        {card::BitingWind,
         {},
         [](CardTable& b, int, int, int) {
             for (const VU5UnitLayer* enemy : b.enemies)
                 EXPECT_TRUE(enemy->isFrozen());
         }},
        {card::ArmourBreak, [](CardTable& b) { b.enemies[0]->armour = 700; },
         [](CardTable& b, int, int, int enemyHp) {
             EXPECT_EQ(b.enemies[0]->armour, 0);
             // The armour goes from 700 to 0 without any loss of hp.
             EXPECT_EQ(b.enemyHp(), enemyHp);
         }},
        {card::SilentField,
         {},
         [](CardTable& b, int, int, int) { EXPECT_GT(b->enemySide->getDungeonProper(sideProper::StunnedTicks), 190); }},
        {card::TripleCalamity,
         {},
         [](CardTable& b, int, int, int) {
             for (const VU5UnitLayer* enemy : b.enemies)
                 EXPECT_TRUE(enemy->isFrozen() && enemy->inflamed && enemy->poisonTime > 0);
         }},
        {card::MeteorBlast,
         {},
         [](CardTable& b, int, int, int enemyHp) {
             // The meteor needs time to strike, more than the 0.1 s that play() waits.
             b.wait(1);
             EXPECT_LT(b.enemyHp(), enemyHp);
         }},
        {card::HolyTriangle,
         {},
         [](CardTable& b, int, int hp, int) {
             EXPECT_EQ(b->getHP(), hp + 5);
             for (const VU5UnitLayer* tower : b.towers)
                 EXPECT_EQ(tower->getDProper(dproper::DamagePercent), 50);
         }},
        {card::LightAndShadow,
         {},
         [](CardTable& b, int, int, int enemyHp) {
             // The loss is summed over all the enemies but equals 0.6 of one enemy's maximum:
             // 600,000 for a maximum of a million. The 3 allows for rounding.
             EXPECT_NEAR(enemyHp - b.enemyHp(), 0.6 * b.enemies[0]->getHpMax(), 3);
         }},
        {card::WorldEndingBurst,
         [](CardTable& b) {
             b->drawCards(card::Cleave);
             b->drawCards(card::Cleave);
         },
         [=](CardTable& b, int, int, int enemyHp) {
             EXPECT_TRUE(b->hands.empty());
             // Three enemies lose one and a half times the major damage each, with two other cards
             // in the hand that are used up as well.
             EXPECT_NEAR(enemyHp - b.enemyHp(), 3 * major * 1.5f, 3);
         }},
        {card::CycleOfDeath,
         {},
         [=](CardTable& b, int, int, int enemyHp) { EXPECT_NEAR(enemyHp - b.enemyHp(), 3 * major, 3); }},
        {card::PurifyingCharm,
         [](CardTable& b) {
             // The fixture's monsters take places 0 to 2, so the skeleton with 900 hp is
             // enemies[3]. It has to survive while those with 300 and 500 fall.
             for (const int hp : {900, 300, 500}) {
                 VU5UnitLayer* skeleton = b.standMonster(unit::SkeletonFighter, {700, 200});
                 skeleton->hp = hp;
                 b.enemies.add(skeleton);
             }
         },
         [](CardTable& b, int, int, int) {
             b.wait(0.5);
             EXPECT_EQ(b.enemies.countIf([](const VU5UnitLayer* enemy) { return enemy->isDead(); }), 2);
             EXPECT_FALSE(b.enemies[3]->isDead());
         }},
        {card::FountainOfMagic, {}, [](CardTable& b, int, int hp, int) { EXPECT_EQ(b->getHP(), hp + 1); }},
        {card::ThornBlood, [](CardTable& b) { b.towers[3]->hp = 1234; },
         [](CardTable& b, int, int, int enemyHp) {
             EXPECT_LE(b.towers[3]->hp, 0);
             // The tower gives its life, and each of the three enemies loses the hp it had: 3 *
             // 1234 = 3702.
             EXPECT_EQ(enemyHp - b.enemyHp(), 3 * 1234);
         }},
        {card::MirrorImage,
         [](CardTable& b) {
             b->drawCards(card::Cleave);
             b->drawCards(card::HolyCure);
         },
         [](CardTable& b, int, int, int) {
             EXPECT_EQ(b->hands.size(), 4);
             // The copies follow the two originals in the same order, so place 2 holds Cleave
             // again. The played card itself is gone.
             EXPECT_EQ(b->hands[2]->getCardIndex(), card::Cleave);
         }},
        {card::TrickstersMagic,
         {},
         [](CardTable& b, int, int, int) { EXPECT_EQ(b->ownSide->getDungeonProper(sideProper::DoubleSpell), 1); }},
        {card::FinalBlow,
         {},
         [=](CardTable& b, int, int, int enemyHp) { EXPECT_NEAR(enemyHp - b.enemyHp(), 3 * major, 3); }},
        {card::ToxicNova, [](CardTable& b) { b.enemies[0]->poisonedBy(1, 100, 40); },
         [](CardTable& b, int, int, int) { EXPECT_EQ(b.enemies[0]->poisonDemage, 80); }},
        {card::FrenziedPlague,
         {},
         [](CardTable& b, int, int, int) {
             // Exactly one enemy may become the carrier, and it has to be poisoned too.
             EXPECT_EQ(b.enemies.countIf(
                           [](const VU5UnitLayer* enemy) { return enemy->plagueCarrier && enemy->poisonTime > 0; }),
                       1);
         }},
        {card::EmbraceOfTheUnderworld, [](CardTable& b) { b.enemies[1]->frozenWithTime(100); },
         [=](CardTable& b, int, int, int enemyHp) { EXPECT_NEAR(enemyHp - b.enemyHp(), major, 3); }},
        {card::DyingEmbers,
         [](CardTable& b) {
             // Sets up three cases: enemy 0 burns at full health and loses the major damage, enemy
             // 1 burns with 4% of its hp and dies, and enemy 2 does not burn and loses nothing.
             b.enemies[0]->inflameBy(1, 100);
             b.enemies[1]->inflameBy(1, 100);
             b.enemies[1]->hp = static_cast<int>(b.enemies[1]->getHpMax() * 0.04f);
         },
         [=](CardTable& b, int, int, int) {
             EXPECT_NEAR(b.enemies[0]->getHpMax() - b.enemies[0]->hp, major, 3);
             EXPECT_LE(b.enemies[1]->hp, 0);
             EXPECT_EQ(b.enemies[2]->hp, static_cast<int>(b.enemies[2]->getHpMax()));
         }},
        {card::MercifulRelease,
         {},
         [](CardTable& b, int, int, int) {
             EXPECT_EQ(b->ownSide->getDungeonProper(sideProper::CritBonus), 500);
             EXPECT_TRUE(b->ownSide->critTimerOn);
         }},
        {card::BloodthirstyFury, {}, [](CardTable& b, int, int, int) { EXPECT_TRUE(b->ownSide->frenzyTimerOn); }},
        {card::ShallowGrave, {}, [](CardTable& b, int, int, int) { EXPECT_TRUE(b->ownSide->lastBreathTimerOn); }},
    };
    for (const auto& spell : spells) {
        SCOPED_TRACE(spell.card);
        // A fresh table for each spell keeps timers, unlocked towers and damage of one spell out
        // of the next check.
        CardTable battle;
        if (spell.before)
            spell.before(battle);
        // Read after the preparation, so that hp or gold changed there is not taken for the
        // spell's effect.
        const int gold = battle->getGold(), hp = battle->getHP(), enemyHp = battle.enemyHp();
        // This spell has to be dropped on a tower, the one whose hp was prepared; the others are
        // simply lifted.
        if (spell.card == card::ThornBlood)
            battle.playOn(spell.card, battle.towers[3]);
        else
            battle.play(spell.card);
        spell.check(battle, gold, hp, enemyHp);
    }
}

} // namespace
