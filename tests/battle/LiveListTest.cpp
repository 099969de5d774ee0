/*
 * Pins down what may happen to a RefList while it is being walked, and how a WeakList behaves when
 * its nodes are destroyed. Nodes carry a number as their tag, so the order of a walk can be
 * compared as a list of integers.
 */
#include "battle/LiveList.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace {

Node* numbered(int number) {
    Node* node = Node::create();
    node->setTag(number);
    return node;
}

} // namespace

TEST(LiveList, AWalkSeesWhatWasThereAndStillIs) {
    TestEngine engine;
    // The change is made while the node tagged 1 is being visited. Removing an earlier node or the
    // current one must not make the walk skip 2, although the positions shift; a node that joins
    // during the walk is not visited.
    const struct {
        const char* change;
        std::function<void(RefList<Node>&)> atSecond;
        std::vector<int> seen;
    } cases[] = {
        {"an earlier one leaves", [](auto& list) { list.removeAt(0); }, {0, 1, 2, 3}},
        {"the current one leaves", [](auto& list) { list.removeAt(1); }, {0, 1, 2, 3}},
        {"a later one leaves", [](auto& list) { list.removeAt(2); }, {0, 1, 3}},
        {"one leaves and one joins", [](auto& list) { list.removeAt(3), list.add(numbered(9)); }, {0, 1, 2}},
        {"it is emptied and refilled",
         [](auto& list) {
             // The newcomers fill the same positions as the old nodes, so a walk that went by
             // index alone would wrongly visit 9 after 1.
             list = {numbered(7), numbered(8), numbered(9)};
         },
         {0, 1}},
        {"another walk removes",
         [](auto& list) { list.removeIf([](Node* n) { return n->getTag() % 2 == 0; }); },
         {0, 1, 3}},
    };
    for (const auto& [change, atSecond, expected] : cases) {
        RefList<Node> list{numbered(0), numbered(1), numbered(2), numbered(3)};
        std::vector<int> seen;
        for (Node* node : list) {
            seen.push_back(node->getTag());
            if (node->getTag() == 1)
                atSecond(list);
        }
        EXPECT_EQ(seen, expected) << change;
    }
}

TEST(LiveList, AWeakListForgetsTheDestroyed) {
    TestEngine engine;
    RefList<Node> owners{numbered(0), numbered(1), numbered(2)};
    const WeakList<Node> watched = owners;
    owners.removeAt(1);
    engine.step();

    EXPECT_EQ(watched.countIf([](Node*) { return true; }), 2);
    EXPECT_EQ(watched.size(), 2);
    // The gap closes: once node 1 is gone, index 1 gives the node tagged 2, and an index past the
    // end gives null.
    EXPECT_EQ(watched[1]->getTag(), 2);
    EXPECT_EQ(watched[2], nullptr);
}
