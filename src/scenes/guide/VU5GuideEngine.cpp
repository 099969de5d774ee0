/*
 * Decides which touches reach the battle while a lesson runs, and moves the lesson on with them. A
 * lesson begins at step 0; each accepted touch advances the step, runs its effects and tells the
 * caller whether the battle handles the touch too. The progress marks are cleared in three groups,
 * apart from the step counter.
 */
#include "scenes/guide/VU5GuideEngine.h"

#include "battle/VU5BattleLayer.h"
#include "scenes/dialogue/VU5TalkingLayer.h"
#include "scenes/guide/LessonScripts.h"
#include "scenes/guide/VU5GuideEngineManager.h"
#include "tables/data/Lookup.h"
#include "util/CsvTools.h"

int VU5GuideEngine::getTeachId(int mode, int difficulty, int chapter, int stage) {
    constexpr int firstLessons[] = {lesson::FirstTower, 104, 110, 114, 115, 117, lesson::ToolChest, lesson::TipPicture};
    const int* first = rowAt(firstLessons, stage);
    const bool teaches =
        mode == battleMode::Story && difficulty == difficulties::Normal && chapter == chapters::Bandits;
    // Both a battle outside the teaching chapter and a stage without an entry end up as -1.
    return teaches && first ? *first : -1;
}

void VU5GuideEngine::teachBegin(int id) {
    teachId = id;
    step = 0;
    active = true;
}

void VU5GuideEngine::teachEnd() {
    // The id stays as it was; only the flag and the step are reset.
    active = false;
    step = 0;
}

void VU5GuideEngine::resetTeachProgressStage1() {
    began101 = began102 = began103 = false;
}

void VU5GuideEngine::resetTeachProgressStage2() {
    monsterCame104 = done105 = done106 = done107 = began108 = began109 = false;
}

void VU5GuideEngine::resetTeachProgressStage3() {
    pending111 = done111 = began112 = done113 = false;
}

void VU5GuideEngine::pointAt(Point place, int textRow) {
    pointAt(place, textRow, place);
}

void VU5GuideEngine::pointAt(Point finger, int textRow, Point bubble) {
    const VU5BattleLayer& battle = *currentBattle();
    if (Sprite* sprite = battle.teachSprite) {
        sprite->setPosition(finger);
        sprite->setVisible(true);
    }
    guide().showGuideTipTalk(allText(textRow), bubble, battle.mapNode, guidePosition::Right);
}

bool VU5GuideEngine::isTouchRightPlace(VU5Button* button, VU5Field* cell, VU5WaveTag* tag, VU5UnitLayer* unit,
                                       VU5TalkingLayer* box) {
    // This lesson has no touch to match: touches pass for as long as the text box is visible.
    if (teachId == lesson::Boat)
        return box && box->isVisible();
    // The local list keeps the current step alive while its effects run, even if one of them
    // changes `teachId`.
    const std::vector<LessonStep> steps = stepsOfLesson(teachId);
    const LessonStep* current = rowAt(steps, step);
    if (!current || !current->wait.accepts({button, cell, tag, unit}))
        return false;
    // Before the effects, which may end the lesson or begin another.
    ++step;
    for (const LessonStep::Effect& effect : current->effects)
        effect();
    return current->wait.passesOn;
}
