/*
 * Computes what keeps a unit alive: hit points, armour points, remit, defense and dodge. The
 * getters ending in Basic combine kind, level, strength, equipment and gifts, and their
 * counterparts add the states and bonuses of the moment. Hit points and mount armour both start
 * from getFirmHp(), which is computed once and kept. Many steps pass through whole(), so changing
 * their order can change the result.
 */
#include "battle/stage/VU5Trap.h"
#include "battle/unit/stats/StatTerms.h"

namespace {

// Twenty points of strength add a tenth of the firm hit points.
constexpr float HpPerStrength = 0.005f;
constexpr float FullRemit = 1000;

float ninthGiftHpFactor(const VU5UnitLayer& unit) {
    if (unit.hasGift(unit::Berserker, 9) || unit.hasGift(unit::HolyKnight, 9))
        return 1.25f;
    return unit.hasGift(unit::Bishop, 9) ? 1.2f : 1;
}

/// A trigger is as tough as the wave and the traps it sets off.
float triggerHpMax(const VU5UnitLayer& trigger) {
    constexpr float Share = 0.003f;
    // The wave's power scales the basic hit points by the same share: a power of 1000 triples
    // them. Two traps of 2000 then add 6 each.
    float hp = trigger.model.getBasicHp() * (trigger.battle()->getCurrentWavePower() * Share);
    for (const VU5Field* cell : trigger.triggerCells) {
        if (cell->trap)
            hp += Share * cell->trap->getTrapHpMax();
    }
    return hp;
}

// The master is part of the test because getHpMax() reads it straight afterwards.
bool isRaisedSkeleton(const VU5UnitLayer& unit) {
    return unit.rebornUnit && unit.master &&
           unit.isType(unit::SkeletonFighter, unit::SkeletonArcher, unit::SkeletonMage, unit::SkeletonKnight,
                       unit::SkeletonKing);
}

float difficultyFactor(const VU5BattleLayer* battle) {
    // A unit outside a battle is measured at normal difficulty.
    switch (battle ? battle->difficulty : difficulties::Normal) {
    case difficulties::Elite: return 1.35f;
    case difficulties::Hell: return 1.7f;
    default: return 1;
    }
}

int armourOfKind(const VU5UnitLayer& unit) {
    switch (unit.getType()) {
    case unit::CateranArmour:
    case unit::SkeletonHelmeted:
    case unit::SkeletonShielded:
    case unit::Exploder: return 20 * unit.getPower();
    case unit::GangArmour: return 25 * unit.getPower();
    case unit::Cavalry:
    case unit::HolyKnight: {
        // The mount's armour grows with the rider's strength: firm hit points of 1000 and strength
        // 20 give 1100, or 1265 with the perk.
        const int mount = whole(unit.getFirmHp() * (1 + unit.getStr() * HpPerStrength));
        return hasPerk(unit, perk::ToughMounts) ? whole(mount * 1.15f) : mount;
    }
    default: return 0;
    }
}

int remitOfKind(int type) {
    switch (type) {
    case unit::SkeletonShielded: return 700;
    case unit::SkeletonHelmeted: return 400;
    case unit::HugeHedgehog: return 200;
    default: return 0;
    }
}

float dodgeOfKind(const VU5UnitLayer& unit) {
    switch (unit.getType()) {
    case unit::Bard: return 250 + 2 * unit.getDex();
    case unit::Singer: return 250;
    case unit::Puck: return 300;
    default: return 0;
    }
}

} // namespace

// The value is worked out on the first call and then kept, so a later change of level or power
// shows up here after useFirmHp is cleared. The exchange reads the old flag and sets it in one
// step.
int VU5UnitLayer::getFirmHp() const {
    if (!std::exchange(useFirmHp, true))
        firmHpBasic =
            isMonster ? static_cast<int>(model.getModelHP(1, 0) / 15.0 * power) : model.getModelHP(level, power);
    return firmHpBasic;
}

float VU5UnitLayer::getHpMaxBasic() const {
    const int firm = getFirmHp();
    // A ForgeTable with deviceHp takes that in place of the whole sum, including strength and
    // equipment.
    int points = isType(unit::ForgeTable) && deviceHp > 0
                     ? deviceHp
                     : firm + whole(firm * getStr() * HpPerStrength) + equipManager.getValue(property::Hp);
    // The bonuses from here on are shares of the firm value, not of the running total, so they do
    // not compound. Firm 1000 with strength 20 and 50 from equipment makes 1150, and the fighter's
    // bonus adds 80.
    if (isFighter() && getLevelFromData(unit::Fighter) >= 4)
        points += whole(0.08f * firm);
    if (isMachine() && hasPerk(*this, perk::ToughMachines))
        points += whole(0.1f * firm);
    if (hasAbi(ability::Tough))
        points += whole(firm * abilityHpFactor);
    if (isAbilityLeader)
        points += 2 * firm;
    // flatHpBonus is added after the gift's factor and is not enlarged by it.
    return whole(points * ninthGiftHpFactor(*this)) + flatHpBonus;
}

