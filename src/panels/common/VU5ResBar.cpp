/*
 * Shows the player's wallet and starts purchases from it. update reads the balances afresh, so a
 * purchase does not have to tell the bar about its result. Buying gold or action points goes
 * through an offer whose answer arrives in onBuyAPConfirm, which checks the diamonds and then
 * sends the request; diamonds and keys open other panels.
 */
#include "panels/common/VU5ResBar.h"

#include "app/VU5Global.h"
#include "app/ids/TechIds.h"
#include "framework/AlertView.h"
#include "framework/GameAlertManager.h"
#include "framework/GameNotificationManager.h"
#include "model/tech/VU5TechInfo.h"
#include "unbuilt/LaterPanels.h"

VU5ResBar::VU5ResBar(Fourth fourth) : fourth(fourth) {
    setContentSize({GameConfig::BASE_WIDTH, 74});
    setPosition({0, 565});
    setTouchEnabled(true);
    ui.load("uiLayer.csb", this);
    getBackButton()->setVisible(true);
    bindPurchase("plus1", &VU5ResBar::buyGoldEvent);
    bindPurchase("plus2", &VU5ResBar::buyDiamondEvent);
    bindPurchase("plus3", &VU5ResBar::buyAPEvent);
    bindPurchase("plus4", &VU5ResBar::buyKeyEvent);
    ui.setVisible("plus2", global().rechargeOpen);
    if (fourth == Fourth::LostPages) {
        ui.setImage("c4Bg", "losePage.png");
        ui.setVisible("plus4", false);
    }
    // Fills in the numbers at once, ahead of the first scheduled update. The class is named
    // because a virtual call in a constructor would not reach a subclass anyway.
    VU5ResBar::update(0);
    scheduleUpdate();
}

void VU5ResBar::bindPurchase(std::string_view button, void (VU5ResBar::*buy)()) {
    ui.onTap(button, [this, buy] {
        // Looked up at the tap, not at binding, so a host can set onPurchase after the bar is
        // built.
        if (onPurchase)
            onPurchase();
        (this->*buy)();
    });
}

void VU5ResBar::update(float) {
    const VU5PlayerInfo& player = playerInfo();
    ui.setText("cTxt1", player.getGold());
    ui.setText("cTxt2", player.getDiamond());
    ui.setText("cTxt3", std::to_string(player.getFood()) + (techInfo().isLearnt(tech::StaminaCap) ? "/500" : "/120"));
    ui.setText("cTxt4", fourth == Fourth::Keys ? player.getKey() : player.getPage());
}

void VU5ResBar::buyGoldEvent() {
    playerInfo().showBuyGoldAlert(this, std::bind_front(&VU5ResBar::onBuyAPConfirm, this));
}

void VU5ResBar::buyAPEvent() {
    playerInfo().showBuyFoodAlert(this, std::bind_front(&VU5ResBar::onBuyAPConfirm, this));
}

void VU5ResBar::buyDiamondEvent() {
    constexpr int RechargeClosedText = 137;
    if (global().rechargeOpen)
        openUnbuiltPanel(PanelName::Pay);
    else
        warn(RechargeClosedText);
}

void VU5ResBar::buyKeyEvent() {
    openUnbuiltPanel(PanelName::BuyKey);
}

void VU5ResBar::onBuyAPConfirm(int button, VU5PlayerInfo::Offer offer) {
    if (button != alertButton::Confirm)
        return;
    VU5PlayerInfo& player = playerInfo();
    const bool gold = offer == VU5PlayerInfo::Offer::Gold;
    // Exactly the price is enough. A shortfall ends in a warning and nothing is sent.
    if (player.getDiamond() < (gold ? VU5PlayerInfo::GoldPrice : VU5PlayerInfo::FoodPrice))
        warn(gold ? NotEnoughDiamondsText : foodRefusalText);
    else if (gold)
        player.HTTP_SEND_ChangeGoldEvent();
    else
        player.HTTP_SEND_diamond2AP();
}

VU5ResBar* VU5ResBar::forDungeon() {
    auto* bar = make<VU5ResBar>(Fourth::LostPages);
    // The handlers set here for "plus1" and "plus3" do not call onPurchase.
    bar->ui.onTap("plus1", [] { openUnbuiltPanel(PanelName::Pay); })->setVisible(global().rechargeOpen);
    bar->ui.onTap("plus3", [bar] {
        // The alert reports agreement alone, so Confirm is passed on by hand; that way the
        // purchase still goes through the check of diamonds.
        confirm({.text = "花费100钻石,购买100点体力?"}, bar,
                [bar] { bar->onBuyAPConfirm(alertButton::Confirm, VU5PlayerInfo::Offer::Food); });
    });
    return bar;
}
