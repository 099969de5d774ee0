/*
 * Settles when a unit counts as dead and what it leaves behind: a cry, a death effect and a corpse
 * that others can find by distance. It also holds what a monster gem does and how devouring, added
 * armour and the shell change a unit's values. Much of it hangs on isDead, where the order of the
 * tests decides which flag wins. The effects are looked up by ranges of type ids, so the numbering
 * of the kinds matters here.
 */
#include "app/ids/Sounds.h"
#include "battle/records/VU5Corpse.h"
#include "battle/records/VU5Shield.h"
#include "battle/unit/UnitWorld.h"
#include "framework/widgets/VU5ProgressTime.h"
#include "util/VU5Sound.h"

namespace {

constexpr int MostDevourStacks = 10;
constexpr int Wreck = 5; ///< a death effect that shows nothing of its own

struct Remains {
    int firstType, lastType;
    int effect;
};

// Searched from the top, and the first range that holds the type wins. A new kind numbered inside
// a range takes on its effect without an entry of its own.
constexpr Remains remainsByKind[] = {
    {unit::SkeletonFighter, unit::SkeletonKing, deathEffect::Bones},
    {unit::InfernalWarrior, unit::InfernalArcher, deathEffect::Bones},
    {unit::Cateran, unit::GangBossBlack, deathEffect::Flesh},
    {unit::Raptor, unit::TreasureGoblin, deathEffect::Flesh},
    {unit::Fishman, unit::Puck, deathEffect::Flesh},
    {unit::FogDemon, unit::FogDemonGreen, deathEffect::Flesh},
    {unit::Sailor, unit::Sailor, deathEffect::Flesh},
    {unit::BlueSailor, unit::Captain, deathEffect::Flesh},
    {unit::CrabRed, unit::NagaKing, deathEffect::Flesh},
    {unit::GnomesChemist, unit::GnomesGrenadier, deathEffect::Flesh},
    {unit::Psyker, unit::Psyker, deathEffect::Flesh},
    {unit::Overseer, unit::Overseer, deathEffect::Flesh},
    {unit::CrabCyan, unit::CrabCyan, deathEffect::Flesh},
    {unit::PirateDoctor, unit::GhostSailor, deathEffect::Flesh},
    {unit::GhostSoldier, unit::Balrog, deathEffect::Flesh},
    {unit::Plague, unit::Wardeath, deathEffect::Flesh},
    {unit::TreeGreen, unit::TreeBoss, deathEffect::Wood},
    {unit::TreeVines, unit::TreeVines, deathEffect::Wood},
    {unit::Bucket, unit::FireBucket, deathEffect::Wood},
    {unit::TreeDruid, unit::TreePriest, deathEffect::Wood},
    {unit::WoodMachine, unit::FireMachine, deathEffect::Machine},
    {unit::T01Machine, unit::Missile, Wreck},
    {unit::Slime, unit::SlimeKing, deathEffect::Slime},
    {unit::SlimeYellow, unit::SlimeKingYellow, deathEffect::Slime},
};

int deathCry(const VU5UnitLayer& unit) {
    // A skeleton with noDeathEffect goes on to the tests below rather than being silent at once.
    if (unit.isSkeleton() && !unit.noDeathEffect)
        return sound::SkeletonDie;
    if (unit.isType(unit::Raptor) || isBetween(unit.getType(), unit::Hedgehog, unit::Bear) || unit.isDragon())
        return sound::BeastDie;
    if (isBetween(unit.getType(), unit::WoodMachine, unit::FireMachine))
        return sound::ThiefBomb;
    if (unit.isType(unit::Slime, unit::SlimeKing, unit::SlimeYellow, unit::SlimeKingYellow))
        return sound::SlimeDie;
    return unit.isType(unit::ArcDemon) ? sound::DemonDie : sound::Silent;
}

void giveGemShield(VU5UnitLayer& unit) {
    VU5Sound::playOtherEffect(sound::HolyShield);
    unit.shield = make<VU5Shield>();
    // Points and maximum start equal, so the shield begins full: 300 hit points give 150.
    unit.shield->points = unit.shield->maxPoints = static_cast<int>(unit.getHpMax() * 0.5f);
    unit.shield->holder = &unit;
    unit.gemShieldOverlay->setVisible(true);
    unit.updateProgress();
}

} // namespace

bool VU5UnitLayer::isDead() const {
    // Comes first, so a leaving dragon is not dead even when it is marked as removed.
    if (dragonLeaving && isDragon())
        return false;
    if (exhausted || removed)
        return true;
    // Outranks having reached the goal and having no hit points, but not exhausted or removed
    // above.
    if (keptAlive)
        return false;
    if (reached || reachedFinal)
        return true;
    if (isTreeAncient && !treeHeartBombed)
        return false;
    // A linked unit shares the fate of linkedUnit and its own hit points do not count. Without a
    // linkedUnit it is not dead. The call follows the chain, so links must not form a circle.
    if (linked)
        return linkedUnit && linkedUnit->isDead();
    return hp <= 0;
}

