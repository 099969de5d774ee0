// A run through the card dungeon: its set-up, its timed effects and its leader.

#include "app/VU5Global.h"
#include "battle/VU5BattleLayer.h"
#include "battle/dungeon/Dungeon.h"
#include "battle/dungeon/VU5OperationLayer.h"
#include "battle/field/VU5Field.h"
#include "battle/hud/VU5CardLayer.h"
#include "battle/stage/VU5Tree.h"
#include "battle/unit/VU5UnitLayer.h"
#include "card/QDCardModel.h"
#include "model/roster/VU5TowerInfo.h"
#include "tables/maps/VU5Map.h"
#include "tables/waves/VU5Group.h"
#include "tables/waves/VU5MonsterData.h"
#include "util/VU5Dice.h"

namespace {

// Sets up a dungeon run and keeps its special rules going. Set-up fills the offers of roles and
// the card queue, the wave group and the controls. Timed effects live as numbers on a side:
// updateDungeonInfo raises their flags and dungeonThread counts them down and lowers them. The
// leader's rule is switched on or off by unit type, with druid trees and pirate levels needing
// extra work of their own. The small change methods adjust a value and refresh its display
// together.
constexpr int RoleOffers = 3;
constexpr int RolesPerOffer = 3;
constexpr int QueuedCards = 25;
constexpr int DruidTrees = 5;

/// The number of the wave stands in the dungeon's own plate.
void moveWaveCounter(VU5CardLayer& panel, float middle) {
    const std::pair<Node*, float> parts[] = {
        {panel.waveLabel, -9}, {panel.waveSeparator, 0}, {panel.waveTotalLabel, 8}};
    // With the middle at 500 the three parts stand at 484, 493 and 501.
    for (const auto& [part, offset] : parts) {
        part->setScale(0.6f);
        part->setPosition({middle - 7 + offset, 605});
    }
}

void coverInShadow(VU5BattleLayer& battle) {
    battle.hideGrids();
    battle.sneakAllFields();
    // The night sprite is made once and reused; its opacity goes back to 0 so that each showing
    // fades in from nothing.
    if (!battle.nightMapSprite)
        battle.nightMapSprite = battle.addMapSprite("nightMap.png", {-100, -100}, 50, {0, 0});
    battle.nightMapSprite->setOpacity(0);
    battle.nightMapSprite->runAction(act::sequence(
        act::show(), act::fadeIn(1), act::fadeOut(1), act::hide(), [&battle] { battle.fadeInGrids(); }, act::delay(1),
        [&battle] { battle.fadeOutGrids(); }));
}

/// Counts a running effect down, and switches it off in the tick after its time has run out.
void countDown(VU5BattleData& side, bool& running, int proper, float step) {
    if (!running)
        return;
    const float left = side.getDungeonProper(proper);
    // The flag follows the time left before this step is taken off. With 2 left and a step of 1,
    // the ticks store 1, then 0, and the third clears the flag. A remainder below zero is also
    // reset to 0 on the following tick.
    running = left > 0;
    side.resetDungeonProper(proper, running ? left - step : 0);
}

/// What the leading druid hits for; before he is on the field, what he would.
float druidDamage(const VU5BattleData& side) {
    if (side.dungeonLead)
        return side.dungeonLead->getDemage();
    // This druid is built only to read his damage and joins no list. The level is raised to at
    // least 1, in case the side has none yet.
    return VU5UnitLayer::create(unit::Druid, std::max(side.getUnitLevel(unit::Druid), 1),
                                side.getUnitPower(unit::Druid), OwnSide, false,
                                towerInfo().getCurrentArmoryList(unit::Druid))
        ->getDemage();
}

void addTreeUnit(VU5BattleLayer& battle) {
    VU5BattleData& side = *battle.ownSide;
    VU5UnitLayer* thrower = VU5UnitLayer::create(unit::DruidTreeMan, 1, 0, OwnSide, false);
    side.units.add(thrower);
    side.treeUnit = thrower;
    // The thrower is a unit only in the lists; it is parked far outside the field.
    thrower->setPosition({-1000, -1000});
    // The damage is read once, at creation.
    thrower->thornDamage = druidDamage(side);
}

void mergePirate(VU5BattleLayer& battle, VU5UnitLayer& pirate) {
    pirate.setPirateLevel(pirate.getPirateLevel() + 1);
    // The new level is also stored under LeaderRule, where processDungeonLead reads it when the
    // pirate's rule is switched on.
    pirate.resetDProper(dproper::LeaderRule, static_cast<float>(pirate.getPirateLevel()));
    pirate.idleAnimate();
    battle.upgradeAnimation(pirate.getPosition() + Point{0, 40}, pirate.getLocalZOrder() + 1);
}

} // namespace

