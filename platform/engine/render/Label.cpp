/*
 * Splits a text into lines and draws each line as one cached bitmap. Changes to the text, font or
 * box measure again, which rebuilds the lines and so drops their bitmaps; changes to colours or
 * effects only drop the bitmaps, since the layout stays as it is. Layout is in design units, while
 * bitmaps are in pixels at the renderer's scale, so a change of scale discards them too. Alignment
 * is read at draw time and needs neither step.
 */
#include "engine/render/Label.h"

#include "engine/render/Font.h"
#include "engine/render/Renderer.h"
#include "engine/render/paint/Canvas.h"

namespace engine {
namespace {

bool isWide(char32_t letter) {
    return letter >= 0x2E80;
}

/// Lines may break after a blank and around a Chinese character, but punctuation stays with its word.
bool canBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view Closing = U"，。、；：！？）》」』】”’…,.;:!?)%", Opening = U"（《「『【“‘(";
    return (before == U' ' || isWide(before) || isWide(after)) && Closing.find(after) == Closing.npos &&
           Opening.find(before) == Opening.npos;
}

/// How many letters of a paragraph go into its first line: at least one, and blanks may hang over the end.
size_t lettersThatFit(std::u32string_view paragraph, Font& font, float width) {
    size_t lastBreak = 0;
    float used = 0;
    for (size_t i = 0; i < paragraph.size(); ++i) {
        if (i > 0 && canBreakBetween(paragraph[i - 1], paragraph[i]))
            lastBreak = i;
        used += font.advanceOf(paragraph[i]);
        // An overflowing letter sends the line back to the last allowed break or, without one,
        // breaks right before that letter. With advances of 10 and a width of 35, "ab cd"
        // overflows at "c" and yields 3, the blank included. The first letter is accepted however
        // wide it is, so the caller always moves on.
        if (used > width && i > 0 && paragraph[i] != U' ')
            return lastBreak > 0 ? lastBreak : i;
    }
    return paragraph.size();
}

} // namespace

// The letters are decoded from the member, not from the parameter that has been moved from, which
// relies on the text being declared before them.
Label::Label(std::string initialText, std::string fontName, float fontSize)
    : text(std::move(initialText)), letters(decodeUtf8(text)), fontName(std::move(fontName)), fontSize(fontSize) {
    setAnchorPoint(CentreAnchor);
    measure();
}

void Label::setString(const std::string& newText) {
    if (newText == text)
        return;
    text = newText;
    letters = decodeUtf8(text);
    // Letter colours are kept by index and would otherwise land on unrelated letters of the new
    // text.
    look.letterColors.clear();
    measure();
}

void Label::setFontName(const std::string& name) {
    fontName = name;
    measure();
}

void Label::setFontSize(float size) {
    fontSize = size;
    measure();
}

float Label::getLineHeight() const {
    return fonts().get(fontName, fontSize).lineHeight();
}

void Label::setDimensions(Size size) {
    dimensions = size;
    measure();
}

void Label::setTextColor(Color color) {
    if (std::exchange(look.color, color) != color)
        forgetBitmaps();
}

void Label::setLetterColor(int index, Color color) {
    if (index < 0 || index >= getStringLength())
        return;
    look.letterColors[index] = color;
    forgetBitmaps();
}

Color Label::getLetterColor(int index) const {
    const auto own = look.letterColors.find(index);
    return own == look.letterColors.end() ? look.color : own->second;
}

void Label::enableOutline(Color color, float width) {
    look.outlineColor = color;
    look.outlineWidth = std::max(width, 0.f);
    forgetBitmaps();
}

void Label::enableShadow(Color color, Point offset) {
    look.shadowColor = color;
    look.shadowOffset = offset;
    forgetBitmaps();
}

void Label::disableEffect() {
    // Fields not named here return to their defaults: an outline width of 0 and a shadow alpha of
    // 0, which rasterising takes as no effect.
    look = {.color = look.color, .letterColors = look.letterColors};
    forgetBitmaps();
}

void Label::copyTextFrom(const Label& other) {
    text = other.text;
    letters = other.letters;
    fontName = other.fontName;
    fontSize = other.fontSize;
    dimensions = other.dimensions;
    horizontal = other.horizontal;
    vertical = other.vertical;
    look = other.look;
    measure();
}

