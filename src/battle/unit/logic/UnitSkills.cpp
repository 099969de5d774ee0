/*
 * Fills a unit's skill list and answers questions about it. formate empties the list, sets level
 * and equipment and then, for graded units that are not monsters, passes the slot levels to
 * setSkills, which turns slots into skills and ties them to the counts and shared instances of the
 * unit's side. The bard differs: the scores he wears decide which songs stay, and initPoetSkill
 * turns them and his learned songs into the values in poet. The lookups tell apart a skill that is
 * merely listed, one that has a level and one that is learned.
 */
#include "app/ids/ItemIds.h"
#include "battle/unit/UnitWorld.h"
#include "model/roster/VU5TowerInfo.h"
#include "model/skill/VU5Skill.h"
#include "model/skill/VU5SkillModel.h"
#include "model/unit/VU5Upgrade.h"
#include "util/CsvTools.h"

namespace {

// This slot reads the ultra list; other slots count from 1 into the normal list.
constexpr int UltraSlot = 100;
constexpr int SkillLearnedText = 311;

/// One of the bard's scores: the skill that strengthens it and what it gives the towers around him.
struct Song {
    int skillId;
    int itemId;
    int base;
    // Points to the field of poet that the song fills, so one loop can compute every song in the
    // table.
    int VU5Poet::*value;
};

// JoySong is absent because its value is a fractional rate with its own formula; initPoetSkill and
// getPoetItemIndex treat it separately.
constexpr Song Songs[] = {
    {skill::PoetFire, item::FireSong, 4, &VU5Poet::fireDamage},
    {skill::PoetWater, item::NatureSong, 5, &VU5Poet::poisonRate},
    {skill::PoetThunder, item::ElfSong, 2, &VU5Poet::intelligence},
    {skill::PoetHappy, item::RhapsodySong, 2, &VU5Poet::strength},
    {skill::PoetShadow, item::DreamSong, 2, &VU5Poet::dexterity},
    {skill::PoetNight, item::NightSong, 3, &VU5Poet::sneakRate},
};

/// The developer's damage test pins levels to a low or a high value.
int underDamageTest(int value, int high) {
    switch (global().damageTest) {
    case 1: return 1;
    case 2: return high;
    default: return value;
    }
}

// The new skill has no owner. appendSkill sets one, while the instance shared by a side goes
// without.
VU5Skill* makeSkill(int skillId, bool side) {
    const VU5SkillModel* definition = global().getSkillModel(skillId);
    if (!definition)
        return nullptr;
    auto* made = make<VU5Skill>();
    made->initWithModel(*definition);
    made->side = side;
    return made;
}

/// Appends a skill that has yet to be learned; null for an unknown one.
VU5Skill* appendSkill(VU5UnitLayer& unit, int skillId, int level) {
    VU5Skill* made = makeSkill(skillId, unit.side);
    if (made) {
        made->setLevel(level);
        made->owner = &unit;
        unit.skills.emplace_back(made);
    }
    return made;
}

/// The skill in a slot of a kind, or -1.
int skillInSlot(int type, int giftLevel, int slot) {
    const bool ultra = slot == UltraSlot;
    const std::vector<int> ids =
        ultra ? VU5Upgrade::getUltraSkillList(type, giftLevel) : VU5Upgrade::getNormalSkillList(type, giftLevel);
    // Slot 1 is index 0, so slot 0 and slots past the end of the list give -1. For the ultra slot
    // only the first entry counts.
    const int index = ultra ? 0 : slot - 1;
    return index >= 0 && index < std::ssize(ids) ? ids[index] : -1;
}

/// A skill that another tower of the side has learned already comes for free.
void joinCoSkill(VU5UnitLayer& unit, VU5Skill& shared) {
    VU5BattleData* data = unit.ownData();
    // A count of 0 means nobody has learned it yet, so the skill stays unlearned and uncounted
    // here. A count of 2 becomes 3 and the skill is free.
    if (!data || !VU5SkillModel::isCoSkill(shared.skillId) || data->coSkillCounts[shared.skillId] <= 0)
        return;
    ++data->coSkillCounts[shared.skillId];
    shared.learned = true;
    if (!unit.inPvp())
        unit.battle()->labelShowDefine(unit.getUnitCenter(), formatText(SkillLearnedText, shared.name));
}

// Auto fight lists the ultra skill still to be learned, while the hammerman's gift adds it
// learned. If neither applies, the ultra slot adds nothing.
void addUltra(VU5UnitLayer& unit, int skillId, int level) {
    if (unit.battle() && unit.battle()->isAutoFight())
        appendSkill(unit, skillId, level);
    if (unit.hasGift(unit::Hammerman, 5) && !unit.inPvp())
        unit.addSkill(skillId, level);
}

// The order matters. PoetCloud has no score, so it must be added after the filter, and after
// learnAllSkills to stay unlearned. initPoetSkill comes last because it counts only learned songs.
void keepWornSongs(VU5UnitLayer& bard) {
    std::erase_if(bard.skills, [&](const VU5Skill* song) {
        const int score = VU5UnitLayer::getPoetItemIndex(song->skillId);
        return score == 0 || !bard.equipManager.isEquipOn(score);
    });
    bard.learnAllSkills();
    appendSkill(bard, skill::PoetCloud, 1);
    bard.initPoetSkill();
}

// The first holder on a side creates the shared instance; later ones find it and raise
// holderCount.
void linkPublicSkills(VU5UnitLayer& unit, VU5BattleData& side) {
    for (VU5Skill* own : unit.skills) {
        if (!own->isPublic())
            continue;
        VU5Skill* shared = side.getPublicSkill(own->skillId);
        if (!shared) {
            shared = makeSkill(own->skillId, unit.side);
            side.publicSkills.add(shared);
        }
        ++shared->holderCount;
        own->sharedInstance = shared;
    }
}

template <typename Test>
VU5Skill* findSkill(const VU5UnitLayer& unit, Test test) {
    const auto found = std::ranges::find_if(unit.skills, test);
    return found != unit.skills.end() ? found->get() : nullptr;
}

int learnedNumber(const VU5UnitLayer& unit, int skillId) {
    const VU5Skill* learned = unit.getLearnSkill(skillId);
    return learned ? learned->getNumber1() : 0;
}

} // namespace

