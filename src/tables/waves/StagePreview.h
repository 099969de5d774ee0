#pragma once

#include <vector>

/// One of the monsters that the chapter panel shows for a stage.
struct PreviewMonster {
    int type = 0;
    int count = 0; ///< 1 for a monster of a lineup
    bool isBoss = false;

    bool operator==(const PreviewMonster&) const = default;
};

using StagePreview = std::vector<PreviewMonster>;
