#include "framework/NodeIndex.h"

#include "util/VU5Sound.h"

namespace {

/// Kept for the whole run, because screens hold on to what they look up.
struct StandIns {
    std::map<std::pair<std::string, std::type_index>, Strong<Node>> nodes;
};

} // namespace

Layout* NodeIndex::load(const std::string& file, Node* parent) {
    Layout* layout = loadLayout(file);
    if (parent)
        parent->addChild(layout);
    if (!rootNode) {
        rootNode = layout;
        layoutFile = file;
    }
    std::vector<Node*> nearestFirst{layout};
    // Goes by index because the list grows during the walk. Children join at the end, so nodes
    // come level by level.
    for (size_t i = 0; i < nearestFirst.size(); ++i) {
        Node* current = nearestFirst[i];
        // The first node met keeps the name, so one at depth 1 wins over one at depth 3. An entry
        // whose node is gone is filled anew.
        if (Weak<Node>& entry = loaded[current->getName()]; !entry)
            entry = current;
        std::ranges::copy(current->getChildren(), std::back_inserter(nearestFirst));
    }
    return layout;
}

Node* NodeIndex::find(std::string_view path) const {
    const size_t slash = path.rfind('/');
    if (slash == path.npos)
        return findFirstName(path);
    // For "a/b/c" this finds "a/b" first and then c below it; the recursion ends at "a".
    const Node* above = find(path.substr(0, slash));
    return above ? above->findDescendant(path.substr(slash + 1)) : nullptr;
}

Node* NodeIndex::findFirstName(std::string_view name) const {
    const auto entry = loaded.find(name);
    Node* known = entry == loaded.end() ? nullptr : entry->second.get();
    if (known && known->getParent())
        return known;
    // It may have been replaced by a node that took over its name.
    Node* present = rootNode ? rootNode->findDescendant(name) : nullptr;
    // A node in the tree wins over a recorded one that was detached, but the detached one is still
    // returned when nothing has replaced it.
    return present ? present : known;
}

Strong<Node>& NodeIndex::reportMissing(std::string_view path, std::type_index kind) const {
    // An index made over an existing node has no file, so the root's name tells where to look.
    const std::string where = layoutFile.empty() && rootNode ? rootNode->getName() : layoutFile;
    const std::string what = fmt::format("node \"{}\" in \"{}\"", path, where);
    reportDefect("{} is {}", what, find(path) ? "of another kind than the code expects" : "missing");
    return singleton<StandIns>().nodes[{what, kind}];
}

void NodeIndex::setText(std::string_view path, const std::string& content) const {
    Node* found = find(path);
    // Labels and buttons are tried first, because text() would report them as being of the wrong
    // kind.
    if (auto* label = dynamic_cast<Label*>(found))
        label->setString(content);
    else if (auto* titled = dynamic_cast<Button*>(found))
        titled->setTitleText(content);
    else
        text(path)->setString(content);
}

void NodeIndex::setImage(std::string_view path, const std::string& picture) const {
    if (auto* sprite = dynamic_cast<Sprite*>(find(path)))
        sprite->setTexture(picture);
    else
        image(path)->loadTexture(picture);
}

Widget* NodeIndex::onTap(std::string_view path, std::function<void()> callback, int effect) const {
    Widget* tapped = widget(path);
    // Nothing here checks that what the callback captured still exists, so it must live as long as
    // the widget can be tapped. The overload for members checks its target.
    tapped->onClick([callback = std::move(callback), effect] {
        playTapSound(effect);
        callback();
    });
    return tapped;
}

void NodeIndex::playTapSound(int effect) {
    VU5Sound::playOtherEffect(effect);
}
