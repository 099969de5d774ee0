/*
 * Checks what the answers to dungeon events do to a run, using a table that gives the expected
 * change for success and for failure. For each row the battle is put into a known state, the state
 * is read, the event is answered, and the state is read again; the difference must equal the row.
 * A second pass over the game's own event list finds options that the table misses. The old man's
 * random answer does not fit a fixed row and has a test of its own.
 */
#include "app/ids/CardIds.h"
#include "battle/dungeon/Dungeon.h"
#include "card/QDCard.h"
#include "card/QDEventModel.h"
#include "support/TestBattle.h"

#include <gmock/gmock.h>

namespace {

using namespace dungeonEvent;
using namespace card;

/// What an answer changes in a run. Counters are told as changes, the enemies that it calls as what is then pending.
struct Change {
    // Fields left out of a row stay at 0, and so they claim that the value does not change. A row
    // therefore also fails on side effects that it does not name.
    int gold = 0, hp = 0, luck = 0, hand = 0, unlocked = 0, valid = 0, loot = 0;
    float attack = 0, nextAttack = 0, intelligence = 0, agility = 0, strength = 0, bowDamage = 0;
    int legendPieces = 0, soulStones = 0;
    // Kind and count for the group, type and count for the monsters; -1 stands for none called.
    std::pair<int, int> group{-1, -1}, monsters{-1, -1};
    int gained = -1;        ///< a card that is then in the hand
    // Told apart from the hand's size, because a swap leaves the size alone: the sword saint takes
    // one card and gives another, so the hand changes by 0 while the held card is gone.
    bool burnsHeld = false; ///< the card held for the answer is gone

