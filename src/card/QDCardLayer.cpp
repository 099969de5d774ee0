/*
 * Draws a card from its model and level, and sells it out of the hand on a tap. The card must be
 * set before update is called, since update works out pictures, texts, place and depth from it.
 * After a change to the card's level or chosen flag, update has to run again.
 */
#include "card/QDCardLayer.h"

#include "battle/VU5BattleLayer.h"
#include "card/QDCard.h"
#include "framework/Labels.h"
#include "framework/VU5Animate.h"
#include "util/CsvTools.h"

namespace {

constexpr int FirstTypeText = 1532;
constexpr const char* frameByJob[] = {"cardProper.png", "cardFighter.png", "cardArcher.png",
                                      "cardMage.png",   "cardPriest.png",  "cardRouge.png"};

} // namespace

QDCardLayer::QDCardLayer() : Layout{Size{164, 214}} {
    setAnchorPoint(CentreAnchor);
    ui.load("cardFace.csb", this);
    ui.onTap("sellButton", this, &QDCardLayer::sellCardEvent);
}

void QDCardLayer::update() {
    const QDCardModel& model = card->model;
    const bool raised = card->getLevel() > 1;
    // Only skill cards are framed by job; every other type takes the entry for cardJob::Any.
    ui.setImage("frame", frameByJob[model.cardType == cardType::Skill ? model.cardJob : cardJob::Any]);
    ui.setImage("picture", fmt::format("card_{}.png", model.pictureKey));
    ui.setImage("quality", model.cardQuality == cardQuality::Rare ? "cardDiamond2.png" : "cardDiamond.png");
    ui.setImage("levelTag", raised ? "cardUpTag2.png" : "cardUpTag1.png");
    ui.setText("type", allText(FirstTypeText + model.cardType));
    ui.text("name")->setFontSize(17);
    ui.setText("name", model.cardName);
    shrinkToFit(ui.text("name"), {69, 0}, 16);
    setTextToFit(ui.text("describe"), raised ? model.describe2 : model.describe1, 16, {0, 54});

    setScale(card->chosen ? 1 : 0.8f);
    // Counts from the stored resting place, so repeated updates do not add up.
    setPosition(homePosition + Point{0, card->chosen ? 60.f : 0});
    setLocalZOrder(baseZOrder + (card->chosen ? 50 : 0));
}

void QDCardLayer::showCard(QDCard* shown, Point place, float scale) {
    card = shown;
    homePosition = place;
    update();
    // Comes after update, which sets the scale to 1 or 0.8 itself.
    setScale(scale);
    setVisible(true);
}

void QDCardLayer::burn() {
    constexpr float Seconds = 0.8f;
    ui.setVisible("print", false);
    setSellBtnVisible(false);
    ui.node("frame")->runAction(VU5Animate::animateWithSprite("cardBurningEffect", 1, 11, Seconds, false));
    // Waits as long as the flames play, so the layer is not removed halfway through them.
    runAction(act::sequence(act::delay(Seconds), act::removeSelf()));
}

void QDCardLayer::sellCardEvent() {
    VU5BattleLayer& battle = *currentBattle();
    battle.changeGold(card->getCardQuality() == cardQuality::Rare ? 80 : 50);
    battle.hands.remove(card);
    removeFromParent();
    battle.unchooseHands();
    battle.updateHands();
}
