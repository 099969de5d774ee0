#pragma once

#include "app/Engine.h"

class BaseList;

/// What a list shows, one object to a row or cell.
using ListData = std::vector<Strong<Ref>>;

/// Carries a plain value as the object of a row.
template <class Value>
struct ListRecord : Ref {
    explicit ListRecord(Value value) : value(std::move(value)) {}
    Value value;
};

/// A row of a list or a cell of a grid. The list clones one prototype for each object and hands the object to the
/// clone. Children are not cloned: a row builds its own when it is constructed. Derive from ListRow.
class ListItemRender : public Layout {
public:
    virtual Ref* getData() const { return data; }
    /// An override calls this first, and then fills its widgets unless the object is null.
    virtual void setData(Ref* object) { data = object; }
    /// Fills the widgets again from the same object.
    virtual void refresh() { setData(getData()); }

    /// The object, or null if it is of another class.
    template <class T>
    T* dataAs() const {
        return dynamic_cast<T*>(getData());
    }
    /// The value given to the list with setRecords(), or null.
    template <class Value>
    Value* record() const {
        auto* carrier = dataAs<ListRecord<Value>>();
        return carrier ? &carrier->value : nullptr;
    }

    /// The list that built this row.
    BaseList* getOwningList() const { return owningList; }
    void setOwningList(const Weak<BaseList>& list) { owningList = list; }

protected:
    Widget* createCloneInstance() const override { return make<ListItemRender>(); }
    void copyClonedWidgetChildren(const Widget&) override {}

private:
    Strong<Ref> data;
    Weak<BaseList> owningList;
};

/// The base of a row class whose default constructor builds its widgets and sets its size.
///
///     class MailRow : public ListRow<MailRow> {
///     public:
///         MailRow() { setContentSize(ui.load("mailItem.csb", this)->getContentSize()); }
///         void setData(Ref* mail) override;
template <class Row>
class ListRow : public ListItemRender {
protected:
    Widget* createCloneInstance() const override { return make<Row>(); }
};