    // Compares all the fields, the last two included, so these have to be reset in the expected
    // value before a comparison with a measured change.
    bool operator==(const Change&) const = default;
};

// Lets the test library print a readable line when two changes differ. The gained and burnt cards
// are left out, as they are checked on their own.
std::ostream& operator<<(std::ostream& out, const Change& c) {
    return out << fmt::format(
               "gold {} hp {} luck {} hand {} unlocked {} valid {} loot {} attack {} next {} int {} agi {} "
               "str {} bow {} pieces {} stones {} group {},{} monsters {},{}",
               c.gold, c.hp, c.luck, c.hand, c.unlocked, c.valid, c.loot, c.attack, c.nextAttack, c.intelligence,
               c.agility, c.strength, c.bowDamage, c.legendPieces, c.soulStones, c.group.first, c.group.second,
               c.monsters.first, c.monsters.second);
}

// Kind and count of the enemy groups that answers call, in the same order as the group field so
// that they can be compared directly.
constexpr std::pair Skeletons{1, 7}, Pickpockets{12, 7}, Pirates{17, 7}, Goblins{3, 7};

// One row of the table: an answer, the card it may need, and what it changes.
struct Answer {
    Id event;
    int option;
    Change onSuccess;
    // Mind the two ways to write an empty value in the table. A bare {} is an empty optional and
    // means the same as on success, while Change{} means that failure changes nothing.
    std::optional<Change> onFailure = {}; ///< the same as on success when not given
    int holding = -1;                     ///< a card that the hand holds when the answer is given
};

// clang-format off
const Answer answers[] = {
    {TreasureCave, 0, {.gold = 50, .hand = 1}, Change{.group = Skeletons}},
    {TreasureCave, 1, {.hand = 1}, Change{.group = Skeletons}},
    {TreasureCave, 2, {}, Change{.group = Skeletons}},
    {Church, 0, {.hp = 1}},
    {Church, 1, {.hand = 1}},
    {Church, 2, {.hand = 1, .gained = FountainOfMagic}},
    {TrainingGround, 0, {.unlocked = 1}, Change{}},
    {TrainingGround, 1, {.attack = 10}, Change{.attack = 10, .nextAttack = -10}},
    {TrainingGround, 2, {.loot = 1, .legendPieces = 1}, Change{}},
    {Gambler, 0, {.gold = 200}, Change{.gold = -100}},
    {Gambler, 1, {.hand = 1}, Change{.hand = -1}, Cleave},
    {Gambler, 2, {}},
    {DeepForest, 0, {.hand = 1, .gained = FountainOfMagic}, Change{}},
    {DeepForest, 1, {.hand = 1}, Change{.hp = -1}},
    {DeepForest, 2, {.intelligence = -10, .agility = 20}, Change{.intelligence = -5}},
    {HallOfSpells, 0, {.hand = 1, .gained = ChemicalReaction}, Change{}},
    {HallOfSpells, 1, {.intelligence = 20}, Change{}},
    {HallOfSpells, 2, {.gained = ForbiddenSummoning, .burnsHeld = true}, {}, FountainOfMagic},
    {Beggar, 0, {.gold = -100, .luck = 3}},
    {Beggar, 1, {.burnsHeld = true}, Change{.luck = 2, .hand = -1, .burnsHeld = true}, HolyCure},
    {Beggar, 2, {.hand = -1, .burnsHeld = true}, Change{.luck = -1, .hand = -1, .burnsHeld = true}, FountainOfMagic},
    {OldMan, 1, {}},
    {SwordSaint, 0, {.monsters = {unit::BladeMaster, 1}}},
    {SwordSaint, 1, {.valid = 1, .gained = SwordsmanshipManual, .burnsHeld = true}, {}, Cleave},
    {SwordSaint, 2, {.loot = 2, .soulStones = 2}},
    {SwordManual, 0, {.loot = 2, .legendPieces = 2, .gained = BoundlessSlash, .burnsHeld = true}, {}, SwordsmanshipManual},
    {SwordManual, 1, {.loot = 2, .legendPieces = 2}},
    {TavernBrawl, 0, {.valid = 1}, Change{.hp = -1}},
    {TavernBrawl, 1, {.group = Pickpockets}},
    {TavernBrawl, 2, {.gold = -100, .hp = 1}},
    {Dwarf, 0, {.gold = 500, .hand = 1, .gained = Execute}},
    {Tavern, 0, {.gold = 500, .hand = 1}},
    {Tavern, 1, {.gold = -50, .hand = 1, .gained = FountainOfMagic}, Change{.gold = -50, .hp = 1}},
    {Tavern, 2, {.gold = -150, .strength = 15}},
    {PirateKing1, 0, {.valid = 1}, Change{.valid = 1, .group = Pirates}},
    {PirateKing1, 1, {.valid = 1, .nextAttack = 20}, Change{.hp = -1}},
    {PirateKing1, 2, {.luck = 5}},
    {PirateKing2, 0, {.hand = 1, .valid = 1, .gained = PirateTreasureMap}, Change{}},
    {PirateKing2, 1, {.hand = 1, .valid = 1, .gained = PirateTreasureMap},
     Change{.hand = 1, .valid = 1, .group = Pirates, .gained = PirateTreasureMap}},
    {PirateKing2, 2, {.valid = 1, .gained = PirateTreasureMap, .burnsHeld = true}, {}, ShadowCopy},
    {PirateKing3, 0, {.luck = 5, .hand = -1, .valid = 1, .burnsHeld = true}, {}, PirateTreasureMap},
    {PirateKing3, 1, {.intelligence = 10}, Change{.luck = -1}},
    {PirateKing3, 2, {.hp = 1}},
    {PirateKing4, 0, {.valid = 1, .monsters = {unit::Sailor, 7}}},
    {PirateKing4, 1, {.valid = 1, .gained = PurifyingCharm, .burnsHeld = true}, {}, ShadowsShelter},
    {PirateKing4, 2, {.hand = 1, .gained = PirateTreasureMap}},
    {PirateKing5, 0, {.loot = 2, .legendPieces = 2}, Change{}, PurifyingCharm},
    {PirateKing5, 1, {.loot = 1, .legendPieces = 1, .monsters = {unit::GhostCaptain, 1}},
     Change{.monsters = {unit::GhostCaptain, 1}}},
    {GuidanceOfFate, 0, {.luck = 3, .valid = 1}},
    {GuidanceOfFate, 1, {.hp = 1, .valid = 1, .intelligence = 10}},
    {Sacrament, 0, {.luck = 2, .hand = 1, .gained = HeavenlyWord}},
    {Sacrament, 1, {.hp = 2, .hand = 1, .gained = HeavenlyWord}},
    {IrisArrows, 0, {.valid = 1, .bowDamage = 100}, Change{.valid = 1, .group = Goblins}},
    {IrisArrows, 1, {.hand = 1}, Change{.gold = 80}},
    {WeakPointStrike, 0, {.unlocked = 1}},
    {WeakPointStrike, 1, {.gained = WeakPointAim, .burnsHeld = true}, {}, HolyCure},
    {Alchemist, 0, {.hand = 1, .gained = card::ToxicMiasma}},
    {Alchemist, 1, {.gold = 150}},
    {Alchemist, 2, {.gold = 50, .hand = 1}},
    {MysteriousShop, 0, {.hand = 1}},
    {MysteriousShop, 1, {.hand = 1}},
    {MysteriousShop, 2, {.hand = 1}},
};
// clang-format on

/// A fight with a fighter and a marksman, in which events are answered.
class EventTable : public TestBattle {
public:
    EventTable() : TestBattle{{.mode = battleMode::Dungeon}} {
        // The order matters: the state is read from the first tower as the fighter and from the
        // second as the marksman.
        for (const int type : {unit::HeavySwordman, unit::LoyalBow}) {
            // Searched anew for each tower, since the first one has taken its cell by the time the
            // second is placed.
            const VU5Field* cell = (*this)->fields.findIf(
                [](const VU5Field* free) { return free->canBuild && !free->isShieldSlot && !free->hasTower; });
            towers.push_back(placeTower(type, cell->getGridPos()));
        }
        (*this)->setWave(1);
    }

