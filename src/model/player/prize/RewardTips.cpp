/*
 * Shows received rewards as short tips over the current layer, one after the other. A doubled
 * reward first plays a burst icon and holds its tips back until that is nearly over. Without a
 * current layer nothing is drawn.
 */
#include "model/player/VU5PlayerInfo.h"

#include "battle/hud/VU5BattleTip.h"
#include "framework/BaseLayer.h"
#include "framework/BaseScene.h"
#include "model/item/VU5ItemInfo.h"
#include "util/CsvTools.h"
#include "util/VU5Sound.h"

namespace {

constexpr int ReceivedText = 161;
constexpr Point TipPlace{568, 300};
constexpr float SecondsBetweenTips = 0.5f;
constexpr float BurstSeconds = 2;
constexpr int BurstZOrder = 50000;

void showBurst() {
    Node* layer = currentLayer();
    if (!layer)
        return;
    auto* icon = make<Sprite>("resolveCritIcon.png");
    icon->setPosition({568, 320});
    layer->addChild(icon, BurstZOrder);
    icon->runAction(act::sequence(act::scaleTo(0.2f, 3), act::scaleTo(0.2f, 1), act::delay(1), act::moveBy(1, {0, 180}),
                                  act::removeSelf()));
}

} // namespace

void VU5PlayerInfo::showRewardTip(ItemAmount reward, float delay, bool burst) {
    Node* layer = currentLayer();
    if (!layer)
        return;
    const std::string title = fmt::format("{}x{}", VU5ItemInfo::getItemName(reward.id), reward.amount);
    // The values are captured by copy, because the tip is made after this function has returned.
    layer->after(delay, [=] {
        const auto show = burst ? &VU5BattleTip::show4 : &VU5BattleTip::show2;
        (VU5BattleTip::create()->*show)(title, allText(ReceivedText), layer, TipPlace, tipLeave::Rise, false);
    });
}

// Three doubled rewards appear after 2, 2.5 and 3 seconds, an amount of 5 shown as 10. Undoubled
// ones start at 0. The caller passes the plain amounts, since the doubling happens here.
void VU5PlayerInfo::showRewardTips(const ItemAmounts& rewards, bool doubled) {
    VU5Sound::playOtherEffect(sound::SignReward);
    float delay = doubled ? BurstSeconds : 0;
    for (const auto& [id, amount] : rewards) {
        if (doubled)
            showBurst();
        showRewardTip({id, doubled ? 2 * amount : amount}, delay, doubled);
        delay += SecondsBetweenTips;
    }
}
