/*
 * Changes towers that already stand on the map: upgrades, jobs, skins, castings of the forge table
 * and the setting up of a bear. An upgrade is a removal followed by an arrival, with the change of
 * type in between. A job changes the look and then applies the skin again on top. Castings go
 * through one table that links each skill to the side bonus it writes, the units that gain from it
 * and its picture.
 */
#include "battle/input/ControlSteps.h"
#include "framework/VU5Animate.h"
#include "model/roster/VU5TowerInfo.h"
#include "model/unit/VU5Skin.h"
#include "model/unit/VU5Upgrade.h"
#include "tables/data/Lookup.h"

namespace {

constexpr int MistyFairySkin = 5;

/// What each casting of the forge table improves.
struct Casting {
    int skillId;
    float SideBonuses::*bonus;
    // Turns the points of a casting into its bonus: 12 points are 12 for a fighter but 0.12 for a
    // priest.
    float perPoint;
    bool (VU5UnitLayer::*benefits)() const;
    const char* picture;
};

// The first row also lends its picture to skills that have no row, see forgeTableUpgradeAnimate.
constexpr Casting castings[] = {
    {skill::UpFighter, &SideBonuses::forgeFighter, 1, &VU5UnitLayer::isFighter, "forgeTableBuffFighter.png"},
    {skill::UpArcher, &SideBonuses::forgeArcher, 1, &VU5UnitLayer::isArcher, "forgeTableBuffArcher.png"},
    {skill::UpMage, &SideBonuses::forgeMage, 1, &VU5UnitLayer::isMage, "forgeTableBuffMage.png"},
    {skill::UpPriest, &SideBonuses::forgePriest, 0.01f, &VU5UnitLayer::isPriest, "forgeTableBuffPriest.png"},
};

// Most of these marks are spent by the first upgrade to their type. The stalker's is a counter
// that stops at 0, and the pirate's counts upwards instead.
void useUpDiscount(VU5BattleData& side, int newType) {
    switch (newType) {
    case unit::Stalker: side.gift4L1 = std::max(side.gift4L1 - 1, 0); break;
    case unit::Pirate: ++side.pirateBuildCount; break;
    case unit::Cleric: side.gift3L2a = false; break;
    case unit::Sage: side.gift3L2b = false; break;
    case unit::Preacher: side.gift3L2c = false; break;
    case unit::Recluse: side.gift3L2d = false; break;
    case unit::WitchDoctor: side.gift3L2e = false; break;
    }
}

/// A wizard who comes of age on the right cell finds an amulet there.
void checkWizardSecret(VU5BattleLayer& battle, const VU5UnitLayer& wizard) {
    constexpr int Secret = 6;
    constexpr int Amulet = 15002;
    constexpr int SecretText = 317;
    // The exchange reads the mark and clears it in one step, so one mark yields one award.
    if (wizard.currentField && std::exchange(wizard.currentField->secretMarkA, false))
        awardSecret(battle, Secret, Amulet, wizard.getUnitCenter() + Point{0, 100}, SecretText);
}

// Only pictures and texts are taken over. The type stays, so checks by type treat the unit as
// before.
void takeLookOf(VU5UnitModel& model, const VU5UnitModel& job) {
    model.image = job.image;
    model.attackFrames = job.attackFrames;
    model.walkFrames = job.walkFrames;
    model.idleFrames = job.idleFrames;
    model.dyingFrames = job.dyingFrames;
    model.deathFrames = job.deathFrames;
    model.name = job.name;
    model.describe = job.describe;
}

void reopenBatteryUpgrade(VU5UnitLayer* battery) {
    // A battery at its top level is left alone; below that, the upgrade is marked as not learned.
    if (!battery || battery->getBatteryLevel() >= battery->getBatteryLevelMAX())
        return;
    if (VU5Skill* upgrade = battery->getSkill(skill::BatteryUpgrade))
        upgrade->learned = false;
}

void showMistySoulRound(VU5UnitLayer& mage) {
    // The running animation is stopped first, or a repeated call would stack a second endless one
    // on the sprite.
    mage.soulRound->stopAllActions();
    mage.soulRound->setTexture("mistyFairySoulRound1.png");
    mage.soulRound->runAction(
        act::repeatForever(VU5Animate::animateWithSprite("mistyFairySoulRound", 1, 8, 0.8f, false)));
    mage.showSoulRound();
}

} // namespace