void VU5BattleLayer::initModeDungeon(int waveDifficulty) {
    mode = battleMode::Dungeon;
    isDungeon = true;
    global().currentBattleLayer = this;
    mapId = mapIds::Dungeon;
    ownSide->initWithTowerInfoInDungeon(&towerInfo());
    stageGroup = make<VU5Group>();
    // The map id has to be set by now, since it is passed in to choose the waves.
    VU5MonsterData::getDungeonsGroup(stageGroup, mapId, waveDifficulty);
    initCommon();
    initCardArrow();
    initDungeonUI();
    initDungeonInfo();
    // The operation layer goes ten below the control panel, so the panel is drawn over it.
    rootWidget->addChild(operationLayer, controlPanel->getLocalZOrder() - 10);
    moveWaveCounter(*controlPanel, getContentSize().width / 2);
}

void VU5BattleLayer::initDungeonUI() {
    constexpr int Order = 3090;
    NodeIndex controls;
    controls.load("dungeonControls.csb", rootWidget)->setLocalZOrder(Order);
    controls.onTap("drawBtn", this, &VU5BattleLayer::drawCardEvent);
    controls.onTap("sellBtn", this, &VU5BattleLayer::sellCardEvent, sound::Silent);
}

void VU5BattleLayer::initDungeonInfo() {
    controlPanel->panelType = panelKind::Dungeon;
    controlPanel->initType();
}

void VU5BattleLayer::initDungeonPreInfo() {
    std::vector<int> roles = VU5TowerInfo::getDungeonCanUseTowers();
    roleChoices.assign(RoleOffers, {});
    for (std::vector<int>& offer : roleChoices) {
        // Drawn roles leave the list, so no entry is offered twice. Three offers of three use up
        // nine entries, which the list must be able to supply.
        while (offer.size() < RolesPerOffer) {
            const auto drawn = roles.begin() + VU5Dice::below(static_cast<int>(roles.size()));
            offer.push_back(*drawn);
            roles.erase(drawn);
        }
    }
    const std::vector<int> deck = cardsWhere([](const QDCardModel& card) { return !card.eventOnly; });
    cardQueue.clear();
    // These first cards are picked from the deck's indexes without drawWeight, so luck has no say
    // in them. getRandCardIndex hands them out before any it adds later.
    while (cardQueue.size() < QueuedCards)
        cardQueue.push_back(anyOf(deck));
}

void VU5BattleLayer::updateDungeonInfo() {
    const auto isSet = [this](int proper) { return ownSide->getDungeonProper(proper) > 0; };
    // Combining with the old value means a flag can only be switched on here; switching off is
    // left to countDown in dungeonThread.
    voidStanceOn |= isSet(sideProper::VoidStanceTicks);
    if (isSet(sideProper::ShadowCover))
        coverInShadow(*this);
    ownSide->critTimerOn |= isSet(sideProper::CritTicks);
    ownSide->frenzyTimerOn |= isSet(sideProper::FrenzyTicks);
    ownSide->lastBreathTimerOn |= isSet(sideProper::LastBreathTicks);
}

void VU5BattleLayer::dungeonThread() {
    // No effect loses time while the battle is paused, over or not yet running.
    if (paused || battleOver || !battleRunning)
        return;
    VU5BattleData& side = *ownSide;
    countDown(side, voidStanceOn, sideProper::VoidStanceTicks, getShift());
    countDown(side, side.critTimerOn, sideProper::CritTicks, getShift());
    // The bonus belongs to the timer, so it is cleared as soon as the timer is off.
    if (!side.critTimerOn)
        side.resetDungeonProper(sideProper::CritBonus, 0);
    countDown(side, side.frenzyTimerOn, sideProper::FrenzyTicks, getShift());
    countDown(side, side.lastBreathTimerOn, sideProper::LastBreathTicks, getShift());
    // Stun has no flag of its own; the number alone counts, and it stops at 0.
    enemySide->resetDungeonProper(sideProper::StunnedTicks,
                                  std::max(enemySide->getDungeonProper(sideProper::StunnedTicks) - getShift(), 0.f));
}

// Called with on set to false, the same switch takes the rule away again: flags drop and numbers
// return to 0. Some rules are kept on the side, others on the leading unit itself. Ghosts, copies
// and units of another type than the side's leader change nothing.
void VU5BattleLayer::processDungeonLead(VU5UnitLayer* unit, bool on) {
    VU5BattleData& side = *getBattleData(unit->side);
    if (unit->isGhostOrCopy() || unit->getType() != side.dungeonLeadType)
        return;
    const auto whileOn = [on](float value) { return on ? value : 0; };
    switch (unit->getType()) {
    case unit::HeavySwordman: side.comboLeader = on; break;
    case unit::Cavalry: side.mountHpShare = whileOn(unit->getApMaxBasic()); break;
    case unit::Berserker: side.hpDamagePercent = whileOn(5); break;
    case unit::Guard: side.tauntLeader = on; break;
    case unit::Hammerman: side.heavyArmourBonus = whileOn(25); break;
    case unit::LoyalBow: side.critHasteLeader = on; break;
    case unit::GundamBow: side.archerBounceLeader = on; break;
    case unit::Ranger: side.poisonLeader = on; break;
    case unit::Trainer: side.bearFighterLeader = on; break;
    case unit::Sniper: side.rangeBonus = whileOn(50); break;
    case unit::Wizard: side.frostStormLeader = on; break;
    case unit::Warlock: unit->flameMastery = on; break;
    case unit::Arcanist: side.luckyPerCard = on; break;
    case unit::Conjurer: side.astrologerLeader = on; break;
    case unit::Necromancer: unit->skeletonKingLeader = on; break;
    case unit::Minister: unit->dungeonMultiHeal = on; break;
    case unit::Bishop: unit->mineCharge = on; break;
    case unit::Seer: side.lightSlowPercent = whileOn(50); break;
    case unit::Druid:
        // The leader is set before the trees wake, so that druidDamage reads his own damage for
        // the tree unit.
        side.dungeonLead = on ? unit : nullptr;
        if (on)
            druidActivateTreesForDungeon();
        break;
    case unit::Shaman: unit->chainLeader = on; break;
    case unit::Assassin: side.backstabLeader = on; break;
    case unit::Stalker: side.currencyBonusPercent = whileOn(20); break;
    case unit::Pirate:
        unit->mergeLeader = on;
        if (on) {
            // Brings back the level mergePirate stored, before the idle animation is started
            // again.
            unit->setPirateLevel(static_cast<int>(unit->getDProper(dproper::LeaderRule)));
            unit->idleAnimate();
        }
        break;
    default: break;
    }
}

