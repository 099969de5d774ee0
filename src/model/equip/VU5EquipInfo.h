#pragma once

#include "app/Engine.h"

class VU5EquipModel;
struct EquipRecord;

/// Reads the equipment tables into definitions, and knows where a piece can be found.
class VU5EquipInfo : public Ref {
public:
    /// Appends every definition: weapons, armour, rings, then the rest.
    static void getSetList(std::vector<VU5EquipModel>& models);
    static void getWeaponList(std::vector<VU5EquipModel>& models);
    static void getArmourList(std::vector<VU5EquipModel>& models);
    static void getRingList(std::vector<VU5EquipModel>& models);
    static void getOtherList(std::vector<VU5EquipModel>& models);

    /// The definition that a record describes. Unknown properties and effects are ignored.
    static VU5EquipModel analyse(const EquipRecord& record);
    /// Sets kind and users from a kind word, or the users alone from unit names joined by commas.
    static void analyseUsers(VU5EquipModel& model, std::string_view text);
    static void analyseEffect(VU5EquipModel& model, std::string_view effectName);
    static void analyseDepend(VU5EquipModel& model, std::string_view itemName);
    /// The number in "keyword:number".
    static int removeColon(std::string_view cell);

    static std::string getEquipImage(int id);
    /// The stages that drop the piece, in words.
    static std::string getEquipSource(int id);
};
