// The hand of cards: drawing, losing, laying out and aiming.

#include "app/VU5Global.h"
#include "battle/VU5BattleLayer.h"
#include "battle/dungeon/Dungeon.h"
#include "card/QDCard.h"
#include "card/QDCardLayer.h"
#include "framework/GameNotificationManager.h"
#include "model/roster/VU5TowerInfo.h"
#include "tables/data/Lookup.h"
#include "util/VU5Dice.h"

#include <numbers>

namespace {

// Keeps the player's hand of cards in step with the faces on screen. Cards enter through
// drawCards, and each change made here to the hand ends in updateHands, which works out positions
// afresh from list order and chosenHandIndex. Bought cards leave the front of cardQueue while a
// luck-weighted roll refills its back. The aiming arrow stands apart: its sprites are built once,
// then moved along a curve or hidden.
constexpr int NotEnoughGoldText = 103;
constexpr int CardPrice = 100;
constexpr int ArrowNodes = 10;

// Luck raises rare cards only: at luck 10 a rare Enhance card weighs 70 + 30 = 100, level with a
// common one.
int drawWeight(const QDCardModel& card, int luck) {
    const bool enhances = card.cardType == cardType::Enhance;
    if (card.eventOnly)
        return 0;
    if (card.cardQuality == cardQuality::Rare)
        return (enhances ? 70 : 30) + 3 * luck;
    return enhances ? 100 : 60;
}

int drawWeighted(int luck) {
    int total = 0;
    for (const QDCardModel* card : global().cardList)
        total += drawWeight(*card, luck);
    int roll = VU5Dice::below(total);
    // Each card takes its weight off the roll, and the one that brings it below zero is drawn.
    // With weights 100, 0, 60 a roll of 100 reaches the third card; a weight of 0 can never win.
    const auto drawn = std::ranges::find_if(
        global().cardList, [&](const QDCardModel* card) { return (roll -= drawWeight(*card, luck)) < 0; });
    return (*drawn)->cardIndex;
}

void drawAmong(VU5BattleLayer& battle, int count, const std::vector<int>& cards) {
    // Each pass picks from the full list again, so the same card may come twice.
    for (int drawn = 0; drawn < count && !cards.empty(); ++drawn)
        battle.drawCards(anyOf(cards));
}

/// The others make room for the chosen card, its neighbours most.
float roomForChosen(int place, int chosen) {
    if (chosen < 0 || place == chosen)
        return 0;
    // Direct neighbours shift by 47, the next by 44, and from four places away on by 38.
    const int gap = 50 - 3 * std::min(std::abs(place - chosen), 4);
    return static_cast<float>(place < chosen ? -gap : gap);
}

/// Clockwise from straight up.
float getCardArrowAngle(Point direction) {
    // The arguments are swapped, x before y, so (0, 1) gives 0 degrees and (1, 0) gives 90.
    return std::atan2(direction.x, direction.y) * 180 / std::numbers::pi_v<float>;
}

} // namespace

void VU5BattleLayer::drawCards(int cardIndex) {
    if (!global().getCardModel(cardIndex) || !checkHandRoom(*this))
        return;
    auto* card = make<QDCard>(cardIndex);
    rootWidget->addChild(card->createLayer());
    hands.add(card);
    updateHands();
}

void VU5BattleLayer::drawCardEvent() {
    if (getGold() < CardPrice)
        return warn(NotEnoughGoldText);
    if (!checkHandRoom(*this))
        return;
    // Gold is taken only once both checks have passed, so a refused draw costs nothing.
    changeGold(-CardPrice);
    hideCardsSellBtn();
    drawCards(getRandCardIndex());
}

int VU5BattleLayer::getRandCardIndex() {
    // Pushing before popping keeps the queue's length and lets an empty queue work. With 25 cards
    // waiting, today's luck shows 25 draws later.
    cardQueue.push_back(drawWeighted(getLucky()));
    const int next = cardQueue.front();
    cardQueue.erase(cardQueue.begin());
    return next;
}

void VU5BattleLayer::drawRandCards(int count, int quality) {
    drawAmong(*this, count, cardsWhere([=](const QDCardModel& card) { return card.cardQuality == quality; }));
}

