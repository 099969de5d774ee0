#pragma once

#include "model/item/VU5ItemStruct.h"
#include "model/skill/SkillLevels.h"

/// All it takes to field one unit: its kind, level, power, skin, equipment and skills.
class VU5UnitBasicData {
public:
    void initWithEquips(int type, int level, int power, int skin, const ItemRecords& equipment,
                        const SkillLevels& skillLevels);
    void initWithEmptyEquip(int type, int level, int power, int skin, const SkillLevels& skillLevels);
    /// Makes this a free position; the type stays.
    void initEmpty();

    int getLevel() const { return level; }
    void setLevel(int newLevel) { level = newLevel; }
    /// For the player's units, power is the grade.
    int getPower() const { return power; }
    void setPower(int newPower) { power = newPower; }
    int getSkin() const { return skin; }
    void setSkin(int skinId) { skin = skinId; }

    bool isEquip(int itemId) const;
    bool IsDoubleDagger() const;

    bool empty = false;
    int unitType = 0;
    ItemRecords equips; ///< In slot order.
    SkillLevels skills;

private:
    int level = 0;
    int power = 0;
    int skin = 0;
};