void VU5BattleLayer::conjurerLeaderLogic(VU5UnitLayer* conjurer) {
    enum Omen { Might, Haste, Reach, Sloth, Smiting, Fortune, OmenCount };
    // OmenCount stands last in the enum and so equals the number of omens, 6; Fortune is handled
    // by the default case.
    switch (VU5Dice::below(OmenCount)) {
    case Might: return strongTowers(dproper::Damage, 10, false, unit::None);
    case Haste: return strongTowers(dproper::Haste, 10, false, unit::None);
    case Reach: return strongTowers(dproper::Range, 10, false, unit::None);
    case Sloth:
        for (VU5UnitLayer* enemy : enemySide->units)
            enemy->slowBy(10, 100000);
        return;
    case Smiting:
        for (VU5UnitLayer* enemy : exposedEnemies(*this))
            enemy->demage(static_cast<int>(conjurer->getDemage()));
        return;
    default: changeLucky(1);
    }
}

void VU5BattleLayer::initLeadDruidFields() {
    // The cells are chosen once; later calls keep the first choice.
    if (!leadDruidFields.empty())
        return;
    FieldList candidates = fields.filter([](const VU5Field* cell) { return cell->canBuild && !cell->isShieldSlot; });
    // Ends with fewer than five cells if the candidates run out. Removing each chosen cell
    // prevents picking it twice.
    while (leadDruidFields.size() < DruidTrees && !candidates.empty()) {
        VU5Field* cell = candidates.random();
        cell->cleanItem();
        leadDruidFields.add(cell);
        candidates.remove(cell);
    }
}

void VU5BattleLayer::druidActivateTreesForDungeon() {
    for (VU5Field* cell : leadDruidFields) {
        if (!cell->tree)
            cell->createTree(VU5Map::getTreeType(mapId));
        // Cells that do not count as a tree even now are left out, and get neither effect nor tree
        // man.
        if (!cell->isTree())
            continue;
        const Point foot = cell->getCenter() + Point{15, -60};
        activateEffect(foot, calZorder(foot));
        cell->canTreeMan = true;
        afterFor(scaled(0.3f), cell, [](VU5Field* woken) {
            // The tree may have gone during the delay, so it is checked again.
            if (woken->tree)
                woken->turnTreeMan(getTreeManType(woken->tree->type));
        });
        // A tower already standing here gets its tree handling now.
        if (cell->tower)
            processOnTree(cell->tower, cell);
        // All the trees share one thrower, added with the first cell that gets this far.
        if (!ownSide->treeUnit)
            addTreeUnit(*this);
    }
}

void VU5BattleLayer::processDungeonWhenWaveEnd() {
    constexpr int WavesPerMerge = 5;
    waveUsedCards.clear();
    for (VU5UnitLayer* unit : ownSide->units) {
        unit->updateContin();
        // The allowance is set back to 2, not added to, so unused conversions do not pile up.
        if (unit->isType(unit::Bishop) && unit->mineCharge)
            unit->resetDProper(dproper::ConversionsLeft, 2);
        // Merges fall on waves 5, 10, 15 and so on; at wave 7 the remainder is 2 and nothing
        // happens.
        if (unit->isType(unit::Pirate) && unit->mergeLeader && unit->canPirateUp() && getWave() % WavesPerMerge == 0)
            mergePirate(*this, *unit);
    }
}

void VU5BattleLayer::changeGold(int amount) {
    // Gold stops at 0: 30 less 100 leaves 0. A price must therefore be checked beforehand, as
    // drawCardEvent does.
    setGold(std::max(getGold() + amount, 0));
    updateGold();
}

void VU5BattleLayer::changeHp(int amount) {
    setHP(getHP() + amount);
    updateHp();
}

void VU5BattleLayer::changeLucky(int amount) {
    // Luck never drops below 0 here, which keeps the rare weights in drawWeight positive; at -11 a
    // rare card that is not Enhance would weigh -3.
    setLucky(std::max(getLucky() + amount, 0));
    updateLucky();
}
