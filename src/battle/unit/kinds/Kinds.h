#pragma once

#include "battle/casters/Casting.h"
#include "battle/combat/Combat.h"
#include "battle/unit/look/Frames.h"

#include <initializer_list>

/// The steps that the abilities of single kinds have in common.
namespace kinds {

using casting::ahead;
using casting::centreDistance;
using casting::heading;
using casting::horizon;
using casting::later;

/// The search mode that covers a unit's plain reach.
constexpr int PlainReach = actionMode::Ranged;

inline void play(sound::Effect effect) {
    VU5Sound::playOtherEffect(effect);
}

/// Numbered pictures in any order, which share a time equally.
Action* framesInOrder(const std::string& name, std::initializer_list<int> numbers, float seconds);
/// Replaces whatever the body plays.
void playOnBody(VU5UnitLayer& unit, Action* action);
/// Stops the unit where it is and keeps one picture.
void strikePose(VU5UnitLayer& unit, const std::string& picture);
/// Puts the unit at a point with the flash of a blink.
void blinkTo(VU5UnitLayer& unit, Point point);
/// Takes the unit out of play and flickers ever faster between two looks. Returns how long that takes.
float flickerBetween(VU5UnitLayer& unit, const std::string& oldImage, const std::string& newImage);
/// Brings it back into play.
void endFlicker(VU5UnitLayer& unit);
/// Against knock-backs, stuns, taunts, slows, freezing and charms.
void setUnstoppable(VU5UnitLayer& unit, bool on);

/// Whether a counter has reached its limit and the unit is free to act on it.
inline bool isDue(const VU5UnitLayer& unit, float count, float limit) {
    return count >= limit && !unit.cantAction();
}

inline bool hasRunDown(const VU5UnitLayer& unit, float countdown) {
    return countdown <= 0 && !unit.cantAction();
}

/// Frozen while its sword space is open, which holds its skills back.
inline bool isFrozenInSpace(const VU5UnitLayer& unit) {
    return unit.spaceFrozen && unit.isFrozen();
}

/// The cell it owns, or has set out for.
inline VU5Field* homeCell(const VU5UnitLayer& unit) {
    return unit.currentField ? unit.currentField.get() : unit.moveTargetField.get();
}

/// Takes so many units out of a list at random, or as many as it has.
UnitList drawFrom(UnitList& pool, int count);

} // namespace kinds
