#pragma once

class VU5UnitLayer;

/// Sets the immunities and other lasting marks that go with the unit's kind.
void setKindMarks(VU5UnitLayer& unit);
/// Sets the further marks that the kind has when it fights as a monster.
void setMonsterMarks(VU5UnitLayer& unit);
/// Takes back those marks that must not outlive a change of kind.
void clearKindMarks(VU5UnitLayer& unit);
