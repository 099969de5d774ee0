// Buying more fights on a stage for today.

#include "app/VU5Global.h"
#include "app/ids/BattleIds.h"
#include "framework/GameNotificationManager.h"
#include "model/player/VU5PlayerInfo.h"
#include "net/VU5ResultNetwork.h"
#include "panels/chapter/VU5ChapterPanel.h"
#include "util/CsvTools.h"
#include "util/GameDataUtils.h"
#include "util/VU5Sound.h"

namespace {

constexpr int BoughtText = 4;
constexpr int NotEnoughDiamondsText = 15;
constexpr int NoPurchasesLeftText = 426;
constexpr int BuyEliteFightText = 427;
constexpr int PurchaseLimitText = 428;
constexpr int BuyHellFightText = 1496;

} // namespace

// Works on the stage in stageIndex. Once the day's purchases are used up it only warns, and the
// dialog stays closed.
void VU5ChapterPanel::showBuyTimeEvent() {
    const int bought = dailyFights().bought(stageIndex);
    if (bought >= DailyFights::BuyLimit) {
        warn(NoPurchasesLeftText);
        return;
    }
    const std::string question =
        formatText(difficult == difficulties::Hell ? BuyHellFightText : BuyEliteFightText,
                   VU5ChapterInfo::getChapterName(chapterIndex), GameDataUtils::numbersChange2Chinese(stageIndex + 1));
    // The widget takes the size of the plain text first, so that the coloured one stands centred in the dialog.
    Text* questionText = ui.text("question");
    questionText->setString(GameDataUtils::join(GameDataUtils::split(question, "#2C"), ""));
    GameDataUtils::setLabelRich(questionText->getLabel(), question, {49, 127, 10}, {89, 59, 9});
    const int price = VU5ChapterInfo::getChapterTimeCost(chapterIndex, stageIndex);
    ui.setText("buy1Btn/cost", price);
    ui.setText("buy3Btn/cost", 3 * price);
    // Three more fit under the limit of 3 only while none is bought. The dimmed button is no guard
    // by itself; buyFightTime checks again.
    ui.button("buy3Btn")->setBright(bought < 1);
    ui.setVisible("timePanel", true);
}

void VU5ChapterPanel::hideBuyTimeEvent() {
    VU5Sound::playOtherEffect(sound::CancelButton);
    ui.setVisible("timePanel", false);
}

// Checks the day's limit first, then the diamonds, so at most one warning appears. The price is
// worked out anew and sent along with the request.
void VU5ChapterPanel::buyFightTime(int fights) {
    const int price = fights * VU5ChapterInfo::getChapterTimeCost(chapterIndex, stageIndex);
    // For three fights the bound is 0, so a single earlier purchase refuses them; for one fight it
    // is 2, so the third purchase still passes.
    if (dailyFights().bought(stageIndex) > DailyFights::BuyLimit - fights)
        warn(PurchaseLimitText, DailyFights::BuyLimit);
    else if (playerInfo().getDiamond() < price)
        warn(NotEnoughDiamondsText);
    else
        VU5ResultNetwork::getInstance()->buyChapterFightTime(
            GameDataUtils::serverParameterList(api::s_buyfight, {{"chapter_id", chapterIndex},
                                                                 {"stage_id", stageIndex},
                                                                 {"mode_id", difficult},
                                                                 {"add_fight", fights},
                                                                 {"re_diamond", price}}),
            this, &VU5ChapterPanel::HTTP_RECEIVE_buyFightTime);
}

// On failure nothing changes and the dialog stays open. On success the counters must be read
// before the page and the road are redrawn, since both show the fights left; a dim node may turn
// bright again.
void VU5ChapterPanel::HTTP_RECEIVE_buyFightTime(const Document& document, const std::string&) {
    const Reply reply{document};
    if (!reply.succeededOrAlert())
        return;
    playerInfo().resetAttr(reply.data()["attr"]);
    readFightCounters(reply.data()["fight"]);
    warn(BoughtText);
    hideBuyTimeEvent();
    updateDetailPanel();
    updateRoad();
}