void Label::measure() {
    Font& font = fonts().get(fontName, fontSize);
    const std::u32string_view all = letters;
    lines.clear();
    textSize = {};
    // Each round handles one paragraph and ends on its line break, which the increment skips. The
    // bound includes the text's size, so "ab" followed by a line break gives two lines, the second
    // empty. An empty text has no lines at all.
    for (size_t first = 0; !all.empty() && first <= all.size(); ++first) {
        const size_t end = std::min(all.find(U'\n', first), all.size());
        // Runs at least once, so that an empty paragraph still takes up a line.
        do {
            const std::u32string_view rest = all.substr(first, end - first);
            const size_t count = dimensions.width > 0 ? lettersThatFit(rest, font, dimensions.width) : rest.size();
            // Blanks at a wrapped end are neither shown nor measured, yet they are consumed, so
            // the next line starts with a letter. If the line is all blanks, npos + 1 wraps to 0.
            // The last line of a paragraph keeps its blanks.
            const size_t shown = count < rest.size() ? rest.find_last_not_of(U' ', count - 1) + 1 : count;
            lines.push_back({int(first), int(shown), font.widthOf(rest.substr(0, shown))});
            textSize = {std::max(textSize.width, lines.back().width), textSize.height + font.lineHeight()};
            first += count;
        } while (first < end);
    }
    setContentSize({dimensions.width > 0 ? dimensions.width : textSize.width,
                    dimensions.height > 0 ? dimensions.height : textSize.height});
}

void Label::forgetBitmaps() {
    for (Line& line : lines)
        line.bitmap.reset();
}

// The bottom left corner of a line, with y pointing up. Two lines of height 20 centred in a box of
// height 100 leave 60 spare, so the first lies at 100 - 30 - 20 = 50 and the second at 30.
Point Label::cornerOf(int lineIndex) const {
    const auto [width, height] = getContentSize();
    const float lineHeight = textSize.height / float(lines.size());
    // The alignments are numbered by halves of the spare room.
    return {(width - lines[lineIndex].width) * float(horizontal) / 2,
            height - (height - textSize.height) * float(vertical) / 2 - lineHeight * float(lineIndex + 1)};
}

/// The room that outline and shadow need around a line.
float Label::margin() const {
    return look.outlineWidth + std::max(std::abs(look.shadowOffset.x), std::abs(look.shadowOffset.y)) + 1;
}

Bitmap Label::rasterise(const Line& line) const {
    Font& font = fonts().get(fontName, fontSize * rasterScale);
    Bitmap inked = font.render(std::u32string_view{letters}.substr(line.first, line.count));
    // Each letter colours the columns of its own advance, in the same whole steps that rendering
    // takes. Ink that hangs over into the next letter's columns takes that letter's colour.
    for (int index = line.first, x = 0; index < line.first + line.count; ++index) {
        const Color color = getLetterColor(index);
        for (const int right = x + int(font.advanceOf(letters[index])); x < right; ++x)
            for (int y = 0; y < inked.height; ++y)
                inked.pixels[y * inked.width + x] = inked.at(x, y) * color;
    }

    // One margin for each side, rounded up before doubling. Drawing computes the same border to
    // place the bitmap, so the two must change together.
    const float border = std::ceil(margin() * rasterScale) * 2;
    Canvas face{Size{inked.width + border, inked.height + border}};
    const Point centre = face.size().centre();
    face.stamp(Canvas{inked}, {centre});
    if (look.outlineWidth > 0)
        face.outline(look.outlineWidth * rasterScale, look.outlineColor);
    if (look.shadowColor.a == 0)
        return face.toBitmap();

    // The shadow is made from the finished face, outline included, and the face is stamped again
    // on top. The order matters, because the flood would otherwise recolour the text itself.
    Canvas shadowed{face.size()};
    shadowed.stamp(face, {centre + look.shadowOffset * rasterScale});
    shadowed.flood(look.shadowColor);
    shadowed.stamp(face, {centre});
    return shadowed.toBitmap();
}

void Label::draw(Renderer& renderer, const DrawState& state) {
    if (std::exchange(rasterScale, renderer.pixelScale()) != renderer.pixelScale())
        forgetBitmaps();
    for (int i = 0; i < getLineCount(); ++i) {
        Line& line = lines[i];
        const Rect box{cornerOf(i), {line.width, textSize.height / float(lines.size())}};
        // The box is grown by the margin so that a line just out of view still shows its outline
        // or shadow.
        if (line.count == 0 || !renderer.isInView(state, grown(box, margin())))
            continue;
        if (!line.bitmap)
            line.bitmap = std::make_shared<Bitmap>(rasterise(line));

        // Letter widths are whole pixels, so a line comes out a little wider or narrower at another scale.
        const Size pixels{line.bitmap->width, line.bitmap->height};
        // The width that the line and its borders should take. A wider bitmap is squeezed into it,
        // while a narrower one keeps its size.
        const float room = line.width + 2 * std::ceil(margin() * rasterScale) / rasterScale;
        const Size size{std::min(pixels.width / rasterScale, room), pixels.height / rasterScale};
        // Spare room falls on the side away from the alignment. With 4 units spare, left-aligned
        // text moves its centre 2 to the left, right-aligned text 2 to the right, and centred text
        // stays.
        const Point centre{box.centre().x - (room - size.width) * (1 - float(horizontal)) / 2, box.centre().y};
        renderer.drawBitmap(state, line.bitmap, {{}, pixels}, Rect::around(centre, size));
    }
}

} // namespace engine
