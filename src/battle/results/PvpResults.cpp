// The result of a fight between players, and the next round of a match.

#include "app/VU5Global.h"
#include "battle/VU5BattleLayer.h"
#include "battle/results/Reports.h"
#include "battle/results/VU5ResultPanel.h"
#include "battle/unit/VU5UnitLayer.h"
#include "model/player/VU5PlayerInfo.h"
#include "model/player/task/VU5TaskInfo.h"
#include "model/pvp/PvpSideReply.h"
#include "model/pvp/VU5PVPInfo.h"
#include "net/VU5PVPNetwork.h"
#include "util/GameDataUtils.h"

namespace {

/// Everyone in the cross-server war is of the top level, and is told apart by score.
constexpr int CrossServerLevel = 10;

/// "type:damage" of every unit of a team.
std::string unitReport(const VU5BattleData& side) {
    std::vector<std::string> entries;
    // Damage is cut to a whole number, so a unit of type 12 with 1234.9 damage is reported as
    // "12:1234".
    for (const VU5UnitLayer* unit : side.teamUnits)
        entries.push_back(fmt::format("{}:{}", unit->getType(), static_cast<long long>(unit->statistics.damageDealt)));
    return GameDataUtils::join(entries, ",");
}

/// The statistics of the round just fought stay up until the player goes on.
void announceRound(VU5BattleLayer& battle, ReplyValue round) {
    // A reply without a round leaves the statistics closed and the state as it was.
    if (!round)
        return;
    // pvpResult() sends this value back as "submitround" with the next fight.
    battle.pvpResultState = round.toInt();
    if (battle.pvpExitMenu)
        battle.pvpExitMenu->setVisible(false);
    battle.initStatisticsLayer(true);
    battle.showSTAs();
}

void endMatch(VU5BattleLayer& battle, ReplyValue won) {
    // Tests whether the reply holds an outcome at all, not whether the match was won. Without one
    // the match goes on to another round, while a value of false is a defeat and opens the result
    // screen.
    if (!won)
        return;
    pvpInfo().cleanEnermyBuff();
    battle.resultPanel->setData({.isWin = won.toBool(), .battleType = battle.mode});
    openResultScreen(battle);
}

void readOwnCrossServerSide(ReplyValue side) {
    VU5PVPInfo& pvp = pvpInfo();
    if (const ReplyValue heroIds = side["heroids"]) {
        pvp.heroIds = heroIds.text();
        // The old team is cleared before readPvpUnits() below reads the new one, so that no unit
        // of the last round stays in it. This happens only when the reply names the heroes.
        pvp.cleanTeam(OwnSide);
        pvp.cleanMyDdata();
    }
    if (const ReplyValue score = side["score"]) {
        pvp.setServiceLevel(CrossServerLevel);
        pvp.setServiceScore(score.toInt());
    }
    readPvpUnits(OwnSide, side);
}

} // namespace

void VU5BattleLayer::pvpResult(bool won) {
    // A question about surrendering may still be up when the fight ends by itself, and it has no
    // meaning any more.
    hideSurrenderLayer();
    const VU5PVPInfo& pvp = pvpInfo();
    const int task = taskInfo().currentTask.getTaskID();
    const RequestPair fight{"fight_id", pvp.fightId}, outcome{"res", won ? 1 : 0}, round{"submitround", pvpResultState};
    // A task to fight counts either outcome, a task to win counts only a victory. With any other
    // task the value is 0.
    const RequestPair progress{"taskup", task == taskKind::FightPvp || (task == taskKind::WinPvp && won) ? 1 : 0};
    const RequestPair own{"pagem", unitReport(*ownSide)}, enemy{"pageo", unitReport(*enemySide)};
    const auto request = GameDataUtils::serverParameterList;

    VU5PVPNetwork& network = *VU5PVPNetwork::getInstance();
    // The three kinds share most of their parameters. The arena sends no round number, and the
    // cross-server war sends neither a match id nor task progress. Each has its own reply handler,
    // and an unlisted kind sends nothing.
    if (pvpKind == pvpKinds::Arena)
        network.resultPvp(
            request(api::p_endfight, {{"round_id", pvp.arenaMatchId}, fight, outcome, progress, own, enemy}), this,
            &VU5BattleLayer::HTTP_RECEIVE_pvpResult);
    else if (pvpKind == pvpKinds::Group)
        network.getGroupPVPBattleResult(
            request(api::e_endfight, {{"round_id", pvp.groupMatchId}, fight, outcome, progress, own, enemy, round}),
            this, &VU5BattleLayer::HTTP_RECEIVE_groupPvpResult);
    else if (pvpKind == pvpKinds::CrossServer)
        network.sendServiceWarEnd(request(api::i_endfighting, {fight, round, outcome, own, enemy}), this,
                                  &VU5BattleLayer::HTTP_RECEIVE_servicePvpResult);
}

void VU5BattleLayer::HTTP_RECEIVE_pvpResult(const Document& document, const std::string&) {
    const Reply reply{document};
    if (!reply.succeededOrAlert())
        return;
    applyFestivalAndTask(*this, reply.data());
    pvpInfo().cleanEnermyBuff();
    // The panel already has its data, since reportOutsideStory() filled it right after the request
    // was sent.
    openResultScreen(*this);
}

void VU5BattleLayer::HTTP_RECEIVE_groupPvpResult(const Document& document, const std::string&) {
    const Reply reply{document};
    if (!reply.succeededOrAlert())
        return;
    const ReplyValue data = reply.data();
    // Comes before the new units and opponent are read in, because the statistics belong to the
    // sides that have just fought.
    announceRound(*this, data["nextround"]);
    if (const ReplyValue heroIds = data["heroids"])
        fieldOwnUnits(heroIds.text());
    playerInfo().setBuffs(data["buff"]);
    if (const ReplyValue opponent = data["emeny"]) {
        readPvpOpponent(opponent);
        readPvpOpponentBuffs(opponent["buff"]);
    }
    // The outcome stands beside the data block in the reply, not inside it, and so is read from
    // the reply itself. The handler of the cross-server war does the same.
    endMatch(*this, reply["res"]);
}

void VU5BattleLayer::HTTP_RECEIVE_servicePvpResult(const Document& document, const std::string&) {
    const Reply reply{document};
    if (!reply.succeededOrAlert())
        return;
    const ReplyValue data = reply.data();
    announceRound(*this, data["theround"]);
    readOwnCrossServerSide(data["myInfo"]);
    if (const ReplyValue opponent = data["emenyInfo"]) {
        readPvpOpponent(opponent);
        // The level is fixed only for an opponent that comes with a score, as for the player's own
        // side above.
        if (opponent.has("score"))
            pvpInfo().enemyLevel = CrossServerLevel;
    }
    endMatch(*this, reply["res"]);
}
