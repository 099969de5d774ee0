#pragma once

#include "framework/NodeIndex.h"
#include "framework/widgets/ListItemRender.h"
#include "net/Reply.h"

/// One player in the ranking of the endless mode or of a boss stage.
struct ForeverRankItemData {
    /// The players of a reply, ranked in its order.
    static std::vector<ForeverRankItemData> readList(ReplyValue players);

    int rank;
    std::string nickname;
    int avatar;
    std::string score;
};

/// A row of such a ranking. The first three places have medals in place of numbers.
class ForeverRankListItemRender : public ListRow<ForeverRankListItemRender> {
public:
    ForeverRankListItemRender();
    void setData(Ref* object) override;

private:
    NodeIndex ui;
};

/// The nickname, or what stands for a player who has none.
std::string shownNickname(const std::string& nickname);
