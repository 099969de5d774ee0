/*
 * Keeps a list's objects, those of them that pass the filter, and the selection, while subclasses
 * build the rows. setDataProvider stores the objects and calls regenerateList, which filters,
 * builds rows and sizes the thumb in that order, since the later steps need the filtered data.
 * Selecting and deselecting go through setSelectedItem and disselectItem, which call the handlers.
 */
#include "framework/widgets/BaseList.h"

#include "framework/widgets/Placeholder.h"

namespace {

constexpr Point SliderPosition{-30, 10};

/// -1 if the object is not there.
int indexIn(const ListData& objects, const Ref* object) {
    // Compares addresses, so an object that is there twice is found at its first place.
    const auto found = std::ranges::find(objects, object, &Strong<Ref>::get);
    return found == objects.end() ? -1 : static_cast<int>(found - objects.begin());
}

bool removeFirst(ListData& objects, const Ref* object) {
    const int index = indexIn(objects, object);
    if (index >= 0)
        objects.erase(objects.begin() + index);
    return index >= 0;
}

} // namespace

BaseList::BaseList(ListItemRender* prototype, Size size)
    : Layout(size), prototype(prototype), innerList(make<NormalListRender>()) {
    innerList->setContentSize(size);
    innerList->setScrollBarEnabled(false);
    addChild(innerList);
    createListSlider();
}

// Builds the slider anew, because it gets its direction at construction. The inner list has to be
// given the new one in place of the old.
void BaseList::createListSlider() {
    removeChild(slider);
    slider = make<SliderForList>(direction, "", "");
    slider->setPosition(SliderPosition);
    slider->setVisible(sliderShown);
    addChild(slider);
    innerList->setSlider(slider);
}

void BaseList::takePlaceOf(Widget& placeholder) {
    setAnchorPoint(placeholder.getAnchorPoint());
    setPosition(placeholder.getPosition());
    replacePlaceholder(placeholder, *this);
}

void BaseList::setDataProvider(ListData objects) {
    safeSetData(std::move(objects));
    regenerateList();
}

void BaseList::regenerateList() {
    filterDataProvider();
    createItemRenders();
    updateSliderThumbSize();
}

void BaseList::filterDataProvider() {
    availableData.clear();
    for (Ref* object : dataProvider)
        if (passesFilter(object))
            availableData.emplace_back(object);
}

bool BaseList::addItem(Ref* object) {
    if (!dataProvider.empty())
        return false;
    dataProvider.emplace_back(object);
    // A rejected object stays in the data provider all the same, so the next addItem returns false
    // as well.
    if (!passesFilter(object))
        return false;
    availableData.emplace_back(object);
    return true;
}

bool BaseList::removeItemAt(int index) {
    if (index < 0 || index >= std::ssize(availableData))
        return false;
    // The index counts rows. With A, B and C in the provider and a filter that drops A, index 0
    // removes B from both lists. The provider goes first, while availableData still holds the
    // object.
    removeFirst(dataProvider, availableData[index]);
    availableData.erase(availableData.begin() + index);
    return true;
}

bool BaseList::removeItem(Ref* object) {
    // An object without a row gives -1, which removeItemAt refuses.
    if (removeItemAt(indexIn(availableData, object)))
        return true;
    removeFirst(dataProvider, object);
    return false;
}

std::vector<ListItemRender*> BaseList::rows() const {
    std::vector<ListItemRender*> renders;
    for (Widget* item : innerList->getItems())
        if (auto* row = dynamic_cast<ListItemRender*>(item))
            renders.push_back(row);
    return renders;
}

void BaseList::setSelectedItem(Ref* object) {
    if (!multipleSelection) {
        // The old object is given up first, so its handler runs before the select handler, even
        // when the same object is selected again.
        disselectItem(selectedItem);
        selectedItem = object;
    } else if (object && indexIn(selectedItems, object) < 0) {
        // An object that is already selected is not added twice, but the select handler still runs
        // for it.
        selectedItems.emplace_back(object);
    }
    if (object && selectHandler)
        selectHandler(object);
}

void BaseList::setSelectedIndex(int index) {
    const bool isRow = index >= 0 && index < std::ssize(availableData);
    // Set before the item, so that a select handler which asks for the index gets the new one.
    selectedIndex = isRow ? index : -1;
    setSelectedItem(isRow ? availableData[index].get() : nullptr);
}

void BaseList::setSelectedItems(ListData objects) {
    for (Ref* object : objects)
        setSelectedItem(object);
}

void BaseList::disselectItem(Ref* object) {
    const bool wasSelected = multipleSelection ? removeFirst(selectedItems, object) : object && object == selectedItem;
    if (!wasSelected)
        return;
    // Cleared before the handler runs, which thus finds the object no longer selected.
    selectedItem = nullptr;
    if (disselectHandler)
        disselectHandler(object);
}

void BaseList::disselectAllItems() {
    disselectItem(getSelectedItem());
    // Goes over a copy, as disselectItem erases from selectedItems.
    for (Ref* object : ListData{selectedItems})
        disselectItem(object);
}

void BaseList::setListDirection(ListDirection value) {
    direction = value;
    innerList->setDirection(isVertical() ? ScrollDirection::Vertical : ScrollDirection::Horizontal);
    createListSlider();
}

void BaseList::showSlider(bool shown) {
    sliderShown = shown;
    slider->setVisible(shown);
}

void BaseList::onSizeChanged() {
    const Size size = getContentSize();
    const Size track = slider->getContentSize();
    innerList->setContentSize(size);
    // The slider keeps its thickness and takes the list's length: a track 10 wide in a vertical
    // list of 300 by 500 becomes 10 by 500.
    slider->setContentSize(isVertical() ? Size{track.width, size.height} : Size{size.width, track.height});
    updateSliderThumbSize();
    Layout::onSizeChanged();
}
