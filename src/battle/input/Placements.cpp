/*
 * Carries out what follows once a cell has been picked for digging, planting a sapling, setting a
 * flag or merging pirates. spade draws a result from the odds table, adjusts it for chapter or
 * mode, marks the cell and passes the result to spadeEvent, which hands out gold, puts something
 * on the cell or sends a battle item to the bag. The flag and pirate methods change cell and tower
 * state that later taps read. Some steps end in delayed actions, so a count or level may change
 * after its method has returned.
 */
#include "battle/hud/VU5BattleTip.h"
#include "battle/input/ControlSteps.h"
#include "framework/VU5Animate.h"
#include "framework/widgets/VU5ProgressTime.h"
#include "model/item/VU5ItemInfo.h"
#include "model/roster/VU5TowerInfo.h"
#include "tables/maps/VU5Map.h"

namespace {

constexpr int PalmText = 380;
constexpr int TreeText = 381;
constexpr int NothingText = 382;
constexpr int RechargeText = 383;

/// What a dig turns up. From FirstTool on come the battle items, in their order.
enum Dug : int { Nothing, Gold, Skeleton, Tree, Joker, Recharge, FirstTool };

/// A draw of 0 to 999 gives the first result whose bound lies above it.
struct DigOdds {
    // A Dug value, or FirstTool plus a tool index for a battle item.
    int result;
    int plainBound;
    int giftedBound;
};

// Both columns must rise from row to row and end at 1000, since the search takes the first match
// and dereferences it unchecked. A row's chance is its bound minus the one before, so plain Gold
// has 270 - 120 = 150 in 1000. A draw of 345 is Joker in the plain column (below 350) but Skeleton
// in the gifted one (not below 340, yet below 510).
constexpr DigOdds digOdds[] = {
    {Nothing, 120, 110},
    {Gold, 270, 260},
    {Joker, 350, 340},
    {Skeleton, 550, 510},
    {Tree, 650, 610},
    {Recharge, 690, 657},
    {FirstTool + tool::Reveal, 740, 707},
    {FirstTool + tool::Revive, 743, 712},
    {FirstTool + tool::Gold, 793, 762},
    {FirstTool + tool::Nuke, 800, 772},
    {FirstTool + tool::Bloodthirst, 880, 865},
    {FirstTool + tool::Freeze, 940, 935},
    {FirstTool + tool::Heal, 1000, 1000},
};

int drawResult(int DigOdds::*bound) {
    const int draw = VU5Dice::below(1000);
    return std::ranges::find_if(digOdds, [=](const DigOdds& odds) { return draw < odds.*bound; })->result;
}

void report(VU5BattleLayer& battle, const VU5Field& cell, const std::string& title, int textRow = FindText) {
    VU5BattleTip::create()->show3(title, allText(textRow), battle.mapNode, cell.getCenter(), tipLeave::Rise, false);
}

void checkBuriedGem(VU5BattleLayer& battle, const VU5Field& cell) {
    constexpr int Secret = 39;
    // The gem lies under one fixed cell of one stage and does not depend on what the dig itself
    // drew.
    if (!battle.isStage(chapters::Frost, 4, difficulties::Normal) || cell.getGridPos() != GridPos{9, 0} ||
        !battle.isSecretOpen(Secret))
        return;
    awardSecret(battle, Secret, item::SoulDiamond, cell.getCenter());
    // The last entry of secretItems is taken as this gem's marker, so the removal relies on
    // nothing having been appended after it.
    if (Sprite* marker = battle.secretItems.removeAt(battle.secretItems.size() - 1))
        marker->removeFromParent();
}

bool holdsDivingPirate(const VU5Field* cell) {
    return cell && cell->tower && cell->tower->isType(unit::Pirate) && cell->tower->sneaking;
}

// Rebuilds the list with first at its head and the rest in their old order. Removing first before
// the rest is appended keeps it from standing there twice: [A, B, C] with C becomes [C, A, B].
void moveToFront(WeakList<VU5Field>& cells, VU5Field* first) {
    WeakList<VU5Field> ordered{first};
    cells.remove(first);
    ordered.addAll(cells);
    cells = ordered;
}

} // namespace

