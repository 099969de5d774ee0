#pragma once

#include "battle/BattleFwd.h"

/// An unseen square on the map that does something to the monsters that touch it.
class VU5EventNode : public Node {
public:
    VU5EventNode();
    static VU5EventNode* create() { return make<VU5EventNode>(); }
    /// They fall.
    void drop();
    /// Those that carry bombs blow up the rock.
    void bomb();
    /// They take the main path as it is now.
    void change();
    /// Yellow fish men take their own path.
    void fishYellow();

    int changeId = 0; ///< a monster is redirected once by all nodes of an id

private:
    UnitList getTouching() const;
    void redirect(VU5UnitLayer& unit, const GridPath& path) const;
    void dropThread();
    void bombThread();
    void changeThread();
    void fishYellowThread();
};
