/*
 * Runs the screen where the player picks a server, reads the legal texts and consents before
 * entering. The layout has to be loaded before the other steps of initData, which look up its
 * widgets. The check box, the look of the enter button and the stored consent change together in
 * checkBoxSelected. The privacy guide, the user agreement and the age notice share one panel,
 * which showLegalText refills.
 */
#include "scenes/login/VU5GameLoad.h"

#include "app/VU5Global.h"
#include "channel/QuickSDK.h"
#include "framework/GameNotificationManager.h"
#include "scenes/login/LegalTexts.h"
#include "scenes/login/LoginScreens.h"
#include "util/CsvTools.h"

namespace {

constexpr int ChooseServerText = 617;
constexpr int ConsentNeededText = 1696;
constexpr int PrivacyGuideText = 1697;
constexpr char AgeNoticeReadKey[] = "age_read";

/// Makes a widget give way under the finger.
void onPress(Widget* widget, std::function<void()> respond) {
    // The widget shrinks to 0.93 when touched and returns to full size on release or cancel, but
    // responds on release alone. The handler holds its own copy of respond, since it outlives this
    // call.
    widget->setTouchHandler([respond](Widget* sender, TouchType type) {
        if (type != TouchType::Moved)
            sender->runAction(act::scaleTo(0.1f, type == TouchType::Began ? 0.93f : 1));
        if (type == TouchType::Ended)
            respond();
    });
}

} // namespace

bool VU5GameLoad::init(Ref* data) {
    if (!BaseLayer::init(data))
        return false;
    initData();
    return true;
}

void VU5GameLoad::onFirstEnter() {
    global().setIphoneX(this);
}

void VU5GameLoad::initData() {
    QuickSDK::callFunction(channelFunction::ShowToolBar);
    addLoginBackdrop(rootWidget);
    useLayout("EnterGame.csb");
    ui.onTap("makeBtn", this, &VU5GameLoad::showMakeEvent, sound::Silent);
    ui.onTap("introducePanel", this, &VU5GameLoad::hideMakeEvent, sound::Silent);
    ui.onTap("enterBtn", this, &VU5GameLoad::loadEvent, sound::Silent);
    initServerChoice();
    if (!global().loginNotice.empty())
        showNotice();
    initConsentRow();
    // The age notice opens by itself until it has been closed once, which sets this value to 1.
    if (storedSettings().getInt(AgeNoticeReadKey) != 1)
        readAgeEvent();
}

void VU5GameLoad::showNotice() {
    ui.setVisible("noticePanel", true);
    ui.onTap("noticePanel/exit", this, &VU5GameLoad::hideNoticeEvent);
    showScrollingText(ui.get<ScrollView>("noticePanel/ruleList"), global().loginNotice, {255, 251, 183});
}

void VU5GameLoad::initConsentRow() {
    ui.get<CheckBox>("cb")->setChangeHandler([this](CheckBox*, bool selected) { checkBoxSelected(selected); });
    ui.setText("privacyLink", allText(PrivacyGuideText));
    onPress(ui.widget("privacyLink"), [this] { readAgreeEvent(); });
    onPress(ui.widget("agreementLink"), [this] { readUserEvent(); });
    onPress(ui.widget("ageBadge"), [this] { readAgeEvent(); });
    // Starts from the stored consent, so a player who agreed before finds the box ticked and the
    // button bright.
    checkBoxSelected(hasConsent());
}

// Sets the box as well, because initConsentRow calls this without a tap. setBright changes just
// the look: a dim button still takes taps, so loadEvent can tell the player what is needed.
void VU5GameLoad::checkBoxSelected(bool selected) {
    ui.get<CheckBox>("cb")->setSelected(selected);
    ui.button("enterBtn")->setBright(selected);
    storeConsent(selected);
}

void VU5GameLoad::readAgreeEvent() {
    showLegalText(privacyGuide, "yonghuxieyi");
}

void VU5GameLoad::readUserEvent() {
    showLegalText(userAgreement);
}

void VU5GameLoad::readAgeEvent() {
    showLegalText(ageNotice, AgeNoticeReadKey);
}

void VU5GameLoad::showLegalText(const LegalText& text, const char* readKey) {
    showScrollingText(ui.get<ScrollView>("AgreePanel/ruleList"), text.body, Color::Black, text.linksSdkList);
    ui.setText("Title", text.title);
    ui.setVisible("AgreePanel", true);
    // Set again at each opening, because the panel is shared and the key differs by text. The
    // handler keeps the bare pointer readKey, so a caller has to pass a string that lasts, such as
    // a literal or a constant.
    onPress(ui.widget("AgreeBtn"), [this, readKey] {
        ui.setVisible("AgreePanel", false);
        if (readKey)
            storedSettings().setInt(readKey, 1);
    });
}

void VU5GameLoad::loadEvent() {
    // Consent is asked for before the server, so a player who lacks both is told about consent
    // first.
    if (!ui.get<CheckBox>("cb")->isSelected()) {
        warn(ConsentNeededText);
    } else if (ui.text("serverName")->getString().empty()) {
        warn(ChooseServerText);
    } else {
        global().entering = true;
        HTTP_SEND_Load();
    }
}
