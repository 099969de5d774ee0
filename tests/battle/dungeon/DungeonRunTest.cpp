/*
 * Plays dungeon floors through taps on the screen, restarts the game and checks that the run comes
 * back unchanged. The helper player picks roles, builds towers and clears floors; the state is
 * then copied into plain values, the game is restarted, and a second copy is compared field by
 * field. The helpers return nothing and assert inside themselves, so a fatal failure leaves only
 * the helper, and the test goes on to its next step.
 */
#include "battle/dungeon/VU5OperationLayer.h"
#include "battle/field/VU5Field.h"
#include "battle/input/VU5Button.h"
#include "battle/unit/VU5UnitLayer.h"
#include "battle/waves/VU5WaveTag.h"
#include "card/QDCard.h"
#include "server/ledger/Ledger.h"
#include "support/Veteran.h"

#include <gmock/gmock.h>

namespace {

/// A player who has cleared the first elite chapter, which opens the dungeon.
class Delver : public Veteran {
public:
    Delver()
        : Veteran{chapters::StagesEach, [](server::Ledger& ledger) {
                      for (int stage = 0; stage < chapters::StagesEach; ++stage)
                          ledger.progress.recordScore(difficulties::Elite, 0, stage, 10);
                  }} {}

    VU5BattleLayer& battle() const { return *currentBattle(); }

    void tapNode(const Node* node) { tap(node->getWorldBoundingBox().centre()); }

    // Checks before it waits, so a condition that already holds costs no time. A limit of 600 s
    // gives 1200 checks, the last one at 599.5 s.
    testing::AssertionResult waitFor(const std::function<bool()>& condition, double seconds) {
        for (double waited = 0; waited < seconds; waited += 0.5) {
            if (condition())
                return testing::AssertionSuccess();
            wait(0.5);
        }
        return testing::AssertionFailure() << "gave up after " << seconds << " s";
    }

    /// Reads the pictures that the dungeon's lessons show, one after the other.
    void dismissTips() {
        while (run("expect visible teachConfirm"))
            ASSERT_TRUE(run("tap teachConfirm\nwait 0.5"));
    }

    void takeRoles() {
        for (std::size_t pick = 0; pick < 3; ++pick) {
            const int type = battle().roleChoices[pick][0];
            ASSERT_TRUE(run(fmt::format("tap role{}\ntap confirmButton\nwait 0.5", type)));
        }
    }

    /// Builds the first tower that the ring offers on free cells, one of each unlocked kind at most.
    void build(int towers) {
        // The list of cells is taken once, before anything is built, so each cell is tried at most
        // one time.
        const FieldList free = battle().fields.filter([](const VU5Field* cell) {
            return cell->canBuild && !cell->hasTower && !cell->tree && !cell->isShieldSlot;
        });
        for (VU5Field* cell : free) {
            if (towers == 0)
                return;
            tap(battle().mapNode->convertToWorldSpace(cell->getCenter()));
            wait(0.2);
            tapNode(battle().ringButtons[0]);
            tapNode(battle().ringButtons[0]);
            wait(0.3);
            // Only a tower that really stands is counted. If one of the cells tapped for build(3)
            // stays empty, a fourth cell is tried.
            towers -= cell->hasTower ? 1 : 0;
        }
    }

    /// Calls the next wave, fights it, and takes the first card and the first answer offered.
    void clearFloor() {
        // Read before the tap, because calling the wave is what moves the number on: from 0 the
        // first floor waits for wave 1.
        const int floor = battle().getWave() + 1;
        ASSERT_FALSE(battle().waveTags.empty());
        tapNode(battle().waveTags[0]);
        VU5OperationLayer& choice = *battle().operationLayer;
        ASSERT_TRUE(waitFor([&] { return choice.isVisible() && battle().getWave() == floor; }, 600));
        ASSERT_TRUE(run("tap offeredCard1\ntap confirmButton\nwait 3"));
        // The mode is read after the card is confirmed, since the same layer may then go on to ask
        // an event's question.
        if (choice.chooseMode == VU5OperationLayer::ChooseMode::Event) {
            ASSERT_TRUE(run(R"(tap "chooseOptionBtn.png")"));
            ASSERT_TRUE(run("tap confirmButton\nwait 1"));
            dismissTips();
        }
        ASSERT_FALSE(choice.isVisible());
    }
};

// Holds values and no pointers into the battle, so it can still be compared after the restart.
struct Held {
    int gold, hp;
    std::vector<int> hand;
    std::vector<std::tuple<int, int, int>> towers; ///< type, column and row
    int wave;
    bool operator==(const Held&) const = default;
};

Held heldBy(const VU5BattleLayer& battle) {
    Held held{battle.getGold(), battle.getHP(), {}, {}, battle.getWave()};
    for (const QDCard* card : battle.hands)
        held.hand.push_back(card->getCardIndex());
    for (const VU5UnitLayer* unit : battle.ownSide->units)
        if (unit->currentField && unit->getType() < unit::FirstEnemy)
            held.towers.emplace_back(unit->getType(), unit->currentField->col, unit->currentField->row);
    // Sorted so that the order in which the units are stored does not matter. The hand is left
    // unsorted, so its order has to survive too.
    std::ranges::sort(held.towers);
    return held;
}

TEST(DungeonRun, FloorsPlayedByHandAreThereAgainAfterTheGameIsKilled) {
    Delver game;
    game.enterCamp();
    ASSERT_TRUE(game.run("include dungeon-entry.txt\nuntil visible confirmButton"));
    game.takeRoles();
    ASSERT_EQ(game.battle().hands.size(), 5);
    game.dismissTips();
    game.build(3);
    for (int floor = 0; floor < 3; ++floor)
        game.clearFloor();
    const Held before = heldBy(game.battle());
    EXPECT_EQ(before.wave, 3);
    // Without a tower the later comparison would pass on two empty lists.
    EXPECT_FALSE(before.towers.empty());
    game.wait(1);

    game.restart();
    game.signIn();
    playerInfo().canPrize = false;
    game.enterCamp();
    ASSERT_TRUE(game.run("include dungeon-return.txt"));
    const Held after = heldBy(game.battle());
    EXPECT_EQ(after.gold, before.gold);
    EXPECT_EQ(after.hp, before.hp);
    EXPECT_EQ(after.hand, before.hand);
    EXPECT_EQ(after.towers, before.towers);
    EXPECT_EQ(after.wave, before.wave);
}

} // namespace
