/*
 * Looks up the dead unit's model; a type without one cannot be reborn.
 */
#include "battle/records/VU5Corpse.h"

#include "app/VU5Global.h"
#include "battle/unit/VU5UnitLayer.h"

bool VU5Corpse::canBeReborn() const {
    const VU5UnitModel* model = global().getModel(unitType);
    return model && !model->isMachine();
}
