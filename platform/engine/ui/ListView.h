#pragma once

#include "engine/ui/ScrollView.h"

namespace engine {

/// A scroll view that lines up its items from the top or from the left, and lines them up again whenever one comes,
/// goes or changes its size. A hidden item keeps its room. Children added with addChild() are not items.
class ListView : public ScrollView {
public:
    explicit ListView(Size size = {}) : ScrollView(size) {}

    void pushBackItem(Widget* item) { insertItem(item, getItemCount()); }
    void insertItem(Widget* item, int index);
    /// An index outside the list is ignored.
    void removeItem(int index);
    void removeAllItems() { removeAllChildren(); }
    int getItemCount() const { return static_cast<int>(items.size()); }
    /// Null for an index outside the list.
    Widget* getItem(int index) const;
    std::vector<Widget*> getItems() const { return {items.begin(), items.end()}; }
    /// -1 for what is no item.
    int getIndex(const Node* item) const;

    /// The widget of which pushBackDefaultItem() appends a clone; without one it does nothing.
    void setItemModel(Widget* model) { itemModel = model; }
    void pushBackDefaultItem();

    /// The gap between two items.
    float getItemsMargin() const { return margin; }
    void setItemsMargin(float gap);
    /// Whether items are centred across the list; otherwise they keep to its left or top edge.
    void setItemsCentred(bool value);
    void setDirection(ScrollDirection value) override;

    /// The item that was touched last, or -1. It is set before the touch handlers of the item run.
    int getCurSelectedIndex() const { return getIndex(touchedItem); }
    /// Scrolls so that the item is at the start of the view, as far as the list goes.
    void jumpToItem(int index);

    void removeChild(Node* child, bool cleanUp = true) override;
    void removeAllChildren(bool cleanUp = true) override;

protected:
    Widget* createCloneInstance() const override { return make<ListView>(); }
    void copySpecialProperties(const Widget& source) override;
    void copyClonedWidgetChildren(const Widget& source) override;
    void onSizeChanged() override;
    void onContentChanged() override;
    void interceptTouch(TouchType type, Widget& sender, const Touch& touch) override;

private:
    void lineUpItems();

    std::vector<Strong<Widget>> items;
    Strong<Widget> itemModel;
    Weak<Node> touchedItem;
    float margin = 0;
    bool centred = false;
};

} // namespace engine
