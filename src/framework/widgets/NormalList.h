#pragma once

#include "framework/widgets/BaseList.h"

/// A scrolling list with one clone of its row prototype for each object. It is vertical unless it is told otherwise.
///
///     mails = NormalList::create(make<MailRow>(), ui.widget("list"));
///     mails->setDataProvider(received);
class NormalList : public BaseList {
public:
    NormalList(ListItemRender* prototype, Size size) : BaseList(prototype, size) {}
    /// A list that has taken the size and the place of a node of a layout.
    static NormalList* create(ListItemRender* prototype, Widget* placeholder);

    bool addItem(Ref* object) override;
    bool removeItemAt(int index) override;
    /// Fills the row that was touched last from its object again.
    void listEventListener();

protected:
    void createItemRenders() override;
    void updateSliderThumbSize() override;

private:
    void appendRow(Ref* object);
};