// The reduction must see the old type and the arrival the new one. If turnTo came first, the
// counts of the new type would drop and those of the old one would keep a tower that no longer
// exists.
void VU5BattleLayer::processTowerUpgrade(VU5UnitLayer* unit, int newType) {
    processTowerReduce(unit, false);
    unit->turnTo(newType);
    useUpDiscount(*ownSide, newType);
    processTowerAdd(unit, false);
    if (newType == unit::DeathEater)
        unit->aroundCapacity = static_cast<int>(unit->aroundSlots.size()) / 2;
    // Half of the standing places, rounded down: 8 slots give 4 and 7 give 3.
    if (!isPvp() && unit->hasGift(unit::Hammerman, 5))
        unit->hammerMarked = true;
    if (newType == unit::Wizard)
        checkWizardSecret(*this, *unit);
}

void VU5BattleLayer::processTowerJob(VU5UnitLayer* unit, int jobId) {
    const VU5UnitModel* jobModel = global().getJob(jobId);
    // An unknown job leaves the unit as it was, since nothing has been changed up to here.
    if (!jobModel)
        return;
    unit->job = jobId;
    takeLookOf(unit->model, *jobModel);
    reloadLook(*unit);
    if (!unit->isGhostOrCopy())
        jobEffect(unit->getPosition(), unit->getLocalZOrder() + 1);

    if (jobId == job::EvilMageMaster)
        raiseSoulLevel(*this, *unit, unit->getSoulLevel());
    else if (jobId == job::TitanCreater)
        reopenBatteryUpgrade(unit->ownData()->batteryUnit);
    else if (jobId == job::ShadowBlade)
        unit->ownData()->rogueJob = true;
    std::erase_if(unit->skills, [](const VU5Skill* own) { return own->skillId == skill::ChangeJob; });
    // The skin comes last because takeLookOf has just replaced the image that a skin sets.
    processTowerSkin(unit);
}

void VU5BattleLayer::processTowerSkin(VU5UnitLayer* unit) {
    // In story and endless battles the skin must suit the unit's job; in other modes any skin id
    // from 1 upwards will do.
    const bool mustFitJob = isOneOf(mode, battleMode::Story, battleMode::Endless);
    if (mustFitJob ? !VU5TowerInfo::isTowerSkinValid(unit->job, unit->skinId) : unit->skinId < 1)
        return;
    unit->model.image = VU5Skin::getImage(unit->skinId);
    unit->hasSkin = true;
    reloadLook(*unit);
    if (unit->isType(unit::SoulMage) && unit->skinId == MistyFairySkin && unit->soulRound)
        showMistySoulRound(*unit);
    for (VU5UnitLayer* device : unit->devices)
        device->idleAnimate();
}

bool VU5BattleLayer::cantHeroBuild(int type) const {
    const int hero = type - unit::FirstHero;
    // The index is used only once isHero has accepted the type, so other types do not reach the
    // arrays. With a limit of 2, the answer turns true at the second hero.
    return VU5UnitModel::isHero(type) && heroCountByKind[hero] >= heroLimitByKind[hero];
}

void VU5BattleLayer::processBuildHero(int type) {
    // A type outside the hero rows gives null and is not counted; processUnbuildHero mirrors this.
    if (int* count = rowAt(heroCountByKind, type - unit::FirstHero))
        ++*count;
}

void VU5BattleLayer::processUnbuildHero(int type) {
    if (int* count = rowAt(heroCountByKind, type - unit::FirstHero))
        --*count;
}

