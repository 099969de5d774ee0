/*
 * Lays out named pictures in rows, like lines of text, and renders them to an image file. Each
 * picture and its caption become one node hung by its top left corner. The rows grow downwards
 * from y = 0 into negative coordinates, and only when their depth is known is the sheet sized and
 * the rows lifted into it.
 */
#include "support/ContactSheet.h"

#include "engine/render/Renderer.h"

using namespace engine;

namespace {

constexpr float SheetWidth = 1500;
constexpr Size LargestPicture{480, 270};
constexpr float Gap = 10, CaptionHeight = 18;

/// A picture above its name, hanging from the node's position.
Node* makeExhibit(const std::string& name) {
    auto* picture = make<Sprite>(name);
    const Size natural = picture->getContentSize();
    // The 1 in the list keeps small pictures at their own size: 960x540 gives min(1, 0.5, 0.5) =
    // 0.5, while 100x100 stays at 1.
    picture->setScale(std::min({1.f, LargestPicture.width / natural.width, LargestPicture.height / natural.height}));
    auto* caption = make<Label>(name.substr(0, name.rfind('.')), "", 13);

    const Size shown = picture->getBoundingBox().size;
    const float width = std::max(shown.width, caption->getContentSize().width);
    picture->setPosition({width / 2, CaptionHeight + shown.height / 2});
    caption->setPosition({width / 2, CaptionHeight / 2});

    auto* exhibit = make<Node>();
    exhibit->setContentSize({width, shown.height + CaptionHeight});
    exhibit->setAnchorPoint({0, 1});
    exhibit->addChild(picture);
    exhibit->addChild(caption);
    return exhibit;
}

} // namespace

bool writeContactSheet(const std::vector<std::string>& pictureNames, const std::filesystem::path& file) {
    auto* rows = make<Node>();
    Point next{Gap, -Gap};
    float bottom = 0;
    for (const std::string& name : pictureNames) {
        Node* exhibit = makeExhibit(name);
        // A new row starts below the lowest exhibit so far, so a tall one earlier in the row is
        // never overlapped.
        if (next.x + exhibit->getContentSize().width > SheetWidth)
            next = {Gap, bottom - Gap};
        exhibit->setPosition(next);
        rows->addChild(exhibit);
        next.x += exhibit->getContentSize().width + Gap;
        bottom = std::min(bottom, exhibit->getBoundingBox().minY());
    }

    // A single row with a 270 high picture reaches down to -10 - 288 = -298, which makes the sheet
    // 308 high.
    const Size size{SheetWidth, std::ceil(Gap - bottom)};
    auto* sheet = make<ColorLayer>(Color{84, 104, 88}, size);
    rows->setPositionY(size.height);
    sheet->addChild(rows);
    Renderer renderer{int(size.width), int(size.height)};
    renderer.drawFrame(sheet, size);
    return renderer.saveScreenshot(file);
}
