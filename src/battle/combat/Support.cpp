/*
 * Holds the battle's supporting actions: roars that strengthen groups of fighters, energy nets,
 * shells and runes on the field, the special abilities of wave monsters, and a few searches for
 * units and cells. The roars come in pairs: on the normal field they reach the units on connected
 * cells, in PvP the whole side. The blade master pairs share their helpers, so a change to those
 * applies to both kinds of battle.
 */
#include "battle/combat/Combat.h"

#include "framework/VU5Animate.h"
#include "tables/waves/VU5Wave.h"

using namespace combat;

namespace {

/// The units of a side on the cells that are connected with one.
UnitList connectedUnits(const VU5BattleLayer& battle, const VU5Field* cell, bool side) {
    UnitList units;
    // No cell, or a cell without connections, gives an empty list, so callers can loop over the
    // result without testing it.
    if (const FieldList* group = cell ? battle.getBattleData(side)->getConnects(cell) : nullptr) {
        for (const VU5Field* member : *group) {
            if (member->tower && member->tower->side == side)
                units.add(member->tower);
        }
    }
    return units;
}

UnitList bladeMastersAmong(const UnitList& units) {
    return units.filter([](const VU5UnitLayer* fighter) {
        // Both rallying and calming choose through this filter, so a master must meet these
        // conditions at the time of either.
        return fighter->isUnite() && fighter->cellBound &&
               fighter->isType(unit::HeavySwordman, unit::Swordman, unit::LightBlade);
    });
}

void rallyBladeMasters(VU5BattleLayer& battle, const VU5UnitLayer& roarer, const UnitList& hearers, float bonus) {
    const UnitList masters = bladeMastersAmong(hearers);
    // One master alone gets nothing, and a bonus he already has is left as it is.
    if (masters.size() < 2)
        return;
    if (roarer.hasGift(unit::LightBlade, 8))
        bonus += 0.1f * masters.size();
    for (VU5UnitLayer* master : masters) {
        // The bonus is set and not added, so a second roar replaces the first instead of piling
        // up.
        master->bladeMasterBonus = bonus;
        battle.bladeMasterEffect(master->getPosition() + Point{0, 10}, master->getLocalZOrder() + 1);
    }
}

void calmBladeMasters(const UnitList& units) {
    for (VU5UnitLayer* master : bladeMastersAmong(units))
        master->bladeMasterBonus = 0;
}

void dye(VU5UnitLayer& monster, Color tint) {
    monster.image->setColor(tint);
    monster.blasting = true;
}

} // namespace

void VU5BattleLayer::berserkRoar(VU5Field* cell, bool side, float count, float ratio, int radius) {
    // Without a connected group even the ring is not shown.
    if (!cell || !getBattleData(side)->getConnects(cell))
        return;
    berserkRing(cell->getCenter());
    for (VU5UnitLayer* fighter : connectedUnits(*this, cell, side)) {
        // A radius of 0 means no limit: the whole connected group hears the roar.
        const bool hears = radius == 0 || fighter->getUnitCenter().distance(cell->getCenter()) <= radius;
        if (hears && fighter->isUnite() && !fighter->isGhostOrCopy())
            fighter->berserkBlast(count, ratio);
    }
}

void VU5BattleLayer::berserkRoarPvP(bool side, float count, float ratio) {
    for (VU5UnitLayer* unit : getFriendArray(side)) {
        if (!unit->isGhostOrCopy())
            unit->berserkBlast(count, ratio);
    }
}

void VU5BattleLayer::berserkRing(Point position) {
    showSpreadingRing(*this, "berserkRing.png", position)->setOpacity(200);
}

void VU5BattleLayer::bladeMasterRoar(VU5UnitLayer* roarer, VU5Field* cell, bool side, float value) {
    if (cell && cell->getConnectNumber() >= 2)
        rallyBladeMasters(*this, *roarer, connectedUnits(*this, cell, side), value);
}

void VU5BattleLayer::bladeMasterRoarPvP(VU5UnitLayer* roarer, bool side, float value) {
    rallyBladeMasters(*this, *roarer, getFriendArray(side), value);
}

void VU5BattleLayer::clearBladeMasterRoar(VU5UnitLayer* unit) {
    // The group is found through the unit's present cell, so this has to be called while the unit
    // still stands there; without a cell nobody is calmed.
    calmBladeMasters(connectedUnits(*this, unit->currentField, unit->side));
}

