#pragma once

#include "server/World.h"

namespace server {

class Bag;

/// A role's towers, heroes and dragons, stored in the shape in which replies list them.
///
/// A unit has "hero_id", "lev", "grade", "grade_exp", "skill" (level by skill index), "skin" (the places of the
/// owned skins in the hero's list, from 1, joined by commas) and "nowskin". What it wears is noted in the bag's records
/// alone. A dragon has "dragon_id", "lev", "grade", "total_exp", "feed_exp", "mater_exp", "mood" and "feeding".
class Roster {
public:
    static constexpr int SlotCount = 5;
    static constexpr int DragonCount = 5;

    Roster(Role& role, Bag& bag) : role{role}, bag{bag} {}

    bool owns(int unitType) const;
    /// The stored record, to be read or changed. Refuses a unit that is not owned.
    Json& unit(int unitType) const;
    /// Unlocks a unit; one that is owned keeps its level.
    void unlock(int unitType, int level = 1);
    /// The skills that a unit knows from the start: an advanced tower or a hero its first and its ultimate one.
    static Json innateSkills(int unitType);
    /// Unlocks "type:level" entries joined by commas.
    void unlockList(std::string_view entries);
    /// Gives a hero a skin, which is kept for it if it is not owned yet. Returns the reply's "skininfo".
    Json addSkin(int unitType, int position);
    /// Puts these serials into the unit's slots, "-1" for none. A piece that another unit wears changes hands.
    void wear(int unitType, const std::vector<std::string>& serials);

    /// The whole unit as replies describe it, with "equip" and "equipnow".
    Json describe(int unitType) const;
    /// Every unit that is owned or has a skin waiting, as an array.
    Json all() const;
    /// The units that this request was asked to unlock: a reply's "hero".
    Json unlocked() const;

    /// The stored record of the dragon at that place of the list; level 0 until it hatches.
    Json& dragon(int index) const;
    /// Brings a dragon to the first level, and puts its contract into the bag. Returns its record.
    Json& hatch(int index);
    /// The hatched dragons, as an array.
    Json allDragons() const;

private:
    Json& slotOf(int unitType) const;

    Role& role;
    Bag& bag;
    /// By unit type, what else the reply has to say of it.
    Json news;
};

} // namespace server
