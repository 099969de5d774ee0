#pragma once

#include "engine/ui/Layout.h"

namespace engine {

/// Builds the node tree of a layout: the name "x.csb" stands for layouts/x.xml, which is read only once. The callback
/// is given every node, parents before their children and in the order of the file.
///
/// Never null: a missing or damaged file is reported as a defect and gives an empty root of the screen's size.
/// docs/resources.md describes the format.
Layout* loadLayout(std::string_view name, const std::function<void(Node*)>& onNodeLoaded = {});

} // namespace engine
