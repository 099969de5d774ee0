/*
 * Looks up the item's equipment model and the cavalry's gift level; an id without a model gives
 * false.
 */
#include "model/loot/SpearLuck.h"

#include "app/VU5Global.h"
#include "model/equip/VU5EquipModel.h"
#include "model/roster/VU5TowerInfo.h"

bool hasSpearLuck(int itemId) {
    const VU5EquipModel* model = global().getEquipMod(itemId);
    return model && model->kind == equipKind::Spear && towerInfo().getGiftLevel(unit::Cavalry) >= 3;
}
