/*
 * Turns layout files into plans of nodes. find() has rootOf() parse the file, then an Expansion
 * walks the XML and appends nodes to lists while it resolves styles, repeats, includes and
 * variables through a chain of Scopes. The constructor reads the shared styles first, since each
 * Expansion starts from a copy of them. Styles are pointers into the parsed documents, which
 * therefore stay in the library for its whole life.
 */
#include "engine/ui/LayoutLibrary.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/io/Files.h"

#include <tinyxml2.h>

#include <algorithm>
#include <charconv>
#include <ranges>

namespace engine {

namespace {

using tinyxml2::XMLElement;

/// Beyond these a file is taken to refer to itself.
constexpr int MaxDepth = 40;
constexpr int MaxElements = 20000;

std::vector<const XMLElement*> childrenOf(const XMLElement& element, const char* tag = nullptr) {
    std::vector<const XMLElement*> children;
    for (const XMLElement* child = element.FirstChildElement(tag); child; child = child->NextSiblingElement(tag))
        children.push_back(child);
    return children;
}

std::string attributeOf(const XMLElement& element, const char* name) {
    const char* value = element.Attribute(name);
    return value ? value : "";
}

/// Removes an attribute and returns its value.
std::optional<std::string> take(LayoutAttributes& attributes, const std::string& name) {
    auto entry = attributes.extract(name);
    return entry ? std::optional{std::move(entry.mapped())} : std::nullopt;
}

// The fallback stands in only for an absent attribute; text that is not a number reads as 0.
int takeInteger(LayoutAttributes& attributes, const std::string& name, int fallback) {
    const auto text = take(attributes, name);
    return text ? std::atoi(text->c_str()) : fallback;
}

/// The pieces between bars, empty ones included.
std::vector<std::string> alternatives(std::string_view text) {
    // Empty pieces keep lists in step with the rounds of a repeat: "a||c" has three pieces, so "c"
    // belongs to the third round. An entirely empty text has none.
    std::vector<std::string> pieces;
    for (const auto piece : std::views::split(text, '|'))
        pieces.emplace_back(piece.begin(), piece.end());
    return pieces;
}

/// The two sums of "x,y".
std::pair<std::string, std::string> coordinates(const std::string& text) {
    const std::size_t comma = text.find(',');
    return {text.substr(0, comma), comma == std::string::npos ? "" : text.substr(comma + 1)};
}

/// What `{name}` stands for at some place of a file.
struct Scope {
    LayoutAttributes values;
    const Scope* outer = nullptr;
    // Names found in this scope itself, not in an outer one; mutable because lookups are const.
    mutable std::set<std::string, std::less<>> used{};

    const std::string* find(const std::string& name) const {
        const auto found = values.find(name);
        if (found == values.end())
            return outer ? outer->find(name) : nullptr;
        used.insert(name);
        return &found->second;
    }

    /// Braces around anything but a variable stay as they are.
    std::string fillIn(std::string text) const {
        for (std::size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open)) {
            const std::size_t close = text.find('}', open);
            if (close == std::string::npos)
                break;
            const std::string* value = find(text.substr(open + 1, close - open - 1));
            if (value)
                text.replace(open, close - open + 1, *value);
            // Skipping the inserted value keeps braces inside it from being filled again, which
            // could go on forever. After a miss the search moves one character, so with i at 2,
            // "{{i}}" becomes "{2}".
            open += value ? value->size() : 1;
        }
        return text;
    }

    LayoutAttributes attributesOf(const XMLElement& element) const {
        LayoutAttributes attributes;
        for (const auto* attribute = element.FirstAttribute(); attribute; attribute = attribute->Next())
            attributes[attribute->Name()] = fillIn(attribute->Value());
        return attributes;
    }
};

} // namespace

/// Works out the plan of one file.
class LayoutLibrary::Expansion {
public:
    Expansion(LayoutLibrary& library, std::string stem)
        : library(library), stem(std::move(stem)), styles(library.sharedStyles) {}

    static void learnStyles(const XMLElement& root, Styles& styles) {
        // A later style replaces an earlier one of the same name, so a file can override the
        // shared styles.
        for (const XMLElement* style : childrenOf(root, "style"))
            styles[attributeOf(*style, "name")] = style;
    }