float VU5UnitLayer::getHpMax() const {
    if (isType(unit::TreeBaby))
        return getDruidTreeHp();
    if (isType(unit::Trigger) && battle())
        return triggerHpMax(*this);

    int points = whole(getHpMaxBasic());
    // A raised skeleton leaves here, so difficulty, dungeon bonuses, side buffs and mood do not
    // touch it.
    if (isRaisedSkeleton(*this))
        return master->hasGift(unit::Necromancer, 4) ? whole(points * 1.15f) : points;
    if (isMonster)
        points = whole(points * difficultyFactor(battle()));
    if (isType(unit::Guard) && noHurtLearned)
        points = whole(points * (1 + toughHpRate));
    if (isType(unit::Guard, unit::Bard))
        points = whole(points * plusPercent(maskBuff(*this)));
    // The dungeon's flat points come after difficulty and before the side, copy and mood factors,
    // which therefore scale them.
    if (inDungeon())
        points = whole(whole(points + getDProper(dproper::MaxHp)) + std::max(ownData()->mountHpShare, 0.0f));
    if (side)
        points = whole(points * plusPercent(buffHpRate));
    if (hasCopyScale)
        points = whole(points * copyScale);
    return whole(points * moodFactor(*this, DragonStat::Hp));
}

int VU5UnitLayer::getDruidTreeHp() const {
    constexpr float ShareOfStage[] = {0.23f, 0.33f, 0.44f};
    // The stage counts from one while the table counts from zero. Outside the table there are no
    // hit points.
    if (!isBetween(treeStage, 1, std::size(ShareOfStage)))
        return 0;
    // With treeHeal 1000, a side factor of 1 and druid gift level 4, the tree has 900 grown
    // points, and about 297 of them at stage 2.
    int grown = whole(treeHeal * (ownData() ? ownData()->druidTreeHp : 1));
    if (towerInfo().getGiftLevel(unit::Druid) >= 4)
        grown = whole(grown * 0.9f);
    return whole(grown * ShareOfStage[treeStage - 1]);
}

float VU5UnitLayer::getApMaxBasic() const {
    int mountEquipment = equipManager.getValue(property::MountHp);
    // The gift enlarges the mount's equipment alone, not the armour of the kind.
    if (hasGift(unit::HolyKnight, 9))
        mountEquipment = whole(mountEquipment * 1.25f);
    // A tree skin replaces the armour of the kind instead of adding to it; devourAp counts in both
    // cases.
    return whole((treeSkin ? treeSkinAp : armourOfKind(*this)) + devourAp) + mountEquipment +
           equipValue(property::Armour);
}

float VU5UnitLayer::getApMax() const {
    return bucketAp + whole(getApMaxBasic()) + (isType(unit::VoidGuard) ? demonSkinAp : 0);
}

float VU5UnitLayer::getTotalApMax() const {
    return getApMax() + totalApMax;
}

float VU5UnitLayer::getRemitBasic() const {
    return equipValue(property::Remit) + remitOfKind(getType());
}

float VU5UnitLayer::getRemit() const {
    // The order settles conflicts: a sheep has no remit even under a full shield.
    if (sheepForm)
        return 0;
    if (shieldRemit)
        return FullRemit;
    // A chain replaces the basic remit and its bonus with 700, but the additions below still
    // apply.
    float remit = chained ? 700 : getRemitBasic() + remitBonus;
    if (isType(unit::Guard))
        remit += (isCastingUltra ? 10 * guardStacks : 0) + 20 * std::max(connectedNeighbours(*this), 0);
    if (bloodthirsty && hasPerk(*this, perk::HardyBloodthirst))
        remit += 100;
    remit += remitFlat;
    // This scales the sum built so far, so it must stay after the additions. A unit that lost 0.6
    // of its hit points goes from 500 to 600.
    if (effectOn(equipEffect::Warding))
        remit *= 1 + lostHpShare(*this) / 3;
    return std::min(remit, FullRemit);
}

float VU5UnitLayer::getDefenseBasic() const {
    int defense = model.getModelDefense() + equipManager.getValue(property::Defense);
    // Each level after the first is worth 10 to units that are not monsters: level 5 adds 40.
    if (!isMonster && level > 1)
        defense += 10 * (level - 1);
    if (isType(unit::Guard))
        defense = whole(defense + 0.5f * getStr()) + (getGiftLevel() >= 9 ? 40 : 0);
    return hasGift(unit::LightBlade, 9) ? defense + 10 : defense;
}

float VU5UnitLayer::getDefense() const {
    // Any level of broken armour leaves nothing of it.
    if (sheepForm || armourBreak > 0)
        return 0;
    const float defense =
        getDefenseBasic() + buff.defensePoint + (wallShieldUp ? wallShieldDefense : 0) - fragileAmount;
    // A cut of 0.5 divides by 1.5, so 60 becomes 40. Negative cuts are ignored, and a fragile
    // amount larger than the defense ends at zero.
    return std::max(defense / (1 + std::max(defenseCut, 0.0f)), 0.0f);
}

float VU5UnitLayer::getDodgeBasic() const {
    const float fromAbility = hasAbi(ability::Dodge) ? (isAbilityLeader ? 300 : 200) : 0;
    return dodgeOfKind(*this) + equipValue(property::Dodge) + fromAbility;
}

float VU5UnitLayer::getDodge() const {
    // Sneaking is added before the dungeon card, so the card's percentage covers it too.
    const int dodge = whole(getDodgeBasic()) + (isType(unit::PhantomBlade) && sneaking ? 150 : 0);
    return shadowMantle && inDungeon() ? whole(dodge * plusPercent(getDProper(dproper::ShadowMantle))) : dodge;
}
