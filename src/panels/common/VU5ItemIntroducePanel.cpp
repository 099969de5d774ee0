/*
 * Fills a bubble with one of two pages and ties its life to a touch. setData and setMonsterData
 * gather texts and pass them to showPage, which sizes the bubble to its description and places it
 * near the point; setRewardsData lays out a grid of clones on a page of its own. showWhileHeld
 * creates the bubble when a press begins, lets the caller's function fill it, and removes it when
 * the press ends.
 */
#include "panels/common/VU5ItemIntroducePanel.h"

#include "app/VU5Global.h"
#include "framework/Labels.h"
#include "model/equip/VU5EquipModel.h"
#include "model/item/VU5ItemInfo.h"
#include "model/item/VU5ItemStruct.h"
#include "model/player/VU5BagInfo.h"
#include "model/roster/VU5TowerInfo.h"
#include "model/unit/VU5UnitModel.h"
#include "util/CsvTools.h"
#include "util/GameDataUtils.h"

namespace {

constexpr int EquipLevelText = 145;
constexpr int AmountHeldText = 753;
constexpr int NoneHeldText = 754;
constexpr int BubbleZOrder = 5000;

std::string describeProperties(const VU5EquipModel& equip) {
    std::vector<std::string> lines;
    // Properties without a positive value are left out, so equipment that has none gives an empty
    // string.
    for (int id = 0; id < property::Count; ++id)
        if (equip.getProperValue(id) > 0)
            lines.push_back(VU5EquipModel::getEquipProperDescribe(id, equip.getProperValue(id)));
    return GameDataUtils::join(lines, "  ");
}

std::string describeAmountHeld(int itemId) {
    const VU5ItemStruct* held = bagInfo().getGoodsItemStruct(itemId);
    return held ? formatText(AmountHeldText, held->getAmount()) : allText(NoneHeldText);
}

} // namespace

VU5ItemIntroducePanel::VU5ItemIntroducePanel() {
    setAnchorPoint(CentreAnchor);
    ui.load("itemIntroducePanel.csb", this);
}

void VU5ItemIntroducePanel::setData(int itemId, Point point) {
    const std::string picture = VU5ItemInfo::getItemPicture(itemId);
    const std::string name = VU5ItemInfo::getItemName(itemId);
    if (VU5ItemInfo::isEquip(itemId)) {
        const VU5EquipModel* equip = global().getEquipMod(itemId);
        // The stored level counts from zero, so level 0 is shown as 1. Without a model the picture
        // and name still appear, with both texts empty.
        showPage(picture, name, equip ? formatText(EquipLevelText, equip->level + 1) : "",
                 equip ? describeProperties(*equip) : "", point);
        // Equipment leaves here, before the selling price and its gold icon are filled in.
        return;
    }
    showPage(picture, name, describeAmountHeld(itemId), VU5ItemInfo::getItemDescribe(itemId), point);
    Text* cost = ui.text("cost");
    cost->setString(std::to_string(VU5ItemInfo::getGoodsSellPrice(itemId)));
    cost->setVisible(true);
    // The icon's place depends on the width of the price, so the text has to be set first. With
    // the price at x 200 and 30 wide, the icon goes to 163.
    ui.node("gold")->setPositionX(cost->getPositionX() - cost->getContentSize().width - 7);
    ui.setVisible("gold", true);
}

void VU5ItemIntroducePanel::setMonsterData(int unitType, Point point) {
    if (const VU5UnitModel* model = global().getModel(unitType))
        showPage(VU5TowerInfo::isTower(unitType) ? fmt::format("itemPic{}.png", item::SoulStoneBase + unitType)
                                                 : fmt::format("monsterpic_{}.png", model->image),
                 model->name, "", model->describe, point);
}