    std::optional<NodePlan> plan(const XMLElement& root) {
        learnStyles(root, styles);
        std::vector<NodePlan> nodes;
        expandNode(root, {}, 0, nodes);
        if (runaway)
            reportDefect("Layout {}: it nests or repeats without end", stem);
        return runaway || nodes.empty() ? std::nullopt : std::optional{std::move(nodes.front())};
    }

private:
    bool mayGoOn(int depth) {
        // Counts the lists of children expanded, not the nodes. Once a limit is passed the flag
        // stays set, so the pending levels unwind and plan() gives nothing.
        runaway = runaway || depth > MaxDepth || ++elements > MaxElements;
        return !runaway;
    }

    void expandChildren(const XMLElement& parent, const Scope& scope, int depth, std::vector<NodePlan>& nodes) {
        if (!mayGoOn(depth))
            return;
        // Repeats and includes make no node of their own; what they hold lands in the parent's
        // list.
        for (const XMLElement* element : childrenOf(parent)) {
            const std::string_view tag = element->Name();
            if (tag == "repeat")
                expandRepeat(*element, scope, depth + 1, nodes);
            else if (tag == "include")
                expandInclude(*element, scope, depth + 1, nodes);
            else if (tag != "style")
                expandNode(*element, scope, depth + 1, nodes);
        }
    }

    /// Appends the styles behind a tag, nearest first, and returns the kind of node that they come down to.
    std::string traceStyles(std::string tag, std::vector<const XMLElement*>& chain) const {
        // A style without "is", or one that leads back to itself, ends the loop at the chain
        // check. If title has is="text" and a style named text has no "is", the chain is title,
        // text and the kind is "text".
        for (auto style = styles.find(tag); style != styles.end(); style = styles.find(tag)) {
            if (std::ranges::count(chain, style->second) > 0)
                break;
            chain.push_back(style->second);
            if (const char* base = style->second->Attribute("is"))
                tag = base;
        }
        return tag;
    }

    void expandNode(const XMLElement& element, const Scope& scope, int depth, std::vector<NodePlan>& nodes) {
        NodePlan node{{}, scope.attributesOf(element), {}, {}};
        // An absent "if" keeps the node, and so does a variable that nothing defines, since its
        // braces stay as text. Empty or "0" drops the node along with its children.
        if (const auto condition = take(node.attributes, "if"); condition == "" || condition == "0")
            return;
        std::vector<const XMLElement*> chain;
        node.kind = traceStyles(element.Name(), chain);
        for (const XMLElement* style : chain) {
            LayoutAttributes inherited = Scope{}.attributesOf(*style);
            inherited.erase("name");
            inherited.erase("is");
            // merge() never overwrites, so the node's own attributes win over the nearest style,
            // and that one over its base.
            node.attributes.merge(inherited);
        }

        // Holds a copy, so the loop below can rewrite the attributes without changing what later
        // ones see. A style's size="{w},{h}" on a node with w="100" and h="40" becomes "100,40",
        // and w and h count as used.
        const Scope styleScope{node.attributes, &scope};
        for (auto& [name, value] : node.attributes)
            value = styleScope.fillIn(value);
        // The base style's children come first and the node's own last. The node's own children
        // get the outer scope, so they do not see its attributes as variables.
        for (const XMLElement* style : chain | std::views::reverse)
            expandChildren(*style, styleScope, depth, node.children);
        expandChildren(element, scope, depth, node.children);
        // Read only now, because expanding the styles' children adds to the used names.
        node.parameters = styleScope.used;
        nodes.push_back(std::move(node));
    }

