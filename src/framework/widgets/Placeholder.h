#pragma once

#include "app/Engine.h"

/// Adds a widget made in code to the parent of the layout's node that kept its place, and removes that node. Without a
/// parent nothing happens.
inline void replacePlaceholder(Node& placeholder, Node& replacement) {
    if (Node* parent = placeholder.getParent()) {
        parent->addChild(&replacement);
        placeholder.removeFromParent();
    }
}
