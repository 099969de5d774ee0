#pragma once

#include "framework/widgets/SliderForList.h"

/// The list view inside a BaseList, which holds the rows and scrolls.
class NormalListRender : public ListView {
public:
    /// Appends a row that the caller has built and filled.
    void pushItem(Widget* row) { pushBackItem(row); }
    void setSlider(SliderForList* listSlider) { slider = listSlider; }
    /// Sets the gap between the rows from the size of one.
    void reset(const Widget& prototype);
    /// Moves the slider to the share scrolled, measured from the start or from the end of the list.
    void updateSlider(bool fromStart);
    /// Moves the rows as far as the list goes.
    void scrollChildren(Point offset) { setInnerContainerPosition(getInnerContainerPosition() + offset); }

private:
    bool isVertical() const { return getDirection() == ScrollDirection::Vertical; }

    Weak<SliderForList> slider;
};