// Clearing comes first, so formatting a unit again does not pile up skills. The damage test
// replaces the level with 1 or 6 and the power with 1 or 10.
void VU5UnitLayer::formate(int newLevel, int newPower, int skinIndex, const SkillLevels& slots,
                           const ItemRecords& equips) {
    clearSkill();
    level = model.hasLevel() ? underDamageTest(newLevel, 6) : 1;
    if (model.hasEquip()) {
        equipManager.setEquips(equips, getType(), getGiftLevel());
        initExValue();
    }
    if (!isMonster) {
        power = model.hasGrade() ? underDamageTest(newPower, 10) : 1;
        skinId = VU5TowerInfo::getSkinIdOfIndex(getType(), skinIndex);
        // After the equipment, since the bard's skills are those of the scores he carries.
        if (model.hasGrade() && !skipSkills)
            setSkills(slots);
    }
    useFirmHp = useFirmDemage = false;
}

void VU5UnitLayer::setSkills(const SkillLevels& slots) {
    for (const auto& [slot, skillLevel] : slots) {
        const int skillId = skillInSlot(getType(), getGiftLevel(), slot);
        if (skillLevel <= 0 || skillId < 0)
            continue;
        if (slot == UltraSlot)
            addUltra(*this, skillId, skillLevel);
        else if (VU5Skill* added = appendSkill(*this, skillId, underDamageTest(skillLevel, 10)))
            joinCoSkill(*this, *added);
    }
    // Needs the complete list from the loop, and must run before the linking below, or dropped
    // songs would count as holders of public skills.
    if (isType(unit::Bard))
        keepWornSongs(*this);
    if (hasGift(unit::Guard, 2))
        appendSkill(*this, skill::BattleFlag, 1);
    if (isHero() && !inPvp() && !VU5Upgrade::getJobList(getType(), job).empty())
        appendSkill(*this, skill::ChangeJob, 1);
    if (VU5BattleData* data = ownData())
        linkPublicSkills(*this, *data);
}

