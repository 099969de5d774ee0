#pragma once

#include "engine/ui/Widget.h"

namespace engine {

class NineSliceSprite;

enum class LayoutType { Absolute, Horizontal, Vertical };

/// A container, anchored at its bottom-left corner, with an optional colour or picture behind its children.
class Layout : public Widget {
public:
    explicit Layout(Size size = {});

    /// Fills the layout; the colour's alpha is the fill's opacity. Color::Clear is no fill.
    void setBackgroundColor(Color color) { backgroundColor = color; }
    Color getBackgroundColor() const { return backgroundColor; }
    /// A picture stretched over the layout; an empty name is none.
    void setBackgroundImage(const std::string& picture);

    bool isClippingEnabled() const { return clipping; }
    void setClippingEnabled(bool value) { clipping = value; }
    /// A modal layout takes every touch and turn of the wheel, and its colour fills the whole window.
    bool isModal() const { return modal; }
    void setModal(bool value);

    /// How doLayout() places the children: left to right on the bottom edge, or top to bottom at the left edge.
    LayoutType getLayoutType() const { return layoutType; }
    void setLayoutType(LayoutType type, float gap = 0);
    void doLayout();

    bool hitTest(Point location) const override { return modal || Widget::hitTest(location); }
    std::string pictureName() const override;

protected:
    Widget* createCloneInstance() const override { return make<Layout>(); }
    void copySpecialProperties(const Widget& source) override;
    void onSizeChanged() override;
    bool clipsChildren() const override { return clipping; }
    void drawWithChildren(Renderer& renderer, const DrawState& state) override;

private:
    Weak<NineSliceSprite> background;
    Weak<InputListener> wheelBlocker;
    Color backgroundColor = Color::Clear;
    LayoutType layoutType = LayoutType::Absolute;
    float layoutGap = 0;
    bool clipping = false;
    bool modal = false;
};

/// Moves a node so that the bottom-left corner of its box lies at a point of its parent, whatever its anchor is.
void placeCorner(Node& node, Point corner);

} // namespace engine
