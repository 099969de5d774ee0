#pragma once

#include "battle/unit/UnitWorld.h"
#include "model/roster/VU5TowerInfo.h"

// The terms that the stat formulas share.

/// Several stats are whole numbers after every step.
inline int whole(float value) {
    return static_cast<int>(value);
}

/// The factor of a bonus in percent.
inline float plusPercent(float percent) {
    return 1 + percent / 100;
}

/// A dungeon property that only counts while it is above 0.
inline float cardBonus(const VU5UnitLayer& unit, int index) {
    return std::max(unit.dPropers[index], 0.0f);
}

inline float lostHpShare(const VU5UnitLayer& unit) {
    const float hpMax = unit.getHpMax();
    return hpMax > 0 ? 1 - unit.hp / hpMax : 0;
}

/// The neighbours that a uniting tower is connected with.
inline int connectedNeighbours(const VU5UnitLayer& unit) {
    return unit.currentField && unit.isUnite() ? unit.currentField->getConnectNumber() - 1 : 0;
}

/// The percentage that mask dancers have given the unit's kind.
inline float maskBuff(const VU5UnitLayer& unit) {
    const VU5BattleData* side = unit.ownData();
    return side && VU5TowerInfo::isTower(unit.getType()) ? side->maskBuffByType[unit.getType()] : 0;
}

/// A gift of one kind of tower that helps its whole side.
struct Perk {
    bool SideTalents::*flag;
    int type;
    int giftLevel;
};

namespace perk {
constexpr Perk TreeArchers{&SideTalents::gift1L4, unit::Archer, 4};
constexpr Perk QuickArchers{&SideTalents::gift1L5, unit::Archer, 5};
constexpr Perk WiseMages{&SideTalents::gift2L5, unit::Mage, 5};
constexpr Perk SneakCrits{&SideTalents::gift4L5, unit::Rogue, 5};
constexpr Perk QuickKnights{&SideTalents::gift11L1, unit::Cavalry, 1};
constexpr Perk ToughMounts{&SideTalents::gift11L4, unit::Cavalry, 4};
constexpr Perk ArcherCrits{&SideTalents::gift15L8, unit::LoyalBow, 8};
constexpr Perk ToughMachines{&SideTalents::gift16L2, unit::GundamBow, 2};
constexpr Perk StrongPets{&SideTalents::gift18L4, unit::Trainer, 4};
constexpr Perk FuriousPets{&SideTalents::gift18L7, unit::Trainer, 7};
constexpr Perk UndeadHost{&SideTalents::gift24L7, unit::Necromancer, 7};
constexpr Perk HardyBloodthirst{&SideTalents::gift29L4, unit::Shaman, 4};
constexpr Perk TwinDaggers{&SideTalents::gift30L10, unit::Assassin, 10};
constexpr Perk SharpGhosts{&SideTalents::gift33L1, unit::Shadower, 1};
constexpr Perk TrueGhosts{&SideTalents::gift33L7, unit::Shadower, 7};
constexpr Perk CloudCover{&SideTalents::gift34L8, unit::Bard, 8};
} // namespace perk

/// A unit on a panel has the player's own gifts in place of a side's.
inline bool hasPerk(const VU5UnitLayer& unit, const Perk& perk) {
    if (const VU5BattleData* side = unit.ownData())
        return side->*perk.flag;
    return unit.isDisplay && towerInfo().getGiftLevel(perk.type) >= perk.giftLevel;
}

enum class DragonStat { Damage, Speed, Hp, CritDamage, CritRate };

/// What a dragon's mood multiplies one of its stats by; 1 for other units.
float moodFactor(const VU5UnitLayer& dragon, DragonStat stat);
