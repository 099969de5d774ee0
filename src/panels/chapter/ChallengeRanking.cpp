// The challenge of a boss stage: the player's best score and rank, and the ranking of all players.

#include "app/VU5Global.h"
#include "framework/widgets/NormalList.h"
#include "net/VU5ResultNetwork.h"
#include "panels/chapter/VU5ChapterPanel.h"
#include "panels/common/ForeverRankListItemRender.h"
#include "util/CsvTools.h"
#include "util/GameDataUtils.h"

namespace {

// The two values of "type" in the request; the reply to each has its own handler.
constexpr int OwnStanding = 10;
constexpr int WholeRanking = 20;
constexpr int RankedPlaces = 100;

// These are numbers of texts for allText, not the texts themselves.
constexpr int NoScoreText = 1561;
constexpr int UnrankedText = 1562;
constexpr int PlaceText = 1563;

/// Most challenges count waves; some count something else, and two the damage dealt.
std::string describeScore(float score, int chapter, int stage) {
    constexpr int WavesText = 766;
    // A marker that is no text number: damage is shown through processNumbers and without a unit.
    constexpr int Damage = -1;
    constexpr struct {
        int chapter, stage, unitText;
    } exceptions[] = {{1, 5, 769}, {2, 5, 768}, {4, 5, 767}, {6, 8, 768}, {4, 11, Damage}, {9, 11, Damage}};
    // Stages missing from the table keep the wave text. A score of 12 in chapter 1, stage 5 is
    // written as "12" followed by text 769.
    int unitText = WavesText;
    for (const auto& entry : exceptions)
        if (entry.chapter == chapter && entry.stage == stage)
            unitText = entry.unitText;
    return unitText == Damage ? GameDataUtils::processNumbers(score)
                              : fmt::format("{:.0f}{}", score, allText(unitText));
}

} // namespace

// Reads the chapter and stage at the moment of sending, so both must be set before a request goes
// out.
std::string VU5ChapterPanel::rankingRequest(int type) const {
    return GameDataUtils::serverParameterList(api::s_sinfiniteinfo,
                                              {{"type", type}, {"chapter_id", chapterIndex}, {"stage_id", stageIndex}});
}

void VU5ChapterPanel::HTTP_SEND_ChapterRankInfo() {
    VU5ResultNetwork::getInstance()->getChapterForeverInfo(rankingRequest(OwnStanding), this,
                                                           &VU5ChapterPanel::HTTP_RECEIVE_ChapterRankInfo);
}

void VU5ChapterPanel::HTTP_RECEIVE_ChapterRankInfo(const Document& document, const std::string&) {
    const Reply reply{document};
    if (!reply.succeededOrAlert())
        return;
    // A failed reply returns above, leaving the detail panel as it was.
    updateDetailPanel();
    updateForeverScore(reply.data()["score"].toFloat(), reply.data()["sort"].toInt());
}

void VU5ChapterPanel::updateForeverScore(float score, int rank) {
    Text* scoreText = ui.text("score");
    scoreText->setString(score > 0 ? describeScore(score, chapterIndex, stageIndex) : allText(NoScoreText));
    // Must follow setString, because the picture is placed by the width of the new text: at x 300
    // and width 80 it moves to 210.
    ui.node("scorePic")->setPositionX(scoreText->getPositionX() - scoreText->getContentSize().width - 10);

    // Places 1 to 100 count as ranked. For 0 or 101 the label shows the unranked text in grey and
    // the rank held by chapterInfo() is not touched.
    const bool ranked = rank > 0 && rank <= RankedPlaces;
    if (ranked)
        chapterInfo().setChallengeRank(rank);
    ui.setText("rank", ranked ? fmt::format("第{}{}", rank, allText(PlaceText)) : allText(UnrankedText));
    ui.text("rank")->setTextColor(ranked ? Color{231, 255, 29} : Color{183, 183, 183});
}

// Only sends the request; the panel becomes visible in the handler, once the list has been filled.
void VU5ChapterPanel::showRankEvent() {
    VU5ResultNetwork::getInstance()->getChapterForeverInfo(rankingRequest(WholeRanking), this,
                                                           &VU5ChapterPanel::HTTP_RECEIVE_StageForeverList);
}

void VU5ChapterPanel::HTTP_RECEIVE_StageForeverList(const Document& document, const std::string&) {
    const Reply reply{document};
    if (!reply.succeededOrAlert())
        return;
    auto rows = ForeverRankItemData::readList(reply.data());
    // The minimum keeps resize from adding empty rows: 30 rows stay 30, and 250 are cut to 100.
    rows.resize(std::min<std::size_t>(rows.size(), RankedPlaces));
    // Runs after the cut, so only rows that will be listed are converted. The score arrives as
    // text, is read as a number and is replaced by its display form, which must happen before
    // setRecords receives the rows.
    for (ForeverRankItemData& row : rows)
        row.score = GameDataUtils::processNumbers(GameDataUtils::string2Float(row.score));
    rankList->setRecords(rows);
    ui.setVisible("rankPanel", true);
}
