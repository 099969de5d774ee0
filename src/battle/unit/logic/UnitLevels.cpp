/*
 * Works out how far a unit can grow and what that costs, and stores its dungeon values. getExp
 * raises the soul level, getSoulAbiNumber turns that level into a number of allowed abilities, and
 * setRandomSoulAbi draws the choices. The pirate functions count in level 0 pirates and price each
 * missing one. Dungeon values are reached by index: a read out of range gives zero, and a write
 * out of range is logged and dropped.
 */
#include "battle/unit/UnitWorld.h"

namespace {

constexpr int CheapestPirate = 120;
constexpr int StampLimit = 6;
// The stronger soul wave is only offered to a mage who has the wave.
constexpr int SoulWaveAbility = skill::SoulWave - skill::SoulSiphon;
// Both offsets are positions in soulAbilities, where SoulSiphon has position 0.
constexpr int StrongSoulWaveAbility = skill::SoulTriple - skill::SoulSiphon;

/// Three pirates of a level make one of the next.
int piratesInLevel(int level) {
    // Levels 0 to 3 stand for 1, 3, 9 and 27 pirates; a negative level counts as 0.
    return level <= 0 ? 1 : 3 * piratesInLevel(level - 1);
}

void showSoulLevelUp(VU5UnitLayer& mage) {
    if (VU5BattleLayer* battle = mage.battle())
        battle->upgradeAnimationGreen(mage.getUnitCenter(), mage.getLocalZOrder() + 1);
}

bool isDungeonProperty(int index) {
    return index >= 0 && index < dproper::Count;
}

} // namespace

float VU5UnitLayer::getSoulExpNeed(int atSoulLevel) const {
    // With a soulExpBase of 0, level 1 needs 1.6 and level 5 needs 1.6 + 0.4 * 4 = 3.2. The floor
    // keeps the need from dropping below 1.6.
    return 1.6f + 0.4f * std::max(atSoulLevel - soulExpBase - 1, 0);
}

float VU5UnitLayer::getSoulExp() const {
    // The two factors multiply, so a mage with the bonus gets 10.
    return (isMage() || isType(unit::Apprentice) ? 2 : 1) * (soulExpBonus ? 5 : 1);
}

float VU5UnitLayer::getSoulTimeMax() const {
    if (isType(unit::Necromancer))
        return 36;
    if (isMage())
        return 26;
    return isFighter() ? 20 : 24;
}

void VU5UnitLayer::getExp(float amount) {
    if (job == job::EvilMageMaster)
        return;
    soulExp += amount;
    // One call raises the level by one at most. The rest is kept: gaining 2 against a need of 1.6
    // leaves 0.4.
    if (const float need = getSoulExpNeed(soulLevel); soulExp >= need) {
        soulExp -= need;
        ++soulLevel;
        showSoulLevelUp(*this);
        if (battle())
            battle()->labelShow(getUnitCenter(), statusLabel::LevelUp);
    }
    updateSoulLabel();
}

void VU5UnitLayer::soulLevel5() {
    soulLevel += 5;
    updateSoulLabel();
    showSoulLevelUp(*this);
}

int VU5UnitLayer::getSoulAbiLearn() const {
    return static_cast<int>(std::ranges::count(soulAbilities, true));
}

int VU5UnitLayer::getSoulAbiRemaining() const {
    return static_cast<int>(soulAbilities.size()) - getSoulAbiLearn();
}

int VU5UnitLayer::getSoulAbiNumber() const {
    // Each comparison adds 0 or 1, so level 65 gives 3, or 4 with the first gift.
    return (soulLevel >= 10) + (soulLevel >= 20) + (soulLevel >= 35) + (soulLevel >= 60 && hasGift(unit::SoulMage, 5)) +
           (soulLevel >= 70 && hasGift(unit::SoulMage, 10));
}

bool VU5UnitLayer::canGetSoulAbi() const {
    return getSoulAbiLearn() < getSoulAbiNumber();
}

