/*
 * Asks for the endless ranking as the panel opens and puts the rows of the reply into the list.
 * Nothing waits for that reply: if it fails, the panel stays open with its list unchanged.
 */
#include "panels/endless/VU5ForeverRankPanel.h"

#include "framework/widgets/NormalList.h"
#include "net/VU5AdvanceNetwork.h"
#include "panels/common/ForeverRankListItemRender.h"
#include "util/GameDataUtils.h"

void VU5ForeverRankPanel::initPanel() {
    BasePanel::initPanel();
    useLayout("foreverRankPanel.csb");
    closeOnTap("backBtn");
    // Needs the "list" widget, so it must follow useLayout().
    rankList = NormalList::create(make<ForeverRankListItemRender>(), ui.widget("list"));
}

bool VU5ForeverRankPanel::onBeforeShow() {
    HTTP_SEND_ForeverList();
    return true;
}

void VU5ForeverRankPanel::HTTP_SEND_ForeverList() {
    constexpr int EndlessRanking = 10;
    VU5AdvanceNetwork::getInstance()->getRankList(
        GameDataUtils::serverParameterList(api::o_sort, {{"sort_id", EndlessRanking}}), this,
        &VU5ForeverRankPanel::HTTP_RECEIVE_ForeverList);
}

void VU5ForeverRankPanel::HTTP_RECEIVE_ForeverList(const Document& document, const std::string&) {
    const Reply reply{document};
    if (!reply.succeededOrAlert())
        return;
    // An empty ranking never reaches the list, which then keeps what it had.
    if (const auto rows = ForeverRankItemData::readList(reply.data()["list"]); !rows.empty())
        rankList->setRecords(rows);
}