void VU5BattleLayer::drawRandCards2(int count, int quality, int type) {
    drawAmong(*this, count, cardsWhere([=](const QDCardModel& card) {
        return card.cardQuality == quality && card.cardType == type;
    }));
}

void VU5BattleLayer::loseCard(int count) {
    // Whether the whole hand goes is settled before the loop, while the size is still the starting
    // one.
    for (const bool all = count >= hands.size(); count > 0 && !hands.empty(); --count) {
        QDCard* card = all ? hands.front() : hands.random();
        card->removeLayer();
        hands.remove(card);
    }
    updateHands();
}

void VU5BattleLayer::destroyHandCard(int cardIndex) {
    // Only the first match goes; further copies stay in the hand.
    if (QDCard* card = hands.findIf([=](const QDCard* held) { return held->getCardIndex() == cardIndex; })) {
        card->destroyCard();
        hands.remove(card);
    }
    updateHands();
}

void VU5BattleLayer::updateHands() {
    constexpr float Pitch = 130;
    constexpr int HandOrder = 3100;
    // Centres the row: at width 1000 three cards stand at 370, 500 and 630.
    const float first = getContentSize().width / 2 - Pitch * static_cast<float>(hands.size() - 1) / 2;
    for (int place = 0; place < hands.size(); ++place) {
        QDCardLayer& face = *hands[place]->layer;
        face.homePosition = {first + Pitch * static_cast<float>(place) + roomForChosen(place, chosenHandIndex), 80};
        face.baseZOrder = HandOrder + place;
        // This also undoes hideHands, so any new layout brings the cards back into view.
        face.setVisible(true);
        face.update();
    }
}

void VU5BattleLayer::hideHands() {
    for (QDCard* card : hands)
        card->layer->setVisible(false);
}

void VU5BattleLayer::unchooseHands() {
    for (QDCard* card : hands)
        card->chosen = false;
    chosenHandIndex = -1;
}

void VU5BattleLayer::hideCardsSellBtn() {
    for (QDCard* card : hands)
        card->layer->setSellBtnVisible(false);
}

bool VU5BattleLayer::isHandHasCard(int cardIndex) const {
    return hands.findIf([=](const QDCard* card) { return card->getCardIndex() == cardIndex; });
}

int VU5BattleLayer::getHandsCardNumberOfType(int type) const {
    return hands.countIf([=](const QDCard* card) { return card->getCardType() == type; });
}

std::vector<int> VU5BattleLayer::canChooseTowers() const {
    std::vector<int> types = VU5TowerInfo::getDungeonCanUseTowers();
    // What remains are the types not yet unlocked.
    std::erase_if(types, [this](int type) { return listHas(unlockedTowers, type); });
    return types;
}

void VU5BattleLayer::initCardArrow() {
    constexpr int ArrowOrder = 4100;
    // The arrowhead must be added last, since updateCardArrow puts the last node on the target.
    for (int node = 1; node <= ArrowNodes; ++node) {
        auto* sprite = make<Sprite>(node < ArrowNodes ? "cardArrowNode.png" : "cardArrow.png");
        sprite->setAnchorPoint({0.5f, 1});
        addChild(sprite, ArrowOrder);
        cardArrowNodes.add(sprite);
    }
    hideCardArrow();
}

void VU5BattleLayer::hideCardArrow() {
    for (Sprite* node : cardArrowNodes)
        node->setVisible(false);
}

void VU5BattleLayer::updateCardArrow(Point from, Point to) {
    const Point bend = from + Point{0.2f * (to.x - from.x), 0.8f * (to.y - from.y)};
    Point previous = from;
    for (float step = 1; Sprite * node : cardArrowNodes) {
        const float t = step++ / ArrowNodes, rest = 1 - t;
        // A cubic curve whose two middle control points are both bend. From (0, 0) to (100, 100)
        // bend is (20, 80), and t = 0.5 gives (27.5, 72.5).
        const Point place = from * (rest * rest * rest) + bend * (3 * rest * t) + to * (t * t * t);
        node->setPosition(place);
        // Each node points along the way from the one before it; the first is measured from the
        // start point.
        node->setRotation(getCardArrowAngle(place - std::exchange(previous, place)));
        node->setVisible(true);
    }
}
