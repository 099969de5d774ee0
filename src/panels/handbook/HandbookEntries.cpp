// What the handbook says of a monster, a piece of equipment or a tip.

#include "app/VU5Global.h"
#include "app/ids/UnitIds.h"
#include "framework/Labels.h"
#include "model/equip/VU5EquipModel.h"
#include "model/item/VU5ItemInfo.h"
#include "model/item/VU5ItemStruct.h"
#include "model/player/VU5BagInfo.h"
#include "model/unit/VU5UnitModel.h"
#include "panels/handbook/VU5LibraryLayer.h"
#include "tables/data/Lookup.h"
#include "util/CsvTools.h"
#include "util/GameDataUtils.h"

#include <variant>

namespace {

constexpr int FirstTraitText = 725;
// Rows 725 to 727 each hold the wording for one trait, and 728 is already the tactic text. A
// fourth trait would therefore pick up the wrong sentence.
constexpr int ShownTraits = 3;
constexpr int TacticText = 728;
constexpr int PropertiesText = 729;
constexpr int AwakenedText = 1459;

constexpr Point PicturePlace{840, 430};
constexpr Color Blue{3, 68, 119}, Brown{146, 88, 5};

/// The monsters that are too big for the page.
constexpr struct Fitting {
    // The key by which introduceMonster() finds the row. Monsters not listed are shown at scale 1,
    // without a shift.
    int type;
    float scale;
    Point shift;
    // Null means that the picture's name is built from the monster's own image.
    const char* picture = nullptr;
} fittings[] = {
    {unit::IceMachine, 0.9f, {0, -30}},
    {unit::FireMachine, 0.9f, {0, -30}},
    {unit::T01Machine, 1, {}, "libraryMonsterPic_T01.png"},
    {unit::WaterDragon, 0.7f, {0, -80}},
    {unit::Octopus, 0.7f, {0, -80}},
    {unit::TreeFinalBoss, 0.5f, {0, -100}},
    {unit::ArcDemon, 1, {0, -50}},
    {unit::FrostGoddess, 0.4f, {30, -20}},
    {unit::BillyTheLord, 0.5f, {0, -50}},
    {unit::DemonLord, 1, {0, -30}},
    {unit::Devil, 0.6f, {0, -50}, "libraryMonsterPic_Devil.png"},
};

/// A row of the general table, or the words themselves.
constexpr std::variant<int, const char*> tipTitles[] = {
    731,          732,          733,          734,         735,          736,        737,        738,        739,
    740,          741,          742,          743,         744,          745,        746,        747,        748,
    749,          "领袖和角色", "地下城卡牌", "特殊事件",  "地下城奖励", "寻找同伴", "蛛毒法阵", "陷阱突袭", "蛛网",
    "蛛卵",       1435,         1436,         1438,        1484,         1485,       1486,       1487,       1690,
    1691,         1692,         1698,         1724,        1725,         1726,       "石柱",     "石骨魔虫", "触须",
    "迷雾",       "分身",       "多温尼安",   1336,        1340,         1344,       "战神雕像", "附魔铠甲", "影狼",
    "城内斗技场", "假面舞会",   "解救守望者", "守望者据点"};
// An index into tipTitles: tips from here on use the second series of pictures, which counts from
// 0. Tip 41 shows teachPic_42.png and tip 42 shows battleTeachPic0.png. A title inserted before
// this point moves the boundary.
constexpr int FirstStageTip = 42;

// Keyed by the picture's number, which is the tip's index plus one.
constexpr struct TipShift {
    int picture;
    Point shift;
} tipShifts[] = {{4, {0, -10}}, {7, {20, 0}}, {8, {20, 0}}, {9, {70, 0}}, {10, {50, 0}}, {15, {30, 0}}, {21, {0, 30}}};

// The position of a trait selects its wording: two attributes use rows 725 and 726, joined by four
// spaces.
std::string traitsOf(const VU5UnitModel& monster) {
    std::vector<std::string> traits;
    for (int trait = 0; trait < std::min<int>(monster.attributes.size(), ShownTraits); ++trait)
        traits.push_back(formatText(FirstTraitText + trait, monster.attributes[trait]));
    return GameDataUtils::join(traits, "    ");
}

// The counter advances past values that are not positive as well, because the position in the
// array identifies the property. Values of 0, 5, 0, 7 give lines for properties 1 and 3.
std::string propertiesOf(int equip) {
    std::vector<std::string> lines;
    for (int property = 0; const int value : global().getEquipMod(equip)->getPropertyArray()) {
        if (value > 0)
            lines.push_back(VU5EquipModel::getEquipProperDescribe(property, value));
        ++property;
    }
    return GameDataUtils::join(lines, ",");
}

void showRich(Node* holder, const std::string& text) {
    // A new label is made on each call, so the one from the previous entry has to go first.
    // Passing an empty text is thus the way to clear a holder.
    holder->removeAllChildren();
    Label* label = makeLabel("", {.size = 22}, holder);
    GameDataUtils::setLabelRich(label, text, Blue, Brown);
    shrinkToFit(label, {450, 0});
}

} // namespace