void VU5UnitLayer::setRandomSoulAbi() {
    soulChoicePending = true;
    soulChoices.clear();
    std::vector<int> open;
    for (int index = 0; index < std::ssize(soulAbilities); ++index) {
        if (!soulAbilities[index])
            open.push_back(skill::SoulSiphon + index);
    }
    const std::size_t offers = hasGift(unit::SoulMage, 1) ? 3 : 2;
    // With no more abilities left than offers there is nothing to draw, so all of them are
    // offered.
    if (getSoulAbiRemaining() <= static_cast<int>(offers)) {
        soulChoices = open;
        return;
    }
    if (!soulAbilities[SoulWaveAbility])
        std::erase(open, skill::SoulSiphon + StrongSoulWaveAbility);
    // At least one more ability than offers was open above and at most one has been erased, so the
    // list cannot run empty before the loop ends.
    while (soulChoices.size() < offers) {
        const auto drawn = open.begin() + VU5Dice::below(static_cast<int>(open.size()));
        soulChoices.push_back(*drawn);
        // Taking the drawn ability out keeps it from being offered twice.
        open.erase(drawn);
    }
}

int VU5UnitLayer::getPirateLevelMax() const {
    return 2 + hasGift(unit::Pirate, 5) + hasGift(unit::Pirate, 10);
}

bool VU5UnitLayer::canPirateUp() const {
    return pirateLevel < getPirateLevelMax();
}

int VU5UnitLayer::getPirateFitNumber() const {
    // From level 0 to a top level of 2 it takes 9 - 1 = 8 more pirates, from level 1 only 6.
    return piratesInLevel(getPirateLevelMax()) - piratesInLevel(pirateLevel);
}

int VU5UnitLayer::getPirateBuildCost(int piratesBuilt) const {
    const int price = getCost(unit::Pirate);
    const bool cheaper = battle() && battle()->ownSide->gift32L1;
    // Each pirate built takes 10 off: a price of 200 falls to 170 after three and stops at 120.
    return cheaper ? std::max(price - 10 * piratesBuilt, CheapestPirate) : price;
}

int VU5UnitLayer::getPirateFitCost() const {
    const int builtSoFar = battle() ? battle()->ownSide->pirateBuildCount : 0;
    int cost = 0;
    // The count of built pirates moves on with the loop, so under the discount later pirates cost
    // less. Each one also costs a Rogue.
    for (int fit = 0; fit < getPirateFitNumber(); ++fit)
        cost += getCost(unit::Rogue) + std::max(getPirateBuildCost(builtSoFar + fit), CheapestPirate);
    return cost;
}

int VU5UnitLayer::getBatteryLevelMAX() const {
    if (!craftsman || craftsman->job != job::TitanCreater)
        return 4;
    return craftsman->getGiftLevel() < 7 ? 5 : 999;
}

int VU5UnitLayer::getStampLevel() const {
    // Only markers placed by a Sniper count.
    return std::min(stampList.countIf([](const VU5UnitLayer* marker) { return marker->isType(unit::Sniper); }),
                    StampLimit);
}

float VU5UnitLayer::getDProper(int index) const {
    return isDungeonProperty(index) ? dPropers[index] : 0;
}

void VU5UnitLayer::resetDProper(int index, float value) {
    if (isDungeonProperty(index))
        dPropers[index] = value;
    else
        logWarning("WARING: dPropers out of range");
}

WaveProperty VU5UnitLayer::getDProperTemporary(int index) const {
    return isDungeonProperty(index) ? dproperTemporary[index] : WaveProperty{};
}

float VU5UnitLayer::getDProperOfWave(int index) const {
    const WaveProperty entry = getDProperTemporary(index);
    // A value holds only in the wave it was stored for and reads as 0 in any other.
    return entry.value != 0 && battle() && entry.wave == battle()->getWave() ? entry.value : 0;
}

void VU5UnitLayer::resetDproperTemporary(int index, float value, int wave) {
    if (isDungeonProperty(index))
        dproperTemporary[index] = {value, wave};
    else
        logWarning("WARING: dproperTemporary out of range");
}

void VU5UnitLayer::resetTemporaryProper() {
    dproperTemporary.fill({});
}

void VU5UnitLayer::updateContin() {
    // Needs a battle. Entries for this wave or earlier are emptied: in wave 5 a value for 5 goes
    // and one for 6 stays.
    const int wave = battle()->getWave();
    std::ranges::replace_if(
        dproperTemporary, [=](const WaveProperty& entry) { return entry.wave <= wave; }, WaveProperty{});
}
