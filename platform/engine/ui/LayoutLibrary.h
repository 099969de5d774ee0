#pragma once

#include "engine/core/Color.h"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace tinyxml2 {
class XMLDocument;
class XMLElement;
} // namespace tinyxml2

namespace engine {

using LayoutAttributes = std::map<std::string, std::string, std::less<>>;

/// One node of a layout, with its styles, repeats, includes and variables worked out.
struct NodePlan {
    std::string kind;
    LayoutAttributes attributes;
    /// The attributes that a style has used as variables, and that need mean nothing to the node itself.
    std::set<std::string, std::less<>> parameters;
    std::vector<NodePlan> children;
};

/// Reads each layout file once, and keeps the plan from which its nodes are built.
class LayoutLibrary {
public:
    LayoutLibrary();
    ~LayoutLibrary();

    /// The plan of layouts/<stem>.xml, or null if that is missing or damaged.
    const NodePlan* find(const std::string& stem);
    /// A colour of the shared palette by name, or one written as rrggbb or rrggbbaa.
    std::optional<Color> color(std::string_view text) const;

private:
    class Expansion;
    using Styles = std::map<std::string, const tinyxml2::XMLElement*, std::less<>>;

    const tinyxml2::XMLElement* rootOf(const std::string& stem);

    std::map<std::string, std::unique_ptr<tinyxml2::XMLDocument>> documents;
    std::map<std::string, std::optional<NodePlan>> plans;
    Styles sharedStyles;
    LayoutAttributes palette;
};

} // namespace engine
