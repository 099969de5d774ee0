/*
 * Keeps up the lasting influences on units: auras from nearby givers, bard songs, skill charge and
 * equipment effects. buffThread and calcPoets rebuild auras and songs from scratch, so a unit that
 * leaves a giver's reach loses them at the next pass. skillThread charges shared and personal
 * skills while the battle runs. The remaining methods handle single events, such as learning a
 * shared skill or placing a tower, and isNoOneLive tells whether a side still has a unit that
 * counts.
 */
#include "battle/combat/Combat.h"

#include "app/ids/ItemIds.h"
#include "model/skill/VU5SkillModel.h"
#include "util/CsvTools.h"

using namespace combat;

namespace {

/// The best that the givers in reach offer a unit.
struct Aura {
    bool seer = false;
    float damageRate = 0;
    float defence = 0;
    int intelligence = 0;
    bool plague = false;
};

int intelligenceOffer(const VU5UnitLayer& arcanist) {
    // Above gift level 7, half the basic intelligence is added. Both parts are cut to whole
    // numbers in the result: an aura of 20.7 and a basic value of 40 offer 40.
    const float share = arcanist.getGiftLevel() > 7 ? arcanist.getIntBasic() / 2 : 0;
    return static_cast<int>(static_cast<int>(arcanist.intAuraValue) + share);
}

// Offers do not add up. For two seers giving 0.1 and 0.2 the rate is 0.2, and rate, defence and
// intelligence may come from different givers. With nobody in reach the defaults remain, which
// clears the buffs in receiveAura.
Aura gatherAura(const UnitList& givers, const VU5UnitLayer& unit) {
    Aura aura;
    for (const VU5UnitLayer* giver : givers) {
        if (!giver->isInRange(&unit, actionMode::Ranged))
            continue;
        if (giver->isType(unit::Seer)) {
            aura.seer = true;
            if (giver->hasRateAura)
                aura.damageRate = std::max(aura.damageRate, giver->getBattleRate());
            if (giver->hasDefenseAura)
                aura.defence = std::max(aura.defence, giver->getDefenseBuffPoint());
        } else if (giver->isType(unit::Arcanist) && giver->hasIntAura) {
            aura.intelligence = std::max(aura.intelligence, intelligenceOffer(*giver));
        } else if (giver->job == job::PlagueWalker) {
            // Plain assignment is enough, as the answer depends on the receiving unit and is the
            // same for further plague walkers.
            aura.plague = unit.isType(unit::Ranger, unit::Scout, unit::WindWalker);
        }
    }
    return aura;
}

void receiveAura(VU5UnitLayer& unit, const Aura& aura, const VU5BattleData& side) {
    unit.seerAura = aura.seer;
    unit.buff.damageRate = aura.damageRate;
    unit.buff.defensePoint = aura.defence;
    // The exchange stores the new state and compares it with the old one, so the effect is shown
    // or hidden on a change and not restarted at each pass.
    if (std::exchange(unit.buff.plague, aura.plague) != aura.plague)
        aura.plague ? unit.showPlague() : unit.hidePlague();
    if (unit.isMage() || unit.isType(unit::SkeletonMage) || (unit.isPriest() && side.gift22L1)) {
        unit.buff.magicPoint = aura.intelligence;
        unit.buff.cooldownCut = aura.intelligence > 0 && side.gift22L4 ? 0.1f : 0;
    }
}

void showReadyTip(const VU5BattleLayer& battle, VU5UnitLayer& unit, const VU5Skill& skill) {
    // Planting a tree also counts as ready when the player's side may plant, whatever the skill's
    // own charge says.
    const bool ready = skill.isReady() || (skill.skillId == skill::PlantTree && battle.ownSide->canPlantTree);
    if (ready && !battle.arenaStage)
        unit.showSkillColdTips();
    else
        unit.hideSkillColdTips();
}

bool wearsTwinDaggers(const VU5UnitLayer& tower) {
    constexpr int PerfectTwinShadows = 3206;
    // Both slots must be filled, but the ordinary and the perfect dagger may be mixed.
    const auto holdsOne = [&](int slot) {
        return tower.equipManager.isEquipOnGrid(item::TwinShadows, slot) ||
               tower.equipManager.isEquipOnGrid(PerfectTwinShadows, slot);
    };
    return holdsOne(equipBody::Weapon) && holdsOne(equipBody::Special);
}

/// The other effects are looked up in the equipment whenever they matter, or act once as the tower is placed.
bool isSwitchedOnAtPlacing(int effect) {
    using namespace equipEffect;
    return !isOneOf(effect, FlameSlash, DoubleCharge, Unyielding, Foresight, LifeLink, GreyEagle, SneakGold,
                    HalfLifeRevive, SummonTwice, BloodBead, DarkPriest, BloodCurse, StrongPoison, SafetyFirst,
                    LongGallop);
}

void spreadSongs(const VU5BattleLayer& battle, const UnitList& units) {
    // Clearing is a pass of its own. Done inside the copying loop, it could wipe a song that an
    // earlier bard had just handed on.
    for (VU5UnitLayer* unit : units) {
        if (!unit->isType(unit::Bard))
            unit->poet.clean();
    }
    for (const VU5UnitLayer* bard : units) {
        if (!bard->isType(unit::Bard) || (bard->side == OwnSide && bard->isDead()))
            continue;
        // Listeners are found through the field cells, so a unit that stands on none hears
        // nothing. The side check is needed because cells hold towers of both sides.
        for (const VU5Field* cell : battle.fields) {
            VU5UnitLayer* listener = cell->tower;
            if (listener && listener->side == bard->side && bard->isInRange(listener, actionMode::Ranged))
                listener->poet.copyFrom(bard->poet);
        }
    }
}

} // namespace

