// The experience a battle would give the heroes and towers that are still growing, and the grades it would take them
// to.

#include "app/VU5Global.h"
#include "battle/VU5BattleLayer.h"
#include "battle/unit/VU5UnitLayer.h"
#include "model/roster/VU5TowerInfo.h"
#include "model/roster/VU5TowerStruct.h"
#include "util/GameDataUtils.h"

namespace {

/// The share each of so many growing units gets: the more share a battle, the less each.
constexpr float expShares[] = {0, 1, 0.8f, 0.65f, 0.5f, 0.4f, 0.35f, 0.3f, 0.27f, 0.25f, 0.2f};

// The count is the index: none growing gives 0, three give 0.65 each, and from ten on the last
// entry, 0.2, holds for all larger counts.
float expShare(int growing) {
    if (growing < 0)
        return expShares[0];
    return growing < std::ssize(expShares) ? expShares[growing] : expShares[std::size(expShares) - 1];
}

// A record alone is not enough; a type at tower level 0 counts as not owned and gives null.
const VU5TowerStruct* ownedRecord(int type) {
    const VU5TowerStruct* record = towerInfo().getTowerStruct(type);
    return record && towerInfo().getTowerLevel(type) > 0 ? record : nullptr;
}

bool isGrowing(int type) {
    const VU5TowerStruct* record = ownedRecord(type);
    return record && record->getGrade() < VU5TowerInfo::getTowerMaxGrade(type);
}

/// The own heroes on the map, a hero standing twice twice.
std::vector<int> ownedHeroes(const VU5BattleLayer& battle) {
    std::vector<int> types;
    for (const VU5UnitLayer* unit : battle.ownSide->units)
        if (VU5TowerInfo::heroCanUseInThisVersion(unit->getType()) && ownedRecord(unit->getType()))
            types.push_back(unit->getType());
    return types;
}

/// The own tower kinds that were built and can still be upgraded.
std::vector<int> ownedTowerKinds(const VU5BattleLayer& battle) {
    // The index of the counts is the type, so a kind built five times is still listed once.
    std::vector<int> types;
    for (int type = 0; type < std::ssize(battle.ownSide->builtTypeCounts); ++type)
        if (battle.ownSide->builtTypeCounts[type] > 0 && VU5TowerInfo::towerCanUpgradeInThisVersion(type) &&
            ownedRecord(type))
            types.push_back(type);
    return types;
}

// Rounds up: wave 7 with three growing units gives 14 * 0.65 = 9.1, hence 10.
int battleExp(int wave, float share) {
    return static_cast<int>(std::ceil(2.f * static_cast<float>(wave) * share));
}

/// "grade;experience" once the battle's experience has been taken in, level by level.
std::string grownGrade(int type, int gained) {
    // The record is used unchecked, so the type must come from one of the two lists of owned units
    // above.
    const VU5TowerStruct& record = *ownedRecord(type);
    int grade = record.getGrade(), exp = record.getHeroExp(), reached = 0;
    const int maxGrade = VU5TowerInfo::getTowerMaxGrade(type);
    // Suppose grade 3 with 30 experience gains 100, and the next grades cost 50 and 100. 130 pays
    // for grade 4 and leaves 80, which is too little for grade 5, so the result is grade 4 with
    // 80. A unit already at its top grade skips the loop and reports 0.
    while (grade < maxGrade) {
        reached = gained + exp;
        if (reached < VU5TowerInfo::getHeroUpgradeNumber(grade))
            break;
        gained = reached - VU5TowerInfo::getHeroUpgradeNumber(grade);
        ++grade;
        exp = 0;
        // At the top grade the loop ends without another sum, so what is left over has to be
        // stored here.
        if (grade >= maxGrade)
            reached = gained;
    }
    // The type leads the entry, so the example above for type 12 reads "12;4;80".
    return fmt::format("{};{};{}", type, grade, reached);
}

} // namespace

float VU5BattleLayer::processHeroExpRate(int growing) {
    return expShare(growing);
}

float VU5BattleLayer::processTowerExpRate(int growing) {
    return expShare(growing);
}

// Only heroes below their top grade count towards the share, and a hero standing twice counts
// twice.
int VU5BattleLayer::processHeroExp() const {
    const auto growing = static_cast<int>(std::ranges::count_if(ownedHeroes(*this), isGrowing));
    return battleExp(getWave(), processHeroExpRate(growing));
}

int VU5BattleLayer::processTowerExp() const {
    const auto growing = static_cast<int>(std::ranges::count_if(ownedTowerKinds(*this), isGrowing));
    return battleExp(getWave(), processTowerExpRate(growing));
}

// Gives the state before the battle's experience, with the amount offered as the last value. Fully
// grown units are listed too. It walks the same lists in the same order as getAddedHeroGrade, so
// the entries of both texts match by position.
std::string VU5BattleLayer::getOriginHeroGrade() const {
    std::vector<std::string> entries;
    const auto note = [&](int type, int gained) {
        const VU5TowerStruct& record = *ownedRecord(type);
        entries.push_back(fmt::format("{};{};{};{}", type, record.getGrade(), record.getHeroExp(), gained));
    };
    for (const int type : ownedHeroes(*this))
        note(type, processHeroExp());
    for (const int type : ownedTowerKinds(*this))
        note(type, processTowerExp());
    return GameDataUtils::join(entries, ",");
}

// Works out the growth on copies of grade and experience; the roster's records stay as they are.
std::string VU5BattleLayer::getAddedHeroGrade() const {
    std::vector<std::string> entries;
    for (const int type : ownedHeroes(*this))
        entries.push_back(grownGrade(type, processHeroExp()));
    for (const int type : ownedTowerKinds(*this))
        entries.push_back(grownGrade(type, processTowerExp()));
    return GameDataUtils::join(entries, ",");
}

float VU5BattleLayer::getBonusPointByDifficulty() const {
    constexpr float EliteBonus = 30;
    return difficulty == difficulties::Elite ? EliteBonus : 0;
}
