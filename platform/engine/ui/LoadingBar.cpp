/*
 * Shows a share of a picture by clipping it. The fill always has the full size of the bar, and
 * setPercent() changes only the width of the window around it, so the picture is cut off and not
 * squeezed. The window's width depends on both the share and the bar's size, so onSizeChanged()
 * applies the share again.
 */
#include "engine/ui/LoadingBar.h"

#include "engine/render/NineSliceSprite.h"
#include "engine/ui/Layout.h"

#include <algorithm>

namespace engine {

LoadingBar::LoadingBar(const std::string& picture, float percent)
    : track(make<NineSliceSprite>()), window(make<Layout>()), fill(make<NineSliceSprite>()) {
    track->setAnchorPoint({});
    fill->setAnchorPoint({});
    window->setClippingEnabled(true);
    // The fill sits one level deeper than the track, so the window has to pass opacity and colour
    // on to it.
    window->setCascadeOpacityEnabled(true);
    window->setCascadeColorEnabled(true);
    window->addChild(fill);
    addInternalChild(track);
    addInternalChild(window);
    loadTexture(picture);
    setPercent(percent);
}

void LoadingBar::loadTexture(const std::string& picture) {
    fill->setTexture(picture);
    updateSize();
}

void LoadingBar::loadTrackTexture(const std::string& picture) {
    track->setTexture(picture);
    updateSize();
}

void LoadingBar::setPercent(float value) {
    // Written so that the share 0/0 counts as empty.
    percent = value > 0 ? std::min(value, 100.0f) : 0;
    // A bar 200 wide at 25 percent gets a window 50 wide.
    window->setContentSize({getContentSize().width * percent / 100, getContentSize().height});
}

Size LoadingBar::getNaturalSize() const {
    return fill->getOriginalSize();
}

std::string LoadingBar::pictureName() const {
    return fill->pictureName();
}

void LoadingBar::copySpecialProperties(const Widget& source) {
    const auto* other = dynamic_cast<const LoadingBar*>(&source);
    if (!other)
        return;
    // Set before the pictures are loaded, so that a resize they cause already uses the copied
    // share.
    percent = other->percent;
    loadTexture(other->pictureName());
    loadTrackTexture(other->track->pictureName());
}

void LoadingBar::onSizeChanged() {
    track->setContentSize(getContentSize());
    fill->setContentSize(getContentSize());
    setPercent(percent);
}

} // namespace engine
