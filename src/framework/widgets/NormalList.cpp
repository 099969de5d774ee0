/*
 * Builds one cloned row for each available object, in the same order, so that a row and its object
 * share an index. addItem and removeItemAt let the base class change the data first and leave the
 * rows alone if it refuses.
 */
#include "framework/widgets/NormalList.h"

NormalList* NormalList::create(ListItemRender* prototype, Widget* placeholder) {
    auto* list = make<NormalList>(prototype, placeholder->getCustomSize());
    list->takePlaceOf(*placeholder);
    return list;
}

bool NormalList::addItem(Ref* object) {
    if (!BaseList::addItem(object))
        return false;
    regenerateList();
    return true;
}

bool NormalList::removeItemAt(int index) {
    if (!BaseList::removeItemAt(index))
        return false;
    innerList->removeItem(index);
    return true;
}

void NormalList::listEventListener() {
    const int index = innerList->getCurSelectedIndex();
    auto* row = dynamic_cast<ListItemRender*>(innerList->getItem(index));
    if (row && index < std::ssize(availableData))
        row->setData(availableData[index]);
}

void NormalList::createItemRenders() {
    innerList->removeAllItems();
    if (availableData.empty())
        return;
    innerList->reset(*prototype);
    // The copy keeps the loop valid if a row's setData changes availableData.
    for (Ref* object : ListData{availableData})
        appendRow(object);
}

void NormalList::appendRow(Ref* object) {
    ListItemRender* row = cloneOf(prototype.get());
    // The owner comes before the data, so that setData can already use the list.
    row->setOwningList(this);
    row->setData(object);
    innerList->pushItem(row);
}

void NormalList::updateSliderThumbSize() {
    const auto lengthOf = [this](Size size) { return isVertical() ? size.height : size.width; };
    const float viewLength = lengthOf(getContentSize());
    const float rowsLength = static_cast<float>(availableData.size()) * lengthOf(prototype->getContentSize());
    const bool allFit = rowsLength < viewLength;
    // Rows of 1000 in a view of 400 give a thumb of 0.4 * 400 = 160. Shorter rows give the full
    // 400.
    slider->setThumbSize(rowsLength <= 0 ? 0 : std::min(viewLength / rowsLength, 1.0f) * viewLength);
    // A vertical list shows its slider as soon as it has rows, a horizontal one only when they at
    // least fill the view.
    if (sliderShown)
        slider->setVisible(!availableData.empty() && (isVertical() || !allFit));
}
