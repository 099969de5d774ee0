/*
 * Runs the usable items of the battle's toolbar and the map-wide effects behind them. useTool1 to
 * useTool6 first call take, which either spends one piece through spendTool or shows why it
 * refuses, and they start their effect only when it succeeds. An item's count is the sum of three
 * stocks, which are used up in a fixed order. Most effects walk over the units of one side and
 * change them on the spot, while the bomb and the storm are driven by timed actions on sprites.
 */
#include "battle/input/ControlSteps.h"
#include "battle/stage/VU5BattleItem.h"
#include "card/QDCard.h"
#include "card/QDCardLayer.h"
#include "framework/NodeIndex.h"
#include "framework/VU5Animate.h"
#include "tables/data/Lookup.h"
#include "tables/maps/VU5Map.h"

namespace {

constexpr int NoneLeftText = 372;
constexpr int NotHereText = 373;
constexpr int ScrollGold = 500;
constexpr int FreezeTime = 40;
constexpr int NukeDamage = 10000;
constexpr int NightOrder = 50;
constexpr float StormSpeed = 450;

/// Spends one of an item, or tells the player why it cannot be used.
bool take(VU5BattleLayer& battle, int index) {
    // Freeze and Nuke are refused while tideFlag or bucketStage is set. This reason wins over an
    // empty stock when the message is chosen, and nothing is spent in either case.
    const bool barred = isOneOf(index, tool::Freeze, tool::Nuke) && (battle.tideFlag || battle.bucketStage);
    if (barred || battle.getUseToolCount(index) < 1) {
        // The buttons stand 90 apart, so index 2 gives 180 - 277 = -97 from the menu's position.
        // Subtracting the map node's position turns the point into map coordinates.
        const Point overButton = battle.toolItemMenu->getPosition() + Point{90 * index - 277, 100};
        battle.labelShowDefine(overButton - battle.mapNode->getPosition(),
                               allText(barred ? NotHereText : NoneLeftText));
        return false;
    }
    battle.spendTool(index);
    return true;
}

/// Night falls for a moment, and then the free cells glow.
void showMoonrise(VU5BattleLayer& battle) {
    // The sprite is made on first use and kept hidden afterwards, so later calls only restart it.
    if (!battle.nightImage)
        battle.nightImage = battle.addMapSprite("nightMap.png", {-100, -100}, NightOrder, {0, 0});
    Sprite& night = *battle.nightImage;
    // A second use during the first would otherwise leave two fades working on the same sprite.
    night.stopAllActions();
    night.setVisible(true);
    night.setOpacity(0);
    night.runAction(act::sequence(
        act::fadeIn(1), act::fadeOut(1), act::hide(), [&battle] { battle.fadeInGrids(); }, act::delay(1),
        [&battle] { battle.fadeOutGrids(); }));
}

void flashWhite(VU5BattleLayer& battle) {
    // It starts fully transparent, because the fade-in raises the opacity from the current value.
    auto* flash = make<ColorLayer>(Color::White.withAlpha(0));
    battle.addChild(flash, battle.mapNode->getLocalZOrder() + 1);
    flash->runAction(act::sequence(act::fadeIn(0.5f), act::fadeOut(0.5f), act::removeSelf()));
}

// Tells which enemies killAll must spare. A stationary ShadowDemon does not count as planted, but
// any of the other conditions can still spare it.
bool outlivesRevival(const VU5UnitLayer& enemy) {
    const bool planted = enemy.stationary && !enemy.isType(unit::ShadowDemon);
    return planted || enemy.isType(unit::Blank, unit::Tramcar, unit::Gunner) || enemy.isBoss || enemy.invulnerable ||
           enemy.untouchable || enemy.isSummonedPet;
}

Point stormPointOn(GridPos place) {
    return {place.col * CellSize + 50, place.row * CellSize + 25};
}

} // namespace

void VU5BattleLayer::clickTool() {
    if (paused)
        return;
    // The flag is flipped first, as the pictures and backgrounds below, and later spendTool, go by
    // it.
    toolBarOpen = !toolBarOpen;
    VU5Sound::playOtherEffect(sound::Click);
    const char* picture = toolBarOpen ? "toolButtonSelect.png" : "toolButton.png";
    toolToggleButton->loadTextures(picture, picture);
    toolItemMenu->setVisible(toolBarOpen);
    toolBarOpenBg->setVisible(toolBarOpen);
    toolBarClosedBg->setVisible(!toolBarOpen);
    if (toolBarOpen)
        showUseNumbers();
    else
        hideUseNumbers();
}

