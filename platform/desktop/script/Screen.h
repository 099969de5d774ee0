#pragma once

#include "engine/scene/Node.h"

/// What a player can see of the running scene.
namespace desktop::screen {

/// The frontmost visible node with that name. In a path such as "panel/closeBtn", each earlier name is an ancestor's.
engine::Node* findByName(std::string_view path);

/// The frontmost visible node that shows this picture or exactly this text; else one whose text contains it.
engine::Node* findByLook(std::string_view textOrPicture);

/// The middle of what is on screen of a node, in design units.
engine::Point middleOf(const engine::Node& node);

/// The visible texts, from back to front.
std::vector<std::string> texts();

/// The visible nodes, one to a line and indented by depth.
std::string describeTree();

} // namespace desktop::screen
