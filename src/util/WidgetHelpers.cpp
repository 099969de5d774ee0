/*
 * Colours text by quality or by markers inside it, builds the curved flight of an item, works out
 * a widget's rectangle for another node, and moves nodes between parents.
 */
#include "util/GameDataUtils.h"
#include "util/VU5Sound.h"

namespace {

Color qualityColor(int quality, bool highlight) {
    constexpr Color greenToRed[] = {{60, 147, 7}, {9, 161, 199}, {202, 5, 190}, {255, 97, 20}, {200, 53, 13}};
    // Quality 1 is the first entry and 5 the last; other values fall through to the highlight
    // choice.
    if (quality >= 1 && quality <= std::ssize(greenToRed))
        return greenToRed[quality - 1];
    return highlight ? Color{166, 88, 12} : Color::White;
}

} // namespace

void GameDataUtils::setTextColorByQuality(Text* text, int quality, bool highlight) {
    text->setTextColor(qualityColor(quality, highlight));
}

void GameDataUtils::setLabelColorByQuality(Label* label, int quality, bool highlight) {
    label->setTextColor(qualityColor(quality, highlight));
}

void GameDataUtils::setLabelRich(Label* label, std::string_view text, Color marked, Color plain) {
    const std::vector<std::string> runs = split(text, "#2C");
    label->setString(join(runs, ""));

    // With one marker nothing is enclosed, and the whole text turns white.
    const bool loneMarker = runs.size() == 2;
    int letter = 0;
    for (size_t run = 0; run < runs.size(); ++run) {
        // Odd runs lie between two markers: "a#2Cbc#2Cd" shows "abcd" with b and c marked. The
        // last run has no closing marker, so it stays plain even when odd.
        const bool enclosed = run % 2 == 1 && run + 1 < runs.size();
        const Color color = loneMarker ? Color::White : enclosed ? marked : plain;
        for (const int end = letter + getStringLength(runs[run]); letter < end; ++letter)
            label->setLetterColor(letter, color);
    }
}

Action* GameDataUtils::itemMoveWithParabola(Point start, Point end, float angle, float duration) {
    // From (0, 0) to (100, 0) the middle point is (75, 275).
    const Point peak = (start + end) / 2 + Point{25, 275};
    return act::spawn(act::show(), act::bezierTo(duration, start, peak, end), act::rotateBy(duration, angle),
                      [] { VU5Sound::playOtherEffect(sound::ItemGet); });
}

Rect GameDataUtils::getGuideNodeRect(const Node* widget, const Node* target) {
    const Size size = widget->getContentSize();
    const Point anchor = widget->getAnchorPoint();
    // The position is that of the anchor: at (100, 50) with anchor (0.5, 0.5) and size 40 by 20
    // the corner is (80, 40).
    Point corner = widget->getPosition() - Point{anchor.x * size.width, anchor.y * size.height};
    if (const auto* parent = dynamic_cast<const Widget*>(widget->getParent()))
        corner = parent->convertToWorldSpace(corner);
    if (!target)
        return {corner, size};
    const Transform scaling = target->getNodeToParentTransform();
    return {target->convertToNodeSpace(corner), {size.width * scaling.a, size.height * scaling.d}};
}

void GameDataUtils::changeParent(Node* node, Node* newParent) {
    node->removeFromParent();
    newParent->addChild(node);
}
