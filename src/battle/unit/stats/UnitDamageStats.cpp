/*
 * Works out what one strike of a unit deals. getDemageBasic builds a base from model, gifts,
 * equipment and leading attribute, cutting fractions as it goes. getDemage then passes that base
 * through the helpers, which take the running damage and return it changed. Their order matters: a
 * later factor scales whatever was added before it, while points added late escape the earlier
 * factors. Some steps ask another unit for its damage, such as a master, a soul source or a
 * ghost's owner. Asking is not free of side effects, since the base is cached and empowered
 * strikes are counted down.
 */
#include "battle/records/VU5Shield.h"
#include "battle/unit/stats/StatTerms.h"

namespace {

constexpr int SpellCard = 2;

// Only the model's damage comes in here, so equipment and attributes stay out of the 1.25. A
// bishop with 101 gets 126, as the fraction is cut.
int withNinthGift(const VU5UnitLayer& unit, int damage) {
    if (unit.getGiftLevel() < 9)
        return damage;
    switch (unit.getType()) {
    case unit::Hammerman: return damage + 35;
    case unit::LightBlade: return damage + 40;
    case unit::Warlock:
    case unit::Bishop: return whole(damage * 1.25f);
    default: return damage;
    }
}

/// What the unit's leading attribute adds.
float attributeDamage(const VU5UnitLayer& unit) {
    // The first attribute that matches wins, in the order strength, intelligence, dexterity; a
    // unit never adds two of them.
    if (unit.isStrDemage())
        return unit.getStr();
    if (unit.isIntDemage()) {
        if (unit.isType(unit::Shaman))
            return 3 * unit.getInt();
        return unit.isType(unit::Arcanist, unit::Bishop) ? 0.5f * unit.getInt() : unit.getInt();
    }
    if (unit.isDexDemage())
        return unit.isType(unit::Rifleman, unit::Ninja, unit::GundamBow, unit::MachineBow) ? 0.5f * unit.getDex()
                                                                                           : unit.getDex();
    return 0;
}

/// A double strikes with what its maker has given it, not with the damage of its kind.
int damageOfDouble(const VU5UnitLayer& ghost, int ownDamage) {
    // The order decides for a unit with several of these flags: avatar before copy before ghost
    // soldier. A copy with rate 0.5 and bonus 10 turns 200 into 110.
    if (ghost.isAvatar)
        return ghost.avatarFixedDamage;
    if (ghost.isCopy)
        return whole(ownDamage * ghost.copyDamageRate + ghost.copyDamageBonus);
    if (ghost.isGhostSoldier)
        return ghost.soldierDemage;
    // An ordinary ghost ignores the damage worked out so far and strikes with 10, or 12 with
    // SharpGhosts. Only TrueGhosts in a dungeon lets it keep its own.
    const int base = ghost.inDungeon() && hasPerk(ghost, perk::TrueGhosts) ? ownDamage : 10;
    return base + (hasPerk(ghost, perk::SharpGhosts) ? 2 : 0);
}

float withSurroundings(const VU5UnitLayer& unit, float damage) {
    if (unit.hasGift(unit::Pirate, 4) && !unit.inPvp() && unit.ownData() && unit.ownData()->waterFlag)
        damage *= 1.1f;
    if (unit.sneaking) {
        damage *= 1 + unit.getHideDemage() / 1000;
        if (unit.isRogue() && unit.currentField && unit.currentField->isUnderCloud && hasPerk(unit, perk::CloudCover))
            damage *= 1.2f;
    }
    // The kill bonus comes after the water and sneaking factors, so they don't raise it, but the
    // later steps of getDemage do.
    return unit.isType(unit::Shadower) && !unit.isCopy ? damage + unit.ghostKillBonus : damage;
}

float asPet(const VU5UnitLayer& pet, float damage) {
    if (!pet.hasMaster || !pet.isType(unit::Bear, unit::Hedgehog, unit::HugeHedgehog))
        return damage;
    // Training and StrongPets add up inside one factor: training of 0.2 with the perk gives 1.3,
    // not 1.32. Without side data training counts as 0.
    const float training = pet.ownData() ? pet.ownData()->eagleTrainFactor : 0;
    damage *= 1 + training + (hasPerk(pet, perk::StrongPets) ? 0.1f : 0);
    if (pet.bursting && hasPerk(pet, perk::FuriousPets))
        damage *= 1.3f;
    // The flat 40 is added after the bursting factor and therefore isn't raised by it. Bears are
    // left out.
    return !pet.isType(unit::Bear) && pet.master && pet.master->hasGift(unit::Trainer, 9) ? damage + 40 : damage;
}

float withSoulMagic(const VU5UnitLayer& unit, float damage) {
    if (unit.rebornUnit && unit.ownData() && hasPerk(unit, perk::UndeadHost))
        damage *= 1 + 0.08f * unit.ownData()->undeadCount;
    if (unit.highForm && unit.isType(unit::SkeletonArcher, unit::SkeletonMage))
        damage += unit.highFormDamage;
    if (unit.isType(unit::SoulMage)) {
        // Growth starts with the second soul level; at level 1 this adds nothing. It has to come
        // before the rate below, which raises the growth as well.
        damage += unit.getSoulMageAttackGrow() * (unit.soulLevel - 1);
        if (unit.hasSoulDamageRate)
            damage *= 1 + unit.soulDamageRate;
    }
    // The source's damage is worked out in full, its own soul link included, so links must not
    // lead back to this unit or the calls would not end.
    if (unit.soulTarget && unit.soulSource)
        damage += unit.soulSource->getDemage() * unit.soulSource->soulLineShare;
    return damage;
}

float withFightingStyle(const VU5UnitLayer& unit, float damage) {
    // The berserk bonus goes in before the percentage: 100 damage, a bonus of 20 and a last stand
    // of 50 make 180. A negative last stand counts as 0.
    if (unit.isType(unit::Berserker))
        damage =
            (damage + (unit.berserking ? unit.berserkBonus : 0)) * plusPercent(std::max(unit.lastStandBonus, 0.0f));
    if (unit.isType(unit::Hammerman) && unit.isThrowHammer())
        damage *= 0.4f;
    if (unit.effectOn(equipEffect::KillGrowth) && unit.battle())
        damage += unit.battle()->getKill() / 7;
    // One point for each percent of health lost, so a unit at half health gains 50.
    if (unit.effectOn(equipEffect::BloodRage))
        damage += 100 * lostHpShare(unit);
    if (unit.meleeDemage > 0 && unit.isCloseMelee())
        damage += unit.meleeDemage;
    return damage;
}

/// The pirate's level, the lightning mage's charge or the archer's tree.
float kindFactor(const VU5UnitLayer& unit) {
    // The level counts linearly in PvP and as a power elsewhere. With level 2 and a rate of 1.5,
    // the factor is 2 in PvP and 2.25 otherwise; level 0 gives 1 in both.
    if (unit.isType(unit::Pirate))
        return unit.inPvp() ? 1 + 0.5f * unit.pirateLevel
                            : std::pow(unit.pirateRate, static_cast<float>(unit.pirateLevel));
    if (unit.isType(unit::Conjurer, unit::Caster))
        return 1 + unit.getLightRate();
    // The perk is added to the tree's factor, not multiplied with it: an archer goes from 1.25 to
    // 1.35, a longbow from 1.15 to 1.25.
    if (unit.onTree && unit.isType(unit::Archer, unit::LoyalBow, unit::Sniper, unit::Longbow, unit::Rifleman))
        return (unit.isType(unit::Longbow, unit::Rifleman) ? 1.15f : 1.25f) +
               (hasPerk(unit, perk::TreeArchers) ? 0.1f : 0);
    return 1;
}

/// A dragon knight borrows a share of his dragons' strength.
float fromDragons(const VU5UnitLayer& knight, float share) {
    // Asks for the basic damage only, so a dragon's mood, frost pieces and auras are not passed
    // on. Dragons with 100 and 150 at a share of 0.2 lend 50 together; a knight without pets gets
    // 0.
    float borrowed = 0;
    for (const VU5UnitLayer* dragon : knight.pets)
        borrowed += share * dragon->getDemageBasic();
    return borrowed;
}

float asDragon(const VU5UnitLayer& dragon, float damage) {
    switch (dragon.getType()) {
    case unit::FrostDragon:
    case unit::FireDragon:
        // The first 40 pieces bring 6 each and further ones 2, so 50 pieces add 240 + 20 = 260.
        damage += 6 * std::min(dragon.frostPieces, 40) + 2 * std::max(dragon.frostPieces - 40, 0);
        break;
    case unit::ShadowDragon:
        damage += 0.2f * dragon.stolenDemage;
        // A ghost's damage is replaced by its owner's, which discards everything gathered up to
        // here, stolen damage included. The mood and the master's gift below still apply to the
        // result.
        if (dragon.dragonGhost && dragon.ghostOwner)
            damage = dragon.ghostOwner->getDemage();
        else if (dragon.dragonRestTime > 0)
            damage *= 0.5f;
        break;
    case unit::MagicDragon: damage *= 1 + dragon.stonesAbsorbed / 10.0f; break;
    }
    damage *= moodFactor(dragon, DragonStat::Damage);
    return dragon.master && dragon.master->hasGift(unit::DragonKnight, 9) ? damage * 1.15f : damage;
}

float withAuras(const VU5UnitLayer& unit, float damage) {
    // The factor grows by 0.2 for each enemy in range and stops at 3, which ten enemies reach.
    if (unit.effectOn(equipEffect::Judgement))
        damage *= std::min(1 + 0.2f * unit.getRangeEnemys(), 3.0f);
    if (unit.sneaking)
        damage += unit.poet.sneakRate;
    if (unit.buff.damageRate > 0)
        damage *= 1 + unit.buff.damageRate;
    // This reads the player's own druid gift through towerInfo, not a gift of the unit or its
    // side.
    if (unit.isType(unit::TreeBaby) && towerInfo().getGiftLevel(unit::Druid) >= 5)
        damage *= 1.5f;
    if (unit.bloodthirsty)
        damage *= unit.bloodthirstyValue;
    if (unit.peace)
        damage *= 1 - unit.peaceValue;
    return unit.model.isFighter() && unit.ownData() ? damage + unit.ownData()->forgeFighter : damage;
}

float withConnections(const VU5UnitLayer& unit, float damage) {
    const int neighbours = connectedNeighbours(unit);
    // Also catches the -1 that connectedNeighbours gives when the field reports no connection at
    // all.
    if (neighbours <= 0)
        return damage;
    const bool gifted = unit.getGiftLevel() >= 2;
    switch (unit.getType()) {
    case unit::Fighter: return damage + neighbours;
    case unit::Knight: return damage * (1 + unit.getCraftConnectAdvance() * 0.01f * neighbours);
    case unit::Cavalry:
    case unit::HolyKnight:
    case unit::DragonKnight:
        // With a connect advance of 1, three neighbours raise the damage by 9 percent with the
        // gift and by 6 percent without it.
        return damage * (1 + unit.getCraftConnectAdvance() * (gifted ? 0.03f : 0.02f) * neighbours);
    case unit::Berserker: return unit.berserking ? damage * (1 + (gifted ? 0.04f : 0.03f) * neighbours) : damage;
    case unit::Barbarian: return unit.berserking ? damage * (1 + 0.02f * neighbours) : damage;
    default: return damage;
    }
}

float withRunningSkills(const VU5UnitLayer& unit, float damage) {
    // Added ahead of the factors so that they raise it too: 100 damage with a killing bonus of 50
    // becomes 300 for an ability leader.
    if (unit.killing)
        damage += unit.killingDamage;
    if (unit.isAbilityLeader)
        damage *= 2;
    if (unit.ultraFrenzy)
        damage *= unit.ultraFrenzyRate;
    // The holy knight's ultra brings the same charge rate as the cavalry's; a knight without it charges as usual.
    if (unit.teamCharging && unit.teamChargeRate > 0 && unit.isType(unit::Cavalry, unit::HolyKnight))
        damage *= unit.teamChargeRate;
    return unit.hasCopyScale ? damage * unit.copyScale : damage;
}

float withBattleProgress(const VU5UnitLayer& unit, float damage) {
    const VU5BattleLayer* battle = unit.battle();
    // A unit outside a battle, as on a panel, has no wave, gold or kills to draw on and keeps its
    // damage.
    if (!battle)
        return damage;
    // For these kinds the masks raise another stat.
    if (!unit.isType(unit::Guard, unit::Bard, unit::Ranger, unit::Minister, unit::Seer, unit::WindWalker,
                     unit::SoulMage))
        damage *= plusPercent(maskBuff(unit));
    if (unit.isType(unit::WhiteDragon))
        damage += 1.5f * battle->getWave();
    if (unit.effectOn(equipEffect::ThiefGodWrist))
        damage += battle->isPvp() ? 5.0f * unit.ownData()->getGold() : 0.025f * battle->getGold();
    return damage;
}

float withLateBoosts(const VU5UnitLayer& unit, float damage) {
    if (unit.effectOn(equipEffect::Abyss))
        damage *= plusPercent(unit.killStacks);
    // Falls evenly with lost health, from 1.5 at full health to about 1.17 near death, so it never
    // turns into a penalty.
    if (unit.effectOn(equipEffect::Warding))
        damage *= 1.5f - lostHpShare(unit) / 3;
    if (unit.hasGift(unit::GundamBow, 7) && unit.ownData())
        damage *= 1 + 0.01f * unit.ownData()->machineCount;
    if (unit.runeStrength > 0)
        damage *= 1 + unit.runeStrength;
    if (unit.hasGift(unit::Bishop, 8))
        damage *= 1 + unit.crazyEyeRate;
    // Unlike the fifth from the dragon knight's gift, which getDemage adds much earlier, this
    // share skips the auras, connections and running skills.
    if (unit.whistleActive && unit.isType(unit::DragonKnight))
        damage += fromDragons(unit, unit.whistleShare);
    return unit.xingHui() ? damage * (1 + unit.xingHuiRate) : damage;
}

/// The second of the twin blades' two strikes is the weaker one; asking for the damage uses a strike up.
float spendEmpoweredStrike(const VU5UnitLayer& unit) {
    if (unit.empoweredStrikes <= 0)
        return 1;
    // The count is compared before it drops. With two left, the factor is the bonus over 100, and
    // the bonus is cleared; with one left, the factor is 1. Both fields change through a const
    // unit, so they have to stay mutable.
    return unit.empoweredStrikes-- > 1 ? std::exchange(unit.empoweredBonus, 0) / 100 : 1;
}

// Dereferences battle and side without a check, so call it only for a unit in a dungeon, as
// getDemage does.
float withCards(const VU5UnitLayer& unit, float damage) {
    const VU5BattleLayer& battle = *unit.battle();
    const VU5BattleData& side = *unit.ownData();
    const auto card = [&](int index) { return cardBonus(unit, index); };

    damage += card(dproper::Damage) + unit.getDProperOfWave(dproper::Damage);
    // The lasting and the wave percentage multiply each other: 20 and 10 give 1.32, not 1.3. The
    // points above go in first so that both raise them.
    damage *= plusPercent(card(dproper::DamagePercent));
    damage *= plusPercent(unit.getDProperOfWave(dproper::DamagePercent));
    damage *= plusPercent(card(dproper::UndyingDamage));
    damage += std::max(side.hpDamagePercent, 0.0f) * unit.getHpMax() / 100;
    damage += card(dproper::DexDamagePercent) * unit.getDex() / 100;
    damage += card(dproper::IntDamagePercent) * unit.getInt() / 100;
    damage += battle.getGold() * card(dproper::GoldPower) / 100;
    if (card(dproper::ArcaneMaster) > 0)
        damage *= plusPercent(card(dproper::ArcaneMaster) * battle.getHandsCardNumberOfType(SpellCard));
    damage += unit.getHpMax() * card(dproper::BloodStrike) / 100;
    if (unit.burstAttacksLeft > 0)
        damage *= 1.2f;
    // Strikes are spent here only, so asking for damage outside a dungeon leaves the count alone.
    damage *= spendEmpoweredStrike(unit);
    if (side.frenzyTimerOn)
        damage *= 1.5f;
    damage *= plusPercent(card(dproper::LastStand) * battle.getWave());
    return unit.shield && unit.shield->points > 0 ? damage * plusPercent(card(dproper::GlowShieldDamage)) : damage;
}

} // namespace