    /// The hand, the purse, the base and the calls of enemies as every answer finds them.
    void prepare(int holding) {
        VU5BattleLayer& battle = **this;
        // Empties the hand first, so that it holds either nothing or just the card that the answer
        // needs.
        battle.loseCard(HandLimit);
        if (holding >= 0)
            battle.drawCards(holding);
        // Gold and luck are changed by a difference, so the current value is taken off: with 1200
        // gold this takes 200 and leaves 1000. That is enough for the dearest answer in the table,
        // which costs 150.
        battle.changeGold(1000 - battle.getGold());
        battle.setHP(20);
        battle.changeLucky(5 - battle.getLucky());
        // Cleared so that an answer which unlocks a tower still finds one to unlock after many
        // rows.
        battle.unlockedTowers.clear();
        // Takes back the calls of earlier answers. Without this, a group called by one row would
        // show up in the next. Loot, event counters and tower properties are not reset and go on
        // growing, which is why changes are compared and not totals.
        battle.ownSide->dungeonEventValues = {-1, -1, -1, -1};
    }

    // Reads the run into the same structure that the table uses. The event counter is that of the
    // given event alone, and the gained and burnt fields keep their defaults because they cannot
    // be read from one state.
    Change state(Id event) const {
        const VU5BattleLayer& battle = **this;
        const VU5UnitLayer& fighter = *towers[0];
        const auto& called = battle.ownSide->dungeonEventValues;
        return {.gold = battle.getGold(),
                .hp = battle.getHP(),
                .luck = battle.getLucky(),
                .hand = battle.hands.size(),
                .unlocked = static_cast<int>(battle.unlockedTowers.size()),
                .valid = battle.eventsValid[event],
                .loot = battle.getLootCount(),
                .attack = fighter.getDProper(dproper::Damage),
                .nextAttack = fighter.getDProperTemporary(dproper::Damage).value,
                .intelligence = fighter.getDProper(dproper::Intelligence),
                .agility = fighter.getDProper(dproper::Dexterity),
                .strength = fighter.getDProper(dproper::Strength),
                .bowDamage = towers[1]->getDProper(dproper::DamagePercent),
                .legendPieces = static_cast<int>(battle.ownSide->getDungeonProper(sideProper::EventLegendPieces)),
                .soulStones = static_cast<int>(battle.ownSide->getDungeonProper(sideProper::EventSoulStones)),
                .group = {called.groupKind, called.groupCount},
                .monsters = {called.monsterType, called.monsterCount}};
    }

