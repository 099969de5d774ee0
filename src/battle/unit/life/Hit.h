#pragma once

class VU5UnitLayer;

// The parts of a hit that are too large to stand beside VU5UnitLayer::demage.

/// Lets whatever can save a unit at 0 hit points do so.
void faceDeath(VU5UnitLayer& unit);
/// What single kinds do once a hit has landed: shed armour, split, or use a skill kept for that moment.
void reactByKind(VU5UnitLayer& unit);
/// Turns a guard or a wolf into its next form.
void beginWolfChange(VU5UnitLayer& unit, int newType);