// Fades nothing itself: it records a corpse for the battle. Tree vines, ghosts, copies and
// summoned pets leave none, and in PvP a corpse lasts longer, 12 against 8.
void VU5UnitLayer::fadeOut() {
    if (!battle() || isType(unit::TreeVines) || isGhostOrCopy() || isSummonedPet)
        return;
    auto* corpse = make<VU5Corpse>();
    corpse->unitType = getType();
    corpse->bodySize = getBodySize();
    corpse->side = side;
    corpse->position = getPosition();
    corpse->timeLeft = inPvp() ? 12 : 8;
    battle()->corpses.add(corpse);
}

void VU5UnitLayer::dieSound() {
    if (const int cry = deathCry(*this); cry != sound::Silent)
        VU5Sound::playOtherEffect(cry);
}

int VU5UnitLayer::getDeadEffectType() const {
    if (noDeathEffect)
        return 0;
    for (const Remains& remains : remainsByKind) {
        if (isBetween(getType(), remains.firstType, remains.lastType))
            return remains.effect;
    }
    // Reached by types that no range covers; 0 stands for no effect.
    return isSpider() || isSnowMan() || isDemon() ? deathEffect::Flesh : 0;
}

VU5Corpse* VU5UnitLayer::getCorpse() const {
    if (!battle())
        return nullptr;
    VU5Corpse* nearest = nullptr;
    float reach = inPvp() ? 10000 : getAttackRange();
    for (VU5Corpse* corpse : battle()->corpses) {
        // The reach shrinks to each corpse found, so the nearest is left at the end. Of two at
        // equal distance the later one wins.
        if (const float distance = corpse->position.distance(getUnitCenter()); distance <= reach) {
            nearest = corpse;
            reach = distance;
        }
    }
    return nearest;
}

void VU5UnitLayer::processMonsterGem(int kind) {
    if (!battle() || isBoss || isType(unit::Trident))
        return;
    // Happens for every kind of gem, but not for the bosses and the Trident sent away above.
    battle()->thunderTotemsAttack(this);
    switch (kind) {
    case gemKind::Blast: blast(80, 0.5f); break;
    case gemKind::Heal:
        battle()->smallHealEffect(getUnitCenter() + Point{0, 10});
        healed(static_cast<int>(getHpMax() * 0.5f));
        break;
    case gemKind::Shield: giveGemShield(*this); break;
    case gemKind::Copy:
        if (!noGemCopy)
            battle()->gemCopy(this);
        break;
    }
}

void VU5UnitLayer::AddDevour(int stacks) {
    if (devourStacks >= MostDevourStacks)
        return;
    // The base is taken at the first devouring and kept, so later changes to the maximum do not
    // alter what earlier stacks are worth.
    if (!std::exchange(devoured, true))
        devourHpBase = static_cast<int>(getHpMaxBasic());
    // Stacks past the limit of 10 are cut: with 8, adding 5 counts as 2.
    const int added = std::min(stacks, MostDevourStacks - devourStacks);
    devourStacks += added;
    devourCount += added;
    // devourAp is worked out afresh from all stacks, while armour grows just by the new ones. With
    // a base of 1000, going from 8 to 10 stacks makes devourAp 500 and adds 100 armour.
    devourAp = devourStacks * 0.05f * devourHpBase;
    armour = static_cast<int>(added * 0.05f * getHpMaxBasic() + armour);
    updateProgress();
    // A taunted or charmed unit keeps its present movement; the others have their march stopped
    // and started anew.
    if (taunted || charmed)
        return;
    stopActionByTag(unitTag::March);
    continueMarch();
}

void VU5UnitLayer::armoured(int points) {
    // Raising the maximum first leaves room for a grant larger than the old one; the next line
    // then caps the sum.
    totalApMax = std::max(totalApMax, points);
    armour = std::min(armour + points, static_cast<int>(getTotalApMax()));
    armourBar->setVisible(true);
    updateProgress();
}

void VU5UnitLayer::shellDemageAfter() {
    if (!battle())
        return;
    VU5Sound::playOtherEffect(sound::ShellDamage);
    battle()->hitEffect(getUnitCenter(), hitEffects::Beat, this);
    hp = 0;
    // With removed set, isDead answers true even for a unit that keptAlive would protect, a
    // leaving dragon aside.
    removed = vanishOnDeath = true;
    updateProgress();
    // The loss of the TreeBaby lets its side plant a tree again.
    if (isType(unit::TreeBaby))
        ownData()->canPlantTree = true;
}

void VU5UnitLayer::updateDemageLabel() {
    constexpr int Myriad = 10000;
    demageLabel->setVisible(global().damageTest > 0);
    // From 10000 on the number is given in units of ten thousand, so 30000 reads 3万. The text is
    // left alone while the label is hidden.
    if (demageLabel->isVisible())
        demageLabel->setString(damageDealt < Myriad ? std::to_string(damageDealt)
                                                    : std::to_string(damageDealt / Myriad) + "万");
}
