#pragma once

#include "app/Engine.h"

/// Adds one full layer of a bar, which empties towards its left edge.
inline ProgressNode* addBarPart(Node& bar, const std::string& picture, Point position = {}) {
    auto* part = make<ProgressNode>(picture);
    part->setType(ProgressNode::Type::Bar);
    part->setBarChangeRate({1, 0});
    part->setMidpoint({0, 1});
    part->setPercentage(100);
    part->setPosition(position);
    bar.addChild(part);
    return part;
}