void VU5BattleLayer::clearBladeMasterRoarPvP(VU5UnitLayer* unit) {
    calmBladeMasters(getFriendArray(unit->side));
}

void VU5BattleLayer::peaceEffect(VU5UnitLayer* unit) {
    constexpr int MiddleRow = 3;
    const float seconds = scaled(0.5f);
    // One round of petals lasts half a second before scaling. A peaceDuration of 200 gives four
    // rounds, and anything below 50 gives none.
    const int rounds = static_cast<int>(unit->peaceDuration / 50);
    for (int depth = 0; depth < 3; ++depth) {
        // Petals fall on three columns: the own side gets the first, second and third beyond
        // pvpFrontColumn, the other side that column itself and the two before it.
        const VU5Field* cell = getField(pvpFrontColumn + (unit->side ? depth + 1 : -depth), MiddleRow);
        if (!cell)
            continue;
        Sprite* petals = addMapSprite("peaceEffect1.png", cell->getCenter(), mapOrder::Effect);
        petals->setFlippedX(unit->side == OwnSide);
        petals->setOpacity(0);
        petals->runAction(
            act::sequence(act::fadeIn(seconds),
                          act::repeat(VU5Animate::animateWithSprite("peaceEffect", 1, 8, seconds, false), rounds),
                          act::removeSelf()));
    }
}

void VU5BattleLayer::cleanAllTauntStatus() {
    for (VU5UnitLayer* pet : ownSide->units) {
        // This sets the flag rather than clearing it, and only on the bears of the own side.
        if (pet->isType(unit::Bear))
            pet->groupTauntPending = true;
    }
}

void VU5BattleLayer::initShellField() {
    const bool shellBeach = chapter == chapters::Sea && stage == 7;
    // below(n) yields 0 to n - 1, so the beach gets 12 to 18 shells and other fields 9 to 12.
    int count = shellBeach ? 12 + VU5Dice::below(7) : 9 + VU5Dice::below(4);
    FieldList free = fields.filter([](const VU5Field* cell) {
        return cell->canBuild && !cell->isShieldSlot && !cell->hasShell && !cell->hasEvolveCircle && !cell->hasTower;
    });
    // Each chosen cell leaves the list, so none gets two shells, and the loop ends early when the
    // free cells run out.
    for (; count > 0 && !free.empty(); --count)
        free.removeAt(VU5Dice::below(free.size()))->createShell(false);
}

void VU5BattleLayer::cleanAllShield() {
    for (VU5Field* cell : fields) {
        // Only cells that were shield slots lose the right to be built on; ordinary building cells
        // keep theirs.
        if (std::exchange(cell->isShieldSlot, false))
            cell->canBuild = false;
    }
}

bool VU5BattleLayer::noFreeShieldField() const {
    return !fields.findIf([this](const VU5Field* cell) {
        // On an arena stage any empty cell that can be built on will do; elsewhere it must be a
        // shield slot.
        return cell->canBuild && !cell->hasTower && (arenaStage || cell->isShieldSlot);
    });
}

void VU5BattleLayer::fireMagicRune(VU5UnitLayer* dragon) {
    const auto isBare = [](const VU5Field* cell) {
        // Towers are not asked about, so a rune may also appear on an occupied cell. If no cell is
        // bare, nothing happens.
        return cell->canBuild && !cell->isShieldSlot && !cell->hasMagicRune;
    };
    if (VU5Field* cell = fields.filter(isBare).random())
        cell->MagicRuneStart(0.2f + 0.05f * dragon->dragonLevel, 120, 150);
}

