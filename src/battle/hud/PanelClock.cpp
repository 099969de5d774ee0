/*
 * Runs the battle clock, one tick a second, either down from a limit or up from zero. timeStart
 * picks the direction from panelType, which must be set before. Counting down ends the battle as
 * soon as timeUp is set; counting up never ends it here.
 */
#include "battle/VU5BattleLayer.h"
#include "battle/hud/VU5CardLayer.h"
#include "util/GameDataUtils.h"

namespace {

int numberOn(const CharMapLabel& label) {
    return GameDataUtils::string2Int(label.getString());
}

} // namespace

int VU5CardLayer::getTimeMAX(int type) const {
    const VU5BattleLayer& battle = *currentBattle();
    // Tested before the type, so this stage gets its 30 minutes on a panel of any kind.
    if (battle.stageEndless && battle.chapter == chapters::Forest && battle.stage == 5)
        return 1800;
    switch (type) {
    case panelKind::Timed: return 180;
    case panelKind::WorldBoss: return 300;
    default: return 100;
    }
}

void VU5CardLayer::timeStart() {
    if (panelType == panelKind::Normal)
        return;
    const bool countsUp = panelType == panelKind::CountingUp;
    seconds = countsUp ? 0 : getTimeMAX(panelType);
    writeClock();
    schedule(countsUp ? &VU5CardLayer::timeThread2 : &VU5CardLayer::timeThread, 1.0f);
}

void VU5CardLayer::timeStop() {
    // Both ticks are removed, so callers needn't know which one runs.
    unschedule(&VU5CardLayer::timeThread);
    unschedule(&VU5CardLayer::timeThread2);
}

void VU5CardLayer::timeThread() {
    --seconds;
    ++elapsedSeconds;
    updateTimeLabel();
    if (!timeUp)
        return;

    // Stopped before the result is given, so no further tick can end the battle a second time.
    timeStop();
    VU5BattleLayer& battle = *currentBattle();
    const bool won =
        battle.bucketStage ? numberOn(*waveLabel) >= numberOn(*waveTotalLabel) : battle.mode == battleMode::WorldBoss;
    if (won)
        battle.win();
    else
        battle.lose();
}

void VU5CardLayer::timeThread2() {
    ++seconds;
    ++elapsedSeconds;
    writeClock();
}

void VU5CardLayer::updateTimeLabel() {
    writeClock();
    // Once set, timeUp stays set, even if seconds is raised again.
    timeUp = timeUp || seconds <= 0;
}

void VU5CardLayer::writeClock() {
    // Negative seconds show as 00:00; 125 shows as 02:05.
    const int shown = std::max(seconds, 0);
    clockLabel->setString(fmt::format("{:02}:{:02}", shown / 60, shown % 60));
}
