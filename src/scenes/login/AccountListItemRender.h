#pragma once

#include "framework/NodeIndex.h"
#include "framework/widgets/ListItemRender.h"

/// A remembered account, or the last row, which stands for any other.
struct AccountItemData {
    std::string account;
    std::string password;
    bool isOther = false;
};

/// A row of the list of remembered accounts.
class AccountListItemRender : public ListRow<AccountListItemRender> {
public:
    AccountListItemRender();
    void setData(Ref* object) override;

private:
    void accoutEvent();

    NodeIndex ui;
};
