#pragma once

#include "engine/render/Bitmap.h"

#include <map>
#include <string>
#include <unordered_map>

namespace engine {

/// The letters of a UTF-8 text. Each malformed byte becomes a replacement character.
std::u32string decodeUtf8(std::string_view text);

/// A typeface at one size. Letter widths are remembered, so measuring a text costs next to nothing.
class Font {
public:
    /// If the file is no font, letters have a likely width and are not drawn.
    Font(const std::string& path, int pixelSize);
    ~Font();

    bool isLoaded() const { return face != nullptr; }
    float lineHeight() const { return height; }
    float advanceOf(char32_t letter);
    float widthOf(std::u32string_view letters);
    /// One line in white, letter by letter as it is measured.
    Bitmap render(std::u32string_view letters);
    /// A sequence of code points as one picture in the font's own colours; none if the font lacks it.
    std::optional<Bitmap> renderInColor(std::string_view glyph);

private:
    struct Face;

    std::unique_ptr<Face> face;
    int pixelSize;
    float height;
    std::unordered_map<char32_t, float> advances;
};

/// Opens each font once per size.
class Fonts {
public:
    /// The font file of that name under the search paths, or else the system's Chinese font.
    Font& get(const std::string& name, float size);
    /// An emoji, trimmed to what it covers; none if there is no such glyph.
    std::optional<Bitmap> colorGlyph(std::string_view glyph);

private:
    const std::string& pathOf(const std::string& name);
    Font& open(const std::string& path, int pixelSize);

    std::map<std::string, std::string> paths;
    std::map<std::string, std::map<int, Font>> opened;
};

Fonts& fonts();

} // namespace engine
