/*
 * Gives the attributes and the stats besides plain damage: crit, sneaking, combo, stealing,
 * healing and the like. Most start from an equipment value and add what the kind, gifts and
 * passing effects bring. Strength, dexterity and intelligence come first in the chain, since many
 * of the other stats read them. The attributes pass through copy scale and then dungeon cards,
 * with fractions cut on the way, so changing the order of steps changes results.
 */
#include "battle/unit/stats/StatTerms.h"

namespace {

int withCopyScale(const VU5UnitLayer& unit, int value) {
    return unit.hasCopyScale ? whole(value * unit.copyScale) : value;
}

/// An attribute with the dungeon's points and percentages, lasting and for this wave.
int withCards(const VU5UnitLayer& unit, int value, int pointsIndex, int percentIndex) {
    if (!unit.inDungeon())
        return value;
    // Points go in before the percentages: 10 with 5 lasting points and 20 percent gives 18.
    // Unlike the damage cards, negative values are not lifted to 0 and do lower the attribute.
    value = whole(whole(value + unit.getDProper(pointsIndex)) + unit.getDProperOfWave(pointsIndex));
    value = whole(value * plusPercent(unit.getDProper(percentIndex)));
    return whole(value * plusPercent(unit.getDProperOfWave(percentIndex)));
}

/// Crystal dragons lend the wisdom of their stones to the towers in their reach.
int withCrystalDragons(const VU5UnitLayer& unit, int intelligence) {
    if (intelligence == 0 || unit.isType(unit::MagicDragon))
        return intelligence;
    // Several dragons in reach multiply each other, with a cut after each: 10 becomes 15 with one
    // dragon of 5 stones and 22 with two.
    for (const VU5UnitLayer* dragon : unit.friends()) {
        if (dragon->isType(unit::MagicDragon) &&
            dragon->getUnitCenter().distance(unit.getUnitCenter()) <= dragon->getAttackRange())
            intelligence = whole(intelligence * (1 + dragon->stonesAbsorbed / 10.0f));
    }
    return intelligence;
}

int withLentIntelligence(const VU5UnitLayer& unit, int intelligence) {
    for (const VU5UnitLayer* lender : unit.friends()) {
        // Asking the lender with false leaves out what it borrows itself; otherwise two lenders
        // would call each other without end. A share of 20 from a lender with 50 adds 10.
        if (const float share = cardBonus(*lender, dproper::SharedIntelligence); share > 0 && lender != &unit)
            intelligence = whole(intelligence + share / 100 * lender->getInt(false));
    }
    return intelligence;
}

int critRateOfKind(const VU5UnitLayer& unit) {
    const bool gifted = unit.getGiftLevel() >= 1;
    switch (unit.getType()) {
    case unit::Longbow:
    case unit::Firecaster: return 200;
    case unit::Warlock: return unit.getGiftLevel() >= 9 ? 250 : 200;
    case unit::LoyalBow: return gifted ? 280 : 250;
    case unit::LionHeart: return 300;
    case unit::Minister:
    case unit::PhantomBlade: return gifted ? 50 : 0;
    default: return 0;
    }
}

/// The kills that sharpen a night apostle.
int apostleKills(const VU5UnitLayer& unit) {
    return unit.job == job::NightApostle && unit.battle() ? unit.battle()->getKill() : 0;
}

// The kills are divided as whole numbers, so 14 kills of a night apostle add 2. From gift level 3,
// each foe short of ten brings 10: seven that can be touched give 30, ten or more give nothing.
float phantomBladeCritRate(const VU5UnitLayer& hero) {
    float rate = (hero.sneaking ? 20 : 0) + apostleKills(hero) / 5;
    if (hero.getGiftLevel() >= 3 && hero.battle()) {
        const int foes = hero.enemies().countIf([](const VU5UnitLayer* enemy) { return !enemy->untouchable; });
        rate += 10 * std::max(10 - foes, 0);
    }
    if (hero.hasGrace)
        rate += hero.graceCritRate;
    return hero.farStrike ? rate + hero.phantomBladeCrit : rate;
}

bool stealsGold(const VU5UnitLayer& unit) {
    return unit.getStealLevel() > 0;
}

int sneakChanceOfKind(int type) {
    switch (type) {
    case unit::Assassin:
    case unit::Bard: return 150;
    case unit::Stalker:
    case unit::Shadower: return 180;
    case unit::Pirate: return 100;
    default: return 120;
    }
}

int comboDamagePerNeighbour(const VU5UnitLayer& unit) {
    if (unit.isType(unit::HeavySwordman))
        return 20;
    if (unit.isType(unit::Swordman, unit::LightBlade))
        return unit.getGiftLevel() >= 2 ? 40 : 30;
    return 0;
}

int healPerIntelligence(const VU5UnitLayer& unit) {
    if (unit.isType(unit::Seer, unit::Sage))
        return 1;
    return unit.hasGift(unit::Minister, 5) ? 3 : 2;
}

} // namespace

