#pragma once

#include "framework/widgets/ListItemRender.h"
#include "framework/widgets/NormalListRender.h"

#include <ranges>

/// The data and the selection of a list. The *data provider* is all that the list was given; the *available data* is
/// what passes the filter, and row i shows its element i. Subclasses build the rows.
class BaseList : public Layout {
public:
    using ItemHandler = std::function<void(Ref* object)>;

    // Data

    /// Replaces the objects and builds all rows anew.
    void setDataProvider(ListData objects);
    /// The same from any range of pointers or links to counted objects.
    template <std::ranges::range Objects>
    void setDataProvider(const Objects& objects) {
        ListData data;
        for (const auto& object : objects)
            data.emplace_back(static_cast<Ref*>(object));
        setDataProvider(std::move(data));
    }
    /// The same from plain values, of which each row gets a copy: see ListItemRender::record().
    template <std::ranges::range Values>
    void setRecords(const Values& values) {
        ListData data;
        for (const auto& value : values)
            data.emplace_back(make<ListRecord<std::ranges::range_value_t<Values>>>(value));
        setDataProvider(std::move(data));
    }
    /// Replaces the objects and leaves the rows alone.
    void safeSetData(ListData objects) { dataProvider = std::move(objects); }
    void regenerateList();
    const ListData& getDataProvider() const { return dataProvider; }
    const ListData& getAvailableData() const { return availableData; }
    /// The objects on show, in order.
    virtual ListData getDatas() const { return availableData; }

    /// Gives an empty list its first object. False if it has one already, or if the filter rejects it.
    virtual bool addItem(Ref* object);
    /// False for an index outside the rows.
    virtual bool removeItemAt(int index);
    /// False if no row shows the object, which then only leaves the data provider.
    bool removeItem(Ref* object);

    // Rows

    NormalListRender* getInnerList() const { return innerList; }
    virtual std::vector<ListItemRender*> getAllItemRenders() const { return rows(); }
    /// The same as the class that they are.
    template <class Row>
    std::vector<Row*> itemRendersAs() const {
        std::vector<Row*> renders;
        for (ListItemRender* render : getAllItemRenders())
            if (auto* row = dynamic_cast<Row*>(render))
                renders.push_back(row);
        return renders;
    }

    // Selection

    void setSelectHandler(ItemHandler handler) { selectHandler = std::move(handler); }
    void setDisselectHandler(ItemHandler handler) { disselectHandler = std::move(handler); }
    /// Null and -1 where several objects can be selected.
    Ref* getSelectedItem() const { return multipleSelection ? nullptr : selectedItem.get(); }
    int getSelectedIndex() const { return multipleSelection ? -1 : selectedIndex; }
    const ListData& getSelectedItems() const { return selectedItems; }
    /// Leaves the selected index alone.
    void setSelectedItem(Ref* object);
    /// An index outside the rows selects nothing.
    void setSelectedIndex(int index);
    void setSelectedItems(ListData objects);
    void disselectItem(Ref* object);
    void disselectAllItems();

    // Look

    ListDirection getListDirection() const { return direction; }
    void setListDirection(ListDirection value);
    SliderForList* getSlider() const { return slider; }
    void showSlider(bool shown);

protected:
    BaseList(ListItemRender* prototype, Size size);

    /// Fills the available data.
    virtual void filterDataProvider();
    virtual void createItemRenders() = 0;
    virtual void updateSliderThumbSize() = 0;
    void onSizeChanged() override;
    /// Stands where a node of a layout stood, with its anchor, and removes it.
    void takePlaceOf(Widget& placeholder);
    std::vector<ListItemRender*> rows() const;
    bool isVertical() const { return direction == ListDirection::Vertical; }

    /// Never shown itself.
    Strong<ListItemRender> prototype;
    Strong<NormalListRender> innerList;
    Strong<SliderForList> slider;
    bool sliderShown = false;
    ListData availableData;
    /// For subclasses: which objects get a row, and whether several can be selected.
    std::function<bool(Ref*)> filter;
    bool multipleSelection = false;

private:
    void createListSlider();
    bool passesFilter(Ref* object) const { return !filter || filter(object); }

    ListDirection direction = ListDirection::Vertical;
    ListData dataProvider;
    Weak<Ref> selectedItem;
    int selectedIndex = -1;
    ListData selectedItems;
    ItemHandler selectHandler;
    ItemHandler disselectHandler;
};