// Takes the gift level from towerInfo instead of the unit, and skips the co-skill, bard and public
// skill steps of setSkills.
void VU5UnitLayer::setSkills2(const SkillLevels& slots) {
    for (const auto& [slot, skillLevel] : slots)
        appendSkill(*this, skillInSlot(getType(), towerInfo().getGiftLevel(getType()), slot), skillLevel);
}

void VU5UnitLayer::setSkills3(const SkillLevels& slots) {
    for (const auto& [slot, skillLevel] : slots) {
        if (slot != UltraSlot)
            appendSkill(*this, skillInSlot(getType(), getGiftLevel(), slot), skillLevel);
    }
}

// Without a maker, or for other types, there is no blueprint and the skills are listed at level 0.
void VU5UnitLayer::setSmithySkills(const VU5UnitLayer* maker) {
    const VU5Skill* blueprint = nullptr;
    if (maker && isType(unit::ForgeTable, unit::Battery))
        blueprint = maker->getSkill(isType(unit::Battery) ? skill::Battery : skill::ForgeTable);
    for (int skillId : VU5Upgrade::getNormalSkillList(getType(), getGiftLevel())) {
        const VU5Skill* added = appendSkill(*this, skillId, blueprint ? blueprint->getLevel() : 0);
        // With a blueprint number of 50, basic damage 200, battery level 3 and an upgrade number
        // of 20, the rate is 0.5 and the damage 200 * 0.5 * (1 + 2 * 0.2) = 140. Battery level 1
        // gets no upgrade bonus.
        if (added && blueprint && skillId == skill::BatteryUpgrade) {
            batteryRate = blueprint->getNumber1() / 100.0f;
            batteryDemage =
                maker->getDemageBasic() * batteryRate * (1 + (batteryLevel - 1) * added->getNumber1() / 100.0f);
        }
    }
}

void VU5UnitLayer::initSkill() {
    if (!isType(unit::Bard))
        return;
    // Must precede the loop, which lists just the songs whose value it made positive.
    initPoetSkill();
    for (const Song& song : Songs) {
        if (poet.*song.value > 0)
            appendSkill(*this, song.skillId, 1);
    }
}

void VU5UnitLayer::initPoetSkill() {
    poet.clean();
    // A tenth of the value, rounded down but at least 1. A value of 24 becomes 26, and one of 6
    // becomes 7.
    const auto giftedShare = [this](float value) {
        return hasGift(unit::Bard, 2) ? std::max(static_cast<int>(value / 10), 1) : 0;
    };
    for (const Song& song : Songs) {
        if (equipManager.isEquipOn(song.itemId)) {
            const int value = song.base + learnedNumber(*this, song.skillId);
            poet.*song.value = value + giftedShare(value);
        }
    }
    if (equipManager.isEquipOn(item::JoySong)) {
        // A learned number of 5 gives 2.0. The gifted share is at least 1 here too, so it raises
        // that to 3.0.
        const float rate = 1.5f + learnedNumber(*this, skill::PoetHoly) / 10.0f;
        poet.actionRate = rate + giftedShare(rate);
    }
}

VU5Skill* VU5UnitLayer::addSkill(int skillId, int skillLevel) {
    VU5Skill* added = appendSkill(*this, skillId, skillLevel);
    if (added)
        added->learned = true;
    return added;
}

void VU5UnitLayer::learnAllSkills() {
    for (VU5Skill* own : skills)
        own->learned = true;
}

// The owner is cleared first, so a skill still held elsewhere does not keep pointing at this unit.
void VU5UnitLayer::clearSkill() {
    for (VU5Skill* own : skills)
        own->owner = nullptr;
    skills.clear();
}

