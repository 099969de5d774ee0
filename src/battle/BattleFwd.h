#pragma once

#include "battle/LiveList.h"
#include "tables/maps/GridPos.h"

class VU5Aoe;
class VU5Ball;
class VU5BattleData;
class VU5BattleLayer;
class VU5Corpse;
class VU5Field;
class VU5Shield;
class VU5Skill;
class VU5UnitLayer;
class VU5Wave;

using UnitList = RefList<VU5UnitLayer>;
using BallList = RefList<VU5Ball>;
using FieldList = RefList<VU5Field>;

// What units, projectiles and cells know of each other.
using UnitLinks = WeakList<VU5UnitLayer>;
using BallLinks = WeakList<VU5Ball>;

/// A walk over the map, in pixels.
using PointPath = std::vector<Point>;

/// Values of the side flag that units, projectiles and areas carry.
constexpr bool OwnSide = true;
constexpr bool EnemySide = false;
