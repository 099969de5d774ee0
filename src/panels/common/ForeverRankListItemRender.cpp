/*
 * Turns the players of a reply into ranking rows and draws one row for each. A rank is not read
 * from the reply but is the position in it, counted from 1.
 */
#include "panels/common/ForeverRankListItemRender.h"

#include "framework/Labels.h"
#include "util/CsvTools.h"

std::vector<ForeverRankItemData> ForeverRankItemData::readList(ReplyValue players) {
    std::vector<ForeverRankItemData> rows;
    // A reply without an array gives an empty list.
    for (int i = 0; players.isArray() && i < players.size(); ++i) {
        const ReplyValue player = players.at(i);
        rows.push_back({i + 1, player["nickname"].text(), player["avatar"].toInt(), player["score"].text()});
    }
    return rows;
}

ForeverRankListItemRender::ForeverRankListItemRender() {
    setContentSize(ui.load("foreverItem.csb", this)->getContentSize());
}

void ForeverRankListItemRender::setData(Ref* object) {
    constexpr int Medals = 3;
    ListRow::setData(object);
    const auto* row = record<ForeverRankItemData>();
    if (!row)
        return;
    // Ranks 1 to 3 use pictures 2 to 4, and every later rank shares picture 5.
    ui.setImage("bg", fmt::format("forever_rank_icon{}.png", std::min(row->rank, Medals + 1) + 1));
    ui.setText("rankNum", row->rank);
    ui.setVisible("rankNum", row->rank > Medals);
    ui.setText("nickName", shownNickname(row->nickname));
    // Avatar 0 is picture 1. The long long keeps the largest int from overflowing.
    ui.setImage("headIcon", fmt::format("head_icon{}.png", row->avatar + 1LL));
    setTextToFit(ui.text("battleNum"), row->score, 26, {95, 0});
}

std::string shownNickname(const std::string& nickname) {
    constexpr int NamelessText = 0;
    return nickname.empty() ? allText(NamelessText) : nickname;
}
