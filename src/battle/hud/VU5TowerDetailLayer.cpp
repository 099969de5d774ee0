/*
 * Fills one popup in two different looks that share the box and the name line. The constructor
 * builds the fixed rows once, and the show methods then only set texts, move rows and switch them
 * on or off; the card list alone is rebuilt on each showing. showSkill and showUnit go through
 * showDescription and end in liftAboveBottom, which works from the popup's current position.
 * showDungeonTowerInfo uses its own group of lines and picks the anchor from the tower's position
 * instead.
 */
#include "battle/hud/VU5TowerDetailLayer.h"

#include "battle/VU5BattleLayer.h"
#include "battle/unit/VU5UnitLayer.h"
#include "card/QDCardModel.h"
#include "framework/Labels.h"
#include "util/CsvTools.h"

namespace {

constexpr int IntervalText = 1664;
constexpr int DamageText = 1665;
constexpr int HpText = 1666;
constexpr int CardsText = 1667;

constexpr float Width = 320;
constexpr float BoxHeight = 154;
constexpr float PerkHeight = 108;
constexpr float StatsHeight = 70;
constexpr float TextWidth = 300;
constexpr float TextSize = 22;

constexpr Color NameColor{214, 251, 59};
constexpr Color PerkColor{254, 227, 55};
constexpr Point TopLeft{0, 1};
constexpr Point MiddleLeft{0, 0.5f};

/// A dark box that hangs from a height.
Node* addBox(Node* parent, float top, float height) {
    auto* box = make<ColorLayer>(Color{0, 0, 0, 150}, Size{Width, height});
    // A layer is otherwise placed by its bottom left corner, and the top left anchor set next
    // would not count.
    box->setIgnoreAnchorPointForPosition(false);
    box->setAnchorPoint(TopLeft);
    box->setPosition({0, top});
    // Order -1 draws the box behind the texts that share its parent, in whatever order they are
    // added.
    parent->addChild(box, -1);
    return box;
}

Label* addText(Node* parent, Point corner, Color color = Color::White) {
    return makeLabel("", {.size = TextSize, .color = color, .width = TextWidth, .anchor = TopLeft, .position = corner},
                     parent);
}

Sprite* addTag(Node* strip, const char* picture, float x) {
    auto* icon = make<Sprite>(picture);
    icon->setScale(0.9f);
    icon->setPosition({x, 36});
    strip->addChild(icon);
    return icon;
}

Label* addValue(Node* strip, const Node* icon) {
    return makeLabel("", {.size = 24, .anchor = MiddleLeft, .position = icon->getPosition() + Point{40, 0}}, strip);
}

const char* tagOf(int kind) {
    switch (kind) {
    case valueKind::Heal: return "healTag.png";
    case valueKind::Defence: return "defenseTag.png";
    default: return "attackTag.png";
    }
}

} // namespace

VU5TowerDetailLayer::VU5TowerDetailLayer() {
    setContentSize({Width, BoxHeight});
    setAnchorPoint(MiddleLeft);
    addBox(this, BoxHeight, BoxHeight);
    nameLabel = makeLabel("", {.size = 28, .color = NameColor, .anchor = MiddleLeft, .position = {20, 130}}, this);
    infoLabel = addText(this, {16, 112});

    for (int index = 0; index < PerkRows; ++index) {
        // The box ends at height 0, so the rows hang from 0, -108 and -216. The labels are
        // children of the popup and not of their rows, so both have to be shown and hidden.
        const float top = -PerkHeight * static_cast<float>(index);
        perkRows[index] = addBox(this, top, PerkHeight);
        perkLabels[index] = addText(this, {10, top - 10}, PerkColor);
    }

    statsPanel = addBox(this, 0, StatsHeight);
    valueTag = addTag(statsPanel, tagOf(valueKind::Attack), 40);
    valueLabel = addValue(statsPanel, valueTag);
    intervalLabel = addValue(statsPanel, addTag(statsPanel, "speedTag.png", 210));

    dungeonLines = Node::create();
    addChild(dungeonLines);
    hpLine = addText(dungeonLines, {16, 104});
    damageLine = addText(dungeonLines, {16, 76});
    intervalLine = addText(dungeonLines, {16, 48});
    cardPanel = addBox(dungeonLines, 0, BoxHeight);
    dungeonLines->setVisible(false);
}

void VU5TowerDetailLayer::showDescription(const std::string& title, const std::string& description, float room) {
    dungeonLines->setVisible(false);
    hideAllPerks();
    nameLabel->setString(title);
    infoLabel->setVisible(true);
    setTextToFit(infoLabel.get(), description, TextSize, {0, room});
}

void VU5TowerDetailLayer::showSkill(const std::string& title, const std::string& description) {
    constexpr float TextTop = 89;
    // The text starts 89 above the box's lower edge and may run on through the first perk row, 89
    // + 108 = 197 in all. That row is therefore shown below without its own label.
    showDescription(title, description, TextTop + PerkHeight);
    infoLabel->setPositionY(TextTop);
    statsPanel->setVisible(false);
    perkRows[0]->setVisible(true);
    liftAboveBottom(PerkHeight);
}