float VU5UnitLayer::getStrBasic() const {
    return equipValue(property::Strength);
}

// The poet's strength is added before the copy scale, so a scaled copy gets only its share of it.
float VU5UnitLayer::getStr() const {
    return withCards(*this, withCopyScale(*this, whole(getStrBasic()) + poet.strength), dproper::Strength,
                     dproper::StrengthPercent);
}

float VU5UnitLayer::getDexBasic() const {
    return equipValue(property::Dexterity);
}

float VU5UnitLayer::getDex() const {
    return withCards(*this, withCopyScale(*this, whole(getDexBasic()) + poet.dexterity), dproper::Dexterity,
                     dproper::DexterityPercent);
}

float VU5UnitLayer::getIntBasic() const {
    const float worn = equipValue(property::Intelligence);
    return isMage() && hasPerk(*this, perk::WiseMages) ? whole(worn * 1.1f) : worn;
}

// Pass false to leave out intelligence lent by friends. The crystal dragons come before the cards,
// so card points are not raised by their stones.
float VU5UnitLayer::getInt(bool withFriends) const {
    int intelligence = whole(whole(getIntBasic()) + poet.intelligence + buff.magicPoint);
    if (isMage() && ownData())
        intelligence = whole(intelligence + ownData()->forgeMage);
    intelligence = withCrystalDragons(*this, withCopyScale(*this, intelligence));
    intelligence = withCards(*this, intelligence, dproper::Intelligence, dproper::IntelligencePercent);
    return withFriends && inDungeon() ? withLentIntelligence(*this, intelligence) : intelligence;
}

float VU5UnitLayer::getCritRateBasic() const {
    return critRateOfKind(*this) + equipValue(property::CritRate);
}

float VU5UnitLayer::getCritRate() const {
    constexpr int GrownFireDragon = 3;
    const VU5BattleData* data = ownData();
    float rate = getCritRateBasic();
    if (onTree && hasGift(unit::LoyalBow, 2))
        rate += 80;
    if (sneaking && hasPerk(*this, perk::SneakCrits))
        rate += 60;
    if (hasGrownDragon[GrownFireDragon])
        rate += 200;
    // The mood, and the rogue factor further down, raise only what was gathered before them;
    // perks, flame and dungeon bonuses added later count in full.
    rate *= moodFactor(*this, DragonStat::CritRate);
    if (isType(unit::PhantomBlade))
        rate += phantomBladeCritRate(*this);
    if (data && data->rogueJob && isRogue())
        rate *= 1.5f;
    if (data && isArcher() && hasPerk(*this, perk::ArcherCrits))
        rate += 30;
    rate += flameDeadlyCrit;
    if (inDungeon()) {
        // Luck multiplies the card's value, so without luck the card adds nothing.
        rate += getDProper(dproper::LuckyCrit) * battle()->getLucky();
        if (data->critTimerOn)
            rate += data->getDungeonProper(sideProper::CritBonus);
    }
    return rate;
}

float VU5UnitLayer::getCritDemageBasic() const {
    const float worn = equipValue(property::CritDamage);
    if (isType(unit::Sniper))
        return worn + 10 * getDex();
    return hasGift(unit::PhantomBlade, 4) ? worn + getDex() : worn;
}

// Mood raises the basic part only. Grace and half the kills, rounded down, are added afterwards
// and just for the phantom blade.
float VU5UnitLayer::getCritDemage() const {
    const float extra = getCritDemageBasic() * moodFactor(*this, DragonStat::CritDamage);
    if (!isType(unit::PhantomBlade))
        return extra;
    return extra + (hasGrace ? graceCritDamage : 0) + apostleKills(*this) / 2;
}

