/*
 * Folds a row of cards into a stack on the first card and spreads it out again. Each direction
 * hides the pressed button, then runs one sequence of moves over the cards after the first. The
 * last step of that sequence switches the cards' touch and shows the opposite button, so neither
 * happens before the cards have arrived.
 */
#include "battle/hud/VU5CardLayer.h"
#include "battle/hud/VU5CardModel.h"

namespace {

constexpr float CardGap = 5;

/// Where the folded cards lie.
Point stackPlaceOf(const VU5CardModel& first) {
    // Truncated to whole units before half the background is taken off: a card at (120.7, 80.2)
    // with a 100 by 60 background gives (70, 50).
    const Point place{std::trunc(first.getPositionX()), std::trunc(first.getPositionY())};
    return place - first.getCardBg()->getContentSize().centre();
}

Action* resize(Node* row, float width) {
    // The height is read when the step runs, so only the width changes.
    return act::call([row, width] { row->setContentSize({width, row->getContentSize().height}); });
}

void setShown(Node* button, bool shown) {
    if (button)
        button->setVisible(shown);
}

} // namespace

void VU5CardLayer::hideCardEvent() {
    setShown(hideCardsButton, false);
    cardHideMove();
}

void VU5CardLayer::showCardEvent() {
    setShown(showCardsButton, false);
    cardShowMove();
}

void VU5CardLayer::cardHideMove() {
    std::vector<Action*> steps;
    for (int index = 1; index < cards.size(); ++index) {
        const auto place = static_cast<float>(index);
        const float width = cards[0]->getCardBg()->getContentSize().width;
        // Cards further along take longer: 0.08 s for index 1, 0.12 s for index 2.
        steps.push_back(act::targeted(cards[index], act::moveTo(0.04f * (place + 1), stackPlaceOf(*cards[0]))));
        steps.push_back(resize(cardRowLayer, place * (width + CardGap)));
    }
    runAction(act::sequence(act::sequenceOf(steps), [this] {
        setShown(showCardsButton, true);
        for (VU5CardModel* card : cards)
            card->setCardTouchEnbled(false);
    }));
}

void VU5CardLayer::cardShowMove() {
    std::vector<Action*> steps;
    for (int index = 1; index < cards.size(); ++index) {
        const auto place = static_cast<float>(index);
        const float width = cards[0]->getCardBg()->getContentSize().width;
        const Point home = stackPlaceOf(*cards[0]) + Point{place * (width + CardGap), 0};
        // Overshoots the card's place by 5 to the right and comes back.
        Action* settle = act::sequence(act::moveTo(0.04f, home + Point{CardGap, 0}), act::moveTo(0.04f, home));
        steps.push_back(act::targeted(cards[index], act::moveTo(0.03f * (place + 1), home)));
        // With cards 100 wide, index 2 makes the row 3 * 100 + 2 * 5 = 310 wide.
        steps.push_back(resize(cardRowLayer, (place + 1) * width + place * CardGap));
        steps.push_back(act::targeted(cards[index], settle));
    }
    runAction(act::sequence(act::sequenceOf(steps), [this] {
        for (VU5CardModel* card : cards)
            card->setCardTouchEnbled(true);
        setShown(hideCardsButton, true);
        if (hideCardsButton && showCardsButton)
            hideCardsButton->setPosition(showCardsButton->getPosition());
    }));
}
