/*
 * Prepares the lessons of a battle: the pointing finger and the teacher's box, the ready-made
 * boards of the first chapter, and pictures that explain something new. initTeach creates the
 * finger and the box, then initGuide arranges the board for the stage, and initTips goes through a
 * table for the picture that is due. The two boss guides are called later, during the battle. A
 * lesson either starts alongside the battle or holds it, depending on which call begins it.
 */
#include "battle/VU5BattleLayer.h"

#include "battle/hud/VU5CardLayer.h"
#include "battle/setup/StageDresser.h"
#include "model/player/VU5ChapterInfo.h"
#include "scenes/dialogue/VU5TalkingLayer.h"
#include "scenes/guide/VU5GuideEngine.h"
#include "scenes/guide/VU5GuideEngineManager.h"
#include "util/CsvTools.h"

namespace {

constexpr int TeacherGreetingText = 227;
constexpr int ToolChestText = 229;

constexpr int FirstTowerPicture = 1;
constexpr int DemonLordPicture = 37;
constexpr int BillyPicture = 38;

constexpr int NoPanelTip = -1;

/// A picture that explains something new. It comes on any of its stages until one of them is passed.
struct StageTip {
    int chapter;
    // Passing one of these stages retires the tip on the others too.
    std::vector<int> stages;
    int teachId;
    int picture;
    float delay;
    // A further tip to show on the control panel; with NoPanelTip the panel is left alone.
    int panelTip = NoPanelTip;
    // Chooses holdForLesson instead of beginWithPicture.
    bool haltsBattle = false;
};

// Within a chapter each stage appears in one row only, so at most one tip comes due per battle.
const StageTip stageTips[] = {
    {chapters::Spiders, {0}, lesson::TipPicture, 24, 0.2f, 14},
    {chapters::Spiders, {1}, lesson::TipPicture, 25, 0.2f, 15},
    {chapters::Spiders, {2, 4}, lesson::TipPicture, 27, 0.5f, NoPanelTip, true},
    {chapters::Spiders, {3, 5, 9}, lesson::TipPicture, 26, 0.5f},
    {chapters::Frost, {0}, lesson::TipPicture, 32, 0.2f},
    {chapters::Frost, {11}, lesson::BossTip, 35, 0},
    {chapters::Demons, {0}, lesson::TipPicture, 36, 0.2f},
};

bool isDue(const StageTip& tip, const VU5BattleLayer& battle) {
    const auto isThis = [&](int stage) { return battle.isStage(tip.chapter, stage, difficulties::Normal); };
    const auto isPassed = [&](int stage) { return chapterInfo().isPass(difficulties::Normal, tip.chapter, stage); };
    // For the row with stages 3, 5 and 9, a player in stage 5 sees the picture only if none of the
    // three has been passed. Both tests ask about Normal, so harder difficulties show no tips.
    return std::ranges::any_of(tip.stages, isThis) && std::ranges::none_of(tip.stages, isPassed);
}

void beginWithPicture(VU5BattleLayer& battle, int teachId, int picture, float delay) {
    VU5GuideEngine::getInstance()->teachBegin(teachId);
    VU5GuideEngineManager::getInstance()->showTipPic(picture, battle.rootWidget, delay);
}

void pointAtToolChest(VU5BattleLayer& battle, const VU5Field& chest) {
    constexpr int BubblePlacement = 2;
    constexpr int BubbleOrder = 10200;
    VU5GuideEngine::getInstance()->teachBegin(lesson::ToolChest);
    // The finger must exist already, so the tool chest's stage needs a lesson id for initTeach to
    // create it.
    battle.teachSprite->setVisible(true);
    battle.teachSprite->setPosition(chest.getCenter());
    VU5GuideEngineManager::getInstance()->showGuideTipTalk(allText(ToolChestText), chest.getCenter(), battle.mapNode,
                                                           BubblePlacement, BubbleOrder);
}

} // namespace

void VU5BattleLayer::initTeach() {
    // A negative id stands for a stage without a lesson, and then neither the finger nor the
    // teacher's box is made.
    if (VU5GuideEngine::getTeachId(mode, difficulty, chapter, stage) >= 0)
        initTeachSprites();
}

