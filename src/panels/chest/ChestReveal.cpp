// The chest opens, and a card for each won item flies to its place.

#include "app/VU5Global.h"
#include "framework/Labels.h"
#include "framework/VU5Animate.h"
#include "model/item/VU5ItemInfo.h"
#include "model/roster/VU5TowerInfo.h"
#include "model/unit/VU5UnitModel.h"
#include "panels/chest/VU5BoxPanel.h"
#include "panels/common/PanelSteps.h"
#include "util/CsvTools.h"
#include "util/GameDataUtils.h"
#include "util/VU5Sound.h"

namespace {

constexpr int NewUnitText = 1600;
constexpr int UnitAsStonesText = 1601;
// The flights run one after another, so ten cards take 10 × 0.15 = 1.5 seconds to deal.
constexpr float FlightSeconds = 0.15f;

/// By chest::Kind.
constexpr struct {
    const char* frames;
    const char* currencyIcon;
} openings[] = {{"copperBox", "box_icon13.png"}, {"silverBox", "box_icon13.png"}, {"goldBox", "box_icon21.png"}};

/// Reads "x,y|x,y".
std::vector<Point> getLocationsPoint(const Text& list) {
    std::vector<Point> points;
    // parsePoint gets each pair in braces: "120,300|260,300" is cut into "{120,300}" and
    // "{260,300}".
    for (const std::string& pair : split(list.getString(), "|"))
        points.push_back(parsePoint("{" + pair + "}"));
    return points;
}

Action* playSound(int effect) {
    return act::call([effect] { VU5Sound::playOtherEffect(effect); });
}

// Animation and sounds start together, and the action lasts as long as the longer of the two. The
// sounds play 0.85 and 1.25 seconds after the start.
Action* openChest(chest::Kind kind) {
    return act::spawn(
        VU5Animate::animateWithSprite(openings[kind].frames, 1, 31, 2, false),
        act::sequence(act::delay(0.85f), playSound(sound::OpenChest), act::delay(0.4f), playSound(sound::GetGoods)));
}

void setCardName(const NodeIndex& card, const std::string& name) {
    constexpr float WidthBetweenNeighbours = 160;
    setTextToFit(card.text("name"), name, 22, {WidthBetweenNeighbours, 0});
}

} // namespace

// Clears the previous cards first, because "pay1" can start another draw while the reveal is still
// open. The new cards are made right here, before the chest has opened; just their flights wait in
// the sequence. The buttons come back as its last step, after the dealing.
void VU5BoxPanel::openBoxLogic() {
    clearOpenBoxTexture();
    reveal.root()->setVisible(true);
    showRevealButtons(false);
    reveal.setVisible("waring", isBagFull());
    reveal.setImage("num", openings[drawKind.chest].currencyIcon);
    reveal.setText("numLabel", getBoxCost(drawKind));

    Action* dealing = createItemModeAction2Data(drawKind.isTen() ? "itemLocation10" : "itemLocation1");
    reveal.node("bg")->runAction(
        act::sequence(openChest(drawKind.chest), dealing, [this] { showRevealButtons(true); }));
}

// The shorter of the two lists decides how many cards there are. Each card is kept in revealCards,
// so that clearOpenBoxTexture can take it away again.
Action* VU5BoxPanel::createItemModeAction2Data(std::string_view locationNode) {
    const Widget* pattern = reveal.widget("template");
    const std::vector<Point> places = getLocationsPoint(*reveal.text(locationNode));
    // The empty delay gives the sequence a step even when there is nothing to deal.
    std::vector<Action*> steps{act::delay(0)};
    for (int i = 0; i < std::min(std::ssize(wonItems), std::ssize(places)); ++i) {
        const int id = wonItems[i].id;
        Widget* card = revealCards.emplace_back(pattern->clone());
        card->setName(fmt::format("card{}", i + 1));
        reveal.root()->addChild(card, 10 + i);
        fillCard(NodeIndex{card}, wonItems[i]);
        // The sequence runs on the "bg" node, so each flight has to be aimed at its own card.
        steps.push_back(act::targeted(
            card, GameDataUtils::itemMoveWithParabola(pattern->getPosition(), places[i], 360, FlightSeconds)));
        // This step follows the flight, so the light appears once the card has landed. The place
        // is captured by value, as the local list is gone by then.
        if (VU5ItemInfo::isLegendEquip(id) || VU5ItemInfo::isLegendHighEquip(id))
            steps.push_back(act::call([this, place = places[i]] { showLegendLight(place - Point{0, 100}); }));
    }
    return act::sequenceOf(steps);
}

