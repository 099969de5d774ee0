/*
 * Sends battle outcomes and the queries of the screens around them through one shared instance.
 * The two templates take a filled-in struct, turn it into parameter text and pass it with the
 * caller's target and handler to the matching request member. The other requests are called
 * directly.
 */
#pragma once

#include "net/BaseNetwork.h"
#include "net/StageResult.h"

/// Battle outcomes and the screens around them: chapters, endless mode, card dungeon and world boss.
class VU5ResultNetwork : public BaseNetwork {
public:
    static VU5ResultNetwork* getInstance() { return &engine::singleton<VU5ResultNetwork>(); }

    /// Reports a won or lost story stage.
    template <class Target, class Handler>
    void result(const StageResult& stage, Target* target, Handler handler) {
        // The text is complete before the request is made, so the struct need not outlive this
        // call.
        battleResult(stage.parameterText(), target, handler);
    }

    /// Reports the settlement of a dungeon.
    template <class Target, class Handler>
    void dungeonsResult(const DungeonSettlement& dungeon, Target* target, Handler handler) {
        sendDungeonsResult(dungeon.parameterText(), target, handler);
    }

    // StageResult writes the same s_pass into its text as "f", so the two must change together.
    // Callers with a StageResult go through result().
    const Request battleResult{*this, api::s_pass};
    const Request getForeverInfo{*this, api::s_tiinfo};
    const Request getForeverReward{*this, api::s_drawtiprize};
    const Request getChapterInfo{*this, api::s_listcharppriz};
    const Request getChapterReward{*this, api::s_getcharppriz};
    const Request getChapterForeverInfo{*this, api::s_sinfiniteinfo};
    const Request buyChapterFightTime{*this, api::s_buyfight};
    // Takes the text that dungeonsResult() builds.
    const Request sendDungeonsResult{*this, api::k_settlement};
    const Request saveDungeons{*this, api::k_keeprecord};
    const Request getSaveDungeons{*this, api::k_getrecord};
    const Request getDungeonsInfo{*this, api::k_getdungeoninfo};
    const Request startDungeons{*this, api::k_sendprizerecord};
    const Request getDungeonsRank{*this, api::k_gethistory};
    const Request worldBossInfo{*this, api::j_getinfo};
    const Request worldBossResult{*this, api::j_postscore};
    const Request worldBossRankList{*this, api::j_scoresort};
    const Request worldBossBattle{*this, api::j_startfight};
    // The only action of the "h_" family here; the other endless mode requests above use "s_"
    // actions.
    const Request foreverBattle{*this, api::h_checktiinfinite};
};
