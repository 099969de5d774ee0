// The chapter panel's part in the tutorial: on to the next teaching battle, and after the third back to the map.

#include "app/VU5Global.h"
#include "app/ids/BattleIds.h"
#include "framework/BaseLayer.h"
#include "framework/BaseScene.h"
#include "panels/chapter/VU5ChapterPanel.h"
#include "panels/common/VU5ResBar.h"
#include "scenes/guide/VU5GuideEngineManager.h"
#include "util/CsvTools.h"
#include "util/VU5Sound.h"

namespace {

enum Step { PointAtStage = 1, OpenStage, Fight, PointAtBack, Leave };

/// The rows for one, two and three stages passed follow each other.
constexpr int NextStageText = 416;
constexpr int TapFightText = 419;
constexpr int BackToMapText = 420;
constexpr int RestInCampText = 421;

int stagesPassed() {
    return chapterInfo().getEachChapterPassNumber(difficulties::Normal, 0);
}

} // namespace

void VU5ChapterPanel::onFirstShow() {
    const int passed = stagesPassed();
    const int progress = global().guideStepIndex;
    if (passed < TeachingStages) {
        const bool running = guide().isSetup();
        if (joinGuide() && !running)
            guide().start(0);
    } else if (passed == TeachingStages && progress == guideProgress::TeachingBattlesWon) {
        resumeGuideAfter(progress);
    } else if (passed == TeachingStages && (progress == 0 || progress == guideProgress::SentToMap) && joinGuide()) {
        guide().start(0);
    }
}

void VU5ChapterPanel::guideProcess(const VU5GuideData& step) {
    guide().hideGuideTipTalk();
    const int passed = stagesPassed();
    Button* nextStage = difficult == difficulties::Normal ? getNodeButton(passed) : nullptr;
    const auto say = [this](int row, Point point, int position) {
        guide().showGuideTipTalk(allText(row), point, this, position);
    };
    const bool finished = global().guideStepIndex == guideProgress::Finished;

    if (step.subSeq <= OpenStage && !nextStage) {
        leaveGuide();
    } else if (step.subSeq == PointAtStage) {
        // By stages passed: the remark beside the next stage keeps clear of the stages after it.
        constexpr float remarkRises[TeachingStages] = {35, 0, -20};
        const Point point = nextStage->getPosition() + Point{2.5, -3};
        if (passed >= 1 && passed <= TeachingStages)
            say(NextStageText + passed - 1, point + Point{0, remarkRises[passed - 1]}, guidePosition::Right);
        guide().pointAt(nextStage, point);
    } else if (step.subSeq == OpenStage) {
        nodeEvent(passed);
        if (global().guideStepIndex == guideProgress::SentToMap)
            // Clear of the stamina that the fight costs, which stands just above the button.
            say(TapFightText, ui.node("btn1")->getPosition() + Point{-40, 30}, guidePosition::Above);
        guide().pointAt(ui.node("btn1"));
    } else if (step.subSeq == Fight) {
        guide().hidePointer();
        VU5Sound::playOtherEffect(sound::Button);
        battleEvent();
    } else if (step.subSeq == PointAtBack) {
        Button* back = resourceBar->getBackButton();
        // Under the bar and left of the finger: beside the button it would hide the keys.
        say(finished ? BackToMapText : RestInCampText, guide().placeOf(back) + Point{-129, -57}, guidePosition::Left);
        guide().pointAt(back, guidePosition::Left);
    } else if (step.subSeq == Leave) {
        if (!finished)
            storeGuideProgress(guideProgress::LeftChapter);
        guide().hidePointer();
        leaveGuide();
        beforeHide();
        currentLayer()->repeatFirstEnter();
    }
}