VU5Skill* VU5UnitLayer::getSkill(int skillId) const {
    return findSkill(*this, [=](const VU5Skill* own) { return own->skillId == skillId; });
}

VU5Skill* VU5UnitLayer::getLearnSkill(int skillId) const {
    return findSkill(*this, [=](const VU5Skill* own) { return own->skillId == skillId && own->learned; });
}

bool VU5UnitLayer::isSkillReady(int skillId) const {
    const VU5Skill* own = getSkill(skillId);
    return own && own->isReady();
}

// Asks for a level above 0, whether or not the skill is learned.
bool VU5UnitLayer::isTakeSkill(int skillId) const {
    return findSkill(*this, [=](const VU5Skill* own) { return own->skillId == skillId && own->getLevel() > 0; });
}

// Also true when skills are listed but all stand at level 0.
bool VU5UnitLayer::haveNoSkill() const {
    return !findSkill(*this, [](const VU5Skill* own) { return own->getLevel() > 0; });
}

int VU5UnitLayer::getSkillLevel(int skillId) const {
    const VU5Skill* own = getSkill(skillId);
    return own ? own->getLevel() : 0;
}

// Gives -1 for a missing skill, whereas getSkillLevel gives 0.
int VU5UnitLayer::getSkillMax(int skillId) const {
    const VU5Skill* own = getSkill(skillId);
    return own ? own->maxLevel : -1;
}

bool VU5UnitLayer::isSkillLevelMax(int skillId) const {
    return findSkill(*this,
                     [=](const VU5Skill* own) { return own->skillId == skillId && own->getLevel() == own->maxLevel; });
}

std::vector<int> VU5UnitLayer::getSkillList() const {
    std::vector<int> ids;
    for (const VU5Skill* own : skills)
        ids.push_back(own->skillId);
    return ids;
}

// Returns 0 for a skill that is no song; keepWornSongs relies on that to drop it.
int VU5UnitLayer::getPoetItemIndex(int skillId) {
    if (skillId == skill::PoetHoly)
        return item::JoySong;
    const Song* song = std::ranges::find(Songs, skillId, &Song::skillId);
    return song != std::end(Songs) ? song->itemId : 0;
}

int VU5UnitLayer::getBerserkCount() const {
    if (global().damageTest > 0)
        return 1'000'000;
    // A learned number of 25 turns 160 into 200, or 80 into 100 in PvP. Integer division drops any
    // fraction.
    return (inPvp() ? 80 : 160) * (100 + learnedNumber(*this, skill::PowerBerserk)) / 100;
}

float VU5UnitLayer::getLightingMax() const {
    return lightingDouble ? 200 : 100;
}

// Full at 100 points even when lightingDouble raises the maximum to 200: 50 points give 0.5 and
// 150 give 1.
float VU5UnitLayer::getLightRate() const {
    return std::min(lightingPoints / 100, 1.0f);
}

// The sixth gift rolls dice on each call, so two calls may differ; ask once per cost.
float VU5UnitLayer::getLightingCost() const {
    if (hasGift(unit::Conjurer, 6) && VU5Dice::dice1000(150))
        return 0;
    return hasGift(unit::Conjurer, 2) ? 5.4f : 6;
}

int VU5UnitLayer::getCaromMax() const {
    return (isType(unit::LightBlade) ? 5 : 3) - (effectOn(equipEffect::HeavyHit) ? 1 : 0);
}

void VU5UnitLayer::unCarom() {
    sameTarget = nullptr;
    sameTargetCount = 0;
}

float VU5UnitLayer::getSoulMageAttackGrow() const {
    return getGiftLevel() + 10;
}

// Never below 1: a doubled factor of 0.4 gives 1, one of 0.8 gives 1.6.
float VU5UnitLayer::getCraftConnectAdvance() const {
    return std::max(connectHigh ? connectFactor * 2 : connectFactor, 1.0f);
}
