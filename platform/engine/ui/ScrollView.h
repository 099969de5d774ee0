#pragma once

#include "engine/ui/Layout.h"

namespace engine {

enum class ScrollDirection { Vertical, Horizontal, Both };

/// A window on a larger inner container, which holds the children. The player drags, flings or wheels it; a drag that
/// begins on a child cancels that child's press.
class ScrollView : public Layout {
public:
    explicit ScrollView(Size size = {});

    ScrollDirection getDirection() const { return direction; }
    virtual void setDirection(ScrollDirection value) { direction = value; }
    /// Whether the content can be pulled past its ends and springs back.
    bool isBounceEnabled() const { return bounces; }
    void setBounceEnabled(bool value) { bounces = value; }

    Layout* getInnerContainer() const { return inner; }
    Size getInnerContainerSize() const { return inner->getContentSize(); }
    /// Never smaller than the view. The view then shows the top-left corner.
    void setInnerContainerSize(Size size);
    /// Of its bottom-left corner in the view: 0 or less.
    Point getInnerContainerPosition() const { return inner->getPosition(); }
    void setInnerContainerPosition(Point position);

    /// 0 is the top or left end and 100 the other. With no time it jumps at once.
    void scrollToPercentVertical(float percent, float seconds = 0);
    void scrollToPercentHorizontal(float percent, float seconds = 0);
    void scrollToTop(float seconds = 0) { scrollToPercentVertical(0, seconds); }
    void scrollToBottom(float seconds = 0) { scrollToPercentVertical(100, seconds); }
    float getScrolledPercentVertical() const;
    float getScrolledPercentHorizontal() const;
    /// Scrolls no further than is needed to show a node that lies somewhere inside.
    void reveal(const Node& node);
    /// Is called after every move of the content.
    void setScrollHandler(std::function<void()> handler) { scrollHandler = std::move(handler); }

    /// The bar shows when there is something to scroll; with auto-hide, as at first, only while it scrolls.
    bool isScrollBarEnabled() const { return bar.enabled; }
    void setScrollBarEnabled(bool value) { bar.enabled = value; }
    void setScrollBarAutoHideEnabled(bool value) { bar.autoHides = value; }
    void setScrollBarWidth(float width) { bar.width = width; }

protected:
    Node* contentNode() const override { return inner; }
    Widget* createCloneInstance() const override { return make<ScrollView>(); }
    void copySpecialProperties(const Widget& source) override;
    void onSizeChanged() override;
    void interceptTouch(TouchType type, Widget& sender, const Touch& touch) override;
    void drawWithChildren(Renderer& renderer, const DrawState& state) override;

    /// Called when a child has changed its size.
    virtual void onContentChanged() {}
    /// Resizes the inner container and keeps the distance scrolled from the top-left corner, as far as it can.
    void resizeContent(Size size);

private:
    class Content;

    struct Bar {
        bool enabled = true;
        bool autoHides = true;
        float width = 5;
        /// The step until which an auto-hiding bar is seen.
        std::uint64_t shownUntil = 0;
    };

    struct Drag {
        /// The finger in the view's space.
        Point start;
        Point last;
        std::uint64_t lastStep = 0;
        /// Units per second.
        Point velocity;
        /// False while the touch may still be a tap.
        bool scrolls = false;
    };

    Point overflow() const;
    Point clamped(Point position) const;
    Point alongDirection(Point offset) const;
    void moveContent(Point position);
    void dragTo(Point finger);
    void endDrag();
    void glideTo(Point position, float seconds);
    void stopGliding();
    bool turnWheel(Point location, float notches);
    void drawBars(Renderer& renderer, const DrawState& state) const;

    Strong<Layout> inner;
    /// The inner size that was asked for, which may be smaller than the view.
    Size wantedInnerSize;
    ScrollDirection direction = ScrollDirection::Vertical;
    bool bounces = false;
    Bar bar;
    std::optional<Drag> drag;
    std::function<void()> scrollHandler;
};

} // namespace engine