void VU5BoxPanel::fillCard(const NodeIndex& card, WonItem won) const {
    // A whole unit comes as the negative id of its soul stone. Negating it and taking off the base
    // gives the unit type: -(SoulStoneBase + 5) becomes 5.
    if (VU5ItemInfo::isTowerSource(won.id))
        return fillUnitCard(card, -won.id - item::SoulStoneBase);

    card.setImage("icon", VU5ItemInfo::getImagePath(won.id));
    setCardName(card, VU5ItemInfo::getItemName(won.id));
    card.setVisible("stone", VU5ItemInfo::isStoneIconVisible(won.id));
    card.setImage("stone", VU5ItemInfo::getStonePicture(won.id));
    // The quality of a stuff is looked up by its id, while that of an equip comes with the won
    // item.
    if (VU5ItemInfo::isStuffs(won.id)) {
        card.node("stone")->setScale(0.8f);
        GameDataUtils::setTextColorByQuality(card.text("name"), VU5ItemInfo::getStuffsQuality(won.id));
    } else if (VU5ItemInfo::isEquip(won.id)) {
        GameDataUtils::setTextColorByQuality(card.text("name"), won.quality);
    }
}

void VU5BoxPanel::fillUnitCard(const NodeIndex& card, int unitType) const {
    constexpr Color NameOnPlate{136, 78, 19};
    card.setImage("icon", VU5ItemInfo::getImagePath(item::soulStoneOf(unitType)));
    if (const VU5UnitModel* model = global().getModel(unitType))
        setCardName(card, model->name);
    card.text("name")->setTextColor(NameOnPlate);
    card.setText("tips", wonTowerAsStones ? formatText(UnitAsStonesText, VU5TowerInfo::getStoneNeed(unitType, 0))
                                          : allText(NewUnitText));
    for (const char* part : {"bgLight", "nameBg", "tips"})
        card.setVisible(part, true);
    keepTurning(card.node("bgLight"));
}

// The light is not among revealCards; it removes itself when its animation ends. Its anchor is at
// the bottom centre, so it rises from the given point.
void VU5BoxPanel::showLegendLight(Point position) {
    VU5Sound::playOtherEffect(sound::LegendVoice);
    auto* light = make<Sprite>("lightEffect1.png");
    light->setAnchorPoint({0.5f, 0});
    light->setPosition(position);
    addChild(light);
    light->runAction(
        act::sequence(VU5Animate::animateWithSprite("lightEffect", 1, 30, 1.5f, false), act::removeSelf()));
}

void VU5BoxPanel::showRevealButtons(bool visible) {
    for (const char* node : {"pay1", "yesBtn", "num"})
        reveal.setVisible(node, visible);
}

// The sequence still holds steps for the cards, so it is stopped before they go. The exchange
// empties the member at once, while the list it returns keeps the cards alive until the loop ends.
void VU5BoxPanel::clearOpenBoxTexture() {
    reveal.node("bg")->stopAllActions();
    for (const auto& card : std::exchange(revealCards, {}))
        card->removeFromParent();
}

void VU5BoxPanel::hideOpenBoxPanel() {
    clearOpenBoxTexture();
    reveal.root()->setVisible(false);
}