void VU5ItemIntroducePanel::showPage(const std::string& picture, const std::string& name, const std::string& type,
                                     const std::string& description, Point point) {
    ui.setVisible("panel", true);
    ui.setImage("pic", picture);
    setTextToFit(ui.text("panel/name"), name, 22, {185, 0});
    ui.setText("type", type);
    ui.setText("des", description);

    // The page is laid out from its top edge, and grows downwards with the description.
    constexpr float HeadAndFoot = 95;
    // Measured after the text is set, because the height follows from it. A description 54 high
    // gives a textHeight of 60 and a bubble of 155, and the panel is raised to y 155 so that its
    // top edge meets the bubble's.
    const float textHeight = ui.node("des")->getContentSize().height + 6;
    const Size size{ui.node("panel/bg")->getContentSize().width, textHeight + HeadAndFoot};
    ui.node("bg2")->setContentSize({ui.node("bg2")->getContentSize().width, textHeight});
    ui.node("panel/bg")->setContentSize(size);
    ui.node("panel")->setPositionY(size.height);
    setContentSize(size);

    // The bubble goes above the point if its upper edge stays within 600. For a height of 155, a
    // point at y 400 gives 587.5 and fits; one at 420 gives 607.5, so the bubble is centred 140
    // below instead.
    const bool fitsAbove = point.y + 110 + size.height / 2 <= 600;
    setPosition(point + Point{0, fitsAbove ? 110 : -140});
}

void VU5ItemIntroducePanel::setRewardsData(const ItemAmounts& rewards, Point point) {
    constexpr int PerRow = 4;
    setContentSize({277, 120});
    setPosition(point);
    const NodeIndex page = ui.in("panel2");
    page.root()->setVisible(true);
    // The backing is drawn for two rows; up to four rewards need half of it.
    if (Node* backing = page.node("bg"); std::ssize(rewards) <= PerRow)
        backing->setContentSize({backing->getContentSize().width, backing->getContentSize().height / 2});
    for (int i = 0; i < std::ssize(rewards); ++i) {
        const auto [id, amount] = rewards[i];
        ImageView* picture = cloneOf(page.image("lay"));
        picture->loadTexture(VU5ItemInfo::getItemPicture(id));
        // The first four rewards fill the upper row and the rest start again at the left below:
        // index 1 stands at (154, 165), index 5 at (154, 65).
        picture->setPosition({54 + 100 * (i < PerRow ? i : i - PerRow), i < PerRow ? 165 : 65});
        picture->setVisible(true);
        picture->setName("reward");
        page.root()->addChild(picture);
        // An index of the clone's own, so that "num", "name" and "stone" are found in this cell
        // and not in the template or its siblings.
        const NodeIndex cell{picture};
        cell.setText("num", amount > 0 ? fmt::format("x{}", amount) : "");
        setTextToFit(cell.text("name"), VU5ItemInfo::getItemName(id), 16, {96, 0});
        cell.setVisible("stone", VU5ItemInfo::isStoneIconVisible(id));
        if (VU5ItemInfo::isStoneIconVisible(id))
            cell.setImage("stone", VU5ItemInfo::getStonePicture(id));
    }
}

void VU5ItemIntroducePanel::showWhileHeld(Widget* widget, Node* owner,
                                          std::function<void(VU5ItemIntroducePanel&)> fill) {
    // The handler stays with the widget and may outlive the owner, hence the weak pointer and the
    // check before use.
    widget->setTouchHandler([owner = Weak{owner}, fill](Widget*, TouchType type) {
        constexpr char Name[] = "introducePanel";
        if (!owner || type == TouchType::Moved)
            return;
        // Removing by name comes first for a new press as well as for its end, so bubbles do not
        // pile up on the owner.
        owner->removeChildByName(Name);
        if (type != TouchType::Began)
            return;
        auto* bubble = make<VU5ItemIntroducePanel>();
        bubble->setName(Name);
        // The bubble has no parent yet, so `fill` must work out its point from the owner's space
        // and not from the bubble.
        fill(*bubble);
        owner->addChild(bubble, BubbleZOrder);
    });
}
