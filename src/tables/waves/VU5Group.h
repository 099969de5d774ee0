#pragma once

#include "tables/waves/StagePreview.h"
#include "tables/waves/VU5Wave.h"

/// The waves of one battle, in the order in which they come.
class VU5Group : public Ref {
public:
    /// The wave at an index from 0. Past the end there is none, except on the stage whose last wave repeats.
    VU5Wave* getWave(int index) const;
    /// The fixed monster types of the waves, the most frequent first.
    std::vector<int> getMonsterList() const;
    /// The lineup, or else the monsters of the waves by type.
    StagePreview preview() const;
    int waveCount() const { return static_cast<int>(waves.size()); }

    std::vector<Strong<VU5Wave>> waves;
    std::vector<int> lineup; ///< the monsters of the stage preview
    bool lineupBoss = false;
    bool noLineup = false;
    int endlessRound = 0; ///< endless or challenge waves made so far
};
