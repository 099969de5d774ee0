/*
 * Builds small views that float over a screen and remove themselves. removeAfter puts the removal
 * at the end of an action and marks it as pending; if the view leaves the screen sooner, onExit
 * completes the removal instead. The subclasses fill in their content and choose the action.
 */
#include "framework/FloatingViews.h"

#include "framework/Labels.h"
#include "model/item/VU5ItemInfo.h"
#include "util/CsvTools.h"
#include "util/GameDataUtils.h"

namespace {

constexpr int DiamondsText = 423;
constexpr float NotificationMargin = 40;

struct RewardLook {
    std::string title;
    std::string icon;
};

RewardLook rewardLook(int kind) {
    switch (kind) {
    case ShowRewardView::Diamonds: return {allText(DiamondsText), "TopUIDiamond.png"};
    case ShowRewardView::Honour: return {"荣誉", "pay_icon5.png"};
    case ShowRewardView::Stamina: return {"体力", "TopUIFood.png"};
    // Other kinds are item ids: 7 takes that item's name and the picture "itemPic7.png".
    default: return {VU5ItemInfo::getItemName(kind), formatText("itemPic%d.png", kind)};
    }
}

} // namespace

FloatingView::FloatingView(const std::string& layoutFile) {
    setContentSize(ui.load(layoutFile, this)->getContentSize());
}

void FloatingView::removeAfter(Action* action) {
    autoRemovePending = true;
    runAction(act::sequence(action, [this] { time2Remove(); }));
}

void FloatingView::time2Remove() {
    // Cleared before the removal, which triggers onExit; that would otherwise call this method a
    // second time.
    autoRemovePending = false;
    removeFromParent();
}

void FloatingView::onExit() {
    Widget::onExit();
    // The view goes even when its screen is merely covered by another scene, so it is not there
    // when that screen returns.
    if (autoRemovePending)
        time2Remove();
}

NotificationView::NotificationView() : FloatingView{GameConfig::_notificationCSB}, background{ui.image("bg")} {
    GameDataUtils::changeParent(background, this);
    label = makeLabel("", {.size = GameConfig::FONT_SIZE_XXL, .anchor = {0, 0.5f}}, background);
    // The label is a child of the background, so both levels must pass opacity on for the fades to
    // reach the text.
    setCascadeOpacityEnabled(true);
    background->setCascadeOpacityEnabled(true);
}

void NotificationView::setTitle(const std::string& text) {
    // A short text keeps its own width, so that it stands in the middle of the screen.
    label->setDimensions({});
    label->setString(text);
    // Measured without a limit first, so a wrap width from an earlier text does not count. Wider
    // text wraps at the view's width, and height 0 lets it grow by lines.
    if (label->getContentSize().width > getContentSize().width)
        label->setDimensions({getContentSize().width, 0});

    const Size size = label->getContentSize();
    // A text of 200 by 30 gets a box of 240 by 70. The label is anchored at the middle of its left
    // edge, so it goes to (20, 35).
    background->setContentSize({size.width + NotificationMargin, size.height + NotificationMargin});
    label->setPosition({NotificationMargin / 2, background->getContentSize().height / 2});
}

void NotificationView::enableAutoRemove() {
    setOpacity(0);
    // The whole run takes 0.1 + 2 + 0.1 = 2.2 seconds, and the removal follows.
    removeAfter(act::sequence(act::fadeIn(0.1f), act::delay(2), act::fadeOut(0.1f)));
}

ShowRewardView::ShowRewardView() : FloatingView{"notificationRewardWindow.csb"} {}

void ShowRewardView::setData(int kind, int amount) {
    const auto [title, icon] = rewardLook(kind);
    ui.setText("num", amount);
    ui.setText("title", title);
    ui.setImage("icon", icon);
}

void ShowRewardView::enableAutoRemove() {
    removeAfter(act::moveBy(1.7f, {0, 150}));
}
