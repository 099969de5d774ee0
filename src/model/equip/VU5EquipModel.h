#pragma once

#include "app/ids/EquipIds.h"

#include <array>
#include <bitset>
#include <string>
#include <string_view>
#include <vector>

/// The definition of a piece of equipment: who can wear it, its fixed properties and its special effect.
class VU5EquipModel {
public:
    const std::array<int, property::Count>& getPropertyArray() const { return properties; }
    /// How many properties it raises.
    int getCount() const;
    /// Unknown property ids read as 0 and cannot be set.
    int getProperValue(int id) const;
    void setProperValue(int id, int value);
    /// Makes each property the sum of those of two definitions.
    void unionModels(const VU5EquipModel& a, const VU5EquipModel& b);
    /// Takes over the name and the properties.
    void copyModelFrom(const VU5EquipModel& other);

    static std::string getEquipProperName(int id);
    /// The property with this name in any language, or -1.
    static int getEquipProperIndex(std::string_view name);
    /// Whether the property is held in tenths of a percent.
    static bool isRate(int id);
    /// For example "暴击率 +5%".
    static std::string getEquipProperDescribe(int id, int value);

    std::string getQualityString() const;
    std::string getTypeString() const;
    std::string getBodyString() const;
    std::string getEquipLevelString() const;

    /// Whether the unit can wear equipment of this kind.
    bool canUse(int unitType) const;
    /// The only units allowed to wear a restricted item; empty when it has no restriction.
    static std::vector<int> userLimit(int itemId);

    bool hasEffect(int id) const;
    /// Its first effect, or -1.
    int getEffectIndex() const;
    static std::string getEffectTitle(int id);
    /// "title:description"
    static std::string getEffectDescribe(int id);
    /// The same two texts for its own effect; empty without one.
    std::string getEffectTitle() const;
    std::string getEffectIntroduce() const;

    std::string name;
    std::string onlyUsers; ///< The restriction in words; userLimit enforces it.
    int itemId = -1;
    int quality = 0;
    int level = -1; ///< The grade its wearer needs.
    int body = -1;
    int kind = -1;
    int depend = -1; ///< A related item.
    std::vector<int> users;
    std::array<int, property::Count> properties{};
    std::bitset<equipEffect::Count> effects;
};
