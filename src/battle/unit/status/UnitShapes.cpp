/*
 * Changes what a unit is in place, or puts doubles of it on the map. Taking a shape goes through
 * takeModel, which swaps definition and frames, after which the pose, properties and shadow are
 * set up anew. An avatar borrows another kind with its skills and equipment until avatarEnd makes
 * it a Shadower again, or keeps them for good through becomeReal. Copies are separate units,
 * listed by their maker so that copyEnd can take them down. The turning methods carry the share of
 * health over to the new maximum.
 */
#include "battle/unit/look/Frames.h"
#include "model/roster/VU5TowerInfo.h"
#include "model/skill/VU5Skill.h"

namespace {

/// Gives the unit the definition and the frames of a kind; false for an unknown one.
bool takeModel(VU5UnitLayer& unit, int type) {
    // The lookup comes before any change, so an unknown kind leaves the unit as it was here.
    const VU5UnitModel* definition = global().getModel(type);
    if (!definition)
        return false;
    unit.model.copyFromModel(*definition);
    loadSheet(unit.getImageName());
    unit.stopAllActions();
    unit.actionCount = 0;
    return true;
}

/// Remembers how healthy a unit is while its maximum changes.
class HpShare {
public:
    // Must be built before takeModel, because it reads the maximum of the old shape.
    explicit HpShare(const VU5UnitLayer& unit) : hp(unit.hp), maximum(unit.getHpMax()) {}

    void restore(VU5UnitLayer& unit) const {
        const float newMaximum = unit.getHpMax();
        // Health is whole while the maximum may not be: 100 of 100.5 counts as full and becomes
        // the full new maximum.
        const bool wasFull = hp >= static_cast<int>(maximum);
        // With 50 of 200 and a new maximum of 300, the unit gets 75.
        unit.hp = static_cast<int>(wasFull ? newMaximum : hp / maximum * newMaximum);
        // Rounding down must not kill: 1 of 500 on a new maximum of 100 would give 0, so a living
        // unit keeps at least 1.
        if (hp > 0)
            unit.hp = std::max(unit.hp, 1);
        if (!wasFull || unit.isMonster)
            unit.updateProgress();
    }

private:
    int hp;
    float maximum;
};

void settleIntoShape(VU5UnitLayer& unit) {
    unit.useFirmHp = unit.useFirmDemage = false;
    unit.attackCount = 0;
    unit.idleAnimate();
    unit.adjustImagePosition();
    unit.initProper();
    unit.initShadowPosition();
}

void puffSmoke(VU5UnitLayer& unit, int ordersAbove) {
    if (unit.battle())
        unit.battle()->ghostBeginSmoke(unit.getPosition(), unit.getLocalZOrder() + ordersAbove);
}

void becomeReal(VU5UnitLayer& ghost, VU5BattleLayer& battle) {
    ghost.permanentAvatar = true;
    ghost.isAvatar = ghost.phantom = false;
    ghost.image->setOpacity(255);
    ghost.ghostColor(false);
    ghost.reset();
    // The cell now has to treat the unit as its tower, no longer as a ghost.
    if (VU5Field* cell = ghost.currentField) {
        cell->hasGhost = false;
        cell->hasTower = true;
        cell->tower = &ghost;
    }
    // The master must drop the unit from its ghosts before the pointer to it is cleared.
    if (ghost.master)
        ghost.master->ghosts.remove(&ghost);
    ghost.master = nullptr;
    ghost.hasMaster = false;
    ghost.ownData()->units.addOnce(&ghost);
    battle.hideTotems(&ghost);
    if (ghost.isType(unit::Trainer))
        battle.buildHunterPetsPvp(&ghost);
    if (ghost.isType(unit::Necromancer))
        ghost.aroundCapacity = std::ssize(ghost.aroundSlots);
}

/// An imitated pirate may have been on offer for a merge.
void withdrawFromMerge(VU5UnitLayer& unit, VU5BattleLayer& battle) {
    // Arrows and targets are parallel lists, so both entries are removed at the same index to keep
    // the rest paired.
    const int index = battle.pirateArrowTargets.indexOf(&unit);
    if (index < 0)
        return;
    if (Sprite* arrow = battle.pirateArrows.removeAt(index))
        arrow->removeFromParent();
    battle.pirateArrowTargets.removeAt(index);
    battle.hideBtnHighLight();
}

/// A see-through double of `original`, which `maker` keeps.
VU5UnitLayer* addCopy(VU5UnitLayer& maker, const VU5UnitLayer& original, Point offset, float damageRate) {
    VU5UnitLayer* copy = VU5UnitLayer::create(original.getType(), original.getLevel(), original.getPower(),
                                              original.side, original.isMonster);
    copy->setPosition(original.getPosition() + offset);
    copy->isCopy = true;
    copy->currentField = original.currentField;
    // Doubles of the maker itself stand still; doubles of its pets take over whether their
    // original is stationary.
    copy->stationary = &original == &maker || original.stationary;
    copy->ghostColor(true);
    copy->idleAnimate();
    copy->image->setFlippedX(original.isFlipped());
    copy->image->setOpacity(200);
    // Drawn just behind the original, with the smoke in front of both: for an original at order 10
    // the copy gets 9 and the smoke 11.
    maker.battle()->mapNode->addChild(copy, original.getLocalZOrder() - 1);
    copy->initSkill();
    puffSmoke(*copy, 2);
    copy->copyDamageRate = damageRate;
    copy->copyDamageBonus = maker.copyDamageBonus;
    maker.ownData()->units.add(copy);
    // copyEnd finds the copies through this list, which also holds the doubles of pets.
    maker.copies.add(copy);
    return copy;
}

int copyCountOf(const VU5UnitLayer& unit) {
    constexpr int ThirdCopyGift = 8;
    const VU5Field* cell = unit.currentField;
    // Without a cell there is no cover, even for a sneaking unit, and the count stays at 2.
    const bool underCover = cell && (cell->isUnderCloud || cell->isNight || unit.sneaking);
    return underCover && unit.ownData()->getGiftLevel(unit::Shadower) >= ThirdCopyGift ? 3 : 2;
}

} // namespace

