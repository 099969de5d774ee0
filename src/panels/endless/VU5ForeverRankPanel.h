#pragma once

#include "framework/BasePanel.h"
#include "net/Reply.h"

class NormalList;

/// The ranking of the endless mode. It shows at once, and fills when the server answers.
class VU5ForeverRankPanel : public BasePanel {
public:
    VU5ForeverRankPanel() : BasePanel{PanelName::ForeverRank} {}

private:
    void initPanel() override;
    bool onBeforeShow() override;
    void HTTP_SEND_ForeverList();
    void HTTP_RECEIVE_ForeverList(const Document& document, const std::string&);

    Weak<NormalList> rankList;
};
