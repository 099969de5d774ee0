/*
 * Carries out what the player orders from the buttons round a cell. processClickUsableButton sorts
 * a tap into the big storm, a trap for the cell, the blessing of a tower, or a skill that the
 * tower has. For the last it builds a SkillUse, which lives only for that call. Some skills take
 * effect at once. Others switch on one of the battle's mode flags, show the cells or towers to
 * choose from and, where needed, note the acting tower in the side's data, so that a later tap can
 * complete them.
 */
#include "battle/effects/VU5Comber.h"
#include "battle/hud/VU5CardLayer.h"
#include "battle/hud/VU5RangeLayer.h"
#include "battle/input/ControlSteps.h"
#include "battle/input/VU5Button.h"

namespace {

constexpr int BusyText = 303;
constexpr int PlaceFlagText = 304;
constexpr int NoNetPartnerText = 305;
constexpr int OneSaplingText = 306;
constexpr int NotReadyText = 307;
constexpr int MoveCloudText = 308;
constexpr int CloudMovingText = 309;
constexpr int AlreadyFreeText = 310;
constexpr char TapToCancel[] = "点击取消技能";
constexpr Color FreePurchaseColour{102, 202, 250};

/// A tower uses a skill at the player's command.
class SkillUse {
public:
    // The button may be null, so each use of it is guarded. The side is the player's own,
    // whichever side the tower is on.
    SkillUse(VU5BattleLayer& battle, VU5UnitLayer& tower, VU5Skill& used, VU5Button* button)
        : battle(battle), side(*battle.ownSide), tower(tower), used(used), button(button) {}

    // There is no default case: a skill id that is not listed here does nothing, without a
    // message.
    void run() {
        switch (used.skillId) {
        case skill::ShieldRaise: return toggleShield();
        case skill::BattleFlag: return beginPlacingFlag();
        case skill::EnergyNet: return beginLinking();
        case skill::ArcaneLight: return makeNextPurchaseFree();
        case skill::PlantTree: return beginPlanting();
        case skill::Spring:
        case skill::SpringGift: return beginHealing();
        case skill::Loan: return borrow();
        case skill::Shovel: return beginDigging();
        case skill::Spout: return merge();
        case skill::TideMap: return refuse(allText(NotReadyText));
        case skill::PoetCloud: return beginMovingCloud();
        case skill::Attendant: return battle.fireChargeAll(&tower);
        // The three devices share one method and differ only in the mode flag, the unit that may
        // already stand and the text of the refusal.
        case skill::ForgeTable:
            return beginPlacingDevice(battle.forgeTablePlacing, side.forgeTableUnit, "同时只能建造一座锻造台");
        case skill::Battery: return beginPlacingDevice(battle.cannonPlacing, side.batteryUnit, "同时只能建造一座炮台");
        case skill::Furnace: return beginPlacingDevice(battle.furnacePlacing, side.furnaceUnit, "同时只能建造一座熔炉");
        case skill::UpFighter:
        case skill::UpArcher:
        case skill::UpMage:
        case skill::UpPriest: return forge();
        case skill::Key: return sellKeys(KeyBundle);
        case skill::Key2: return sellKeys(LargeKeyBundle);
        case skill::LeaveTree: return leaveTree();
        case skill::DragonSky: return beginAimingDragon();
        case skill::SwordSpace: return openComboWindow();
        case skill::FrostNova: battle.ultraBlue(tower.getUnitCenter()); return battle.nova(&tower);
        }
    }

private:
    // Puts the reason over the tower. The details of the skill come up as well if the order came
    // from a button.
    void refuse(const std::string& reason) {
        battle.labelShowDefine(tower.getUnitCenter(), reason);
        if (button)
            battle.showDetail(button);
    }

    /// Clears the screen for the tap that the skill needs.
    void waitForTap(bool& placingMode, const std::string& caption = TapToCancel) {
        // The flag comes in by reference, so this one helper can switch on whichever mode the
        // skill needs.
        closeRing(battle);
        placingMode = true;
        tower.showCancel(caption);
    }

    // The counterpart of waitForTap for skills aimed at a tower: arrows mark the candidates and no
    // cancel caption is put up.
    void waitForTower(bool& placingMode, const FieldList& candidates) {
        closeRing(battle);
        placingMode = true;
        battle.showChooseArrows(candidates);
    }

    template <typename Test>
    FieldList cellsOfTowers(Test qualifies) const {
        // Both hasTower and the pointer are tested before the unit is handed on, so a test can
        // take it by reference without a null check.
        return battle.fields.filter(
            [&](const VU5Field* cell) { return cell->hasTower && cell->tower && qualifies(*cell->tower); });
    }