void VU5BattleLayer::initTeachSprites() {
    constexpr int FingerOrder = 5002;
    constexpr int BoxOrder = 4999;

    // The anchor lies just outside the picture's top left corner, so the finger hangs below and to
    // the right of the spot it points at without covering it.
    teachSprite = addMapSprite("finger.png", {}, FingerOrder, {-0.08f, 1.1f});
    teachSprite->setVisible(false);
    // The two moves cancel out, so the finger swings around its spot without drifting, once every
    // 0.84 seconds.
    teachSprite->runAction(
        act::repeatForever(act::sequence(act::moveBy(0.42f, {-20, 20}), act::moveBy(0.42f, {20, -20}))));

    talkingLayer = make<VU5TalkingLayer>();
    rootWidget->addChild(talkingLayer, BoxOrder);
    talkingLayer->initDialogueCompent(1);
    talkingLayer->setGuideImg(-1);
    talkingLayer->setGuideTxt(allText(TeacherGreetingText));
    // The box is filled in advance and stays hidden until something shows it.
    talkingLayer->setVisible(false);
}

void VU5BattleLayer::initGuide() {
    // isStage is given the battle's own stage, so this tests only the chapter and the difficulty;
    // the switch below picks the stage.
    if (!isTeachBattle || !isStage(chapters::Bandits, stage, difficulties::Normal))
        return;
    StageDresser board{*this};
    // Stages without a case, such as 3 and 7, keep the board as it was drawn. The cases for 1, 2,
    // 4 and 5 only set the board, while 0 and 6 also begin a lesson.
    switch (stage) {
    case 0:
        // The random trees go first; clearing after the next line would take the planted tree away
        // as well.
        cleanAllTrees();
        board.plantThemeTree({5, 3});
        board.close({2, 2});
        board.close({6, 2});
        teachUpgradeLock = true;
        beginWithPicture(*this, lesson::FirstTower, FirstTowerPicture, 0.8f);
        break;
    case 1:
        board.placeTower(unit::Fighter, {0, 1});
        board.placeTower(unit::Swordman, {0, 4});
        board.placeTower(unit::LightBlade, {2, 2});
        board.placeTowerOnTree(unit::Longbow, {3, 1});
        board.clearAndClose({2, 1});
        board.clearAndClose({2, 3});
        break;
    case 2:
        board.placeTower(unit::Mage, {0, 1});
        board.placeTower(unit::LightBlade, {0, 3});
        board.placeTowerOnTree(unit::Archer, {3, 1});
        board.closeShieldSlot({1, 3});
        board.clearAndClose({2, 3});
        board.clearAndClose({3, 4});
        break;
    case 4:
        board.placeTower(unit::Swordman, {3, 2});
        board.placeTower(unit::Magician, {4, 0});
        board.placeTowerOnTree(unit::Longbow, {4, 1});
        board.closeShieldSlot({2, 3});
        board.clearAndClose({3, 1});
        board.close({3, 3});
        break;
    case 5:
        board.placeTower(unit::LightBlade, {0, 3});
        for (GridPos place : {GridPos{4, 4}, {4, 2}, {5, 2}})
            board.clearAndClose(place);
        break;
    case 6: board.at({8, 0}, [this](const VU5Field& chest) { pointAtToolChest(*this, chest); }); break;
    }
}

void VU5BattleLayer::initTips() {
    for (const StageTip& tip : stageTips) {
        if (!isDue(tip, *this))
            continue;
        // The difference lies in the battle: one call holds it for the lesson, the other only
        // begins the lesson and shows the picture.
        if (tip.haltsBattle)
            holdForLesson(tip.teachId, tip.picture, tip.delay);
        else
            beginWithPicture(*this, tip.teachId, tip.picture, tip.delay);
        if (tip.panelTip != NoPanelTip)
            controlPanel->tipShow(tip.panelTip);
    }
}

void VU5BattleLayer::showDemonGuideAfterTime() {
    // Depends on the claim under this key and not on the stage, unlike the next guide, which asks
    // for an unpassed last stage of the Demons chapter.
    if (claimOnce("guideemolingzhu"))
        holdForLesson(lesson::BossTip, DemonLordPicture);
}

void VU5BattleLayer::showBillyGuideAfterTime() {
    if (isUnpassedStage(chapters::Demons, chapters::LastStage))
        holdForLesson(lesson::BossTip, BillyPicture);
}
