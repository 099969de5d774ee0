#pragma once

#include <span>
#include <string_view>

/// A piece of equipment as the designers write it. The name finds its item id, and the words of its properties are
/// those of the property text table.
struct EquipRecord {
    std::string_view name;
    std::string_view body; ///< "武器", "防具" or "特殊".
    std::string_view kind;
    int level;
    std::string_view onlyUsers;
    std::string_view stats; ///< Cells "property:value" and "特效:effect", separated by blanks.
};

std::span<const EquipRecord> weaponRecords();
std::span<const EquipRecord> armourRecords();
std::span<const EquipRecord> ringRecords();
std::span<const EquipRecord> otherEquipRecords();
