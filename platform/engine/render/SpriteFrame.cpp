/*
 * Provides pictures by name, either cut from sheets or as whole files. Loading a sheet reads its
 * property list, finds the picture beside it and stores a frame for each readable entry. A frame
 * cuts its pixels out of the sheet only when a bitmap is first asked for, and keeps one for each
 * colour mode. Lookups try the sheets' frames first and then treat the name as a picture of its
 * own.
 */
#include "engine/render/SpriteFrame.h"

#include "engine/core/Log.h"
#include "engine/core/Singletons.h"
#include "engine/core/Strings.h"
#include "engine/io/Files.h"
#include "engine/render/paint/PictureLayer.h"

#include <tinyxml2.h>

namespace engine {
namespace {

using tinyxml2::XMLElement;

// Bounds what a damaged sheet can ask for: even 8192 x 8192 pixels can be counted in an int.
constexpr float LongestFrameSide = 8192;

std::string textOf(const XMLElement* element) {
    return element && element->GetText() ? element->GetText() : "";
}

/// The value in a property list's dictionary under any of the keys; the sheet formats differ in their wording.
const XMLElement* valueOf(const XMLElement* dictionary, std::initializer_list<std::string_view> keys) {
    // In a property list each key is followed by its value as the next sibling. A null dictionary
    // yields null, so lookups can be nested without checks.
    for (auto* key = dictionary ? dictionary->FirstChildElement("key") : nullptr; key;
         key = key->NextSiblingElement("key"))
        if (std::ranges::count(keys, textOf(key)))
            return key->NextSiblingElement();
    return nullptr;
}

/// The numbers of "{x,y}" or "{{x,y},{w,h}}".
std::vector<float> numbersOf(const XMLElement* element) {
    std::vector<float> numbers;
    for (const std::string& piece : split(textOf(element), "{}, "))
        numbers.push_back(std::clamp(leadingNumber(piece), -LongestFrameSide, LongestFrameSide));
    return numbers;
}

std::optional<SpriteFrame::Placement> readPlacement(const XMLElement* frame) {
    const std::vector<float> rect = numbersOf(valueOf(frame, {"frame", "textureRect"}));
    if (rect.size() != 4 || rect[2] < 1 || rect[3] < 1)
        return std::nullopt;
    SpriteFrame::Placement placement{.rect = {rect[0], rect[1], rect[2], rect[3]}, .originalSize = {rect[2], rect[3]}};
    const XMLElement* rotated = valueOf(frame, {"rotated", "textureRotated"});
    // A property list writes a truth value as an element named true or false, not as text.
    placement.rotated = rotated && std::string_view{rotated->Name()} == "true";
    // The original size is never less than the cut part, so the margins around it cannot be
    // negative before the offset is added.
    if (const auto size = numbersOf(valueOf(frame, {"sourceSize", "spriteSourceSize"})); size.size() == 2)
        placement.originalSize = {std::max(size[0], rect[2]), std::max(size[1], rect[3])};
    if (const auto offset = numbersOf(valueOf(frame, {"offset", "spriteOffset"})); offset.size() == 2)
        placement.offset = {offset[0], offset[1]};
    return placement;
}

std::string pictureOfSheet(const std::string& sheetName, const XMLElement* root) {
    std::filesystem::path path{sheetName};
    const std::string named = textOf(valueOf(valueOf(root, {"metadata"}), {"textureFileName"}));
    // Both ways stay in the sheet's folder: "ui/hero.plist" leads to "ui/hero.png" unless the
    // metadata names another file.
    return named.empty() ? path.replace_extension(".png") : path.replace_filename(named);
}

} // namespace

SpriteFrame::SpriteFrame(Texture* texture)
    : SpriteFrame(texture->getName(), texture,
                  {.rect = {{}, texture->getContentSize()}, .originalSize = texture->getContentSize()}) {
    wholeTexture = true;
}

SpriteFrame::SpriteFrame(std::string name, Texture* texture, const Placement& placement)
    : name(std::move(name)), texture(texture), placement(placement) {}

const SharedBitmap& SpriteFrame::bitmap(ColorMode mode) {
    if (wholeTexture)
        return texture->bitmap(mode);
    // Keeping the variant saves the cutting, and it also gives the renderer the same bitmap in
    // every frame, so that its texture is uploaded only once.
    SharedBitmap& variant = variants[mode];
    if (!variant)
        variant = std::make_shared<Bitmap>(cutOut().recoloured(mode));
    return variant;
}

// Rebuilds the picture at its original size, with the trimmed margins clear again. Pixels that
// would fall outside the sheet or the picture are skipped.
Bitmap SpriteFrame::cutOut() const {
    const Bitmap& sheet = *texture->bitmap();
    const auto& [rect, rotated, size, offset] = placement;
    const int width = int(size.width), height = int(size.height);
    // The offset is measured from centre to centre with y upwards, while rows count downwards,
    // hence the minus below. A 60 x 40 part of a 100 x 80 picture with offset (5, 10) starts at
    // left 20 + 5 = 25 and top 20 - 10 = 10.
    const int left = int((size.width - rect.size.width) / 2 + offset.x);
    const int top = int((size.height - rect.size.height) / 2 - offset.y);
    const auto within = [](const Bitmap& bitmap, int x, int y) {
        return x >= 0 && y >= 0 && x < bitmap.width && y < bitmap.height;
    };

    Bitmap picture{width, height, std::vector(width * height, Color::Clear)};
    for (int y = 0; y < rect.size.height; ++y) {
        for (int x = 0; x < rect.size.width; ++x) {
            // A rotated part lies in the sheet turned clockwise by a quarter, while `rect` keeps
            // its upright size. A part of 30 x 20 fills 20 columns and 30 rows there, and its top
            // left pixel is found in column 19 of that area, row 0.
            const int column = int(rect.origin.x) + (rotated ? int(rect.size.height) - 1 - y : x);
            const int row = int(rect.origin.y) + (rotated ? x : y);
            if (within(sheet, column, row) && within(picture, left + x, top + y))
                picture.pixels[(top + y) * width + left + x] = sheet.at(column, row);
        }
    }
    return picture;
}

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& sheetName) {
    // The name is noted before reading, so a sheet that fails is not tried again.
    if (!sheets.insert(sheetName).second)
        return;
    const std::optional<std::string> bytes = files().read(sheetName);
    if (!bytes)
        return;

    tinyxml2::XMLDocument document;
    document.Parse(bytes->data(), bytes->size());
    const XMLElement* root = document.RootElement() ? document.RootElement()->FirstChildElement("dict") : nullptr;
    const XMLElement* frames = valueOf(root, {"frames"});
    const std::string pictureName = pictureOfSheet(sheetName, root);
    Texture* texture = frames && files().exists(pictureName) ? textureCache().addImage(pictureName) : nullptr;
    if (!texture || texture->isStandIn())
        return logError("The sheet {} or its picture is missing or damaged; stand-ins are shown", sheetName);

    for (auto* key = frames->FirstChildElement("key"); key; key = key->NextSiblingElement("key")) {
        // A key without a value passes null on, which counts as damaged. If two sheets use the
        // same name, `try_emplace` keeps the frame that was loaded first.
        if (const auto placement = readPlacement(key->NextSiblingElement()))
            sheetFrames.try_emplace(textOf(key), make<SpriteFrame>(textOf(key), texture, *placement));
        else
            logError("The frame {} of the sheet {} is damaged; its stand-in is shown", textOf(key), sheetName);
    }
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) {
    if (const auto found = sheetFrames.find(name); found != sheetFrames.end())
        return found->second;
    return singleFrames.get(name, [&] { return make<SpriteFrame>(textureCache().addImage(name)); });
}

void SpriteFrameCache::removeUnusedSpriteFrames() {
    // Sheet frames are left alone: `sheets` still holds their sheet's name, so a second request
    // would not load them again.
    singleFrames.letGo();
}

SpriteFrameCache& spriteFrameCache() {
    return singleton<SpriteFrameCache>();
}

} // namespace engine
