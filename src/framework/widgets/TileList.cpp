/*
 * Shows a flat list of objects as a grid by cutting it into rows that the inherited list handles
 * as single items. filterDataProvider() packs the objects into row records, and a row render deals
 * its record out to its cells. getDatas() and getAllItemRenders() undo the packing for callers who
 * want objects or cells.
 */
#include "framework/widgets/TileList.h"

namespace {

using RowData = ListRecord<ListData>;

// With a step of 3, seven objects give rows of 3, 3 and 1, and an empty list gives no rows. A step
// of 0 would never end the loop.
ListData splitArray(const ListData& objects, std::size_t step) {
    ListData rows;
    for (std::size_t first = 0; first < objects.size(); first += step) {
        const std::size_t last = std::min(first + step, objects.size());
        rows.emplace_back(make<RowData>(ListData(objects.begin() + first, objects.begin() + last)));
    }
    return rows;
}

} // namespace

TileListItemRender::TileListItemRender(int columns, ListItemRender* cellPrototype, BaseList* list)
    : cellPrototype(cellPrototype) {
    setOwningList(list);
    for (int column = 0; column < columns; ++column) {
        cells.emplace_back(cloneOf(cellPrototype))->setOwningList(list);
        addChild(cells.back());
    }
    const Size cell = cellPrototype->getContentSize();
    setContentSize({cell.width * static_cast<float>(columns), cell.height});
    setLayoutType(LayoutType::Horizontal);
    doLayout();
}

Widget* TileListItemRender::createCloneInstance() const {
    // Builds the new row from the cell prototype, not from this row's filled cells.
    return make<TileListItemRender>(static_cast<int>(cells.size()), cellPrototype, getOwningList());
}

ListItemRender* TileListItemRender::getSubItemRender(int column) const {
    return column >= 0 && column < std::ssize(cells) ? cells[column].get() : nullptr;
}

void TileListItemRender::setData(Ref* objects) {
    // Null or an object of another type leaves the cells as they are.
    const auto* row = dynamic_cast<RowData*>(objects);
    if (!row)
        return;
    for (std::size_t column = 0; column < cells.size(); ++column) {
        const bool filled = column < row->value.size();
        if (filled)
            cells[column]->setData(row->value[column]);
        // A cell without an object is only hidden; it is not told to drop what it showed before.
        cells[column]->setVisible(filled);
    }
}

void TileListItemRender::refresh() {
    for (ListItemRender* cell : cells)
        cell->refresh();
}

TileList::TileList(ListItemRender* cellPrototype, Size size, int columns)
    : NormalList(nullptr, size), columns(std::max(columns, 1)) {
    // The member holds at least 1, while the parameter of the same name may be 0 or less.
    prototype = make<TileListItemRender>(this->columns, cellPrototype, this);
}

TileList* TileList::create(ListItemRender* cellPrototype, Widget* placeholder, int columns) {
    auto* grid = make<TileList>(cellPrototype, placeholder->getContentSize(), columns);
    grid->takePlaceOf(*placeholder);
    return grid;
}

ListData TileList::getDatas() const {
    ListData objects;
    // The unchecked cast relies on filterDataProvider() having turned the available data into row
    // records.
    for (Ref* row : availableData)
        std::ranges::copy(static_cast<RowData*>(row)->value, std::back_inserter(objects));
    return objects;
}

std::vector<ListItemRender*> TileList::getAllItemRenders() const {
    std::vector<ListItemRender*> cells;
    for (ListItemRender* render : rows())
        if (const auto* row = dynamic_cast<TileListItemRender*>(render))
            std::ranges::copy(row->getCells(), std::back_inserter(cells));
    return cells;
}

void TileList::filterDataProvider() {
    NormalList::filterDataProvider();
    // Has to follow the inherited step, because it replaces the objects that step leaves here with
    // rows of them.
    availableData = splitArray(availableData, columns);
}
