/*
 * Shows one remembered account, or the row for any other, and turns a tap on it into a change of
 * the current account or of the screen.
 */
#include "scenes/login/AccountListItemRender.h"

#include "app/VU5Global.h"
#include "app/ids/Notifications.h"
#include "framework/BaseScene.h"
#include "model/player/VU5PlayerInfo.h"
#include "scenes/login/SavedAccounts.h"
#include "scenes/login/VU5DefineLoad.h"

AccountListItemRender::AccountListItemRender() {
    setContentSize(ui.load("accoutItem.csb", this)->getContentSize());
    ui.onTap("hitArea", this, &AccountListItemRender::accoutEvent, sound::Silent);
}

void AccountListItemRender::setData(Ref* object) {
    ListRow::setData(object);
    if (const auto* row = record<AccountItemData>()) {
        ui.setText("accout", row->account);
        ui.setVisible("accout", !row->isOther);
        ui.setVisible("other", row->isOther);
    }
}

void AccountListItemRender::accoutEvent() {
    const AccountItemData& row = *record<AccountItemData>();
    if (row.isOther) {
        showScene<VU5DefineLoad>(SceneTag::TypedLogin);
    } else if (global().savedAccounts.size() > 1) {
        // With a single saved account there is nothing to switch to, so the tap has no effect.
        playerInfo().loginName = row.account;
        playerInfo().password = row.password;
        rememberCurrentAccount();
        // Posted last, because the login screen answers by reading the name set above.
        notifications().post(notification::RefreshAccount);
    }
}