    void expandRepeat(const XMLElement& element, const Scope& scope, int depth, std::vector<NodePlan>& nodes) {
        LayoutAttributes attributes = scope.attributesOf(element);
        const std::string counter = take(attributes, "var").value_or("i");
        const int first = takeInteger(attributes, "from", 1);
        const int columns = takeInteger(attributes, "cols", 0);
        const int wanted = takeInteger(attributes, "n", -1);
        const auto origin = take(attributes, "at");
        const auto step = take(attributes, "step");

        // Every other attribute is a variable with one value for each round.
        std::map<std::string, std::vector<std::string>> lists;
        int longest = 0;
        for (const auto& [name, values] : attributes)
            longest = std::max(longest, static_cast<int>((lists[name] = alternatives(values)).size()));

        const auto [originX, originY] = coordinates(origin.value_or("0,0"));
        const auto [stepX, stepY] = coordinates(step.value_or("0,0"));
        // A given n decides the number of rounds, 0 included; otherwise the longest list does.
        for (int round = 0; round < (wanted >= 0 ? wanted : longest) && !runaway; ++round) {
            Scope roundScope{{{counter, std::to_string(first + round)}}, &scope};
            // Shorter lists give empty text once they run out, which an "if" can use to leave
            // nodes out.
            for (const auto& [name, values] : lists)
                roundScope.values[name] = round < std::ssize(values) ? values[round] : "";
            const std::size_t start = nodes.size();
            expandChildren(element, roundScope, depth, nodes);
            if (!origin && !step)
                continue;
            // With cols="3" the fifth round, number 4, has column 1 and row 1. Without cols both
            // equal the round, so the step alone sets the direction.
            const int column = columns > 0 ? round % columns : round;
            const int row = columns > 0 ? round / columns : round;
            // Only the nodes that this round added to the list are moved, not the children inside
            // them. With at="10,5" and step="50,40", a node without a place gets
            // "0+10+1*50,0+5+1*40" in column 1 and row 1, a sum of 60 and 45.
            for (NodePlan& node : nodes | std::views::drop(start)) {
                const auto [x, y] = coordinates(take(node.attributes, "at").value_or("0,0"));
                node.attributes["at"] =
                    fmt::format("{}+{}+{}*{},{}+{}+{}*{}", x, originX, column, stepX, y, originY, row, stepY);
            }
        }
    }

    void expandInclude(const XMLElement& element, const Scope& scope, int depth, std::vector<NodePlan>& nodes) {
        // The include's attributes are variables inside the file and hide outer ones of the same
        // name. Only the children of the included root are used, and its styles stay known for the
        // rest of the expansion.
        Scope includeScope{scope.attributesOf(element), &scope};
        if (const XMLElement* root = library.rootOf(includeScope.values["file"])) {
            learnStyles(*root, styles);
            expandChildren(*root, includeScope, depth, nodes);
        }
    }

    LayoutLibrary& library;
    std::string stem;
    Styles styles;
    int elements = 0;
    bool runaway = false;
};

LayoutLibrary::LayoutLibrary() {
    const XMLElement* root = rootOf("styles");
    if (!root)
        return;
    Expansion::learnStyles(*root, sharedStyles);
    // Unlike with styles, the first palette to define a name keeps it, as merge() does not
    // overwrite.
    for (const XMLElement* colors : childrenOf(*root, "palette"))
        palette.merge(Scope{}.attributesOf(*colors));
}

// Defined here because the header only declares XMLDocument, and unique_ptr needs the full class
// to delete it.
LayoutLibrary::~LayoutLibrary() = default;

const NodePlan* LayoutLibrary::find(const std::string& stem) {
    // The empty entry stays if the file fails, so a failure is not looked into again. Map entries
    // do not move, so a returned plan stays valid while the library lives.
    const auto [entry, isNew] = plans.try_emplace(stem);
    if (const XMLElement* root = isNew ? rootOf(stem) : nullptr)
        entry->second = Expansion{*this, stem}.plan(*root);
    return entry->second ? &*entry->second : nullptr;
}

std::optional<Color> LayoutLibrary::color(std::string_view text) const {
    if (const auto named = palette.find(text); named != palette.end())
        text = named->second;
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    if ((text.size() != 6 && text.size() != 8) || std::from_chars(text.data(), end, bits, 16).ptr != end)
        return std::nullopt;
    // Six digits mean opaque: ff8000 becomes ff8000ff, that is 255, 128, 0 and 255.
    if (text.size() == 6)
        bits = bits << 8 | 0xff;
    const auto byte = [bits](int shift) { return static_cast<int>(bits >> shift & 0xff); };
    return Color{byte(24), byte(16), byte(8), byte(0)};
}

const XMLElement* LayoutLibrary::rootOf(const std::string& stem) {
    auto& document = documents[stem];
    if (!document) {
        // Stored before reading, so a missing file too is tried and reported only once.
        document = std::make_unique<tinyxml2::XMLDocument>();
        const std::string path = "layouts/" + stem + ".xml";
        const auto bytes = files().read(path);
        if (!bytes)
            reportDefect("Layout {} is missing", path);
        else if (document->Parse(bytes->data(), bytes->size()) != tinyxml2::XML_SUCCESS || !document->RootElement())
            reportDefect("Layout {} is damaged: {}", path, document->ErrorStr());
    }
    return document->Error() ? nullptr : document->RootElement();
}

} // namespace engine
