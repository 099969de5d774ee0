#pragma once

#include "app/Engine.h"
#include "app/ids/SkillIds.h"
#include "model/skill/VU5Number.h"

#include <array>
#include <optional>

class VU5BattleData;
class VU5SkillModel;
class VU5UnitLayer;

/// A skill as one unit holds it: the definition's numbers at the unit's level, and the charge it has built up.
/// A few skills are public: a side has one instance of each, which charges for all the units that learnt it.
class VU5Skill : public Ref {
public:
    /// Takes over the definition and starts at level 1.
    void initWithModel(const VU5SkillModel& model);

    int getLevel() const { return level; }
    void setLevel(int newLevel) { level = newLevel; }
    /// How often this casting of the forge table has been bought.
    int getForgeLevel() const { return forgeLevel; }
    void setForgeLevel(int newLevel) { forgeLevel = newLevel; }

    /// The skill's numbers, with the owner's gifts. Each is settled for good when it is first asked for.
    int getNumber1() const { return getNumber(0); }
    int getNumber2() const { return getNumber(1); }
    int getNumber3() const { return getNumber(2); }
    int getNumber4() const { return getNumber(3); }
    /// A value as it is shown: whole, in tenths or in hundredths.
    static std::string getnumberDescribe(int scale, int value);
    /// The description with the numbers filled in.
    std::string getDescribe() const;
    /// The price now; castings and battery upgrades get dearer each time.
    int getCost() const;

    bool isPublic() const;
    float getCount() const;
    int getCountMax() const;
    /// Charges the skill, and tells the side when it is full.
    void add(float dt);
    bool isReady() const;

    static bool isColdDown(int skillId);
    static bool isTrapSkill(int skillId);
    bool isColdDownTip() const;
    bool isForgeTableSkill() const;
    /// Whether this is the first of its owner's skills.
    bool isFreeSkill() const;

    int skillId = 0;
    std::string name;
    int cost = 0;
    int maxLevel = 0;
    bool usable = false; ///< The player triggers it with a button.
    bool learned = false;
    Weak<VU5UnitLayer> owner;
    bool side = false; ///< True for the player's side.
    float count = 0;
    Weak<VU5Skill> sharedInstance;
    int holderCount = 0; ///< On the shared instance: how many units use it.

private:
    int getNumber(int index) const;
    VU5BattleData* sideData() const;

    int level = 0;
    int forgeLevel = 0;
    std::vector<std::string> describeList;
    std::array<VU5Number, 4> values;
    mutable std::array<std::optional<int>, 4> settledNumbers;
};
