#pragma once

#include "framework/NodeIndex.h"
#include "model/player/VU5PlayerInfo.h"

/// The strip across the top of a full-screen panel: gold, diamonds, action points and keys, each with a button that
/// buys more, and a back button for the host to bind. It follows the player's wallet by itself.
class VU5ResBar : public Layout {
public:
    /// What stands in the fourth place.
    enum class Fourth { Keys, LostPages };

    /// The bar is already at the top of the screen.
    explicit VU5ResBar(Fourth fourth = Fourth::Keys);
    /// With lost pages. Gold is bought for money, and action points without asking the server for the day's offer.
    static VU5ResBar* forDungeon();

    Button* getBackButton() const { return ui.button("backBtn"); }
    void update(float) override;

    /// The bar's nodes, for a host that changes what a button does.
    NodeIndex ui;
    /// Called before a purchase begins.
    std::function<void()> onPurchase;
    /// The text row that says the diamonds do not suffice for action points.
    int foodRefusalText = NotEnoughDiamondsText;

    void buyGoldEvent();
    void buyDiamondEvent();
    void buyAPEvent();
    void buyKeyEvent();
    /// The answer to an offer of gold or action points.
    void onBuyAPConfirm(int button, VU5PlayerInfo::Offer offer);

private:
    static constexpr int NotEnoughDiamondsText = 15;

    void bindPurchase(std::string_view button, void (VU5ResBar::*buy)());

    Fourth fourth;
};
