#pragma once

#include "engine/render/Bitmap.h"
#include "engine/scene/Node.h"

#include <map>

namespace engine {

enum class TextHAlignment { Left, Center, Right };
enum class TextVAlignment { Top, Center, Bottom };

/// Text in a TrueType font, anchored at its centre. Its content size is measured after every change; its lines are
/// rasterised only when they come into view. It wraps at blanks and between Chinese characters.
class Label : public Node {
public:
    /// A font with no file under the search paths is the system's Chinese font.
    explicit Label(std::string text = {}, std::string fontName = {}, float fontSize = 24);

    void setString(const std::string& newText);
    const std::string& getString() const { return text; }
    /// The number of letters, line breaks included.
    int getStringLength() const { return int(letters.size()); }
    int getLineCount() const { return int(lines.size()); }

    void setFontName(const std::string& name);
    const std::string& getFontName() const { return fontName; }
    void setFontSize(float size);
    float getFontSize() const { return fontSize; }
    float getLineHeight() const;

    /// The box that the text is set in. A width or height of 0 follows the text; only a set width wraps.
    void setDimensions(Size size);
    Size getDimensions() const { return dimensions; }
    /// The room that the lines take, whatever the dimensions are.
    Size getTextSize() const { return textSize; }
    void setHorizontalAlignment(TextHAlignment alignment) { horizontal = alignment; }
    void setVerticalAlignment(TextVAlignment alignment) { vertical = alignment; }
    TextHAlignment getHorizontalAlignment() const { return horizontal; }
    TextVAlignment getVerticalAlignment() const { return vertical; }

    /// The colour of the letters. The node's colour tints letters and outline alike.
    void setTextColor(Color color);
    Color getTextColor() const { return look.color; }
    /// Gives one letter its own colour until the text changes. An index outside the text is ignored.
    void setLetterColor(int index, Color color);
    Color getLetterColor(int index) const;
    void enableOutline(Color color, float width = 1);
    Color getOutlineColor() const { return look.outlineColor; }
    float getOutlineSize() const { return look.outlineWidth; }
    void enableShadow(Color color = {0, 0, 0}, Point offset = {2, -2});
    /// Removes outline and shadow.
    void disableEffect();
    /// Takes over the text, font, box, alignment, colours and effects of another label.
    void copyTextFrom(const Label& other);

    std::string visibleText() const override { return text; }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    struct Look {
        Color color{255, 255, 255};
        std::map<int, Color> letterColors;
        Color outlineColor{0, 0, 0};
        float outlineWidth = 0;
        Color shadowColor{0, 0, 0, 0};
        Point shadowOffset;
    };

    struct Line {
        int first = 0;
        int count = 0;
        float width = 0;
        SharedBitmap bitmap;
    };

    void measure();
    void forgetBitmaps();
    Point cornerOf(int lineIndex) const;
    float margin() const;
    Bitmap rasterise(const Line& line) const;

    std::string text;
    std::u32string letters;
    std::string fontName;
    float fontSize;
    Size dimensions;
    TextHAlignment horizontal = TextHAlignment::Left;
    TextVAlignment vertical = TextVAlignment::Top;
    Look look;
    std::vector<Line> lines;
    Size textSize;
    /// Pixels of the line bitmaps per design unit.
    float rasterScale = 1;
};

} // namespace engine
