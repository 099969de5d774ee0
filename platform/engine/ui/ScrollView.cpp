/*
 * Scrolls by moving the inner container within the view. On each axis its position runs from minus
 * the overflow to 0, and because the vertical axis points up, the top is shown at minus the
 * overflow. Touches pass through interceptTouch() into a drag, whose end may start a glide; the
 * wheel and the percent methods use glideTo() as well. These all move the content with
 * moveContent(), which also shows the bar and calls the handler.
 */
#include "engine/ui/ScrollView.h"

#include "engine/actions/Actions.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

#include <algorithm>

namespace engine {

namespace {

/// How far a finger may slip along the view and still be a tap.
constexpr float TapSlack = 10;
/// The share of the finger's movement that the content follows beyond its ends.
constexpr float OverscrollGrip = 0.4f;
// These times are for glides that slow down evenly to a stop; see glideTo().
constexpr float SpringBackSeconds = 0.25f;
constexpr float FlingSeconds = 0.6f;
constexpr float MaxFlingSpeed = 3000;
/// A finger that has rested this long lets go without a fling.
constexpr std::uint64_t RestSteps = 8;
constexpr float WheelNotch = 60;

constexpr std::uint64_t BarLingerSteps = 80;
constexpr float BarMargin = 2;
constexpr float MinBarLength = 24;
constexpr Color BarColor{190, 150, 90, 200};

float percentOf(float part, float whole) {
    // Content that fits the view counts as being at 0 percent.
    return whole > 0 ? part * 100 / whole : 0;
}

} // namespace

/// The inner container, which tells the view when a child changes its size.
class ScrollView::Content : public Layout {
public:
    explicit Content(ScrollView& view) : view(&view) { setCascadeOpacityEnabled(true); }

private:
    void onChildResized() override {
        if (view)
            view->onContentChanged();
    }

