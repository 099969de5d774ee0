/*
 * Places a thumb on a track picture from a share between 0 and 1. A change of the share or of the
 * thumb's length ends in updateThumbPosition(), so the two setters can be called in either order.
 */
#include "framework/widgets/SliderForList.h"

SliderForList::SliderForList(ListDirection direction, const std::string& trackPicture, const std::string& thumbPicture)
    : ImageView(trackPicture), vertical(direction == ListDirection::Vertical), thumb(make<ImageView>(thumbPicture)) {
    setAnchorPoint({});
    const Point across = getNaturalSize().centre() - thumb->getNaturalSize().centre();
    thumb->setAnchorPoint(vertical ? Point{0, 1} : Point{});
    thumb->setPosition(vertical ? Point{across.x, 0} : Point{0, across.y});
    addChild(thumb);
    updateThumbPosition();
}

void SliderForList::setPercentage(float share) {
    // Written so that a share that is not a number fails the comparison and becomes 0 too.
    percentage = share > 0 ? std::min(share, 1.0f) : 0;
    updateThumbPosition();
}

float SliderForList::getThumbSize() const {
    return vertical ? thumb->getContentSize().height : thumb->getContentSize().width;
}

void SliderForList::setThumbSize(float length) {
    Size size = thumb->getNaturalSize();
    (vertical ? size.height : size.width) = length;
    thumb->setContentSize(size);
    updateThumbPosition();
}

void SliderForList::updateThumbPosition() {
    const float track = vertical ? getContentSize().height : getContentSize().width;
    // For a vertical track this is the thumb's upper edge: with a track of 200 and a thumb of 50,
    // share 0 gives 200 and share 1 gives 50.
    const float place = track - percentage * (track - getThumbSize());
    if (vertical)
        thumb->setPositionY(place);
    else
        thumb->setPositionX(place);
}