void VU5BattleLayer::spade(VU5Field* cell) {
    int result = towerInfo().getGiftLevel(unit::Stalker) >= 3 ? getSpadeType2() : getSpadeType1();
    // The sea chapter turns both Skeleton and Joker into Nothing, so with the plain odds Nothing
    // rises to 120 + 200 + 80 = 400 in 1000. Elsewhere a Joker is turned only against a world
    // boss.
    if (chapter == chapters::Sea ? isOneOf(result, Skeleton, Joker) : mode == battleMode::WorldBoss && result == Joker)
        result = Nothing;
    if (VU5Skill* shovel = ownSide->getPublicSkill(skill::Shovel))
        shovel->count = 0;
    cell->isSpaded = true;
    spadeEvent(cell, result);
    ownSide->spadeReady = false;
    checkBuriedGem(*this, *cell);
}

int VU5BattleLayer::getSpadeType1() {
    return drawResult(&DigOdds::plainBound);
}

int VU5BattleLayer::getSpadeType2() {
    return drawResult(&DigOdds::giftedBound);
}

void VU5BattleLayer::spadeEvent(VU5Field* cell, int result) {
    switch (result) {
    case Nothing: return report(*this, *cell, "", NothingText);
    case Gold: {
        // The draw starts at 0, so the added 1 makes the amount run from 1 to 1000.
        const int amount = VU5Dice::below(1000) + 1;
        earnGold(*this, amount);
        return addGold(amount, cell->getCenter());
    }
    case Skeleton: return createSkeleton(cell);
    case Tree:
        // This is the cell's own createTree, which takes a map tree type, not the layer method of
        // the same name that builds a sapling unit.
        cell->createTree(VU5Map::getTreeType(mapId));
        allMapActivateTrees(ownSide->units);
        return report(*this, *cell, allText(chapter == chapters::Pirates ? PalmText : TreeText));
    case Joker: return createJoker(cell);
    case Recharge: coldDownAll(OwnSide); return report(*this, *cell, allText(RechargeText));
    default: return createSpadeItem(cell, result);
    }
}

void VU5BattleLayer::createSpadeItem(VU5Field* cell, int result) {
    // FirstTool is 6, so a result of 8 gives index 2: it is counted in toolBonusCounts[2], drawn
    // with tool3.png and named after GoldScroll + 2.
    const int index = result - FirstTool;
    // Runs when the picture reaches the bag, after this method has returned, which is why index is
    // captured by value. The count goes up at that moment, not when the item is dug up.
    const auto arrive = [this, index] {
        ++toolBonusCounts[index];
        if (toolBarOpen)
            showUseNumbers();
        toolToggleButton->runAction(act::sequence(act::scaleTo(0.1f, 1.1f), act::scaleTo(0.1f, 1)));
    };
    // The picture moves in the map's coordinates, so the map node's own offset is taken off the
    // menu position.
    const Point bag = toolToggleMenu->getPosition() - mapNode->getPosition();
    addMapSprite(fmt::format("tool{}.png", index + 1), cell->getCenter(), mapOrder::Effect)
        ->runAction(act::sequence(act::moveTo(scaled(1), bag), arrive, act::removeSelf()));
    report(*this, *cell, VU5ItemInfo::getItemName(item::GoldScroll + index));
}

void VU5BattleLayer::spadeEffect(VU5Field* cell) {
    VU5Sound::playOtherEffect(sound::Spade);
    Action* digging = act::repeat(VU5Animate::animateWithSprite("spadeEffect", 1, 6, 0.35f, false), 2);
    addMapSprite("spadeEffect1.png", cell->getCenter(), calZorder(cell->getUnitPosition()) + 10)
        ->runAction(act::sequence(digging, act::removeSelf()));
}

