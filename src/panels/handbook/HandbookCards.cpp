// The handbook of the dungeon, where cards are raised to their second level.

#include "app/VU5Global.h"
#include "card/QDCard.h"
#include "card/QDCardInfo.h"
#include "card/QDCardLayer.h"
#include "framework/GameNotificationManager.h"
#include "model/player/VU5PlayerInfo.h"
#include "net/VU5GameTestNetwork.h"
#include "panels/common/VU5ResBar.h"
#include "panels/handbook/VU5LibraryLayer.h"
#include "util/CsvTools.h"
#include "util/GameDataUtils.h"

namespace {

constexpr int GoldText = 422;
constexpr int LostPageText = 1426;
constexpr int TopLevelText = 1524;
constexpr int CardRaisedText = 1546;
constexpr int NextLevelText = 1550;

} // namespace

void VU5LibraryLayer::initCardMode() {
    ui.setImage("background", "libraryBg2.png");
    // HTTP_RECEIVE_upLevelCard() looks a card up as cards[index] by its card index, so the order
    // of cardList has to match those indices.
    for (const QDCardModel* model : global().cardList)
        cards.emplace_back(make<QDCard>(model->cardIndex));
    // The layout decides how many cards fit on a page: each cell gets one face, kept in cardFaces
    // in the order of the cells.
    for (Node* cell : ui.node("cards")->getChildren())
        cell->addChild(cardFaces.emplace_back(make<QDCardLayer>()));
    currentCardFace = make<QDCardLayer>();
    currentCardFace->lightUp();
    ui.node("cardView")->addChild(currentCardFace);

    VU5ResBar* bar = VU5ResBar::forDungeon();
    bar->getBackButton()->setVisible(false);
    ui.node("page")->addChild(bar);

    ui.setText("cardCaption", allText(NextLevelText));
    ui.setText("goldCost/caption", allText(GoldText));
    ui.setText("pageCost/caption", allText(LostPageText));
    ui.onTap("upgradeButton", this, &VU5LibraryLayer::uplevelCardEvent);
    ui.onTap("upgradePanel/confirm", this, &VU5LibraryLayer::confirmUpGradeEvent);
    ui.onTap("upgradePanel/cancel", [this] { ui.setVisible("upgradePanel", false); });
}

// Below the top level, the page describes what the second level will bring and offers the upgrade.
// At the top level, a fixed text replaces the description and the button disappears.
void VU5LibraryLayer::updateCurrentCard(QDCard* card) {
    const bool canRise = card->getLevel() < card->getMaxLevel();
    currentCardFace->showCard(card, {840, 430}, 1.1f);
    ui.setText("cardDescribe", canRise ? card->model.describe2 : allText(TopLevelText));
    ui.setVisible("upgradeButton", canRise);
    ui.setVisible("cardView", true);
}

// Only shows the price, which depends on the card's quality alone. Nothing is sent until the
// player confirms.
void VU5LibraryLayer::uplevelCardEvent() {
    const int quality = currentCardFace->card->getCardQuality();
    ui.setText("goldCost/num", fmt::format("x{}", QDCardInfo::getCardUpLevelCostGold(quality)));
    ui.setText("pageCost/num", fmt::format("x{}", QDCardInfo::getCardUpLevelCostPage(quality)));
    ui.setVisible("upgradePanel", true);
}

// Works on the card last given to updateCurrentCard(), so one must have been chosen. The costs are
// worked out again from the same quality as in the popup, so the offer sent equals the price
// shown.
void VU5LibraryLayer::confirmUpGradeEvent() {
    const QDCard& card = *currentCardFace->card;
    const RequestPairs offer = {{"card_id", card.getCardIndex()},
                                {"re_gold", QDCardInfo::getCardUpLevelCostGold(card.getCardQuality())},
                                {"re_lost_page", QDCardInfo::getCardUpLevelCostPage(card.getCardQuality())}};
    VU5GameTestNetwork::getInstance()->upLevelCardEvent(GameDataUtils::serverParameterList(api::k_upcardskill, offer),
                                                        this, &VU5LibraryLayer::HTTP_RECEIVE_upLevelCard);
}

void VU5LibraryLayer::HTTP_RECEIVE_upLevelCard(const Document& document, const std::string&) {
    const Reply reply{document};
    if (!reply.succeededOrAlert())
        return;
    playerInfo().resetAttr(reply.data()["attr"]);
    const ReplyValue raised = reply.data()["card"];
    // A missing card_id becomes -1, and the lookup of the model keeps an unknown index away from
    // cards[index]. A missing level counts as 1.
    if (const int index = raised["card_id"].toInt(-1); global().getCardModel(index)) {
        playerInfo().cardLevels[index] = raised["level"].toInt(1);
        // The level is held twice, in the player's data and in the card object shown here, and
        // both must change together.
        cards[index]->setLevel(playerInfo().cardLevels[index]);
    }
    turnPage(0);
    ui.setVisible("upgradePanel", false);
    // Has to come after setLevel(), because it compares the level with the maximum: a card that
    // has just reached it loses its upgrade button.
    updateCurrentCard(currentCardFace->card);
    warn(CardRaisedText);
}
