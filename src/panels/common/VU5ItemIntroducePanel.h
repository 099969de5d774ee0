#pragma once

#include "framework/NodeIndex.h"
#include "tables/data/ItemAmount.h"

/// The bubble that explains an item, a unit or a list of rewards while a finger rests on it. It is filled once.
/// Points are those of the touched widget, in the space of the bubble's parent.
class VU5ItemIntroducePanel : public Layout {
public:
    VU5ItemIntroducePanel();

    void setData(int itemId, Point point);
    void setMonsterData(int unitType, Point point);
    void setRewardsData(const ItemAmounts& rewards, Point point);

    /// Shows a bubble on `owner`, filled by `fill`, for as long as the widget is pressed.
    static void showWhileHeld(Widget* widget, Node* owner, std::function<void(VU5ItemIntroducePanel&)> fill);

private:
    void showPage(const std::string& picture, const std::string& name, const std::string& type,
                  const std::string& description, Point point);

    NodeIndex ui;
};