    // The fighter and then the marksman, in the order in which the constructor placed them.
    std::vector<VU5UnitLayer*> towers;
};

// Subtracts the counters but keeps the called group and monsters as they are after the answer,
// since preparing has set them to -1. Gold going from 1000 to 1050 gives 50, while a group of {1,
// 7} stays {1, 7}. A new counter must be subtracted here too, or its total would be compared.
Change difference(const Change& after, const Change& before) {
    Change change = after;
    change.gold -= before.gold, change.hp -= before.hp, change.luck -= before.luck, change.hand -= before.hand;
    change.unlocked -= before.unlocked, change.valid -= before.valid, change.loot -= before.loot;
    change.attack -= before.attack, change.nextAttack -= before.nextAttack;
    change.intelligence -= before.intelligence, change.agility -= before.agility, change.strength -= before.strength;
    change.bowDamage -= before.bowDamage, change.legendPieces -= before.legendPieces;
    change.soulStones -= before.soulStones;
    return change;
}

TEST(EventOutcome, EveryAnswerOfEveryEventChangesTheRunAsItSays) {
    EventTable battle;
    std::set<std::pair<int, int>> answered;
    for (const auto& [event, option, onSuccess, onFailure, holding] : answers) {
        // The result is passed in, not rolled, so both outcomes of a row are tested without any
        // luck.
        for (const bool success : {true, false}) {
            SCOPED_TRACE(
                fmt::format("event {} option {} {}", static_cast<int>(event), option, success ? "succeeds" : "fails"));
            battle.prepare(holding);
            // Read after preparing, so that the reset itself does not count as part of the change.
            const Change before = battle.state(event);
            battle->eventLogic(event, option, success);
            // Gives the battle a moment to carry out what the answer has started before the state
            // is read.
            battle.wait(0.1);
            // A row without a failure value expects the same change both times, which shows that
            // the answer ignores the result.
            Change expected = success ? onSuccess : onFailure.value_or(onSuccess);
            const Change change = difference(battle.state(event), before);
            // Looks for the card itself, since the hand's size cannot tell which card has come.
            if (expected.gained >= 0)
                EXPECT_TRUE(battle->isHandHasCard(expected.gained)) << expected.gained;
            if (expected.burnsHeld)
                EXPECT_FALSE(battle->isHandHasCard(holding)) << holding;
            // Set back to their defaults because a measured change does not carry them; a row that
            // names a gained card would otherwise never match.
            expected.gained = -1, expected.burnsHeld = false;
            EXPECT_EQ(change, expected);
        }
        answered.emplace(event, option);
    }
    // Catches an event or option that exists in the game but has no row. The old man is let
    // through because the table has only his option 1, and option 0 is random.
    for (const QDEventModel* event : global().eventList) {
        for (int option = 0; option < std::ssize(event->optionTexts); ++option)
            EXPECT_TRUE(answered.contains({event->eventId, option}) || event->eventId == OldMan)
                << event->eventTitle << " " << option;
    }
}

TEST(EventOutcome, TheOldManDoesOneOfSixThings) {
    EventTable battle;
    // The six differ from one another, so a match tells which one has happened. Anything else,
    // such as two of them at once, matches none and fails.
    const Change outcomes[] = {{.hand = -1}, {.gold = -100}, {.attack = -20}, {.luck = -2}, {.hand = 1}, {.gold = 500}};
    std::set<int> seen;
    // Enough meetings to see all six with good odds: if they were equally likely, one would be
    // missed in about 0.4 percent of runs, as 6 times (5/6) to the power 40 is about 0.004.
    for (int meeting = 0; meeting < 40; ++meeting) {
        // A card is held so that the outcome which takes one has something to take. Preparing anew
        // each time also keeps gold and luck from drifting.
        battle.prepare(Cleave);
        const Change before = battle.state(OldMan);
        battle->eventLogic(OldMan, 0, true);
        battle.wait(0.1);
        const Change change = difference(battle.state(OldMan), before);
        const auto match = std::ranges::find(outcomes, change);
        // Stops the test before the position is used, since an unmatched change would be counted
        // as a seventh outcome.
        ASSERT_NE(match, std::end(outcomes)) << change;
        seen.insert(static_cast<int>(match - std::begin(outcomes)));
    }
    EXPECT_EQ(seen.size(), 6);
}

} // namespace
