/*
 * Answers a tap on the battlefield while a skill waits for its target. tapForPlacing takes the
 * first waiting flag in its table, clears it, wraps the touch in a Tap and calls the matching
 * answer. The answer checks the target, carries the skill out through the battle layer and returns
 * Ends, or returns Stays to have the flag set again for another try. The unit behind a placing is
 * often kept in ownSide, and some answers clear that entry whether or not the placing succeeds.
 */
#include "battle/input/Taps.h"
#include "battle/input/VU5Button.h"
#include "model/roster/VU5TowerInfo.h"

namespace {

using Battle = VU5BattleLayer;

/// A tap for which a skill has been waiting.
struct Tap {
    Point point;
    // May be null when the touch hit no cell; answers that use it directly must test it first.
    VU5Field* cell;
    bool available; ///< the cell is a build slot

    VU5Field* slot() const { return available ? cell : nullptr; }
    // Goes through slot(), so a tower on a cell that is not available counts as no tower, and so
    // does a cell whose hasTower is false.
    VU5UnitLayer* tower() const { return slot() && cell->hasTower ? cell->tower.get() : nullptr; }
};

// Ends uses the placing up, even if nothing was placed; Stays keeps it waiting for the next tap.
enum class Mode { Ends, Stays };

int priceOfSkill(int skillId) {
    return global().getSkillModel(skillId)->getCost();
}

/// Gold may have gone since the skill was chosen, to a card or a hired bomber; what it cannot pay for is refused.
bool canAfford(Battle& battle, const Tap& tap, int price) {
    // A price equal to the gold in hand is accepted, and a pending free build passes at any price.
    const bool affordable = battle.freeBuildPending || price <= battle.getGold();
    if (!affordable)
        battle.labelShowDefine(tap.cell ? tap.cell->getCenter() : tap.point, allText(NotEnoughGoldText));
    return affordable;
}

Mode linkEnergyNet(Battle& battle, const Tap& tap) {
    VU5UnitLayer* first = battle.selectedField ? battle.selectedField->tower.get() : nullptr;
    VU5UnitLayer* second = tap.tower();
    // A tap off the build slots, or a selected cell without a tower, ends the choice unlinked.
    // With both present, a wrong second tower (none, the same one, another type or one out of
    // range) keeps the choice open.
    if (tap.slot() && first) {
        if (!second || second == first || !second->isType(unit::GundamBow) || !first->isInRange(second, SupportRange))
            return Mode::Stays;
        battle.energyNetConnect(first, second);
    }
    battle.hideChooseArrows();
    return Mode::Ends;
}

Mode placeWhirlwind(Battle& battle, const Tap& tap) {
    if (!tap.cell)
        return Mode::Stays;
    // Fixed before the free storm is used up below, so the payment still sees 0 for it.
    const int price = battle.freeSmallStorm ? 0 : SmallStormPrice;
    if (!canAfford(battle, tap, price))
        return Mode::Ends;
    battle.stormSmall(tap.cell);
    battle.freeSmallStorm = false;
    payUnlessFree(battle, price);
    return Mode::Ends;
}

Mode placeFlag(Battle& battle, const Tap& tap) {
    battle.hideScreenPlug();
    if (tap.cell && takesFlag(*tap.cell))
        battle.flagField(tap.cell);
    return Mode::Ends;
}

Mode chooseHealed(Battle& battle, const Tap& tap) {
    VU5UnitLayer* patient = tap.tower();
    if (!patient || !takesSpring(*patient))
        return Mode::Stays;
    // The side's earlier springs are cleared before the new one starts; in the other order the
    // clearing could undo it.
    battle.ownSide->SpringMansClear();
    patient->springStart();
    battle.hideChooseArrows();
    return Mode::Ends;
}

Mode plantTree(Battle& battle, const Tap& tap) {
    // The planter is forgotten on any tap, but canPlantTree is given up only when a tree is really
    // planted.
    const VU5UnitLayer* planter = std::exchange(battle.ownSide->plantingUnit, nullptr);
    if (tap.slot() && planter && canPlantOn(*planter, *tap.cell)) {
        battle.ownSide->canPlantTree = false;
        battle.createTree(tap.cell);
    }
    battle.hideScreenPlug();
    return Mode::Ends;
}

Mode dig(Battle& battle, const Tap& tap) {
    constexpr int TreasureSecret = 13;
    constexpr int TreasureText = 378;
    if (tap.slot() && tap.cell->canSpade()) {
        battle.spadeEffect(tap.cell);
        battle.spade(tap.cell);
    }
    // The treasure is separate from the dig, so a cell that canSpade refuses can still yield it.
    // The exchange clears the mark while testing it, which lets the treasure be found once.
    if (tap.slot() && std::exchange(tap.cell->hasTreasurePoint, false)) {
        battle.addItem(item::soulStoneOf(unit::Pirate), true, tap.cell->getCenter());
        announceSecret(battle, TreasureSecret, allText(TreasureText));
    }
    battle.hideScreenPlug();
    return Mode::Ends;
}

Mode moveCloud(Battle& battle, const Tap& tap) {
    VU5UnitLayer* bard = std::exchange(battle.ownSide->cloudMover, nullptr);
    // Asks for a cell that accepts a cloud, not for a build slot, so slot() is deliberately not
    // used.
    if (tap.cell && tap.cell->canMoveCloud() && bard)
        battle.moveCloud(battle.ownSide->cloudField, tap.cell, bard);
    battle.hideScreenPlug();
    return Mode::Ends;
}

void fireUpFurnace(VU5UnitLayer& furnace, const VU5UnitLayer& craftsman) {
    constexpr float BurnTicks = 20;
    furnace.furnaceBurnDuration = BurnTicks;
    // Needs currentField, so the furnace must already stand on its cell.
    furnace.currentField->schedule(&VU5Field::eventThread, 0.1f);
    // The first two numbers are percentages: with 50, a basic damage of 80 gives 40. The third is
    // stored tenfold, so 3 becomes 30. Without the skill these three fields keep the values they
    // had.
    if (const VU5Skill* plan = craftsman.getSkill(skill::Furnace)) {
        furnace.furnaceDemage = craftsman.getDemageBasic() * (static_cast<float>(plan->getNumber1()) / 100);
        furnace.furnaceBurnRate = static_cast<float>(plan->getNumber2()) / 100;
        furnace.furnaceInterval = static_cast<float>(plan->getNumber3() * 10);
    }
    furnace.furnaceDrops = craftsman.hasGift(unit::DwarfCreater, 10);
}

// Shared by the three devices; sideSlot is the side's reference to a device of this type and is
// taken by reference so that it can be filled.
Mode placeDevice(Battle& battle, const Tap& tap, int type, Weak<VU5UnitLayer>& sideSlot, int price) {
    VU5UnitLayer* craftsman = battle.ownSide->craftsMan;
    // canAfford stands last because it shows a message: the player hears about missing gold only
    // where the device could otherwise be built.
    if (tap.slot() && craftsman && isInReach(*craftsman, *tap.cell) && tap.cell->canCraftsManBuild() &&
        canAfford(battle, tap, price)) {
        payUnlessFree(battle, price);
        VU5UnitLayer* device = battle.buildTower(type, tap.cell, &battle.ownSide->units);
        device->craftsman = craftsman;
        device->setSmithySkills(craftsman);
        craftsman->devices.add(device);
        // A later device of the same type does not replace one the side still refers to, though
        // each is added to the craftsman's own list.
        if (!sideSlot)
            sideSlot = device;
        device->idleAnimate();
        if (type == unit::Furnace)
            fireUpFurnace(*device, *craftsman);
    }
    battle.hideScreenPlug();
    return Mode::Ends;
}

Mode placeForgeTable(Battle& battle, const Tap& tap) {
    return placeDevice(battle, tap, unit::ForgeTable, battle.ownSide->forgeTableUnit, 0);
}

Mode placeCannon(Battle& battle, const Tap& tap) {
    return placeDevice(battle, tap, unit::Battery, battle.ownSide->batteryUnit, priceOfSkill(skill::Battery));
}

Mode placeFurnace(Battle& battle, const Tap& tap) {
    return placeDevice(battle, tap, unit::Furnace, battle.ownSide->furnaceUnit, priceOfSkill(skill::Furnace));
}

Mode chooseMergePartner(Battle& battle, const Tap& tap) {
    if (!tap.cell)
        return Mode::Stays;
    VU5Button* button = battle.isTouchButton(tap.point);
    const VU5UnitLayer* pirate = battle.ownSide->pirateUnit;
    // Tapping another partner only reorders the choice. The old arrows must go first, because
    // choosePirateField adds new ones for the partners now in front.
    if (!button && pirate && pirate->combineFields.contains(tap.cell)) {
        battle.cleanPirateArrow();
        battle.choosePirateField(tap.cell);
        return Mode::Stays;
    }
    // A tap on Spout confirms the merge, so the pirate and its arrows are left for clickButton to
    // work with. Anything else gives the merge up.
    if (!button || !button->is(skill::Spout)) {
        battle.ownSide->pirateUnit = nullptr;
        battle.cleanPirateArrow();
    }
    if (button)
        battle.clickButton(button);
    else
        battle.hideScreenPlug();
    // clickButton may have started a new placing, even this same one; Ends leaves the flag it set
    // untouched.
    return Mode::Ends;
}

void summonBear(Battle& battle, VU5Field& cell) {
    // Must run before the bear is built, while the ghost can still be cleared from the cell; what
    // it returns becomes the bear's bonus damage.
    const float inherited = displaceGhost(battle, cell);
    // From now on the ring refuses the Bear skill.
    battle.ownSide->bearOut = true;
    battle.buildSmokeAnimation(cell.getCenter());
    VU5UnitLayer* bear = battle.buildTower(unit::Bear, &cell, &battle.ownSide->units);
    payUnlessFree(battle, priceOfSkill(skill::Bear));
    bear->isSummonedPet = true;
    bear->setLevel(towerInfo().getTowerLevel(unit::Trainer));
    bear->bonusDemage = inherited;
    battle.setBearProper(bear);
}

Mode placeBear(Battle& battle, const Tap& tap) {
    constexpr int FoggedText = 273;
    if (tap.slot() && tap.cell->isShieldSlot && !tap.cell->hasTower) {
        // Fog is the one obstacle that keeps the placing open. An unsuitable cell or too little
        // gold ends it.
        if (tap.cell->isFogged) {
            battle.labelShowDefine(tap.cell->getCenter(), allText(FoggedText));
            return Mode::Stays;
        }
        if (canAfford(battle, tap, priceOfSkill(skill::Bear)))
            summonBear(battle, *tap.cell);
    }
    battle.hideScreenPlug();
    return Mode::Ends;
}

Mode aimDragon(Battle& battle, const Tap& tap) {
    VU5UnitLayer* dragon = battle.ownSide->skyDragon;
    // A tap on the dragon itself calls the flight off, and its skill count is not reset.
    if (dragon && !dragon->getFullRect().contains(tap.point)) {
        if (dragon->getUnitCenter().distance(tap.point) > dragon->getDragonSkyRange()) {
            battle.cantMove(tap.point);
            return Mode::Stays;
        }
        dragon->face(tap.point);
        dragon->dragonPoint = tap.point;
        dragon->dragonUp();
        if (VU5Skill* leap = dragon->getSkill(skill::DragonSky))
            leap->count = 0;
    }
    battle.hideScreenPlug();
    return Mode::Ends;
}

struct Placing {
    // The flag in the battle layer that says this placing waits for a tap.
    bool BattlePlacing::*waiting;
    Mode (*answer)(Battle&, const Tap&);
    // Handed back to the caller of tapForPlacing once the tap has been answered.
    bool followsTouch = true;
};

// The order decides when several flags are set: one tap serves the first of them and leaves the
// others waiting. A new placing needs its flag and its answer in a row of this table.
constexpr Placing placings[] = {
    {&Battle::energyChoosing, linkEnergyNet},
    {&Battle::whirlwindPlacing, placeWhirlwind},
    {&Battle::flagPlacing, placeFlag},
    {&Battle::healChoosing, chooseHealed},
    {&Battle::treePlanting, plantTree},
    {&Battle::treasureDigging, dig},
    {&Battle::cloudMoving, moveCloud},
    {&Battle::forgeTablePlacing, placeForgeTable},
    {&Battle::cannonPlacing, placeCannon},
    {&Battle::furnacePlacing, placeFurnace},
    {&Battle::pirateMergeChoosing, chooseMergePartner},
    {&Battle::bearPlacing, placeBear},
    {&Battle::dragonSkyAiming, aimDragon, false},
};

} // namespace

// Returns nothing when no placing was waiting, so the caller can treat the touch as an ordinary
// one; otherwise the row's followsTouch.
std::optional<bool> tapForPlacing(VU5BattleLayer& battle, Point point, VU5Field* cell) {
    for (const Placing& placing : placings) {
        // Cleared first, since the answer may begin a new placing.
        if (!std::exchange(battle.*placing.waiting, false))
            continue;
        const bool available = battle.isFieldAvailable(battle.fields.indexOf(cell));
        if (placing.answer(battle, {point, cell, available}) == Mode::Stays)
            battle.*placing.waiting = true;
        return placing.followsTouch;
    }
    return std::nullopt;
}
