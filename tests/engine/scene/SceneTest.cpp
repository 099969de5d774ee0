/*
 * Checks the order in which scenes change, nodes are sorted, entered and transformed, and touches
 * travel. Most tests let scenes, nodes or listeners append short marks to one string, so a single
 * comparison covers both what happened and in which order. The geometry tests compare points
 * worked out by hand instead.
 */
#include "app/Engine.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace {

// Logs + on entering, - on leaving and ~ on destruction, each followed by the scene's name. The
// log is held by reference and has to outlive the scene.
struct LoggingScene : Scene {
    LoggingScene(std::string name, std::string& log) : log(log) { setName(name); }
    ~LoggingScene() override { log += "~" + getName() + " "; }
    void onEnter() override {
        Scene::onEnter();
        log += "+" + getName() + " ";
    }
    void onExit() override {
        Scene::onExit();
        log += "-" + getName() + " ";
    }
    std::string& log;
};

InputListener* listener(std::string& log, const std::string& name, bool claims, bool swallows = false) {
    auto* made = make<InputListener>();
    made->swallowsTouches = swallows;
    // The comma logs the name first and then returns whether the touch is claimed.
    made->onTouchBegan = [&log, name, claims](const Touch&) { return log += name, claims; };
    made->onTouchEnded = [&log, name](const Touch&) { log += "^" + name; };
    return made;
}

TEST(Scenes, ChangeBetweenStepsEvenWhenPausedAndTheOldOneGoesFirst) {
    // Declared before the engine, so it is destroyed after it and scenes that die with the engine
    // can still write to it.
    std::string log;
    TestEngine engine;
    director().pause();
    director().replaceScene(make<LoggingScene>("a", log));
    // A change is only noted here and carried out in the next step.
    EXPECT_EQ(log, "");
    engine.step();
    director().pushScene(make<LoggingScene>("b", log));
    engine.step();
    director().replaceScene(make<LoggingScene>("c", log));
    engine.step();
    director().popScene();
    engine.step();
    // A pushed-over scene leaves but lives on, so a has no ~ and enters again after the pop. A
    // replaced or popped scene is destroyed before the next one enters: -b ~b comes before +c.
    EXPECT_EQ(log, "+a -a +b -b ~b +c -c ~c +a ");
}

TEST(Nodes, EqualZOrdersKeepTheirArrivalAndSettingZArrivesAgain) {
    TestEngine engine;
    for (const char* name : {"a", "b", "c", "d"})
        engine.add()->setName(name);
    // Setting the same z again still moves a behind its equals, giving b, c, d, a. With -1, d then
    // goes to the front of the list.
    engine.scene()->getChildByName("a")->setLocalZOrder(0);
    engine.scene()->getChildByName("d")->setLocalZOrder(-1);
    std::string order;
    for (const Node* child : engine.scene()->getChildren())
        order += child->getName();
    EXPECT_EQ(order, "dbca");
}

TEST(Nodes, ANodeThatIsTakenOutWhileItEntersStaysPaused) {
    struct Quitter : Node {
        void onEnter() override {
            Node::onEnter();
            getParent()->removeFromParent(false);
        }
    };
    TestEngine engine;
    // Held strongly because the scene lets go of the parent while the test still needs it.
    const Strong<Node> parent = Node::create();
    parent->addChild(make<Quitter>());
    parent->runAction(act::place({7, 7}));
    engine.scene()->addChild(parent);
    engine.step();
    // The child takes its parent out while the parent is still entering. Had the parent been left
    // running, its action would have placed it at (7, 7).
    EXPECT_EQ(parent->getPosition(), Point{});
}

TEST(Nodes, TurnClockwiseAndScaleAboutTheirAnchor) {
    TestEngine engine;
    Node* node = engine.add();
    node->setContentSize({20, 10});
    node->setAnchorPoint(CentreAnchor);
    node->setPosition({100, 100});
    node->setScale(2);
    node->setRotation(90);
    // The point lies 10 to the right of the anchor. Scaled it is 20 away, and the clockwise turn
    // points it down, from (100, 100) to (100, 80).
    EXPECT_LT(node->convertToWorldSpace({20, 5}).distance({100, 80}), 1e-3);
    EXPECT_LT(node->convertToNodeSpace({100, 80}).distance({20, 5}), 1e-3);

    auto* layer = engine.add<Layer>();
    layer->setScale(0.5f);
    // A layer shrinks about its centre (568, 320) although its position is the origin: 568 - 568 /
    // 2 = 284.
    EXPECT_EQ(layer->getBoundingBox(), Rect(284, 160, 568, 320));
}

TEST(Touches, GoFromFrontToBackUntilSwallowedAndEndOnlyWhereClaimed) {
    TestEngine engine;
    std::string log;
    engine.add()->addListener(listener(log, "x", true));
    Node* parent = engine.add();
    parent->addListener(listener(log, "p", true));
    for (const auto& [name, z] : {std::pair{"f", 1}, {"b", -1}}) {
        Node* child = Node::create();
        parent->addChild(child, z);
        child->addListener(listener(log, name, z < 0, true));
    }
    input().addListener(listener(log, "1", false), parent, -1);
    input().addListener(listener(log, "9", true), parent, 1);
    engine.tap({5, 5});
    // The listener with priority -1 comes before all nodes. The front child f would swallow but
    // does not claim, so the touch goes on to p and then to b, which claims and swallows it.
    // Neither x nor 9 hears of it, and the end reaches only p and b.
    EXPECT_EQ(log, "1fpb^p^b");
}

TEST(Touches, FollowANodeThatChangesParentAndGoOnWhilePaused) {
    TestEngine engine;
    std::string log;
    Node* node = engine.add();
    node->addListener(listener(log, "n", true));
    director().pause();
    input().touchBegan({});
    engine.add()->addChild(node);
    engine.step();
    input().touchEnded({});
    EXPECT_EQ(log, "n^n");
}

TEST(Director, MapsTheWindowOntoTheDesignAreaBetweenItsBars) {
    TestEngine engine;
    director().setFrameSize({2272, 1480});
    // The scale is 2272 / 1136 = 2, so the area is 1280 high with bars of 100 above and below.
    // Window y runs downward and design y upward.
    EXPECT_EQ(director().convertToDesign({0, 100}), Point(0, 640));
    EXPECT_EQ(director().convertToDesign({2272, 1380}), Point(1136, 0));
}

} // namespace
