/*
 * Binds the "y_" actions to Request members of one shared object, reached through getInstance().
 */
#pragma once

#include "net/BaseNetwork.h"

/// Unlocking heroes and changing their levels, grades, equipment, skills and skins.
class VU5TowerHeroNetwork : public BaseNetwork {
public:
    static VU5TowerHeroNetwork* getInstance() { return &engine::singleton<VU5TowerHeroNetwork>(); }

    const Request heroGetAll{*this, api::y_getall};
    const Request heroAdd{*this, api::y_add};
    const Request heroUpLV{*this, api::y_uplev};
    const Request heroLockEquip{*this, api::y_lockequip};
    const Request heroUpEquip{*this, api::y_upequip};
    const Request heroSetnowEquipAll{*this, api::y_setnowequipall};
    // Member and action names drift apart here, so look up the constant before searching a server
    // log: this one sends "y_resolvedequip" without the "now", and heroSetGrade sends
    // "y_batchsetgrade".
    const Request heroResolvednowEquip{*this, api::y_resolvedequip};
    const Request heroEquipLevelUp{*this, api::y_upeqlev};
    const Request heroSetGrade{*this, api::y_batchsetgrade};
    const Request heroUpSkill{*this, api::y_upskill};
    const Request heroClearSkill{*this, api::y_clearskill};
    const Request heroUpdateSkin{*this, api::y_updateskin};
};
