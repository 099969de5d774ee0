/*
 * Measures and rasterises text with SDL_ttf. The cache settles on a file for each name, then keeps
 * one font per file and pixel size, and each font remembers the advances it has looked up.
 * Measuring and rendering step by the same advances, so a rendered line agrees with its measured
 * width. A font without a usable file still measures with guessed widths but renders only
 * transparent lines. Colour glyphs take another path: the whole sequence is rendered at one fixed
 * size and then trimmed.
 */
#include "engine/render/Font.h"

#include "engine/core/Log.h"
#include "engine/core/Singletons.h"
#include "engine/core/Strings.h"
#include "engine/io/Files.h"
#include "engine/render/Surface.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <span>

namespace engine {
namespace {

constexpr char32_t ReplacementCharacter = 0xFFFD;
constexpr int LargestFontSize = 512;
/// The colour font holds pictures of this one size only.
constexpr int ColorFontSize = 109;
constexpr SDL_Color WhiteInk{255, 255, 255, 255};

/// Where the common distributions install the two fonts.
constexpr const char* TextFontPaths[] = {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
                                         "/usr/share/fonts/wenquanyi/wqy-microhei/wqy-microhei.ttc",
                                         "/usr/share/fonts/wqy-microhei-fonts/wqy-microhei.ttc"};
constexpr const char* ColorFontPaths[] = {"/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf",
                                          "/usr/share/fonts/noto/NotoColorEmoji.ttf"};

// Takes the first path that exists. If none does, the first of the list is returned anyway, and
// opening it then logs the failure.
std::string installedFont(std::span<const char* const> paths) {
    std::error_code ignored;
    const auto found = std::ranges::find_if(paths, [&](auto path) { return std::filesystem::exists(path, ignored); });
    return found == paths.end() ? paths.front() : *found;
}

// Crops to the smallest box around the pixels that are not fully transparent. If there are none,
// the limits stay crossed, the size is clamped to 0 by 0 and nothing is copied.
Bitmap trimmed(const Bitmap& bitmap) {
    int left = bitmap.width, right = 0, top = bitmap.height, bottom = 0;
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            if (bitmap.at(x, y).a > 0) {
                left = std::min(left, x);
                right = std::max(right, x + 1);
                top = std::min(top, y);
                bottom = y + 1;
            }
        }
    }
    Bitmap result{std::max(right - left, 0), std::max(bottom - top, 0)};
    for (int y = top; y < bottom; ++y)
        result.pixels.insert(result.pixels.end(), &bitmap.at(left, y), &bitmap.at(left, y) + result.width);
    return result;
}

/// Adds a letter's coverage to a line.
void addLetter(Bitmap& line, const Bitmap& letter, int left) {
    for (int y = 0; y < std::min(line.height, letter.height); ++y) {
        // A letter may begin left of the line or run past its end, so both sides are clipped
        // before the pixels are addressed.
        for (int x = std::max(0, -left); x < std::min(letter.width, line.width - left); ++x) {
            uint8_t& alpha = line.pixels[y * line.width + left + x].a;
            // Taking the larger alpha keeps the ink of a neighbour that overlaps this letter's
            // box.
            alpha = std::max(alpha, letter.at(x, y).a);
        }
    }
}

} // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string letters;
    for (const std::string_view bytes : utf8Characters(text)) {
        const uint8_t lead = bytes.front();
        // The shift masks off the length bits of the lead byte, and each further byte adds six
        // bits. For C3 A9 the lead leaves 3, and 3 << 6 | 0x29 gives 0xE9. A single byte of 0x80
        // or more cannot stand alone and is replaced.
        char32_t letter = bytes.size() > 1 ? lead & (0x7F >> bytes.size()) : lead < 0x80 ? lead : ReplacementCharacter;
        for (const char byte : bytes.substr(1))
            letter = letter << 6 | (byte & 0x3F);
        letters += letter;
    }
    return letters;
}

struct Font::Face {
    Face(const std::string& path, int size) {
        // SDL_ttf counts its initialisations, so each face pairs one start with one quit, and the
        // library stays up while another face lives.
        TTF_Init();
        font = TTF_OpenFont(path.c_str(), size);
    }
    ~Face() {
        TTF_CloseFont(font);
        TTF_Quit();
    }

