#pragma once

#include "engine/render/Label.h"
#include "engine/ui/Widget.h"

namespace engine {

/// A widget that shows a text. Its size is always that of its text area, which follows the text unless it is set.
class Text : public Widget {
public:
    explicit Text(const std::string& text = {}, const std::string& fontName = {}, float fontSize = 20);

    void setString(const std::string& text);
    const std::string& getString() const { return label->getString(); }
    void setFontName(const std::string& name);
    void setFontSize(float size);
    float getFontSize() const { return label->getFontSize(); }
    /// A width or height of 0 follows the text; only a set width wraps.
    void setTextAreaSize(Size size);
    Size getTextAreaSize() const { return label->getDimensions(); }
    /// The room that the lines take, whatever the text area is.
    Size getTextSize() const { return label->getTextSize(); }
    void setHorizontalAlignment(TextHAlignment alignment) { label->setHorizontalAlignment(alignment); }
    void setVerticalAlignment(TextVAlignment alignment) { label->setVerticalAlignment(alignment); }

    /// The colour of the letters. The node's colour tints letters and outline alike.
    void setTextColor(Color color) { label->setTextColor(color); }
    Color getTextColor() const { return label->getTextColor(); }
    void enableOutline(Color color, float width = 1);
    void enableShadow(Color color = Color::Black, Point offset = {2, -2}) { label->enableShadow(color, offset); }
    /// Removes outline and shadow.
    void disableEffect();
    /// The label inside, for colouring single letters.
    Label* getLabel() const { return label; }

    /// The same as setTextAreaSize().
    void setContentSize(Size size) override { setTextAreaSize(size); }
    Size getNaturalSize() const override { return label->getContentSize(); }
    std::string visibleText() const override { return getString(); }

protected:
    Widget* createCloneInstance() const override { return make<Text>(); }
    void copySpecialProperties(const Widget& source) override;

private:
    Strong<Label> label;
};

} // namespace engine
