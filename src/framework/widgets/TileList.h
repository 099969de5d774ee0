#pragma once

#include "framework/widgets/NormalList.h"

/// One row of a grid: a clone of the cell prototype for each column. Its object is a ListRecord<ListData>, which it
/// deals out to its cells and does not keep.
class TileListItemRender : public ListItemRender {
public:
    TileListItemRender(int columns, ListItemRender* cellPrototype, BaseList* list);

    /// The cell of a column, or null.
    ListItemRender* getSubItemRender(int column) const;
    const std::vector<Strong<ListItemRender>>& getCells() const { return cells; }
    /// Hides the cells that get no object.
    void setData(Ref* objects) override;
    void refresh() override;

protected:
    Widget* createCloneInstance() const override;

private:
    Strong<ListItemRender> cellPrototype;
    std::vector<Strong<ListItemRender>> cells;
};

/// A vertical list that shows its objects as cells, a fixed number to a row. The available data, the selection and
/// the indexes of the inherited operations are those of rows.
class TileList : public NormalList {
public:
    TileList(ListItemRender* cellPrototype, Size size, int columns);
    /// A grid that has taken the size and the place of a node of a layout.
    static TileList* create(ListItemRender* cellPrototype, Widget* placeholder, int columns);

    /// The objects of all rows, in order.
    ListData getDatas() const override;
    /// Every cell, row by row, with the hidden ones of a short last row.
    std::vector<ListItemRender*> getAllItemRenders() const override;
    /// The rows.
    std::vector<ListItemRender*> getAllItem() const { return rows(); }

protected:
    void filterDataProvider() override;

private:
    int columns;
};