// The exchange sets the flag and returns its old value, so the model is asked once and later calls
// reuse the result. After a change of level or power, useFirmDemage must be cleared to have it
// worked out anew. Monsters ignore both and use level 1, power 0.
int VU5UnitLayer::getFirmDemage() const {
    if (!std::exchange(useFirmDemage, true))
        firmDemageBasic = isMonster ? model.getModelDemage(1, 0) : model.getModelDemage(level, power);
    return firmDemageBasic;
}

// Furnaces, batteries and units with a tear target leave early with a damage of their own,
// untouched by equipment and attributes.
float VU5UnitLayer::getDemageBasic() const {
    if (isType(unit::Furnace))
        return furnaceDemage;
    if (isType(unit::Battery)) {
        const VU5UnitLayer* maker = craftsman ? craftsman : master;
        return maker && maker->getGiftLevel() >= 9 ? 2 * batteryDemage : batteryDemage;
    }
    if (tearTarget)
        return tearDamage;

    int damage = withNinthGift(*this, getFirmDemage()) + equipManager.getValue(property::Attack);
    damage = whole(damage + attributeDamage(*this));
    if (isFighter() && getLevelFromData(unit::Fighter) >= 5)
        damage = whole(damage * 1.1f);
    // A dragon's ghost is left out because asDragon gives it the owner's damage later.
    if (isGhostOrCopy() && !dragonGhost)
        damage = damageOfDouble(*this, damage);
    // Follows the doubles' replacement, so inherited damage counts for them too.
    damage = whole(damage + inheritedDemage);
    if (hasEffect(equipEffect::LongGallop))
        damage = whole(damage + getChargeCount() / 10);
    return damage;
}

float VU5UnitLayer::getDemage() const {
    if (isType(unit::Morte) && petOwnInterval && master)
        return 0.4f * master->getDemage();

    float damage = (getDemageBasic() + bonusDemage) * plusPercent(std::max(demagePercent, 0.0f));
    damage = withSurroundings(*this, damage);
    damage = asPet(*this, damage);
    damage = withSoulMagic(*this, damage);
    damage = withFightingStyle(*this, damage);
    damage *= kindFactor(*this);
    // Clamped so that a weakness above 1 brings the damage to 0 rather than below. What is added
    // afterwards is not weakened, the dragons' share included.
    damage *= 1 - std::clamp(weakRate, 0.0f, 1.0f);
    if (hasGift(unit::DragonKnight, 5))
        damage += fromDragons(*this, 0.2f);
    if (isDragon())
        damage = asDragon(*this, damage);
    damage = withAuras(*this, damage);
    damage = withConnections(*this, damage);
    damage = withRunningSkills(*this, damage);
    damage = withBattleProgress(*this, damage);
    damage = withLateBoosts(*this, damage);
    if (inDungeon())
        damage = withCards(*this, damage);
    // Comes last, so it raises everything before it, cards included.
    return side ? damage * plusPercent(buffDemageRate) : damage;
}