void VU5BattleLayer::buffThread() {
    buffLogic(ownSide->units);
    if (isPvp())
        buffLogic(enemySide->units);
}

void VU5BattleLayer::buffLogic(const UnitList& units) {
    // Givers are picked once for the whole list, which spares gatherAura from testing units that
    // have nothing to offer.
    const UnitList givers = units.filter([](const VU5UnitLayer* unit) { return unit->hasBuff(); });
    for (VU5UnitLayer* unit : units)
        receiveAura(*unit, gatherAura(givers, *unit), *getBattleData(unit->side));
}

void VU5BattleLayer::skillThread() {
    if (isHalted() || !battleRunning)
        return;
    skillLogic(enemySide);
    skillLogic(ownSide);
}

void VU5BattleLayer::skillLogic(VU5BattleData* side) {
    // Skills charge five times as fast in PvP. The same amount goes to shared and personal skills.
    const float charge = (isPvp() ? 5 : 1) * getShift();
    if (!side->focusUnit)
        side->stampCounter += speed;
    for (VU5Skill* shared : side->publicSkills) {
        if (!shared->isReady())
            shared->add(charge);
    }
    // The limit is tested before adding, so the clock can end slightly above 300 and then stands
    // still.
    if (side->skillClock <= 300)
        side->skillClock += getShift();

    const bool showsTips = isOneOf(mode, battleMode::Story, battleMode::Endless);
    for (VU5UnitLayer* unit : side->units) {
        if (unit->isDead() || unit->isGhostOrCopy())
            continue;
        for (VU5Skill* skill : unit->skills) {
            if (showsTips && skill->isColdDownTip())
                showReadyTip(*this, *unit, *skill);
            // Public skills are left out because the side's loop above has already charged them;
            // otherwise they would gain once more for each unit that has them.
            if (VU5Skill::isColdDown(skill->skillId) && !skill->isPublic() && !skill->isReady())
                skill->add(charge);
        }
    }
}

void VU5BattleLayer::accceleraSkill(int amount) {
    for (VU5Skill* shared : ownSide->publicSkills) {
        if (!shared->isReady())
            shared->add(amount);
    }
}

void VU5BattleLayer::processPublicSkill(VU5UnitLayer* learner, int skillId) {
    constexpr int LearnedTogetherText = 311;
    if (!VU5SkillModel::isCoSkill(skillId))
        return;
    const auto announce = [&](const VU5UnitLayer& tower) {
        if (!isPvp())
            labelShowDefine(tower.getUnitCenter(),
                            formatText(LearnedTogetherText, global().getSkillModel(skillId)->name));
    };

    announce(*learner);
    // The learner is counted up front, so its own skill must already be marked as learned;
    // otherwise the loop would count it a second time.
    int learners = 1;
    for (VU5UnitLayer* tower : ownSide->units) {
        VU5Skill* skill = tower->getSkill(skillId);
        // The exchange marks the skill as learned and returns the earlier state, so towers that
        // already knew it are neither counted nor announced again.
        if (skill && !std::exchange(skill->learned, true)) {
            ++learners;
            announce(*tower);
        }
    }
    int& total = ownSide->coSkillCounts[skillId];
    // Avenge keeps just the latest count, while other skills accumulate. With a total of 3 and two
    // towers learning alongside the learner, Avenge ends at 3 and another skill at 6.
    total = skillId == skill::Avenge ? learners : total + learners;
}

void VU5BattleLayer::setEffects(VU5UnitLayer* tower) {
    using namespace equipEffect;
    // The scan relies on ThousandFeathers having the highest number; an effect numbered above it
    // would not be switched on here.
    for (int effect = 0; effect <= ThousandFeathers; ++effect) {
        if (tower->hasEffect(effect) && isSwitchedOnAtPlacing(effect) && (effect != Condemn || isPvp()))
            tower->equipEffectFlags.set(effect);
    }
    if (tower->hasEffect(BloodCurse)) {
        tower->flatHpBonus = static_cast<int>(tower->getHpMax());
        tower->updateProgress();
    }
    if (tower->hasEffect(Foresight) && isPvp()) {
        tower->energy = 50;
        tower->updateEnergyProgress();
    }
    if (tower->hasEffect(IgnoreDefense))
        tower->sneak();
    // The hero test protects the index, which counts from the first hero type.
    if (tower->hasEffect(SummonTwice) && tower->isHero() && isOneOf(mode, battleMode::Story, battleMode::Endless))
        heroLimitByKind[tower->getType() - unit::FirstHero] = 2;
    if (tower->hasEffect(TwinShadow) && wearsTwinDaggers(*tower))
        tower->twinDaggers = true;
}

void VU5BattleLayer::calcPoets() {
    spreadSongs(*this, ownSide->units);
    if (isPvp())
        spreadSongs(*this, enemySide->units);
}

// Summoned helpers, ghosts, copies, untouchable and exhausted units do not keep a side alive. A
// side with an empty list therefore counts as having no one left.
bool VU5BattleLayer::isNoOneLive(const VU5BattleData* side) const {
    return !side->units.findIf([](const VU5UnitLayer* member) {
        using namespace unit;
        return !member->isType(SkeletonFighter, SkeletonArcher, SkeletonMage, SkeletonKnight, SkeletonKing, Bomber,
                               DruidTreeMan) &&
               !member->isGhostOrCopy() && !member->untouchable && !member->exhausted;
    });
}
