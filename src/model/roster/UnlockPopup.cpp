// The popup that celebrates a newly won tower or hero.

#include "app/VU5Global.h"
#include "battle/unit/VU5UnitLayer.h"
#include "framework/BaseLayer.h"
#include "framework/BaseScene.h"
#include "framework/NodeIndex.h"
#include "framework/VU5Animate.h"
#include "model/roster/VU5TowerInfo.h"
#include "util/CsvTools.h"
#include "util/VU5Sound.h"

namespace {

// The text with this id is filled with a gold amount, the next one with a number of stones and the
// unit's name.
constexpr int ConvertedToGoldText = 529;
constexpr int ConvertedToStonesText = 530;

// The pause is part of the repeated sequence, so it separates each run of the frames from the
// next.
void loopFrames(Node* sprite, const std::string& name, int frames, float seconds, float pause) {
    sprite->runAction(act::repeatForever(
        act::sequence(VU5Animate::animateWithSprite(name, 1, frames, seconds, false), act::delay(pause))));
}

// A unit without a display figure is skipped, and the popup then appears with its texts alone.
void addFigure(Node* panel, int unitId) {
    VU5UnitLayer* figure = VU5UnitLayer::createForDisplay(unitId);
    if (!figure)
        return;
    figure->setScale(1.8f);
    figure->setPosition({568, 245});
    panel->addChild(figure);
    figure->initAttach();
    figure->idleAnimate();
}

void showDescription(Text* label, const std::string& description) {
    constexpr float OneLineHeight = 35;
    label->setString(description);
    // The width is fixed at 400 and the height left open, so the text wraps and its content height
    // shows whether it needs more than one line. If so, the font shrinks by one, once.
    label->setTextAreaSize({400, 0});
    if (label->getContentSize().height > OneLineHeight)
        label->setFontSize(label->getFontSize() - 1);
}

/// What the player gets instead when the unit was already his.
void showConversion(Text* label, const VU5UnitModel& model) {
    // A middle form reads as 300 gold, a class as 5 stones and a hero as 10, the amounts for level
    // 0. For any other tier the label keeps the text it had.
    const int tier = VU5TowerInfo::getTowerType(model.type);
    if (tier == towerType::Middle)
        label->setString(formatText(ConvertedToGoldText, VU5TowerInfo::getMiddleTowerUnlockCost(model.type)));
    else if (isOneOf(tier, towerType::Advanced, towerType::Hero))
        label->setString(formatText(ConvertedToStonesText, VU5TowerInfo::getStoneNeed(model.type, 0), model.name));
}

} // namespace

// The model and a parent are both required. A null parent falls back to the current layer, and if
// either is still missing a warning is logged and nothing is built.
void VU5TowerInfo::updateUnlockPanel(int unitId, bool showTips, Node* parent, int zOrder, bool closeOnTouch) {
    const VU5UnitModel* model = global().getModel(unitId);
    if (!parent)
        parent = BaseScene::getInstance()->getCurrentLayer();
    if (!model || !parent) {
        logWarning("Cannot present the new unit {}", unitId);
        return;
    }

    NodeIndex ui;
    // Loaded without a parent, so that the popup can be added below with the caller's z order.
    Node* popup = ui.load("unLockHeroPanel.csb", nullptr);
    if (!popup)
        return;
    parent->addChild(popup, zOrder);
    ui.setVisible("unlockPanel", true);
    ui.setVisible("rewardPanel", false);
    VU5Sound::playOtherEffect(sound::NewTower);

    const NodeIndex panel = ui.in("unlockPanel");
    loopFrames(panel.node("star"), "unlockEffect", 6, 0.6f, 0.3f);
    loopFrames(panel.node("title"), "unlockTip", 10, 0.65f, 1);
    addFigure(panel.root(), unitId);
    panel.setText("name", model->name);
    showDescription(panel.text("describe"), model->describe);
    panel.setVisible("tips", showTips);
    if (showTips)
        showConversion(panel.text("tips"), *model);

    // The handler holds the popup through a weak handle, so a pending tap does not keep it alive,
    // and removeUnlockPanelEvent accepts null.
    if (closeOnTouch)
        ui.onTap("unlockPanel", [popup = Weak<Node>{popup}] { removeUnlockPanelEvent(popup); });
}

void VU5TowerInfo::removeUnlockPanelEvent(Node* popup) {
    if (popup)
        popup->removeFromParent();
}
