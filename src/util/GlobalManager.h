#pragma once

#include "net/CommonNetWork.h"

/// Knows whether a player is signed in, and keeps up the small traffic that goes with it: it runs the server clock,
/// refreshes the red dots every five minutes, and the action points when the application comes back to the front.
class GlobalManager : public engine::Ref {
public:
    static GlobalManager* getInstance();

    /// Signing in starts the server clock; signing out stops it and drops all that listens to it.
    void setIsLogin(bool signedIn);
    bool getIsLogin() const { return isLogin; }

    /// Asks for the red dots, if a player is signed in.
    void sendHeartBeat();
    /// Asks for the red dots.
    void HTTP_SEND_Red();
    /// Asks for the action points and the server time, if a player is signed in.
    void HTTP_SEND_UpdatePlayerInfo();
    /// Asks for the server time alone.
    void HTTP_SEND_SystemTime();

private:
    using Receiver = void (GlobalManager::*)(const Document&, const std::string&);

    void send(const BaseNetwork::Request& request, std::string parameterText, Receiver receiver);
    void minuteEventListener(int minute);
    void HTTP_RECEIVE_Red(const Document& document, const std::string&);
    void HTTP_RECEIVE_UpdatePlayerInfo(const Document& document, const std::string&);
    void HTTP_RECEIVE_SystemTime(const Document& document, const std::string&);

    bool isLogin = false;
    CommonNetWork commonNetwork;
};