void VU5TowerDetailLayer::showUnit(const std::string& title, const std::string& description, const std::string& perk1,
                                   const std::string& perk2, const std::string& perk3, int value, int interval,
                                   int kind) {
    constexpr float TextTop = 112;
    showDescription(title, description, TextTop);
    infoLabel->setPositionY(TextTop);

    const std::string* perks[PerkRows] = {&perk1, &perk2, &perk3};
    int perkCount = PerkRows;
    // Only empty perks at the end are dropped. With the first and third filled, the count stays 3
    // and the second row is shown blank; with none filled, the strip of values hangs directly from
    // the box.
    while (perkCount > 0 && perks[perkCount - 1]->empty())
        --perkCount;
    for (int index = 0; index < perkCount; ++index) {
        perkRows[index]->setVisible(true);
        perkLabels[index]->setVisible(true);
        setTextToFit(perkLabels[index].get(), *perks[index], TextSize, {0, PerkHeight - 10});
    }

    // Two perks put the strip at -216 and make 216 + 70 = 286 hang below the box.
    const float perksHeight = PerkHeight * static_cast<float>(perkCount);
    statsPanel->setVisible(true);
    statsPanel->setPositionY(-perksHeight);
    valueTag->setTexture(tagOf(kind));
    valueLabel->setString(std::to_string(value));
    intervalLabel->setString(VU5UnitLayer::getIntervalString(interval));
    liftAboveBottom(perksHeight + StatsHeight);
}

void VU5TowerDetailLayer::showDungeonTowerInfo(VU5UnitLayer* tower) {
    const bool opensLeft = tower->getPositionX() > 800;
    // An anchor of 1 puts the popup to the left of its position, so a tower beyond 800 does not
    // push it further right.
    setAnchorPoint({opensLeft ? 1.f : 0.f, 0.5f});
    hideAllPerks();
    infoLabel->setVisible(false);
    statsPanel->setVisible(false);
    dungeonLines->setVisible(true);

    nameLabel->setString(tower->model.name);
    hpLine->setString(fmt::format("{}{:.0f}", allText(HpText), tower->getHpMax()));
    damageLine->setString(fmt::format("{}{:.0f}", allText(DamageText), tower->getDemage()));
    intervalLine->setString(allText(IntervalText) + VU5UnitLayer::getIntervalString(tower->getActionMax()));
    listCards(tower->skillCards);
}

void VU5TowerDetailLayer::listCards(const std::vector<int>& cards) {
    constexpr float LineHeight = 25;
    hideAllCardPerks();
    cardPanel->setVisible(!cards.empty());
    // Two names share a line, rounded up, and 55 goes to the heading and the margins: five cards
    // need three lines, so 3 * 25 + 55 = 130. The panel hangs by its top left corner and so grows
    // downward.
    const float height = LineHeight * static_cast<float>((cards.size() + 1) / 2) + 55;
    cardPanel->setContentSize({Width, height});

    const Point heading{16, height - 20};
    makeLabel(allText(CardsText), {.size = TextSize, .anchor = MiddleLeft, .position = heading}, cardPanel);
    for (int index = 0; index < std::ssize(cards); ++index) {
        // Index 3 lands in the second column of the second line, at (180, -55) from the heading. A
        // card without a model leaves its place empty.
        const Point offset{180.f * static_cast<float>(index % 2), -30 - LineHeight * static_cast<float>(index / 2)};
        if (const QDCardModel* card = global().getCardModel(cards[index]))
            addText(cardPanel, heading + offset, PerkColor)->setString(card->cardName);
    }
}

void VU5TowerDetailLayer::hideAllPerks() {
    for (int index = 0; index < PerkRows; ++index) {
        perkRows[index]->setVisible(false);
        perkLabels[index]->setVisible(false);
    }
}

void VU5TowerDetailLayer::hideAllCardPerks() {
    // The heading goes too, as listCards makes it anew; otherwise each showing would pile labels
    // on the old ones.
    cardPanel->removeAllChildren();
}

void VU5TowerDetailLayer::liftAboveBottom(float hanging) {
    // The middle anchor leaves half the box, 77, below the position, and the hanging rows come
    // below that.
    const float lowest = BoxHeight / 2 + hanging;
    const float y = currentBattle()->convertToScreenLocation(getPosition()).y;
    // With 286 hanging, lowest is 363. A popup at height 200 then gets the anchor (200 - 363) /
    // 154, about -1.06, which raises the box's lower edge to 363 and leaves the last row ending at
    // 77. The x of 0 in both cases also undoes the right-hand anchor of showDungeonTowerInfo.
    setAnchorPoint(y <= lowest ? Point{0, (y - lowest) / BoxHeight} : MiddleLeft);
}
