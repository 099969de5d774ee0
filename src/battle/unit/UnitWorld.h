#pragma once

// What the unit's own source files work with: the unit, its battle, its sides and its cells.

#include "app/VU5Global.h"
#include "app/ids/EffectIds.h"
#include "app/ids/JobIds.h"
#include "app/ids/SkillIds.h"
#include "battle/VU5BattleLayer.h"
#include "battle/field/VU5BattleData.h"
#include "battle/field/VU5Field.h"
#include "battle/unit/VU5UnitLayer.h"
#include "util/VU5Dice.h"
