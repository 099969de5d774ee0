#pragma once

/// One jump of a lightning chain, which the struck unit passes on to the next enemy.
struct VU5Light {
    float damage = 0;
    int jumpsLeft = 0;
    float damageFactor = 0; ///< applied at each jump
    bool slows = false;
};
