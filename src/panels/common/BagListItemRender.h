#pragma once

#include "framework/NodeIndex.h"
#include "framework/widgets/ListItemRender.h"
#include "model/item/VU5ItemStruct.h"

/// An item as a cell of a list shows it.
struct BagItemData {
    int getHeadType() const { return item ? item->getResID() : item::None; }
    int getNumber() const { return item ? item->getAmount() : 0; }
    std::string getSnid() const { return item ? item->snId : std::string{}; }

    Strong<VU5ItemStruct> item;
    bool showQuality = true;
    bool selected = false;
    /// An item that was not seen yet is marked as new.
    bool read = true;
    bool grey = false;
    /// Hears a tap on the cell.
    std::function<void(const BagItemData&)> handler;
};

/// The cell in which every list of the player's items shows one: its picture, amount, quality and marks.
class BagListItemRender : public ListRow<BagListItemRender> {
public:
    BagListItemRender();

    void setData(Ref* object) override;
    void setReadTag(bool read) { ui.setVisible("new", !read); }
    void setQualityTag(int itemId, int itemQuality);
    void setSelected(bool selected) { ui.setVisible("kuang", selected); }

    std::string snId;

private:
    void showPicture(const VU5ItemStruct& shown);
    void onHeroIconClicked();

    NodeIndex ui;
};