// Adds to the existing counts without clearing them, so a second call would count the same towers
// twice.
void VU5BattleLayer::processUnitTypes() {
    for (const VU5UnitLayer* tower : ownSide->units) {
        if (VU5TowerInfo::towerCanUpgradeInThisVersion(tower->getType()))
            ++ownSide->builtTypeCounts[tower->getType()];
    }
}

// The level rises first and the bonus is then overwritten, not added to. At forge level 3 with a
// getNumber1 of 4, a fighter casting gives 12, or 13.2 with the talent. A skill without a row in
// the table only gains the level.
void VU5BattleLayer::processLearnForgeLevel(VU5UnitLayer* table, VU5Skill* skill) {
    skill->setForgeLevel(skill->getForgeLevel() + 1);
    const Casting* casting = findRow(castings, &Casting::skillId, skill->skillId);
    if (!casting)
        return;
    const float talent = towerInfo().getGiftLevel(unit::DwarfCreater) >= 5 ? 1.1f : 1;
    table->ownData()->*casting->bonus =
        static_cast<float>(skill->getForgeLevel() * skill->getNumber1()) * casting->perPoint * talent;
}

// Only shows the effect, over the allies that the casting benefits; processLearnForgeLevel sets
// the bonus itself.
void VU5BattleLayer::forgeTableUpgrade(VU5UnitLayer* table, int skillId) {
    const Casting* casting = findRow(castings, &Casting::skillId, skillId);
    for (const VU5UnitLayer* ally : table->friends()) {
        if (casting && (ally->*casting->benefits)()) {
            forgeTableUpgradeAnimate(skillId, ally->getPosition() + Point{0, ally->getUnitHeight()},
                                     ally->getLocalZOrder() + 1);
        }
    }
}

void VU5BattleLayer::forgeTableUpgradeAnimate(int skillId, Point point, int zOrder) {
    const Casting* casting = findRow(castings, &Casting::skillId, skillId);
    const float beat = scaled(0.5f);
    VU5Sound::playOtherEffect(sound::Upgrade);
    Sprite* mark = addMapSprite((casting ? casting : castings)->picture, point + Point{0, 30}, zOrder);
    mark->setOpacity(0);
    mark->runAction(act::spawn(act::fadeIn(beat), act::scaleTo(beat, 1)));
    // The moves of -5, +10 and -5 cancel out, so the mark bobs for four beats around its place and
    // then removes itself.
    mark->runAction(act::sequence(act::moveBy(beat, {0, -5}), act::moveBy(2 * beat, {0, 10}),
                                  act::moveBy(beat, {0, -5}), act::removeSelf()));
}

void VU5BattleLayer::doCraftsManUltra(VU5UnitLayer* craftsman) {
    VU5UnitLayer* table = craftsman->ownData()->forgeTableUnit;
    if (!table)
        return;
    VU5Sound::playOtherEffect(sound::ForgeIron);
    for (int skillId : VU5Upgrade::getNormalSkillList(table->getType(), 0)) {
        // Castings that the table has not learned are passed over; each learned one gains a forge
        // level.
        if (VU5Skill* casting = table->getLearnSkill(skillId)) {
            processLearnForgeLevel(table, casting);
            forgeTableUpgrade(table, skillId);
        }
    }
}

void VU5BattleLayer::setBearProper(VU5UnitLayer* bear) {
    const VU5BattleData& side = *bear->ownData();
    // The fixed values have to be set before getHpMax is asked, so that the bear starts with the
    // full hit points its side grants.
    bear->useFirmHp = bear->useFirmDemage = true;
    bear->setFirmHpBasic(side.bearHp);
    bear->setFirmDemageBasic(side.bearDamage);
    bear->hp = static_cast<int>(bear->getHpMax());
    bear->updateProgress();

    const auto teach = [&](int skillId) {
        bear->addSkill(skillId, side.bearLevel);
        processLearnSkill(bear, skillId, 1);
    };
    teach(skill::ClawStrike);
    if (side.gift18L6)
        teach(skill::ClawBack);
}
