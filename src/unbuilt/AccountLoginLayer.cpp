/*
 * Sends the login calls to unbuilt(). getInstance then calls make<AccountLoginLayer>() each time
 * and keeps no pointer of its own here.
 */
#include "scenes/login/AccountLoginLayer.h"
#include "unbuilt/Unbuilt.h"

// clang-format off
AccountLoginLayer* AccountLoginLayer::getInstance() { unbuilt(); return make<AccountLoginLayer>(); }
void AccountLoginLayer::VRMLogin(const std::string&) { unbuilt(); }
void AccountLoginLayer::HTTP_RECEIVE_AnyLoad(const Document&, const std::string&) { unbuilt(); }