    // Weak, because the view owns this container and a strong pointer back would keep both alive.
    Weak<ScrollView> view;
};

ScrollView::ScrollView(Size size) : Layout(size), inner(make<Content>(*this)) {
    addInternalChild(inner);
    setClippingEnabled(true);
    setTouchEnabled(true);
    auto* wheel = make<InputListener>();
    wheel->onWheel = [this](Point location, float notches) { return turnWheel(location, notches); };
    addListener(wheel);
    // The base constructor cannot reach this class's onSizeChanged(), so the container gets its
    // first size here.
    setInnerContainerSize({});
}

void ScrollView::setInnerContainerSize(Size size) {
    resizeContent(size);
    setInnerContainerPosition({0, -overflow().y});
}

void ScrollView::resizeContent(Size size) {
    const Size view = getContentSize();
    // The top edge is what must stay in place. With a container 500 high at -250 it lies at 250;
    // after growth to 600 the position becomes -350, and the same 50 units remain scrolled off.
    const Point topLeft = inner->getPosition() + Point{0, inner->getContentSize().height};
    const Size before = inner->getContentSize();
    // Kept as asked for, before it is raised to the view's size, so that a later resize of the
    // view can start from it.
    wantedInnerSize = size;
    inner->setContentSize({std::max(size.width, view.width), std::max(size.height, view.height)});
    // Without a change of size the position is left alone, since setting it would stop a running
    // glide.
    if (inner->getContentSize() != before)
        setInnerContainerPosition(topLeft - Point{0, inner->getContentSize().height});
}

void ScrollView::setInnerContainerPosition(Point position) {
    // A glide left running would overwrite the new position at its next step. The position is set
    // directly, without the handler or the bar.
    stopGliding();
    inner->setPosition(clamped(position));
}

void ScrollView::scrollToPercentVertical(float percent, float seconds) {
    // With an overflow of 300, 0 percent gives -300, 25 gives -225 and 100 gives 0.
    glideTo({inner->getPositionX(), overflow().y * (percent / 100 - 1)}, seconds);
}

void ScrollView::scrollToPercentHorizontal(float percent, float seconds) {
    glideTo({-overflow().x * percent / 100, inner->getPositionY()}, seconds);
}

float ScrollView::getScrolledPercentVertical() const {
    // While the content is pulled past an end, the result lies below 0 or above 100.
    return percentOf(overflow().y + inner->getPositionY(), overflow().y);
}

float ScrollView::getScrolledPercentHorizontal() const {
    return percentOf(-inner->getPositionX(), overflow().x);
}

void ScrollView::reveal(const Node& node) {
    const Rect box = getNodeToWorldTransform().inverted().apply(node.getWorldBoundingBox());
    const auto shift = [](float low, float high, float length) {
        // In a view 200 long, a node from 180 to 260 needs a shift of -60. A node that sticks out
        // at the low end is aligned there, even if it is longer than the view.
        return low < 0 ? -low : std::min(length - high, 0.0f);
    };
    const Size view = getContentSize();
    const Point offset{shift(box.minX(), box.maxX(), view.width), shift(box.minY(), box.maxY(), view.height)};
    glideTo(inner->getPosition() + alongDirection(offset), 0);
}

/// How much larger the content is than the view.
Point ScrollView::overflow() const {
    const Size content = inner->getContentSize();
    const Size view = getContentSize();
    return {std::max(content.width - view.width, 0.0f), std::max(content.height - view.height, 0.0f)};
}

Point ScrollView::clamped(Point position) const {
    const auto clamp = [](float value, float range) { return value < 0 ? std::max(value, -range) : 0; };
    return {clamp(position.x, overflow().x), clamp(position.y, overflow().y)};
}

Point ScrollView::alongDirection(Point offset) const {
    return {direction == ScrollDirection::Vertical ? 0 : offset.x,
            direction == ScrollDirection::Horizontal ? 0 : offset.y};
}

void ScrollView::moveContent(Point position) {
    if (position == inner->getPosition())
        return;
    inner->setPosition(position);
    bar.shownUntil = scheduler().steps() + BarLingerSteps;
    if (scrollHandler)
        scrollHandler();
}

void ScrollView::glideTo(Point position, float seconds) {
    stopGliding();
    const Point from = inner->getPosition();
    // Clamping the target is what makes a glide to an overscrolled position spring back to the
    // end.
    const Point to = clamped(position);
    // Actions stand still in a paused game, but its lists must work.
    if (seconds <= 0 || from == to || director().isPaused()) {
        moveContent(to);
        return;
    }
    inner->runAction(act::tween(seconds, [this, from, to](Node&, float progress) {
        // The distance left shrinks with the square of the time left: halfway through, a quarter
        // remains. The glide starts at twice its average speed.
        const float remaining = (1 - progress) * (1 - progress);
        moveContent(to + (from - to) * remaining);
    }));
}

void ScrollView::stopGliding() {
    inner->stopAllActions();
}

/// A child that does not swallow makes every phase arrive twice, so each is harmless when repeated.
void ScrollView::interceptTouch(TouchType type, Widget& sender, const Touch& touch) {
    if (!isTouchEnabled())
        return;
    // Measured in the view's space, because the container moves along with the finger.
    const Point finger = convertToNodeSpace(touch.location);
    if (type == TouchType::Began) {
        stopGliding();
        drag = Drag{finger, finger, scheduler().steps(), {}, false};
    } else if (drag && type == TouchType::Moved) {
        dragTo(finger);
        if (drag->scrolls)
            sender.cancelPress();
    } else if (drag) {
        endDrag();
    }
}

void ScrollView::dragTo(Point finger) {
    // Once true it stays true, so a finger that returns to its start does not turn the drag back
    // into a tap.
    drag->scrolls = drag->scrolls || alongDirection(finger - drag->start).length() > TapSlack;
    const Point offset = alongDirection(finger - drag->last);
    // Until the drag scrolls, its last point stays at the start, so the first real move also makes
    // up for the slack. A repeated event has no offset and leaves the velocity as it was.
    if (!drag->scrolls || offset == Point{})
        return;
    const std::uint64_t now = scheduler().steps();
    // Several moves can arrive within one step, and dividing by no time must be avoided.
    if (now > drag->lastStep)
        drag->velocity = offset / (static_cast<float>(now - drag->lastStep) * StepSeconds);
    drag->last = finger;
    drag->lastStep = now;

    const Point position = inner->getPosition();
    // The current overscroll was already reduced by the grip, so it is scaled back up before the
    // new offset is added. Pulled 8 past the end, the finger is really 20 past it; 10 more make
    // 30, shown as 12. Without this the grip would apply again at every move.
    const Point pulled = clamped(position) + (position - clamped(position)) / OverscrollGrip + offset;
    const Point overscroll = bounces ? (pulled - clamped(pulled)) * OverscrollGrip : Point{};
    moveContent(clamped(pulled) + overscroll);
}

void ScrollView::endDrag() {
    // Taken out first, so that a repeated end of the touch finds no drag.
    const Drag ended = *std::exchange(drag, std::nullopt);
    const Point position = inner->getPosition();
    if (position != clamped(position)) {
        // The target is the current position, which glideTo() clamps to the nearest end.
        glideTo(position, SpringBackSeconds);
    } else if (ended.scrolls && scheduler().steps() - ended.lastStep <= RestSteps && !director().isPaused()) {
        const Point velocity = ended.velocity.normalized() * std::min(ended.velocity.length(), MaxFlingSpeed);
        // Half the time, because the glide starts at twice its average speed: at 1000 units per
        // second it covers 300 in 0.6 seconds and so begins at the finger's speed.
        glideTo(position + velocity * (FlingSeconds / 2), FlingSeconds);
    }
}

bool ScrollView::turnWheel(Point location, float notches) {
    // Content that fits along the scrolling direction leaves the wheel unused.
    if (!isTouchEnabled() || !isReachableAt(location) || alongDirection(overflow()) == Point{})
        return false;
    const float distance = notches * WheelNotch;
    const Point offset = direction == ScrollDirection::Horizontal ? Point{distance, 0} : Point{0, -distance};
    glideTo(inner->getPosition() + offset, 0);
    return true;
}

void ScrollView::copySpecialProperties(const Widget& source) {
    Layout::copySpecialProperties(source);
    const auto* other = dynamic_cast<const ScrollView*>(&source);
    if (!other)
        return;
    direction = other->direction;
    bounces = other->bounces;
    bar = other->bar;
    // Only stored here; it takes effect when onSizeChanged() next runs.
    wantedInnerSize = other->wantedInnerSize;
}

void ScrollView::onSizeChanged() {
    Layout::onSizeChanged();
    // Starts from the size asked for, not the current one, which an earlier, larger view may have
    // stretched. This also returns the view to the top-left corner.
    setInnerContainerSize(wantedInnerSize);
}

void ScrollView::drawWithChildren(Renderer& renderer, const DrawState& state) {
    // The children come first so that the bars lie on top.
    Layout::drawWithChildren(renderer, state);
    if (bar.enabled && (!bar.autoHides || scheduler().steps() < bar.shownUntil))
        drawBars(renderer, state);
}

void ScrollView::drawBars(Renderer& renderer, const DrawState& state) const {
    const Size view = getContentSize();
    const Point range = alongDirection(overflow());
    // Clamped, so that a bar stays within the view while the content is pulled past its end.
    const Point scrolled = -clamped(inner->getPosition());
    const auto barLength = [](float shown, float hidden) {
        // The bar is to the view as the view is to the content: 200 shown and 300 hidden give a
        // bar of 80.
        return std::max(shown * shown / (shown + hidden), MinBarLength);
    };
    if (range.y > 0) {
        const float length = barLength(view.height, range.y);
        const float y = (view.height - length) * scrolled.y / range.y;
        renderer.fillRect(state, {view.width - bar.width - BarMargin, y, bar.width, length}, BarColor);
    }
    if (range.x > 0) {
        const float length = barLength(view.width, range.x);
        const float x = (view.width - length) * scrolled.x / range.x;
        renderer.fillRect(state, {x, BarMargin, length, bar.width}, BarColor);
    }
}

} // namespace engine