// Healing can't crit before priest level 3. From then on it uses the strike's crit rate, with 50
// more for three kinds of healer.
float VU5UnitLayer::getHealCrit() const {
    if (getLevelFromData(unit::Priest) < 3)
        return 0;
    return whole(getCritRate()) + (isType(unit::Priest, unit::Minister, unit::Angel) ? 50 : 0);
}

float VU5UnitLayer::getSneakBasic() const {
    return equipValue(property::SneakDamage) + getDex();
}

// Counted in thousandths: an assassin with 30 dexterity has 60 + 150 = 210, a rate of 0.21.
float VU5UnitLayer::getSneakRate() const {
    return whole(2 * getDex() + sneakChanceOfKind(getType())) / 1000.0f;
}

float VU5UnitLayer::getCaromRate() const {
    const int skillLevel = getSkillLevel(skill::BreakBlade);
    if (skillLevel <= 0)
        return getCaromRateBasic();
    // Skill level 1 gives 200 and level 2 gives 300; higher levels fall back on the basic rate.
    const float learned = skillLevel <= 2 ? 100 + 100 * skillLevel : getCaromRateBasic();
    // getDex returns a float, so this doesn't go in steps of five: 12 dexterity adds 24, not 20.
    return learned + getDex() / 5 * 10;
}

float VU5UnitLayer::getCaromDemageBasic() const {
    float damage = equipValue(property::CaromDamage);
    if (hasGift(unit::HeavySwordman, 6))
        damage += 3 * whole(getStr());
    return hasGift(unit::HeavySwordman, 9) ? damage * 1.25f : damage;
}

float VU5UnitLayer::getCaromDemage() const {
    const int perNeighbour = whole(getCraftConnectAdvance() * comboDamagePerNeighbour(*this));
    // The lower bound keeps a neighbour count of -1 from taking damage away.
    const float damage = getCaromDemageBasic() + std::max(connectedNeighbours(*this), 0) * perNeighbour;
    return damage * (1 + std::max(bladeMasterBonus, 0.0f));
}

float VU5UnitLayer::getFireDemage() const {
    return getFireDemageBasic() + poet.fireDamage;
}

float VU5UnitLayer::getIceDemage() const {
    return whole(getIceDemageBasic() * (ownData() && ownData()->iceFlag ? 1.35f : 1));
}

float VU5UnitLayer::getStealRateBasic() const {
    // Units that can't steal stay at 0 even with equipment that raises the rate.
    if (!stealsGold(*this))
        return 0;
    return equipValue(property::StealRate) + 180 + (hasGift(unit::Stalker, 1) ? 50 : 0);
}

float VU5UnitLayer::getStealRate() const {
    return getStealRateBasic() * (sneaking ? 2 : 1);
}

float VU5UnitLayer::getTrainBasic() const {
    // Only a trainer's own growth counts here: level 3 with power 1 adds 350.
    return equipValue(property::PetDamage) + 10 * getDex() + (isType(unit::Trainer) ? 100 * level + 50 * power : 0);
}

float VU5UnitLayer::getPlayBasic() const {
    return equipValue(property::Play) + (isType(unit::Bard) ? getInt() / 5 + 2 : 0);
}

float VU5UnitLayer::getCurePointBasic() const {
    const bool healer = isType(unit::Priest, unit::Cleric, unit::Sage, unit::Seer, unit::Minister);
    // Healers count their firm damage as healing; other units rely on equipment and intelligence
    // alone.
    const float points =
        (healer ? getFirmDemage() : 0) + equipValue(property::CurePoint) + healPerIntelligence(*this) * getInt();
    return hasGift(unit::Minister, 9) ? whole(points * 1.15f) : points;
}

float VU5UnitLayer::getBloodRate() const {
    return getBloodRateBasic() + bloodthirstyRate + (inDungeon() ? getDProper(dproper::LifeSteal) : 0);
}

float VU5UnitLayer::getDevoutPoint() const {
    return getDevoutPointBasic() - (skeletonTime > 0 ? 15 : 0);
}
