/*
 * Draws a box with a colour or picture behind its children and can arrange them in a row or
 * column. The background sprite and the wheel listener are made at first need, then kept and
 * reused. Children are arranged only when doLayout() is called, so call it again after children,
 * sizes or the layout type change.
 */
#include "engine/ui/Layout.h"

#include "engine/render/NineSliceSprite.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

#include <limits>

namespace engine {

Layout::Layout(Size size) {
    setAnchorPoint({});
    Widget::setContentSize(size);
}

void Layout::setBackgroundImage(const std::string& picture) {
    if (!background) {
        if (picture.empty())
            return;
        background = make<NineSliceSprite>();
        background->setAnchorPoint({});
        addInternalChild(background, std::numeric_limits<int>::min());
    }
    background->setTexture(picture);
    background->setContentSize(getContentSize());
}

std::string Layout::pictureName() const {
    return background ? background->pictureName() : std::string{};
}

void Layout::setModal(bool value) {
    modal = value;
    if (!modal)
        return;
    setTouchEnabled(true);
    if (wheelBlocker)
        return;
    wheelBlocker = make<InputListener>();
    // The listener stays after modal is turned off, so it tests the flag at each turn of the
    // wheel.
    wheelBlocker->onWheel = [this](Point location, float) {
        return modal && isTouchEnabled() && isReachableAt(location);
    };
    addListener(wheelBlocker);
}

void Layout::setLayoutType(LayoutType type, float gap) {
    layoutType = type;
    layoutGap = gap;
}

void Layout::doLayout() {
    if (layoutType == LayoutType::Absolute)
        return;
    float taken = 0;
    for (Node* child : getChildren()) {
        const Size size = child->getBoundingBox().size;
        if (layoutType == LayoutType::Horizontal) {
            placeCorner(*child, {taken, 0});
            taken += size.width + layoutGap;
        } else {
            // In a layout 300 high with a gap of 10, children 40 and 60 high get their bottom
            // edges at 260 and 190.
            placeCorner(*child, {0, getContentSize().height - taken - size.height});
            taken += size.height + layoutGap;
        }
    }
}

void Layout::copySpecialProperties(const Widget& source) {
    const auto* other = dynamic_cast<const Layout*>(&source);
    if (!other)
        return;
    backgroundColor = other->backgroundColor;
    // The qualified call reads the background's name even if a subclass overrides pictureName().
    setBackgroundImage(other->Layout::pictureName());
    setLayoutType(other->layoutType, other->layoutGap);
    clipping = other->clipping;
    setModal(other->modal);
}

void Layout::onSizeChanged() {
    if (background)
        background->setContentSize(getContentSize());
}

void Layout::drawWithChildren(Renderer& renderer, const DrawState& state) {
    const Rect content{{}, getContentSize()};
    // A modal fill leaves out the node's transform, so it covers the window wherever the layout
    // stands.
    if (backgroundColor.a > 0 && modal)
        renderer.fillRect({Transform{}, state.color}, {{}, winSize()}, backgroundColor);
    else if (backgroundColor.a > 0)
        renderer.fillRect(state, content, backgroundColor);

    if (clipping)
        renderer.pushClip(state.transform.apply(content));
    Widget::drawWithChildren(renderer, state);
    if (clipping)
        renderer.popClip();
}

void placeCorner(Node& node, Point corner) {
    // At position zero the box's origin is the offset from position to corner: a 100 by 40 node
    // anchored at its centre has origin (-50, -20), so corner (10, 0) gives position (60, 20).
    node.setPosition({});
    node.setPosition(corner - node.getBoundingBox().origin);
}

} // namespace engine