void VU5BattleLayer::showUseNumbers() {
    constexpr Color DugUpColour{104, 205, 255};
    for (int index = 0; index < toolNumberLabels.size(); ++index) {
        Text* text = NodeIndex{toolNumberLabels[index]}.text("text");
        text->setString(fmt::format("x{}", getUseToolCount(index)));
        // The number is coloured as long as part of it comes from the bonus stock, which is spent
        // first.
        text->setTextColor(toolBonusCounts[index] > 0 ? DugUpColour : Color::White);
        toolNumberLabels[index]->setVisible(true);
    }
}

void VU5BattleLayer::hideUseNumbers() {
    for (Node* label : toolNumberLabels)
        label->setVisible(false);
}

int VU5BattleLayer::getUseToolCount(int index) const {
    return toolBonusCounts[index] + toolFoundCounts[index] + toolBagCounts[index];
}

// Takes one piece from the bonus stock, then from the found one, then from the bag, and only bag
// pieces are noted in toolBagUsed. With 1 bonus and 2 bag pieces, the first use leaves the bag
// alone and the second lowers it to 1 and raises toolBagUsed by 1. With all three empty nothing
// changes.
void VU5BattleLayer::spendTool(int index) {
    if (toolBonusCounts[index] > 0) {
        --toolBonusCounts[index];
    } else if (toolFoundCounts[index] > 0) {
        --toolFoundCounts[index];
    } else if (toolBagCounts[index] > 0) {
        --toolBagCounts[index];
        ++toolBagUsed[index];
    }
    // showUseNumbers also makes the labels visible, so it must not run while the bar is closed.
    if (toolBarOpen)
        showUseNumbers();
}

bool VU5BattleLayer::canUseForFree(int type) const {
    return listHas(freeUseTypes, type);
}

void VU5BattleLayer::useTool1() {
    if (!take(*this, tool::Gold))
        return;
    earnGold(*this, ScrollGold);
    addGold(ScrollGold, toolItemMenu->getPosition() - mapNode->getPosition());
}

void VU5BattleLayer::useTool2() {
    if (!take(*this, tool::Reveal))
        return;
    // This hides the grids at once; showMoonrise brings them back only after its two seconds of
    // night.
    sneakAllFields();
    showMoonrise(*this);
}

void VU5BattleLayer::useTool3() {
    if (!take(*this, tool::Freeze))
        return;
    iceNovaEffect(getMapCentre());
    iceAll(OwnSide);
}

void VU5BattleLayer::useTool4() {
    if (take(*this, tool::Bloodthirst))
        blastAll(OwnSide);
}

void VU5BattleLayer::useTool5() {
    if (take(*this, tool::Nuke))
        nuclear(OwnSide);
}

void VU5BattleLayer::useTool6() {
    if (take(*this, tool::Heal))
        healAll(OwnSide);
}

void VU5BattleLayer::useTool7() {
    // The glyph is only offered, when the base is about to fall.
}

void VU5BattleLayer::addItem(int itemId, bool flag, Point point) {
    auto* icon = make<VU5BattleItem>();
    icon->setItem(itemId, flag);
    icon->setPosition(point);
    icon->setScale(0.05f);
    // The fade-out below would otherwise not reach the icon's children.
    icon->setCascadeOpacityEnabled(true);
    mapNode->addChild(icon, PickUpOrder);
    icon->runAction(
        act::sequence(act::scaleTo(0.1f, 0.6f), act::delay(0.25f), act::moveBy(0.5f, {0, 70}), act::removeSelf()));
    // This runs beside the sequence above and ends with it: 0.6 + 0.25 and 0.1 + 0.25 + 0.5 both
    // make 0.85 seconds, so the icon is gone from sight just as it is removed.
    icon->runAction(act::sequence(act::delay(0.6f), act::fadeOut(0.25f)));
    // The loot is counted at once and does not wait for the animation, which is only for show.
    addLoot(itemId, 1);
}

void VU5BattleLayer::nuclear(bool) {
    const Point centre = getMapCentre();
    Sprite* bomb = addMapSprite("nuclear.png", {centre.x, map->mapHeight}, mapOrder::Ball);
    const auto explode = [this, centre] {
        nuclearEffect(centre);
        flashWhite(*this);
        nuclearDemage(NukeDamage, OwnSide);
    };
    // Damage, effect and flash come when the bomb reaches the centre, not when nuclear is called.
    bomb->runAction(act::sequence(act::moveTo(scaled(1), centre), explode, act::removeSelf()));
}

