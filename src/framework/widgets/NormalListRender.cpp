/*
 * Couples a scrolling list to its slider: the gap between rows comes from a prototype row, the
 * slider's position from the scrolled percentage.
 */
#include "framework/widgets/NormalListRender.h"

void NormalListRender::reset(const Widget& prototype) {
    const Size row = prototype.getContentSize();
    setItemsMargin(isVertical() ? row.height / 10 : row.width / 8);
}

void NormalListRender::updateSlider(bool fromStart) {
    const float scrolled = (isVertical() ? getScrolledPercentVertical() : getScrolledPercentHorizontal()) / 100;
    if (slider)
        slider->setPercentage(fromStart ? scrolled : 1 - scrolled);
}
