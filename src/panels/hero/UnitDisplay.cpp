/*
 * Small helpers that turn a unit's numbers into what a panel shows: stars, bar fill, picture
 * names, prices, rows and short effects. Most of them are independent of each other and keep no
 * state. `applyPayment` is the exception in kind, as it passes parts of a server reply on to the
 * player's data.
 */
#include "panels/hero/UnitDisplay.h"

#include "app/VU5Global.h"
#include "battle/unit/VU5UnitLayer.h"
#include "framework/Labels.h"
#include "framework/VU5Animate.h"
#include "model/player/Grants.h"
#include "model/player/VU5PlayerInfo.h"
#include "model/skill/VU5SkillModel.h"
#include "util/GameDataUtils.h"

LevelStars LevelStars::of(int level) {
    // Level 1 has no star, 6 has five yellow, 7 has one blue, and from 11 on it stays at five
    // blue. Level 0 gives none either.
    const int won = std::clamp(level - 1, 0, 2 * PerColour);
    return won > PerColour ? LevelStars{won - PerColour, true} : LevelStars{won, false};
}

Point placeInRow(Point centre, float step, int index, int count) {
    // Dividing by `2.f` keeps the half step that even counts need: four things 10 apart stand at
    // -15, -5, 5 and 15 from the centre.
    return centre + Point{step * (index - (count - 1) / 2.f), 0};
}

Widget* copyOf(const Widget* prototype, Node* parent, Point place) {
    Widget* copy = prototype->clone();
    copy->setVisible(true);
    copy->setPosition(place);
    // Without a parent the copy belongs to no node yet, and the caller has to add it somewhere, as
    // `addRow` does.
    if (parent)
        parent->addChild(copy);
    return copy;
}

NodeIndex addRow(ListView* list, const Widget* prototype) {
    Widget* row = copyOf(prototype);
    list->pushBackItem(row);
    return NodeIndex{row};
}

float percentOf(int value, int whole) {
    // Multiplying by `100.f` first avoids integer division: 50 of 200 gives 25. Values above the
    // whole stop at 100.
    return whole > 0 ? std::min(100.f * value / whole, 100.f) : 100;
}

VU5UnitLayer* makeDisplayUnit(int type, int level, int power, const ItemRecords& equips) {
    auto* figure = make<VU5UnitLayer>();
    // Set before `initWithType`, so that it already holds while the unit is built.
    figure->isDisplay = true;
    figure->initWithType(type, level, power, equips, true, false);
    return figure;
}

std::string stillPictureOf(const VU5UnitLayer& figure) {
    return figure.getImageName() + "_idle1.png";
}

std::string soulStonePictureOf(int unitType) {
    return fmt::format("itemPic{}.png", item::soulStoneOf(unitType));
}

std::string skillPictureOf(int skillId) {
    return fmt::format("button{}.png", global().getSkillModel(skillId)->imageName);
}

void showSkillDescription(Node* row, const std::string& description) {
    Label* label = makeLabel({}, {.size = 18, .width = 250, .anchor = {0, 1}, .position = {114, 73}}, row);
    GameDataUtils::setLabelRich(label, description, {255, 106, 85}, Color::White);
    shrinkToFit(label, {0, 56});
}

void showGoldPrice(Text* text, int price) {
    const bool affordable = playerInfo().getGold() >= price;
    text->setString(std::to_string(price));
    text->enableOutline(affordable ? Color{84, 24, 3} : Color::Red);
    text->setTextColor(affordable ? Color{254, 235, 110} : Color::White);
}

Sprite* playOnce(const std::string& frames, int count, Node* parent, Point place) {
    constexpr int AboveAll = 5001;
    auto* effect = make<Sprite>(frames + "1.png");
    effect->setPosition(place);
    parent->addChild(effect, AboveAll);
    // The sprite removes itself when the pictures end, so a caller must not hold on to the
    // returned pointer beyond that.
    effect->runAction(act::sequence(VU5Animate::animateWithSprite(frames, 1, count, 0.6f, false), act::removeSelf()));
    return effect;
}

void playGrowthEffect(Node* parent, Point place) {
    playOnce("effect_d12_0", 9, parent, place);
}

void applyPayment(ReplyValue data) {
    applyTotals(data["attr"]);
    applyItemRemovals(data["res"]);
    applyItems(data["contract"]);
}