void VU5BattleLayer::nuclearDemage(int damage, bool side) {
    for (VU5UnitLayer* enemy : getEnemyArray(side)) {
        if (enemy->isType(unit::Blank))
            continue;
        // Armour is cleared before the hit, so demage meets a unit that has none.
        enemy->armour = 0;
        enemy->demage(damage);
    }
}

void VU5BattleLayer::iceAll(bool side) {
    for (VU5UnitLayer* enemy : getEnemyArray(side)) {
        if (!enemy->immuneFreeze)
            enemy->frozenWithTime(FreezeTime);
    }
}

// Sets the values to zero directly instead of calling demage, so whatever follows from a death is
// left to the code that next looks at hp.
void VU5BattleLayer::killAll() {
    for (VU5UnitLayer* enemy : enemySide->units) {
        if (!outlivesRevival(*enemy))
            enemy->hp = enemy->armour = 0;
    }
}

void VU5BattleLayer::blastAll(bool side) {
    for (VU5UnitLayer* ally : getFriendArray(side)) {
        // Units that are already bloodthirsty are passed over, so a second use does not restart
        // their state.
        if (!ally->isGhostOrCopy() && !ally->shadowClone && !ally->isDead() && !ally->bloodthirsty)
            ally->startBloodthirsty(1000, 3, 0);
    }
}

void VU5BattleLayer::healAll(bool side) {
    for (VU5UnitLayer* ally : getFriendArray(side)) {
        if (!ally->cellBound || ally->isType(unit::DemonCircle))
            continue;
        // Healing by the full maximum covers any loss; the cast drops a fraction of a point.
        ally->healed(static_cast<int>(ally->getHpMax()));
        healEffect(ally->getUnitCenter(), ally->getLocalZOrder() + 1);
    }
}

void VU5BattleLayer::coldDownAll(bool side) {
    for (VU5Skill* shared : getBattleData(side)->publicSkills)
        shared->count = static_cast<float>(shared->getCountMax());
}

void VU5BattleLayer::sneakAllFields() {
    hideGrids();
    for (VU5Field* cell : fields)
        cell->isNight = true;
}

void VU5BattleLayer::bigStorm() {
    constexpr int StormPaths = 3;
    VU5Sound::playOtherEffect(sound::BigStorm);
    // Each storm takes as long as its path needs, and an empty path counts as 0 seconds. The
    // slowest one sets the time of the final check.
    float longest = 0;
    for (int path = 0; path < StormPaths; ++path)
        longest = std::max(longest, bigStormOnce(map->pathAt(path)));
    schedule(&VU5BattleLayer::stormThread, 0.1f);
    after(longest + 0.4f, [this] {
        // Another bigStorm may have started meanwhile, and its sprites still need the tick. The
        // check made by that later call then ends it.
        if (stormSprites.empty())
            unschedule(&VU5BattleLayer::stormThread);
    });
}

float VU5BattleLayer::bigStormOnce(const GridPath& path) {
    if (path.empty())
        return 0;
    Point from = stormPointOn(path.front());
    Sprite* storm = addMapSprite("stormBig1.png", from, calZorder(from), {0.5f, 0.18f});
    stormSprites.add(storm);
    storm->runAction(act::repeatForever(VU5Animate::animateWithSprite("stormBig", 1, 5, 0.5f, false)));

    float seconds = 0;
    std::vector<Action*> legs;
    for (GridPos place : path) {
        const Point to = stormPointOn(place);
        // The exchange yields the previous point and moves from on to the new one, so each leg is
        // measured from the last stop. A leg of 900 takes 2 seconds at 450 per second. The first
        // leg has no length and is raised to 1, which keeps its duration above zero.
        const float leg = std::max(std::exchange(from, to).distance(to), 1.0f) / StormSpeed;
        legs.push_back(act::moveTo(leg, to));
        seconds += leg;
    }
    // The picture animation repeats forever beside this one; removing the sprite ends both.
    storm->runAction(act::sequence(act::sequenceOf(legs), act::removeSelf()));
    return seconds;
}

void VU5BattleLayer::sellCardEvent() {
    VU5Sound::playOtherEffect(sound::Button);
    // A card in the hand may have no layer, and is then skipped.
    for (QDCard* card : hands) {
        if (card->layer)
            card->layer->setSellBtnVisible(true);
    }
}