void VU5UnitLayer::avatar(float time, float fixedDamage, int type, int newLevel, int newPower,
                          const SkillLevels& skillsById, const ItemRecords& equips, bool permanent) {
    // Nothing changes without a battle or a known kind. Old skills are then cleared before
    // borrowed ones are added, and level and power are set before the properties are worked out
    // from the new shape.
    if (!battle() || !takeModel(*this, type))
        return;
    isAvatar |= !permanent;
    puffSmoke(*this, 1);
    clearSkill();
    level = newLevel;
    power = newPower;
    if (!equips.empty())
        equipManager.setEquips(equips, type, getGiftLevel());
    for (const SkillLevel& borrowed : skillsById) {
        // Only a skill that was really added is passed on to the battle.
        if (addSkill(borrowed.index, borrowed.level))
            battle()->processLearnSkill(this, borrowed.index, 1);
    }
    initAttach();
    settleIntoShape(*this);
    reset();
    avatarTime = time;
    avatarFixedDamage = static_cast<int>(fixedDamage);
    // Comes last, since it turns the finished shape into a regular tower of its side.
    if (permanent)
        becomeReal(*this, *battle());
}

void VU5UnitLayer::avatarEnd() {
    if (!battle())
        return;
    puffSmoke(*this, 1);
    isAvatar = false;
    // Asked before the model is swapped, while the unit still has the borrowed kind.
    if (isType(unit::Shaman))
        battle()->hideTotems(this);
    takeModel(*this, unit::Shadower);
    settleIntoShape(*this);
    clearSkill();
    for (Node* borrowed : std::initializer_list<Node*>{getChildByTag(unitTag::ArcaneMarkerChild), aimLine, actionFlame,
                                                       lightCircle, lightBallEmpty, lightBallBar, lightBallBar2})
        setShown(borrowed, false);
    // Resets only the LearnedSkills part of the unit and leaves its other fields alone.
    static_cast<LearnedSkills&>(*this) = {};
    unAim();
    // Pets gained in the borrowed shape leave the battle before the list that names them is
    // emptied.
    for (VU5UnitLayer* borrowedPet : pets)
        battle()->unBuildTower(borrowedPet);
    pets.clear();
    withdrawFromMerge(*this, *battle());
}

