// The camp's entry to the cross-server war: its rules, the countdown, signing up and watching.

#include "app/ids/Notifications.h"
#include "framework/GameNotificationManager.h"
#include "framework/GrayTool.h"
#include "framework/Labels.h"
#include "net/NetJasonStruct.h"
#include "net/VU5PVPNetwork.h"
#include "scenes/camp/VU5CampLayer.h"
#include "util/CsvTools.h"
#include "util/GameDataUtils.h"

namespace {

constexpr int CannotSignUpText = 1701;
constexpr int CannotWatchText = 1702;
constexpr int UntilNextPhaseText = 1714;

/// The value of "sign_up" for a player who takes part.
constexpr int SignedUp = 10;

// The label hangs from its top left corner, so its y is the height of the inner container. That is
// never less than the height of the view, which makes a short text start at the top: in a view of
// 200, a text of 120 gets y 200 and fills 80 to 200, while one of 500 makes the list scroll.
void showRules(ScrollView* list, const std::string& rules) {
    constexpr float Width = 330;
    list->removeAllChildren();
    Label* label = makeLabel(
        rules, {.size = 17, .color = {255, 238, 211}, .outline = {72, 40, 2}, .width = Width, .anchor = {0, 1}}, list);
    const float height = std::max(label->getContentSize().height, list->getContentSize().height);
    list->setInnerContainerSize({Width, height});
    label->setPositionY(height);
}

std::string countdown(int seconds) {
    return GameDataUtils::serverTime2DSD(seconds) + allText(UntilNextPhaseText);
}

} // namespace

void VU5CampLayer::initServiceWar() {
    // Only asks the server. The panel opens when the answer arrives in onRefreshServiceWar.
    onPress("serviceWarBtn", [this] { getServiceInfo(); });
    ui.onTap(
        "serviceWarPanel", [this] { showSidePanel(); }, sound::Silent);
    ui.onTap("signBtn", this, &VU5CampLayer::jump2ServiceWarJoinPanel, sound::Silent);
    ui.onTap("watchBtn", this, &VU5CampLayer::jump2ServiceWarWatchPanel, sound::Silent);
}

// The reply comes back as a ServiceWarInfo notification, which observeNotifications ties to
// onRefreshServiceWar. Both the button and the end of a countdown take this way.
void VU5CampLayer::getServiceInfo() {
    VU5PVPNetwork::getInstance()->getServiceWarInfo(GameDataUtils::serverParameterList(api::i_getmeinfo), this,
                                                    relayAs(notification::ServiceWarInfo));
}

void VU5CampLayer::onRefreshServiceWar(NetJasonStruct* payload) {
    const ReplyValue state = payload->value();
    if (state.has("c_rules"))
        showRules(ui.get<ScrollView>("serviceWarPanel/ruleList"), state["c_rules"].text());
    // The check keeps the last known state when a reply lacks the field. When it is there, 10 sets
    // the flag and any other number clears it.
    if (state.has("sign_up"))
        serviceWarSignUp = state["sign_up"].toInt() == SignedUp;
    // The old value serves as the default: a missing field gives 1 for true or 0 for false, and
    // the comparison turns that back into the same state.
    serviceWarInv = state["inv"].toInt(serviceWarInv) >= 1;
    state["c_watch"].readInto(serviceWarCanWatch);
    state["remaintime"].readInto(serviceWarRemainSeconds);
    // A phase without time left starts no countdown. Otherwise its end would ask the server again
    // at once, and again after each such reply.
    if (serviceWarRemainSeconds > 0) {
        ui.setText("countDownText", countdown(serviceWarRemainSeconds));
        schedule(&VU5CampLayer::CountDownThread, 1);
    }
    showSidePanel("serviceWarPanel");
    updateServiceWarPanel();
}

/// A dim button still takes touches, and says why it is dim.
void VU5CampLayer::updateServiceWarPanel() {
    // Either state lights the button, but they lead to different actions in
    // jump2ServiceWarJoinPanel: one opens the war, the other first signs up.
    const bool admitted = serviceWarSignUp || serviceWarInv;
    GrayTool::setGrayForImageView(ui.image("invitationImage"), !admitted);
    ui.button("signBtn")->setBright(admitted);
    ui.button("watchBtn")->setBright(serviceWarCanWatch);
}

/// It runs on while the panel is closed, and opens it again with the next phase.
void VU5CampLayer::CountDownThread() {
    if (serviceWarRemainSeconds > 0) {
        // Counts down before it shows: with 3 seconds left the next ticks show 2, 1 and 0, and the
        // fourth ends the countdown.
        ui.setText("countDownText", countdown(--serviceWarRemainSeconds));
        return;
    }
    // Stops before asking, or a slow answer would bring a new request every second. The reply
    // starts the timer again if the next phase has time left.
    unschedule(&VU5CampLayer::CountDownThread);
    ui.setText("countDownText", "");
    getServiceInfo();
}

// The order matters: a player who has signed up may be invited as well and must not send a second
// request. For an invited player nothing opens yet; onRefreshServiceWarSign does that once the
// server confirms.
void VU5CampLayer::jump2ServiceWarJoinPanel() {
    if (serviceWarSignUp)
        leaveWarEntryFor(PanelName::ServicePvp);
    else if (serviceWarInv)
        VU5PVPNetwork::getInstance()->getServiceWarSign(GameDataUtils::serverParameterList(api::i_tosignup), this,
                                                        relayAs(notification::ServiceWarSignUp));
    else
        warn(CannotSignUpText);
}

void VU5CampLayer::onRefreshServiceWarSign(NetJasonStruct* payload) {
    if (payload->value()["sign_up"].toInt() == SignedUp)
        leaveWarEntryFor(PanelName::ServicePvp);
}

void VU5CampLayer::jump2ServiceWarWatchPanel() {
    if (serviceWarCanWatch)
        leaveWarEntryFor(PanelName::ServicePvpRank);
    else
        warn(CannotWatchText);
}

// Closes the side panel first, so that it does not stand open in the camp when the player comes
// back from the feature.
void VU5CampLayer::leaveWarEntryFor(PanelName panel) {
    showSidePanel();
    openFeature(panel, true);
}