    // A tired tower is refused in both directions: it can neither raise the shield nor lower it.
    void toggleShield() {
        if (tower.tired)
            return refuse(allText(BusyText));
        // The state is flipped first, and the animation then follows the new state.
        tower.isCastingUltra = !tower.isCastingUltra;
        if (tower.isCastingUltra) {
            tower.shieldAnimate(battle.getShift());
        } else {
            // The shield animation is stopped before the idle one starts, so that the two don't
            // run together.
            tower.stopAnimate();
            tower.idleAnimate();
        }
    }

    void beginPlacingFlag() {
        waitForTap(battle.flagPlacing, allText(PlaceFlagText));
        battle.showRange(&tower);
        battle.showCanFlagGrids();
    }

    // A partner is another bow of the player's own side within SupportRange of this tower. Without
    // the identity test the tower could be offered itself.
    void beginLinking() {
        const FieldList partners = cellsOfTowers([this](const VU5UnitLayer& other) {
            return &other != &tower && other.side == OwnSide && other.isType(unit::GundamBow) &&
                   tower.isInRange(&other, SupportRange);
        });
        if (partners.empty())
            return refuse(allText(NoNetPartnerText));
        waitForTower(battle.energyChoosing, partners);
    }

    // The purchase that is already pending is tested before readiness, so a second use gives its
    // own text and sound and not the one about waiting.
    void makeNextPurchaseFree() {
        if (battle.freeBuildPending) {
            VU5Sound::playOtherEffect(sound::Wrong);
            return refuse(allText(AlreadyFreeText));
        }
        if (!used.isReady())
            return refuse(allText(NotReadyText));
        // No gold moves here. The flag only records that the next purchase is free, and the
        // recoloured gold label shows it to the player.
        battle.freeBuildPending = true;
        VU5Sound::playOtherEffect(sound::ArcaneLight);
        closeRing(battle);
        battle.controlPanel->goldLabel->setColor(FreePurchaseColour);
    }

    void beginPlanting() {
        if (!side.canPlantTree)
            return refuse(allText(OneSaplingText));
        waitForTap(battle.treePlanting);
        battle.showRange(&tower);
        battle.showCanTreeGrids(&tower);
        // Remembers who plants, since the tap that follows names only a cell.
        side.plantingUnit = &tower;
    }

    void beginHealing() {
        side.selectedSkillUnit = &tower;
        waitForTower(battle.healChoosing, cellsOfTowers(takesSpring));
        // The strength is worked out now, not when the target is tapped. Spring stores a fixed
        // amount without its fraction, so 12.7 becomes 12; the other skill stores a rate.
        if (used.skillId == skill::Spring)
            side.springHealPoint = std::trunc(tower.getSpringHealPoint());
        else
            side.springHealRate = tower.getSpringHighHealRate();
    }

    // The skill's first number is the sum lent and its second is the sum to pay back.
    void borrow() {
        if (!used.isReady())
            return refuse(allText(NotReadyText));
        closeRing(battle);
        // A negative number counts as 0, so a loan can't take gold away.
        const int lent = std::max(used.getNumber1(), 0);
        battle.setGold(battle.getGold() + lent);
        battle.addGold(lent, tower.getUnitCenter());
        side.skill83CountMax = used.getNumber2();
        // While this sum is above zero, the loan button shows it in red in place of its price.
        side.setThiefPayMoney(used.getNumber2());
        battle.updateGold();
    }

    void beginDigging() {
        if (!side.spadeReady)
            return refuse(allText(NotReadyText));
        waitForTap(battle.treasureDigging);
        battle.showCanSpadeGrids();
    }

    // Chooses the partners from the player's picks, or from all that are possible if nothing was
    // picked.
    void merge() {
        if (!tower.canPirateUp())
            return battle.labelShowDefine(tower.getUnitCenter() - Point{60, 0}, allText(PirateAtTopText));
        // The glow goes out even if the tower turns out to be diving and the order is then dropped
        // without a message.
        if (button)
            button->hideHighLight();
        if (tower.diving)
            return;
        // The player may have picked the partners; those that have gone since are left out.
        const FieldList picked = mergesFromAfar(tower) ? FieldList{tower.combineFields} : FieldList{};
        const FieldList possible = findMergePartners(tower);
        // Picks that have all gone leave an empty list and lead to the refusal; the other possible
        // partners don't take their place. For example, of picks A and B with only B still
        // possible, just B remains.
        const FieldList partners =
            picked.empty() ? possible : picked.filter([&](const VU5Field* cell) { return possible.contains(cell); });
        // Two cells are read from the list, so PartnersPerMerge must not fall below 2.
        if (partners.size() >= PartnersPerMerge)
            battle.combinePirate({partners[0], partners[1]}, tower.currentField);
        else
            refuse(allText(TooFewPiratesText));
        // The arrows are cleared after a merge and after a refusal for too few partners, but not
        // on the early returns above.
        battle.cleanPirateArrow();
    }