// The bound is inclusive: a monster with appearance 5 is revealed once 5 stages are passed.
bool VU5LibraryLayer::isRevealed(int monster) const {
    return passedStageCount >= global().getModel(monster)->appearance;
}

// Holding the awakened form counts as owning the piece, even if the plain one is no longer in the
// bag.
bool VU5LibraryLayer::isOwned(int equip) {
    return std::ranges::any_of(bagInfo().items, [=](const VU5ItemStruct* held) {
        return isOneOf(held->getResID(), equip, VU5ItemInfo::getLegendHighIndex(equip));
    });
}

void VU5LibraryLayer::showName(const std::string& name, Color colour) {
    ui.setVisible("intro", true);
    ui.text("introName")->setTextColor(colour);
    setTextToFit(ui.text("introName"), name, 24, {130, 0});
}

void VU5LibraryLayer::introduceMonster(int type) {
    // A tap on a monster not yet revealed leaves the entry on screen as it is.
    if (!isRevealed(type))
        return;
    const VU5UnitModel& monster = *global().getModel(type);
    const Fitting* special = findRow(fittings, &Fitting::type, type);
    const Fitting fitting = special ? *special : Fitting{type, 1, {}};
    const NodeIndex view = ui.in("monsterView");
    // The frames must be in the cache before setImage() asks for one of them by name.
    if (monster.isPlist())
        spriteFrameCache().addSpriteFramesWithFile(monster.image + ".plist");
    // A picture from the fittings goes first; otherwise the first idle frame is used, or the first
    // walking frame for a monster without idle frames.
    view.setImage("picture", fitting.picture ? fitting.picture
                                             : monster.image + (monster.idleFrames > 0 ? "_idle1.png" : "_walk1.png"));
    view.node("picture")->setScale(fitting.scale);
    view.node("picture")->setPosition(PicturePlace + fitting.shift);
    showName(monster.name, Color::White);
    showRich(view.node("traits"), traitsOf(monster));
    view.setText("describe", monster.describe);
    view.setText("tactic", monster.method.empty() ? "" : formatText(TacticText, monster.method));
    // The tactic starts 10 below the description, whose height depends on its text, so this must
    // come after the description is set.
    view.node("tactic")->setPositionY(view.node("describe")->getBoundingBox().minY() - 10);
    view.root()->setVisible(true);
}

void VU5LibraryLayer::introduceEquip(int id) {
    const bool legend = currentTab == Legends;
    const NodeIndex view = ui.in("equipView");
    showName(VU5ItemInfo::getItemName(id), legend ? Color{244, 101, 14} : Color{200, 53, 13});
    view.setImage("picture", fmt::format("itemPic{}.png", id));
    view.setImage("frame", legend ? "bagLegend.png" : "bagGod.png");
    const std::string properties = propertiesOf(id);
    showRich(view.node("properties"), properties.empty() ? "" : formatText(PropertiesText, properties));
    // A result of zero or less means there is no awakened form, and its section is then emptied.
    const int awakened = VU5ItemInfo::getLegendHighIndex(id);
    showRich(view.node("awakened"), awakened > 0 ? allText(AwakenedText) + propertiesOf(awakened) : "");
    setTextToFit(view.text("effect"), global().getEquipMod(id)->getEffectIntroduce(), 20, {0, 64});
    // Equipment outside the legends tab gets an empty text, which also removes the description of
    // a legend shown before.
    view.setText("describe", legend ? VU5ItemInfo::getItemDescribe(id) : "");
    view.root()->setVisible(true);
}

// The tip is used as an index without a check, so it must lie within tipTitles. get_if() gives
// null when the entry holds words instead of a row number.
std::string VU5LibraryLayer::getTipTitle(int tip) {
    const int* row = std::get_if<int>(&tipTitles[tip]);
    return row ? allText(*row) : std::get<const char*>(tipTitles[tip]);
}

// Tip 6 looks up picture 7, finds a shift of 20 to the side and places teachPic_7.png at 588, 320.
// A tip without a row stays at 568, 320.
void VU5LibraryLayer::showTipsIntroducePanel(int tip) {
    const TipShift* shifted = findRow(tipShifts, &TipShift::picture, tip + 1);
    ui.setImage("tipPicture", tip < FirstStageTip ? fmt::format("teachPic_{}.png", tip + 1)
                                                  : fmt::format("battleTeachPic{}.png", tip - FirstStageTip));
    ui.node("tipPicture")->setPosition(Point{568, 320} + (shifted ? shifted->shift : Point{}));
    ui.setVisible("tipPicturePanel", true);
}
