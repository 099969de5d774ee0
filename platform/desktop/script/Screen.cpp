/*
 * Looks at the running scene by walking its tree afresh on each call into a flat list, parents
 * before their children. Searches read that list from the end, to meet the frontmost node first,
 * and listings read it from the start. Nothing is kept between calls, and without a running scene
 * the list is empty.
 */
#include "desktop/script/Screen.h"

#include "engine/core/Strings.h"
#include "engine/scene/Director.h"

#include <fmt/format.h>

#include <algorithm>

using namespace engine;

namespace desktop::screen {
namespace {

struct Shown {
    Node* node;
    int depth;
};

// An invisible node hides all that is below it, but one outside the window is only left out
// itself, as its children may still lie inside.
void collect(Node* node, int depth, std::vector<Shown>& list) {
    if (!node || !node->isVisible())
        return;
    if (node->getWorldBoundingBox().intersects({{}, winSize()}))
        list.push_back({node, depth});
    for (Node* child : node->getChildren())
        collect(child, depth + 1, list);
}

/// From back to front.
std::vector<Shown> shownNodes() {
    std::vector<Shown> list;
    collect(director().getRunningScene(), 0, list);
    return list;
}

Node* frontmost(auto matches) {
    const auto list = shownNodes();
    const auto found =
        std::find_if(list.rbegin(), list.rend(), [&](const Shown& shown) { return matches(*shown.node); });
    return found == list.rend() ? nullptr : found->node;
}

// Walks up from the node and strikes off names from the last to the first. Ancestors between the
// named ones are passed over, so "panel/closeBtn" also fits a closeBtn two levels below panel.
bool hasPath(const Node& node, std::vector<std::string> names) {
    if (names.empty() || node.getName() != names.back())
        return false;
    for (const Node* above = &node; above && !names.empty(); above = above->getParent())
        if (above->getName() == names.back())
            names.pop_back();
    return names.empty();
}

} // namespace

Node* findByName(std::string_view path) {
    const auto names = split(path, "/");
    return frontmost([&](const Node& node) { return hasPath(node, names); });
}

Node* findByLook(std::string_view look) {
    // Two searches, so that an exact "Play" wins even when "Play again" lies in front of it.
    if (Node* exact =
            frontmost([&](const Node& node) { return node.visibleText() == look || node.pictureName() == look; }))
        return exact;
    return frontmost([&](const Node& node) { return node.visibleText().find(look) != std::string::npos; });
}

Point middleOf(const Node& node) {
    const Rect box = node.getWorldBoundingBox();
    // The box is cut to the window first: one from -40 to 60 gives 30 rather than 10, a point that
    // can be touched.
    return {(std::max(box.minX(), 0.0f) + std::min(box.maxX(), winSize().width)) / 2,
            (std::max(box.minY(), 0.0f) + std::min(box.maxY(), winSize().height)) / 2};
}

std::vector<std::string> texts() {
    std::vector<std::string> list;
    for (const Shown& shown : shownNodes())
        if (std::string text = shown.node->visibleText(); !text.empty())
            list.push_back(std::move(text));
    return list;
}

std::string describeTree() {
    std::string lines;
    for (const auto& [node, depth] : shownNodes()) {
        const Rect box = node->getWorldBoundingBox();
        // The empty text is padded to two blanks for each level.
        lines += fmt::format("{:{}}{} at {:.0f} {:.0f} size {:.0f}x{:.0f}", "", 2 * depth,
                             node->getName().empty() ? "-" : node->getName(), box.centre().x, box.centre().y,
                             box.size.width, box.size.height);
        for (const std::string& look : {node->pictureName(), node->visibleText()})
            if (!look.empty())
                lines += fmt::format(" \"{}\"", look);
        lines += '\n';
    }
    return lines;
}

} // namespace desktop::screen