    void beginMovingCloud() {
        if (side.cloudDrifting)
            return refuse(allText(CloudMovingText));
        waitForTap(battle.cloudMoving, allText(MoveCloudText));
        battle.showCanMoveCloudGrids();
        side.cloudMover = &tower;
    }

    // A unit passed as standing means that the side already has this device, and only one may
    // stand at a time.
    void beginPlacingDevice(bool& placingMode, const VU5UnitLayer* standing, const char* refusal) {
        if (standing)
            return refuse(refusal);
        waitForTap(placingMode);
        battle.showRange(&tower);
        battle.showCraftsManOperateGrids(&tower);
        side.craftsMan = &tower;
    }

    void forge() {
        payGold(battle, used.getCost());
        VU5Sound::playOtherEffect(sound::ForgeIron);
        battle.processLearnForgeLevel(&tower, &used);
        battle.forgeTableUpgrade(&tower, used.skillId);
    }

    void sellKeys(KeyOffer offer) {
        payGold(battle, offer.price);
        battle.setKey(battle.getKey() + offer.keys);
        battle.updateKey();
        battle.addKey(offer.keys, tower.getUnitCenter());
    }

    // The shape is locked first. The tower then rises by 30 in 0.4 seconds and only after that
    // plays the change, at the game speed of that moment.
    void leaveTree() {
        tower.shapeLocked = true;
        tower.runAction(
            act::sequence(act::moveBy(0.4f, {0, 30}), [druid = &tower] { druid->opShapeAnimate(druid->gameSpeed()); }));
    }

    void beginAimingDragon() {
        if (!used.isReady())
            return refuse(allText(NotReadyText));
        side.skyDragon = &tower;
        waitForTap(battle.dragonSkyAiming);
        battle.showRange(&tower);
        // Has to follow showRange, so that the reach of the dragon is the last one set. The cast
        // drops any fraction.
        battle.rangeLayer->setRange(static_cast<int>(tower.getDragonSkyRange()), 0, 0);
    }

    void openComboWindow() {
        battle.ultraBlue(tower.getUnitCenter());
        tower.spaceFrozen = true;
        closeRing(battle);
        battle.comber->startSpace(tower.side);
        tower.skillAnimate();
    }

    VU5BattleLayer& battle;
    VU5BattleData& side;
    VU5UnitLayer& tower;
    VU5Skill& used;
    VU5Button* button;
};

// The cost must be read and paid before the level is raised to its maximum, and the look is
// reloaded only once the new level is set.
void blessPirate(VU5BattleLayer& battle, VU5UnitLayer& pirate) {
    payGold(battle, pirate.getPirateFitCost());
    pirate.setPirateLevel(pirate.getPirateLevelMax());
    reloadLook(pirate);
    showUpgrade(battle, pirate);
}

} // namespace

// Own units qualify, except the circle; a machine does so only if healableMachine says yes.
bool takesSpring(const VU5UnitLayer& unit) {
    return unit.side == OwnSide && !unit.isType(unit::DemonCircle) && (!unit.isMachine() || unit.healableMachine());
}

// The cell must not be null, but it may be empty: a storm or a trap needs no tower, and for the
// rest an empty cell means that nothing happens.
void VU5BattleLayer::processClickUsableButton(VU5Field* cell, int skillId, VU5Button* button) {
    VU5UnitLayer* tower = cell->tower;
    if (skillId == skill::StormBig) {
        // The exchange reads the free storm and uses it up in one step: the first storm costs 0
        // and the next one BigStormPrice.
        payUnlessFree(*this, std::exchange(freeBigStorm, false) ? 0 : BigStormPrice);
        bigStorm();
    } else if (cell->isTrapField && VU5Skill::isTrapSkill(skillId)) {
        cell->createTrap(skillId);
    } else if (tower && skillId == skill::SeaBlessing) {
        blessPirate(*this, *tower);
    } else if (VU5Skill* used = tower ? tower->getSkill(skillId) : nullptr) {
        SkillUse{*this, *tower, *used, button}.run();
    }
}
