/*
 * Keeps an ordered list of items beside the children of the inner container and places them in a
 * row or column. Changes lead to lineUpItems(), which first drops items that have left the
 * container, then sizes the content, then positions each item. Most changes arrive through
 * onContentChanged(), which does nothing for an empty list.
 */
#include "engine/ui/ListView.h"

#include <algorithm>

namespace engine {

void ListView::insertItem(Widget* item, int index) {
    if (!item)
        return;
    // An item that is already listed is moved instead of listed twice, so the index counts the
    // list without it.
    std::erase(items, item);
    addChild(item);
    items.insert(items.begin() + std::clamp(index, 0, getItemCount()), item);
    lineUpItems();
}

void ListView::removeItem(int index) {
    if (Widget* item = getItem(index))
        removeChild(item);
}

void ListView::removeChild(Node* child, bool cleanUp) {
    ScrollView::removeChild(child, cleanUp);
    // The removed item is still in the list here, so even the last one passes the check for an
    // empty list and is then dropped by lineUpItems().
    onContentChanged();
}

void ListView::removeAllChildren(bool cleanUp) {
    items.clear();
    ScrollView::removeAllChildren(cleanUp);
    // Called directly because onContentChanged() would skip the list that has just been emptied,
    // and the content would keep its old length.
    lineUpItems();
}

Widget* ListView::getItem(int index) const {
    return index >= 0 && index < getItemCount() ? items[index].get() : nullptr;
}

int ListView::getIndex(const Node* item) const {
    const auto found = std::ranges::find(items, item, [](const Widget* widget) -> const Node* { return widget; });
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

void ListView::pushBackDefaultItem() {
    if (itemModel)
        pushBackItem(itemModel->clone());
}

void ListView::setItemsMargin(float gap) {
    margin = gap;
    onContentChanged();
}

void ListView::setItemsCentred(bool value) {
    centred = value;
    onContentChanged();
}

void ListView::setDirection(ScrollDirection value) {
    ScrollView::setDirection(value);
    onContentChanged();
}

void ListView::jumpToItem(int index) {
    const Widget* item = getItem(index);
    if (!item)
        return;
    const Rect box = item->getBoundingBox();
    // Puts the item's top-left corner on that of the view. In a view 200 high, an item whose top
    // is at 400 needs the container at -200, which is then clamped to the ends.
    setInnerContainerPosition({-box.minX(), getContentSize().height - box.maxY()});
}

/// A list without items leaves its inner container to whoever uses it as a plain scroll view.
void ListView::onContentChanged() {
    if (!items.empty())
        lineUpItems();
}

void ListView::lineUpItems() {
    std::erase_if(items, [this](const Widget* item) { return item->getParent() != getInnerContainer(); });
    const bool horizontal = getDirection() == ScrollDirection::Horizontal;
    // Starting at minus one gap cancels the gap counted after the last item: three items of 50
    // with a gap of 10 give 170.
    float length = -margin;
    for (const Widget* item : items) {
        const Size size = item->getBoundingBox().size;
        length += (horizontal ? size.width : size.height) + margin;
    }
    resizeContent(horizontal ? Size{length, 0} : Size{0, length});

    // Read only after the resize, which widens the container to at least the view; a short column
    // thus still starts at the top.
    const Size room = getInnerContainerSize();
    // The vertical axis points up, so a row uses the complement of this: without centring, 0 means
    // the left edge for a column and 1 the top edge for a row.
    const float inset = centred ? 0.5f : 0;
    float taken = 0;
    for (Widget* item : items) {
        const Size size = item->getBoundingBox().size;
        if (horizontal)
            placeCorner(*item, {taken, (room.height - size.height) * (1 - inset)});
        else
            placeCorner(*item, {(room.width - size.width) * inset, room.height - taken - size.height});
        taken += (horizontal ? size.width : size.height) + margin;
    }
}

void ListView::onSizeChanged() {
    ScrollView::onSizeChanged();
    onContentChanged();
}

void ListView::interceptTouch(TouchType type, Widget& sender, const Touch& touch) {
    ScrollView::interceptTouch(type, sender, touch);
    if (type != TouchType::Began)
        return;
    // Climbs from the touched widget to the direct child of the container that holds it. This ends
    // in null if the list itself was touched, and the items are then tested by location.
    Node* touched = &sender;
    while (touched && touched->getParent() != getInnerContainer())
        touched = touched->getParent();
    if (!touched) {
        const auto hit = std::ranges::find_if(items, [&](const Widget* item) { return item->hitTest(touch.location); });
        touched = hit == items.end() ? nullptr : hit->get();
    }
    if (touched)
        touchedItem = touched;
}

void ListView::copySpecialProperties(const Widget& source) {
    ScrollView::copySpecialProperties(source);
    const auto* other = dynamic_cast<const ListView*>(&source);
    if (!other)
        return;
    // The model is shared with the source, not cloned.
    itemModel = other->itemModel;
    margin = other->margin;
    centred = other->centred;
}

void ListView::copyClonedWidgetChildren(const Widget& source) {
    if (const auto* other = dynamic_cast<const ListView*>(&source))
        for (const Widget* item : other->items)
            pushBackItem(item->clone());
}

} // namespace engine
