#pragma once

#include "app/Engine.h"

/// The tree or other scenery on a cell. Its pictures are children of the map node.
class VU5Tree : public Ref {
public:
    int type = 0; ///< a treeKind
    Weak<Sprite> image;
    Weak<Sprite> shadow;
    Weak<Sprite> cover; ///< drawn over an archer in the tree
    Weak<Sprite> hands; ///< of a tree man
    Weak<Sprite> face;
};
