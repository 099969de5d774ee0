#pragma once

#include "engine/core/Singletons.h"

#include <array>
#include <memory>
#include <string>

/// What is bought.
struct OrderInfo {
    std::string goodsId;
    std::string goodsName;
    std::string goodsDescription;
    std::string unitWord;
    std::string gameOrderId;
    /// Where the channel tells the game's server of the payment, handing `extras` back.
    std::string callbackAddress;
    std::string extras;
    double price = 0; ///< in yuan
    double amount = 0;
    int count = 0;
};

/// Who is playing, for the channel's records.
struct GameRoleInfo {
    std::string serverId;
    std::string serverName;
    std::string roleName;
    std::string roleId;
    std::string balance;
    std::string vipLevel;
    std::string userLevel;
    std::string partyName;
    std::string createTime;
    /// Further facts that some channels insist on and the game does not have.
    std::array<std::string, 8> details;
};

// The results of the channel's operations. They arrive on the main thread, never inside the call that asked.

struct InitNotifier {
    virtual ~InitNotifier() = default;
    virtual void onInitSuccess() = 0;
    virtual void onInitFailed() = 0;
};

struct LoginNotifier {
    virtual ~LoginNotifier() = default;
    virtual void onLoginSuccess(const std::string& uid, const std::string& userName, const std::string& token) = 0;
    virtual void onLoginCancel() = 0;
    virtual void onLoginFailed() = 0;
};

struct LogoutNotifier {
    virtual ~LogoutNotifier() = default;
    virtual void onLogoutSuccess() = 0;
    virtual void onLogoutFailed() {}
};

struct PayNotifier {
    virtual ~PayNotifier() = default;
    virtual void onPaySuccess(const std::string& orderId, const std::string& gameOrderId,
                              const std::string& extras) = 0;
    virtual void onPayCancel() {}
    virtual void onPayFailed() {}
};

struct ExitNotifier {
    virtual ~ExitNotifier() = default;
    virtual void onExitSuccess() = 0;
    virtual void onExitFailed() {}
};

struct SwitchAccountNotifier {
    virtual ~SwitchAccountNotifier() = default;
    virtual void onSwitchAccountSuccess(const std::string& uid, const std::string& userName,
                                        const std::string& token) = 0;
    virtual void onSwitchAccountCancel() {}
    virtual void onSwitchAccountFailed() {}
};

/// The channels that the game treats specially.
namespace channelType {
inline constexpr int AntiAddiction = -100; ///< has the minors' service
inline constexpr std::array AskPermissionOnce{15, 17};
inline constexpr int RetriesLoading = 24;
inline constexpr int SingleServer = 32;
inline constexpr std::array OwnLoginOnly{32, 159};
} // namespace channelType

namespace channelFunction {
inline constexpr int ShowToolBar = 103;
inline constexpr int HideToolBar = 104;
inline constexpr int EnteredGame = 105;
} // namespace channelFunction

/// The SDK of the channel that distributes the game: its login, logout and payment.
class QuickSDK {
public:
    /// One channel's implementation. This base is a channel that never answers.
    class Channel {
    public:
        virtual ~Channel() = default;
        virtual int getType() const { return 0; }
        virtual void login() {}
        virtual void logout() {}
        virtual void pay(const OrderInfo&, const GameRoleInfo&) {}
        virtual void updateRole(const GameRoleInfo&, bool /*justCreated*/) {}
        virtual void callFunction(int /*function*/) {}
    };

    /// Whom a channel answers; null while the game has named nobody.
    struct Notifiers {
        InitNotifier* init = nullptr;
        LoginNotifier* login = nullptr;
        LogoutNotifier* logout = nullptr;
        PayNotifier* pay = nullptr;
        ExitNotifier* exit = nullptr;
        SwitchAccountNotifier* switchAccount = nullptr;
    };

    static void setInitNotifier(InitNotifier* notifier) { notifiers().init = notifier; }
    static void setLoginNotifier(LoginNotifier* notifier) { notifiers().login = notifier; }
    static void setLogoutNotifier(LogoutNotifier* notifier) { notifiers().logout = notifier; }
    static void setPayNotifier(PayNotifier* notifier) { notifiers().pay = notifier; }
    static void setExitNotifier(ExitNotifier* notifier) { notifiers().exit = notifier; }
    static void setSwitchAccountNotifier(SwitchAccountNotifier* notifier) { notifiers().switchAccount = notifier; }

    static int getChannelType() { return channel()->getType(); }
    static void login() { channel()->login(); }
    static void logout() { channel()->logout(); }
    static void pay(const OrderInfo& order, const GameRoleInfo& role) { channel()->pay(order, role); }
    static void updateRoleInfoWith(const GameRoleInfo& role, bool justCreated) {
        channel()->updateRole(role, justCreated);
    }
    static void callFunction(int function) { channel()->callFunction(function); }

    /// The host installs its channel before the game is launched.
    static void install(std::unique_ptr<Channel> form) { channel() = std::move(form); }
    static Notifiers& notifiers() { return engine::singleton<Notifiers>(); }

private:
    struct Installed {
        std::unique_ptr<Channel> channel = std::make_unique<Channel>();
    };

    static std::unique_ptr<Channel>& channel() { return engine::singleton<Installed>().channel; }
};
