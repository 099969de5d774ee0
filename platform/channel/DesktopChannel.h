#pragma once

#include "channel/QuickSDK.h"

#include <optional>

/// The channel on a desktop. It logs in a local user without asking, and sells for no money.
class DesktopChannel : public QuickSDK::Channel {
public:
    struct Options {
        /// With none, the channel's login never answers and the game's own account forms are shown instead.
        std::optional<int> type;
        std::string user;
        /// The key shared with the server, under which the channel vouches for users and payments.
        std::string fixedKey;
    };

    explicit DesktopChannel(Options options) : options(std::move(options)) {}

    int getType() const override { return options.type.value_or(0); }
    void login() override;
    void logout() override;
    void pay(const OrderInfo& order, const GameRoleInfo& role) override;

    // What the activity, or the player in a channel's own tool bar, would ask of it.
    void load();
    void switchAccount(std::string user);
    void exit();

    /// The token that vouches for the user.
    std::string token() const;

private:
    void settle(const OrderInfo& order) const;

    Options options;
};
