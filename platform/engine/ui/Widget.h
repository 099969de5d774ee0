#pragma once

#include "engine/scene/Input.h"
#include "engine/scene/Node.h"

#include <functional>
#include <optional>

namespace engine {

enum class TouchType { Began, Moved, Ended, Cancelled };

/// The base of all controls: a node that takes touches within its size and can be cloned. It is anchored at its
/// centre.
///
/// Four states are separate. A widget that is not *enabled* refuses touches for itself and for all below it; one that
/// is not *touch enabled* lets them pass. *Bright* and *highlighted* are only looks: dimmed when not bright, pressed
/// when highlighted.
class Widget : public Node {
public:
    using TouchHandler = std::function<void(Widget* sender, TouchType type)>;

    Widget();

    // Touch. There is one handler, and setting one replaces the last. It also makes the widget touch enabled, unless
    // setTouchEnabled() has been called. A member handler ends with its target.

    /// Hears every phase. A press that is released outside, or that drags a list, ends as Cancelled.
    void setTouchHandler(TouchHandler handler);
    template <class Target, class Member>
    void setTouchHandler(Target* target, Member member) {
        setTouchHandler([target = Weak<Target>{target}, member](Widget* sender, TouchType type) {
            if (target)
                (target.get()->*member)(sender, type);
        });
    }
    /// Hears only the end of a press. The callback or member takes the sender or nothing.
    template <class Callback>
    void onClick(Callback callback) {
        setTouchHandler([callback](Widget* sender, TouchType type) mutable {
            if (type != TouchType::Ended)
                return;
            if constexpr (std::invocable<Callback&, Widget*>)
                callback(sender);
            else
                callback();
        });
    }
    template <class Target, class Member>
    void onClick(Target* target, Member member) {
        onClick([target = Weak<Target>{target}, member]([[maybe_unused]] Widget* sender) {
            if (!target)
                return;
            if constexpr (std::invocable<Member, Target*, Widget*>)
                (target.get()->*member)(sender);
            else
                (target.get()->*member)();
        });
    }

    bool isTouchEnabled() const { return touchable.value_or(touchHandler != nullptr); }
    void setTouchEnabled(bool value);
    /// Whether a touch that this widget takes is kept from those behind it, as it is at first.
    bool isSwallowTouches() const { return swallows; }
    void setSwallowTouches(bool value);
    /// Where the current or last touch was, in the scene's space.
    Point getTouchBeganPosition() const { return touchBeganPosition; }
    Point getTouchMovePosition() const { return touchMovePosition; }
    Point getTouchEndPosition() const { return touchEndPosition; }
    /// Whether a point of the scene lies on the widget.
    virtual bool hitTest(Point location) const;
    /// Whether a finger at that point of the scene gets to this widget: it is shown, enabled, hit and not clipped away.
    bool isReachableAt(Point location) const;

    /// Returns true to claim the touch.
    virtual bool onTouchBegan(const Touch& touch);
    virtual void onTouchMoved(const Touch& touch);
    virtual void onTouchEnded(const Touch& touch);
    virtual void onTouchCancelled(const Touch& touch);
    /// Lets go of the press, so that a touch that ends now is Cancelled.
    void cancelPress() { setPressed(false); }
    /// A widget that leaves the stage under the finger looks normal again, and a list above it stops dragging. Its
    /// handler hears nothing more of that touch, unless the widget is back on stage before the touch ends.
    void onEnter() override;
    void onExit() override;

    // States

    bool isEnabled() const { return enabled; }
    void setEnabled(bool value) { enabled = value; }
    bool isBright() const { return bright; }
    void setBright(bool value);
    /// True while a finger presses the widget, and for as long as it is set, as for the chosen tab.
    bool isHighlighted() const { return highlighted || pressed; }
    void setHighlighted(bool value);

    // Size. A widget made in code has the natural size of its picture, and follows a change of picture. Once it is
    // given a size, in code or in a layout, it keeps that custom size and stretches its pictures to it.

    /// Sets the custom size and switches to it.
    void setContentSize(Size size) override;
    /// Switches between the two; the custom size is remembered.
    void useNaturalSize(bool natural = true);
    bool usesNaturalSize() const { return followsContent; }
    /// The size last given; the natural size if none ever was.
    Size getCustomSize() const { return customSize.value_or(getNaturalSize()); }
    virtual Size getNaturalSize() const { return customSize.value_or(Size{}); }

    /// A deep copy with the same handlers and no parent. Children that are not widgets are left out.
    Widget* clone() const;
    /// The nearest widget above this one, or null.
    Widget* getWidgetParent() const;

protected:
    /// A new, empty widget of the same class, into which clone() copies.
    virtual Widget* createCloneInstance() const { return make<Widget>(); }
    /// Takes over all properties of another widget, but not its children.
    void copyProperties(const Widget& source);
    /// Takes over what a subclass adds. The source may be of any class.
    virtual void copySpecialProperties(const Widget& /*source*/) {}
    virtual void copyClonedWidgetChildren(const Widget& source);

    /// Works out the size again; for subclasses whose natural size has changed.
    void updateSize();
    /// Called by updateSize(), also when the size stays the same.
    virtual void onSizeChanged() {}
    virtual void onChildResized() {}
    /// Called when the widget should look normal, pressed or dimmed.
    virtual void onPressStateChangedToNormal() {}
    virtual void onPressStateChangedToPressed() {}
    virtual void onPressStateChangedToDisabled() {}
    /// Calls the one of the three that fits the states.
    void updateLook();
    /// Called at the end of a press, before the handler.
    virtual void onClicked() {}
    /// Sees the touches of this widget and of all below it before their handlers do.
    virtual void interceptTouch(TouchType /*type*/, Widget& /*sender*/, const Touch& /*touch*/) {}
    /// Whether children are seen and touched only within this widget.
    virtual bool clipsChildren() const { return false; }

private:
    void listen();
    void setPressed(bool value);
    void offerToInterceptors(TouchType type, const Touch& touch);
    void tellHandler(TouchType type);

    TouchHandler touchHandler;
    Weak<InputListener> listener;
    Point touchBeganPosition;
    Point touchMovePosition;
    Point touchEndPosition;
    std::optional<Size> customSize;
    std::optional<bool> touchable;
    bool followsContent = true;
    bool swallows = true;
    bool enabled = true;
    bool bright = true;
    bool highlighted = false;
    bool pressed = false;
    /// Between the start of a touch that this widget claimed and its end.
    bool touched = false;
    /// Whether it was pressed when it left the stage during a touch.
    bool pressedWhenLeft = false;
};

/// Widget::clone() that keeps the type.
template <std::derived_from<Widget> T>
T* cloneOf(const T* widget) {
    return widget ? dynamic_cast<T*>(widget->clone()) : nullptr;
}

} // namespace engine
