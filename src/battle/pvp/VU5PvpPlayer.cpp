/*
 * Fills the header of a fight between players and runs its countdown. The constructor loads the
 * layout first, because all later steps find their nodes through it, and on the arena stage it
 * returns before the clock starts. Each tick then redraws the time until it has run out and the
 * callback is told.
 */
#include "battle/pvp/VU5PvpPlayer.h"

#include "app/VU5Global.h"
#include "battle/VU5BattleLayer.h"
#include "model/player/VU5PlayerInfo.h"
#include "model/pvp/VU5PVPInfo.h"
#include "util/CsvTools.h"

namespace {

constexpr int NamelessText = 20;
constexpr int LevelText = 210;
constexpr int FightSeconds = 100;
/// From here on players are told apart by their score.
constexpr int TopLevel = 10;

struct Standing {
    int level, score;
};

Standing ownStanding(int kind) {
    const VU5PVPInfo& pvp = pvpInfo();
    switch (kind) {
    case pvpKinds::Group: return {pvp.getGroupLevel(), pvp.getGroupScore()};
    case pvpKinds::CrossServer: return {pvp.getServiceLevel(), pvp.getServiceScore()};
    default: return {pvp.getLevel(), pvp.getScore()};
    }
}

// The head index starts at 0 and the image names at 1. Below level 10 the level number is shown,
// from 10 on the score takes its place.
void showPlayer(const NodeIndex& panel, int head, const std::string& name, Standing standing) {
    const bool onTop = standing.level >= TopLevel;
    panel.setImage("icon", fmt::format("head_icon{}.png", head + 1));
    panel.setText("name", name.empty() ? allText(NamelessText) : name);
    panel.setImage("lvIcon", onTop ? "pvp_ivon36.png" : "pvp_ivon33.png");
    panel.setText("lv", onTop ? std::to_string(standing.score) : allText(LevelText));
    panel.setText("number", standing.level);
    panel.setVisible("number", !onTop);
}

} // namespace

VU5PvpPlayer::VU5PvpPlayer() {
    ui.load("pvpPlayer.csb", this);
    goldText = ui.text("goldText");
    goldIcon = ui.get<Sprite>("goldIcon");
    if (currentBattle()->arenaStage) {
        ui.setVisible("p", false);
        return;
    }
    star();
    setSelfData();
    setEmeryData();
}

void VU5PvpPlayer::star() {
    timeLeft = FightSeconds;
    schedule(&VU5PvpPlayer::pvpTime, 1);
}

void VU5PvpPlayer::stop() {
    unschedule(&VU5PvpPlayer::pvpTime);
}

void VU5PvpPlayer::pvpTime() {
    // Drawn before counting down: the first tick shows 01:40, the 101st shows 00:00 and ends the
    // fight.
    ui.setText("time", fmt::format("{:02}:{:02}", timeLeft / 60, timeLeft % 60));
    if (timeLeft-- > 0)
        return;
    // Stopping first keeps the callback from being called again by a later tick.
    stop();
    if (timeOutCallback)
        timeOutCallback();
}

void VU5PvpPlayer::setSelfData() {
    showPlayer(ui.in("player1"), pvpInfo().ownHeadIcon, playerInfo().nickname, ownStanding(currentBattle()->pvpKind));
}

void VU5PvpPlayer::setEmeryData() {
    const VU5PVPInfo& pvp = pvpInfo();
    showPlayer(ui.in("player2"), pvp.enemyHeadIcon, pvp.enemyNickname, {pvp.enemyLevel, pvp.enemyScore});
}