    TTF_Font* font;
};

Font::Font(const std::string& path, int pixelSize)
    : face(std::make_unique<Face>(path, pixelSize)), pixelSize(pixelSize), height(std::ceil(pixelSize * 1.2f)) {
    if (!face->font) {
        logError("The font {} is missing or damaged", path);
        // A null face is what marks the font as not loaded. The height estimated in the
        // initialiser list stays in use.
        face.reset();
        return;
    }
    TTF_SetFontHinting(face->font, TTF_HINTING_LIGHT);
    height = float(TTF_FontHeight(face->font));
}

Font::~Font() = default;

float Font::advanceOf(char32_t letter) {
    const auto [known, isNew] = advances.try_emplace(letter, 0);
    // Control characters, line breaks among them, keep an advance of 0. Without a face the guess
    // stands: at 24 pixels, 12 for ASCII and 24 for the rest.
    if (isNew && letter >= U' ') {
        int advance = letter < 0x80 ? pixelSize / 2 : pixelSize;
        if (face)
            TTF_GlyphMetrics32(face->font, letter, nullptr, nullptr, nullptr, nullptr, &advance);
        known->second = float(advance);
    }
    return known->second;
}

float Font::widthOf(std::u32string_view letters) {
    float width = 0;
    for (const char32_t letter : letters)
        width += advanceOf(letter);
    return width;
}

Bitmap Font::render(std::u32string_view letters) {
    Bitmap line{std::max(int(widthOf(letters)), 1), int(height)};
    // Starts as transparent white, because adding a letter changes nothing but alpha.
    line.pixels.assign(line.width * line.height, Color::White.withAlpha(0));
    int left = 0;
    for (const char32_t letter : letters) {
        if (face && letter > U' ') {
            int overhang = 0;
            TTF_GlyphMetrics32(face->font, letter, &overhang, nullptr, nullptr, nullptr, nullptr);
            if (const auto bitmap = toBitmap(Surface{TTF_RenderGlyph32_Blended(face->font, letter, WhiteInk)}))
                addLetter(line, *bitmap, left + std::min(overhang, 0));
        }
        left += int(advanceOf(letter));
    }
    return line;
}

std::optional<Bitmap> Font::renderInColor(std::string_view glyph) {
    const std::u32string letters = decodeUtf8(glyph);
    // Only the first code point is looked up in the font, and a sequence that starts with ASCII is
    // refused even if the font has it.
    if (!face || letters.empty() || letters.front() < 0x80 || !TTF_GlyphIsProvided32(face->font, letters.front()))
        return std::nullopt;
    const auto bitmap = toBitmap(Surface{TTF_RenderUTF8_Blended(face->font, std::string{glyph}.c_str(), WhiteInk)});
    return bitmap ? std::optional{trimmed(*bitmap)} : std::nullopt;
}

// Builds a font only for a new pair of path and size. Map entries do not move, so returned
// references survive later openings.
Font& Fonts::open(const std::string& path, int pixelSize) {
    return opened[path].try_emplace(pixelSize, path, pixelSize).first->second;
}

const std::string& Fonts::pathOf(const std::string& name) {
    const auto [known, isNew] = paths.try_emplace(name);
    if (isNew) {
        constexpr int TrialSize = 24;
        const std::string file = name.empty() ? "" : files().fullPath(name);
        // A trial opening tells whether the file really is a font. The result is remembered by
        // name, the fallback included.
        known->second = !file.empty() && open(file, TrialSize).isLoaded() ? file : installedFont(TextFontPaths);
    }
    return known->second;
}

Font& Fonts::get(const std::string& name, float size) {
    // Rounds to whole pixels from 1 to 512, so 23.6 opens size 24. The limit is applied before the
    // cast, which could otherwise overflow.
    return open(pathOf(name), size > 1 ? int(std::min(size + 0.5f, float(LargestFontSize))) : 1);
}

std::optional<Bitmap> Fonts::colorGlyph(std::string_view glyph) {
    return open(installedFont(ColorFontPaths), ColorFontSize).renderInColor(glyph);
}

Fonts& fonts() {
    return singleton<Fonts>();
}

} // namespace engine