VU5UnitLayer* VU5UnitLayer::getAvatarUnit(bool ofSide, bool anyKind) {
    if (!battle())
        return nullptr;
    const auto imitable = [&](const VU5UnitLayer* other) {
        const int type = other->getType();
        const bool ofClass =
            isBetween(type, unit::HeavySwordman, unit::Bard) && type != unit::Shadower && !cantAvatar(type);
        // With anyKind the class range and cantAvatar no longer matter, but the Eagle, monsters,
        // the dead, ghosts, copies, untouchable units and those out of range stay excluded.
        return (anyKind || ofClass) && type != unit::Eagle && !other->isMonster && !other->isDead() &&
               !other->isGhostOrCopy() && !other->untouchable && isInRange(other, actionMode::Ranged);
    };
    return battle()->getFriendArray(ofSide).filter(imitable).random();
}

void VU5UnitLayer::copyBegin(float damageRate) {
    static constexpr Point offsets[] = {{-30, 0}, {30, 0}, {0, 30}};
    if (!ownData())
        return;
    // Ghosts already on show are ended before the copies appear.
    if (ghostsShown)
        ghostEnd();
    // Takes the first two offsets, left and right, and the third, above, only when copyCountOf
    // gives 3.
    for (const Point offset : std::span{offsets}.first(copyCountOf(*this))) {
        VU5UnitLayer* copy = addCopy(*this, *this, offset, damageRate);
        copy->skinId = skinId;
        if (job >= 0)
            battle()->processTowerJob(copy, job);
        // Pets are doubled at every offset, so two copies with one suitable pet add four units.
        for (const VU5UnitLayer* companion : pets) {
            if (companion->canBeCopy())
                addCopy(*this, *companion, offset, damageRate);
        }
    }
    copying = true;
}

void VU5UnitLayer::copyEnd() {
    // Without a battle there is nothing to take down, but the flag and the list are still cleared.
    if (VU5BattleLayer* layer = battle()) {
        for (VU5UnitLayer* copy : copies) {
            layer->ghostEndSmoke(copy->getUnitCenter(), mapOrder::Effect);
            layer->unBuildTower(copy);
        }
    }
    copying = false;
    copies.clear();
}

bool VU5UnitLayer::canBeCopy() const {
    if (isSummonedPet || hasMaster || isMonster || isGhostOrCopy() || shadowClone || copying || tired || isDead())
        return false;
    return !isType(unit::Eagle, unit::DeathEater, unit::Necromancer, unit::Shaman, unit::WitchDoctor,
                   unit::DemonCircle);
}

void VU5UnitLayer::turnTo(int type) {
    // Taken before the level or model changes, as both could alter the maximum.
    const HpShare health{*this};
    if (global().maxLevelTest)
        level = VU5UnitModel::getMaxLevel(type);
    if (isDragon())
        dragonLaserCount = 0;
    if (aiming)
        unAim();
    if (!takeModel(*this, type))
        return;
    if (VU5BattleData* data = ownData())
        data->formate(this);
    // A unit that is only on display skips its attachments, except for the Caster and the
    // Conjurer.
    if (!isDisplay || isType(unit::Caster, unit::Conjurer))
        initAttach();
    armour = static_cast<int>(getApMax());
    health.restore(*this);
    // Units taunted by the old shape are let go if the new one cannot taunt.
    if (!isTaunt())
        freeAllTaunted();

    // In a paused battle the first idle frame is set directly, so the new shape shows at once.
    if (battle() && battle()->paused && model.idleFrames > 0)
        image->setTexture(getImageName() + "_idle1.png");
    if (tired && !isMonster)
        tiredAnimate();
    else
        idleAnimate();
    adjustImagePosition();
    initProper();
    initShadowPosition();
    initUpInfo();
    initTechProper();
    maxGrade = VU5TowerInfo::getTowerMaxGrade(type);
    caromCount = pendingStrikes = 0;
    image->setOpacity(sneaking ? 140 : 255);
}

void VU5UnitLayer::turnToMonster(int type) {
    const HpShare health{*this};
    if (!takeModel(*this, type))
        return;
    useFirmHp = useFirmDemage = false;
    // The two skeleton kinds keep the armour they have left; other kinds start with the new
    // maximum.
    if (!isType(unit::SkeletonHelmeted, unit::SkeletonShielded))
        armour = static_cast<int>(getApMax());
    health.restore(*this);
    // While the shape is locked, pose and opacity are left as they are.
    if (!shapeLocked) {
        idleAnimate();
        image->setOpacity(255);
    }
    clearProper();
    initProper();
    initShadowPosition();
}
