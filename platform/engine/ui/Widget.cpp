/*
 * Follows one press from claim to release and keeps the widget's look and size in step with its
 * state. Touches arrive through the listener that listen() installs, go to the virtual onTouch
 * methods, then to interceptTouch() of this widget and its widget ancestors, and last to the
 * handler. Look changes go through updateLook() and size changes through updateSize(). Leaving the
 * stage suspends a press, and onEnter() resumes it if the touch is still claimed.
 */
#include "engine/ui/Widget.h"

namespace engine {

Widget::Widget() {
    setAnchorPoint(CentreAnchor);
}

void Widget::setTouchHandler(TouchHandler handler) {
    touchHandler = std::move(handler);
    listen();
}

void Widget::setTouchEnabled(bool value) {
    touchable = value;
    listen();
}

void Widget::setSwallowTouches(bool value) {
    swallows = value;
    if (listener)
        listener->swallowsTouches = value;
}

/// Most widgets never take a touch, so the listener is made only when one might.
void Widget::listen() {
    // Several setters call this, so it must do nothing once a listener exists. Turning touches off
    // later leaves the listener in place; the began callback then refuses the touch.
    if (listener || !isTouchEnabled())
        return;
    listener = make<InputListener>();
    listener->swallowsTouches = swallows;
    listener->onTouchBegan = [this](const Touch& touch) {
        touched = isTouchEnabled() && onTouchBegan(touch);
        return touched;
    };
    listener->onTouchMoved = [this](const Touch& touch) { onTouchMoved(touch); };
    listener->onTouchEnded = [this](const Touch& touch) {
        touched = false;
        onTouchEnded(touch);
    };
    listener->onTouchCancelled = [this](const Touch& touch) {
        touched = false;
        onTouchCancelled(touch);
    };
    addListener(listener);
}

bool Widget::hitTest(Point location) const {
    const Size size = getContentSize();
    // An empty widget is never hit: a size of 100 by 0 fails before the point is even converted.
    return size.width > 0 && size.height > 0 && Rect{{}, size}.contains(convertToNodeSpace(location));
}

bool Widget::isReachableAt(Point location) const {
    if (!isShown() || !enabled || !hitTest(location))
        return false;
    // An ancestor blocks the touch when it is disabled, or when it clips and the point lies
    // outside it. One that does not clip may be smaller than its child.
    for (const Widget* above = getWidgetParent(); above; above = above->getWidgetParent())
        if (!above->enabled || (above->clipsChildren() && !above->hitTest(location)))
            return false;
    return true;
}

bool Widget::onTouchBegan(const Touch& touch) {
    if (!isReachableAt(touch.location))
        return false;
    touchBeganPosition = touchMovePosition = touch.location;
    setPressed(true);
    offerToInterceptors(TouchType::Began, touch);
    tellHandler(TouchType::Began);
    return true;
}

void Widget::onTouchMoved(const Touch& touch) {
    touchMovePosition = touch.location;
    // Sliding off drops the press and sliding back restores it. This runs before the interceptors
    // so that their cancelPress() outlasts this move, but the next move inside the widget presses
    // it again.
    setPressed(hitTest(touch.location));
    offerToInterceptors(TouchType::Moved, touch);
    tellHandler(TouchType::Moved);
}

void Widget::onTouchEnded(const Touch& touch) {
    touchEndPosition = touch.location;
    offerToInterceptors(TouchType::Ended, touch);
    // Read after the interceptors, which may have called cancelPress(), and before the press is
    // cleared. The handler hears Ended or Cancelled accordingly.
    const bool clicked = pressed;
    setPressed(false);
    if (clicked)
        onClicked();
    tellHandler(clicked ? TouchType::Ended : TouchType::Cancelled);
}

void Widget::onTouchCancelled(const Touch& touch) {
    touchEndPosition = touch.location;
    offerToInterceptors(TouchType::Cancelled, touch);
    setPressed(false);
    tellHandler(TouchType::Cancelled);
}

void Widget::onEnter() {
    Node::onEnter();
    // Back in time, as when it only changed its parent: the touch goes on.
    touched = touched && listener && input().hasClaimed(*listener);
    // The exchange stands first so that the flag is cleared even when the touch is over.
    if (std::exchange(pressedWhenLeft, false) && touched)
        setPressed(true);
}

void Widget::onExit() {
    if (touched) {
        // The handler is not told. The flag touched stays set, so that onEnter() can pick the
        // touch up again.
        offerToInterceptors(TouchType::Cancelled, {touchMovePosition, touchMovePosition, touchBeganPosition});
        pressedWhenLeft = pressed;
        setPressed(false);
    }
    Node::onExit();
}

void Widget::offerToInterceptors(TouchType type, const Touch& touch) {
    for (Widget* widget = this; widget; widget = widget->getWidgetParent())
        widget->interceptTouch(type, *this, touch);
}

void Widget::tellHandler(TouchType type) {
    // A copy, since a handler may replace itself.
    if (const TouchHandler handler = touchHandler)
        handler(this, type);
}

void Widget::setPressed(bool value) {
    if (std::exchange(pressed, value) != value)
        updateLook();
}

void Widget::setBright(bool value) {
    bright = value;
    updateLook();
}

void Widget::setHighlighted(bool value) {
    highlighted = value;
    updateLook();
}

void Widget::updateLook() {
    // Dimmed wins over pressed: a widget that is not bright looks disabled even under a finger.
    if (!bright)
        onPressStateChangedToDisabled();
    else if (isHighlighted())
        onPressStateChangedToPressed();
    else
        onPressStateChangedToNormal();
}

void Widget::setContentSize(Size size) {
    customSize = size;
    useNaturalSize(false);
}

void Widget::useNaturalSize(bool natural) {
    followsContent = natural;
    // If no size was ever given, this freezes the present natural size as the custom one.
    if (!natural)
        customSize = getCustomSize();
    updateSize();
}

void Widget::updateSize() {
    const Size before = getContentSize();
    // The base method is named explicitly, since the override would come back here through
    // useNaturalSize() without end.
    Node::setContentSize(followsContent ? getNaturalSize() : getCustomSize());
    onSizeChanged();
    if (getContentSize() == before)
        return;
    if (auto* container = dynamic_cast<Widget*>(getParent()))
        container->onChildResized();
}

Widget* Widget::getWidgetParent() const {
    for (Node* above = getParent(); above; above = above->getParent())
        if (auto* widget = dynamic_cast<Widget*>(above))
            return widget;
    return nullptr;
}

Widget* Widget::clone() const {
    Widget* copy = createCloneInstance();
    if (!copy)
        return nullptr;
    copy->copyProperties(*this);
    copy->copyClonedWidgetChildren(*this);
    return copy;
}

void Widget::copyProperties(const Widget& source) {
    setName(source.getName());
    setTag(source.getTag());
    setLocalZOrder(source.getLocalZOrder());
    setPosition(source.getPosition());
    setAnchorPoint(source.getAnchorPoint());
    setIgnoreAnchorPointForPosition(source.isIgnoreAnchorPointForPosition());
    setScale(source.getScaleX(), source.getScaleY());
    setRotation(source.getRotation());
    setVisible(source.isVisible());
    setColor(source.getColor());
    setOpacity(source.getOpacity());
    setCascadeColorEnabled(source.isCascadeColorEnabled());
    setCascadeOpacityEnabled(source.isCascadeOpacityEnabled());

    // Copied as an optional, so that an unset value still follows the handler. It precedes
    // setTouchHandler(), whose listen() reads it.
    touchable = source.touchable;
    setTouchHandler(source.touchHandler);
    setSwallowTouches(source.swallows);
    enabled = source.enabled;
    bright = source.bright;
    customSize = source.customSize;
    followsContent = source.followsContent;

    copySpecialProperties(source);
    // Size and look wait until the subclass has copied its part, since both may depend on it.
    updateSize();
    updateLook();
}

void Widget::copyClonedWidgetChildren(const Widget& source) {
    for (Node* child : source.getChildren())
        if (const auto* widget = dynamic_cast<Widget*>(child))
            addChild(widget->clone());
}

} // namespace engine