void VU5BattleLayer::clickSpadeItem(VU5Field* cell) {
    cell->spadeItemShown = false;
    if (cell->spadeItemSprite)
        cell->spadeItemSprite->removeFromParent();
    // spadeItemKind uses the same numbers as a dig result. A kind without a case loses its sprite
    // and has no further effect.
    switch (cell->spadeItemKind) {
    case Recharge: return coldDownAll(OwnSide);
    case FirstTool + tool::Freeze: return iceAll(OwnSide);
    case FirstTool + tool::Bloodthirst: return blastAll(OwnSide);
    case FirstTool + tool::Heal: return healAll(OwnSide);
    }
}

VU5UnitLayer* VU5BattleLayer::createTree(VU5Field* cell) {
    VU5Sound::playOtherEffect(sound::TreeBorn);
    VU5UnitLayer* sapling = buildTower(unit::TreeBaby, cell, &ownSide->units);
    // Set after buildTower, so the sapling starts at zero whatever health it was built with.
    // updateProgress comes last to show the final value.
    sapling->hp = 0;
    sapling->isSummonedPet = sapling->immuneFreeze = sapling->immunePoison = true;
    sapling->treeHeal = static_cast<int>(ownSide->druidTreeHp);
    sapling->updateProgress();
    return sapling;
}

void VU5BattleLayer::flagField(VU5Field* cell) {
    constexpr float FallSeconds = 0.15f;
    const Point centre = cell->getCenter();
    addMapSprite("flag.png", centre + Point{0, 200}, calZorder(centre), {0.5f, 0})
        ->runAction(act::sequence(
            act::moveTo(FallSeconds, centre), [] { VU5Sound::playOtherEffect(sound::HeavyDrop); }, act::delay(0.8f),
            act::fadeOut(0.5f), act::removeSelf()));
    // The light is created at once but stays hidden for as long as the flag falls, so both actions
    // must use FallSeconds for the flash to meet the landing.
    Sprite* light = addMapSprite("flagLight1.png", centre, calZorder(centre, true));
    light->setVisible(false);
    light->runAction(act::sequence(act::delay(FallSeconds), act::show(),
                                   VU5Animate::animateWithSprite("flagLight", 1, 8, 0.8f, false), act::removeSelf()));
    // The state changes at once, without waiting for the animation. flagPlanted makes the ring
    // refuse another flag, and the cell now has the isShieldSlot mark that placing a bear asks
    // for.
    ownSide->flagPlanted = true;
    cell->isShieldSlot = cell->canBuild = true;
}

void VU5BattleLayer::pavedPathWater() {
    if (!canFloodPaths(*this))
        return;
    for (int path = 0; path < VU5Map::PathCount; ++path) {
        for (VU5Field* cell : getFields(map->pathAt(path)))
            flood(*this, cell);
    }
}

void VU5BattleLayer::choosePirateField(VU5Field* cell) {
    if (!ownSide->pirateUnit)
        return;
    WeakList<VU5Field>& partners = ownSide->pirateUnit->combineFields;
    // The order is kept while the first two partners both hold diving pirates. Otherwise a diving
    // second partner moves up first, so that the tapped cell lands ahead of it without pushing it
    // out of the first two. With [A, B, C], B diving and C tapped, the list becomes [B, A, C] and
    // then [C, B, A].
    if (!holdsDivingPirate(partners[0]) || !holdsDivingPirate(partners[1])) {
        if (holdsDivingPirate(partners[1]))
            moveToFront(partners, partners[1]);
        moveToFront(partners, cell);
    }
    for (int index = 0; index < std::min(partners.size(), PartnersPerMerge); ++index)
        addPirateArrow(partners[index]);
}

void VU5BattleLayer::combinePirate(const FieldList& cells, VU5Field* cell) {
    if (!cell || !cell->tower)
        return;
    for (VU5Field* from : cells) {
        if (from->tower) {
            from->tower->diveAndUnwater();
            pirateWaterEffect(from, cell);
        }
    }
    cell->tower->dive();
    // The level rises only when the scaled delay is over, so code that reads it during the dive
    // still sees the old one.
    afterFor(scaled(1.5f), cell->tower.get(), [this](VU5UnitLayer* pirate) {
        pirate->setPirateLevel(pirate->getPirateLevel() + 1);
        pirate->unDive();
        waterBridge();
    });
}