void VU5BattleLayer::energyNetConnect(VU5UnitLayer* a, VU5UnitLayer* b) {
    constexpr float PictureLength = 200;
    VU5Sound::playOtherEffect(sound::EnergyConnect);
    VU5Ball& net = *a->createBallWithType(ballKind::EnergyNet);
    net.netUnitA = a;
    net.netUnitB = b;
    // The net belongs to the first tower: its energyNetValue and its gift alone decide the damage
    // and the hit record period, which the gift cuts to 80 percent, 50 becoming 40.
    net.damage = static_cast<int>(a->energyNetValue / 10);
    if (a->hasGift(unit::GundamBow, 4))
        net.hitRecordPeriod = times(net.hitRecordPeriod, 0.8);
    // Both towers point to the same net, so whoever takes it down has to clear both.
    for (VU5UnitLayer* tower : {a, b}) {
        tower->inEnergyNet = true;
        tower->energyNet = &net;
    }

    const Point span = b->getEnergyPoint() - a->getEnergyPoint();
    // Anchored at the middle of its lower edge, the picture starts at the first tower and is
    // stretched to the second. Towers 400 apart give a scale of 1.03 * 2 = 2.06, slightly more
    // than the gap. It runs along its height, hence the extra 90 degrees.
    net.image->setAnchorPoint({0.5f, 0});
    net.image->setPosition(a->getEnergyPoint());
    net.image->setScaleY(1.03f * span.length() / PictureLength);
    net.image->setRotation(90 + rotationAlong(span));
    const auto [back, front] = std::minmax({a->getLocalZOrder(), b->getLocalZOrder()});
    // With orders 10 and 15 the net gets 14, between the towers. With 10 and 11 there is no room
    // between them, so it gets 12 and lies over both.
    addBall(&net, front - back > 2 ? front - 1 : front + 1);
}

void VU5BattleLayer::IronSmithFix(VU5UnitLayer* smith) {
    for (VU5UnitLayer* mate : getFriendArray(smith->side)) {
        // Only lengthens gold armour that is there; mates without it gain none.
        if (mate->goldArmor >= 1)
            mate->AddGoldArmorTime(20);
    }
}

void VU5BattleLayer::wolfHit(int damage) {
    redScreen();
    damageBase(*this, damage, true);
}

void VU5BattleLayer::processAbi(VU5UnitLayer* monster, VU5Wave* wave) {
    if (wave->ability < 0)
        return;
    monster->abilityKind = wave->ability;
    // Has to be settled before the switch, because the leader gets three blinks where the others
    // get one.
    if (wave->count == getCurrentMonsterNumber()) {
        monster->isAbilityLeader = true;
        monster->setScale(1.2f);
    }
    switch (wave->ability) {
    case ability::Blink: monster->blinkLeft = monster->blinkTotal = monster->isAbilityLeader ? 3 : 1; break;
    case ability::Poison: dye(*monster, {0, 255, 0}); break;
    case ability::Tough: monster->abilityHpFactor = 0.5f; break;
    case ability::Assault: monster->setOffensive(true); break;
    case ability::Fury: dye(*monster, {255, 20, 20}); break;
    case ability::MagicWard: monster->immunePoison = true; break;
    case ability::Unstoppable: monster->immuneCrash = monster->immuneSlow = monster->immuneFreeze = true; break;
    }
}

VU5UnitLayer* VU5BattleLayer::getMostStamp(bool side) {
    VU5UnitLayer* most = nullptr;
    for (VU5UnitLayer* enemy : getEnemyArray(side)) {
        // Starting from 0 leaves out units without a stamp, so the result may be null. Among
        // equals the first one found wins.
        if (enemy->getStampLevel() > (most ? most->getStampLevel() : 0))
            most = enemy;
    }
    return most;
}

VU5Field* VU5BattleLayer::getFieldFront(VU5UnitLayer* unit) {
    constexpr int CellsPerColumn = 3;
    const FieldList& formation = getBattleData(unit->side)->frontFieldList;
    // The list runs column by column from the front, three cells each, so three places earlier is
    // the same row one column ahead: index 7 leads to 4. A unit without a cell gives null.
    return unit->currentField ? formation[formation.indexOf(unit->currentField) - CellsPerColumn] : nullptr;
}

int VU5BattleLayer::getUnitNumberHpLimit(const UnitList& units, float ratio) const {
    return units.countIf(
        [ratio](const VU5UnitLayer* unit) { return !unit->untouchable && unit->hp <= unit->getHpMax() * ratio; });
}

VU5UnitLayer* VU5BattleLayer::getShenfengyinTarget(VU5UnitLayer* unit) {
    const auto maySeal = [](const VU5UnitLayer* mate) {
        // Units that are not bound to a cell are left out, except bears. The filter does not
        // exclude the asking unit itself.
        return !mate->untouchable && (mate->cellBound || mate->isType(unit::Bear));
    };
    return getFriendArray(unit->side).filter(maySeal).random();
}

float VU5BattleLayer::rebornEffectTime() {
    return 0.5f;
}
