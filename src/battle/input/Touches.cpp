/*
 * Turns touches on the battle into actions. onTouchBegan finds what lies under the finger and
 * offers the tap to one claimant after another, from devil stones through guide, cards, combo and
 * waiting skill down to the ring, wave tags, secrets, monsters and cells; the first that takes it
 * ends the search. The order of those tests is therefore the priority of overlapping things. A
 * picked up hand card links the three touch methods through chosenHandIndex, which decides whether
 * a move drags the card or pans the map.
 */
#include "battle/effects/VU5Comber.h"
#include "battle/hud/VU5TowerDetailLayer.h"
#include "battle/input/Taps.h"
#include "battle/input/VU5Button.h"
#include "battle/waves/VU5WaveTag.h"
#include "framework/GameNotificationManager.h"
#include "scenes/guide/VU5GuideEngine.h"

namespace {

// A pause alone does not block touches; it does so in a dungeon, in a teaching battle or while a
// tip is showing. The other conditions block whether paused or not, including when this battle is
// no longer the current one.
bool ignoresTouches(const VU5BattleLayer& battle) {
    const bool dungeon = battle.mode == battleMode::Dungeon;
    if (battle.paused && (dungeon || battle.isTeachBattle || battle.tipShowing))
        return true;
    return battle.inDialogue || battle.isPvp() || (dungeon && battle.dungeonBuilding) || !battle.touchAllowed ||
           battle.waveReleaseHold || battle.battleOver || &battle != currentBattle();
}

void feedStoneToDragon(VU5BattleLayer& battle, Sprite& stone) {
    constexpr float FlightSpeed = 1000;
    VU5UnitLayer* dragon =
        battle.ownSide->dragons.findIf([](const VU5UnitLayer* pet) { return pet->isType(unit::MagicDragon); });
    // Without a MagicDragon the stone stays where it is and can be tapped again later.
    if (!dragon)
        return;
    dragon->sorbDevilStone();
    // A distance of 500 gives half a second before scaling to the battle's speed.
    const float seconds = battle.scaled(stone.getPosition().distance(dragon->getUnitCenter()) / FlightSpeed);
    stone.runAction(act::sequence(act::moveTo(seconds, dragon->getUnitCenter()), act::removeSelf()));
    // The sprite is still flying at this point, but leaves the list at once so that it cannot be
    // fed a second time.
    battle.ownSide->devilStones.remove(&stone);
}

void letStoneSpeak(VU5BattleLayer& battle, const VU5UnitLayer& stone) {
    constexpr int FirstLineText = 268;
    constexpr int Lines = 4;
    constexpr int LaterLineText = 272;
    if (battle.isStage(chapters::Bandits, 5, difficulties::Normal)) {
        // The index runs 0, 1, 2, 3 and back to 0, giving texts 268 to 271 in turn.
        battle.labelShowDefine(stone.getUnitCenter(), allText(FirstLineText + battle.stoneSpeechIndex));
        battle.stoneSpeechIndex = (battle.stoneSpeechIndex + 1) % Lines;
    } else if (battle.isStage(chapters::Bandits, 8, difficulties::Normal)) {
        battle.labelShowDefine(stone.getUnitCenter(), allText(LaterLineText));
    }
}

/// She swims home if the towers leave her a way, and out to sea if not.
void sendMermaidOff(VU5BattleLayer& battle, VU5UnitLayer& mermaid) {
    constexpr GridPos Start{8, 3};
    constexpr GridPos Home{2, 2};
    constexpr GridPos OpenSea{12, 3};
    mermaid.stopAllActions();
    mermaid.walkAnimate();
    // The way out to sea is the default and is replaced only when a way home exists; secretTouched
    // is set in that case alone.
    GridPath way{Start, OpenSea};
    if (battle.isMermaidHomeSuccess(battle.getField(Start), battle.getField(Home))) {
        mermaid.secretTouched = true;
        way = battle.getAStarPath(battle.getField(Start), battle.getField(Home), true);
    }
    battle.processMonsterPath(way, &mermaid, false);
    mermaid.continueMarch();
}

// At most one strike a second is let through. Without the hero the window is closed, while a hero
// without a target leaves it open.
void strikeInComboWindow(VU5BattleLayer& battle) {
    if (battle.comber->isHitInThisSecond(OwnSide))
        return;
    VU5UnitLayer* hero = battle.ownSide->getHeroByType(unit::HeartSword);
    if (!hero)
        battle.comber->windowOf(OwnSide).open = false;
    else if (VU5UnitLayer* target = hero->getTarget(hero->enemies(), 1))
        battle.fireFlyBlade(hero, target);
}

void teachAtWave(VU5BattleLayer& battle) {
    constexpr int CallEarlyPicture = 12;
    constexpr int ArmourPicture = 13;
    constexpr int TreeMenPicture = 14;
    if (battle.isStage(chapters::Bandits, 3, difficulties::Normal) && battle.getWave() == 3) {
        // In a teaching battle this lesson is asked for before the armour lesson, and both are
        // shown for the same wave.
        if (battle.isTeachBattle)
            battle.holdForLesson(lesson::TipPicture, CallEarlyPicture, 0.5f);
        battle.holdForLesson(lesson::TipPicture, ArmourPicture, 0.5f);
    } else if (battle.isStage(chapters::Forest, 0, difficulties::Normal) && battle.getWave() == 6) {
        battle.holdForLesson(lesson::TipPicture, TreeMenPicture, 0.5f);
    }
}

void callWave(VU5BattleLayer& battle, VU5WaveTag& tag) {
    constexpr int EndlessTheme = 100;
    battle.touchWaveTag(&tag, false);
    battle.cleanAllWaveTag();
    dropSelection(battle);
    teachAtWave(battle);
    // With a tickMax of 20 and a countdownTick of 12, 8 ticks are saved and passed on to the
    // skills. Three or fewer bring nothing, and neither does the opening wave.
    const int ticksSaved = tag.tickMax - tag.countdownTick;
    if (tag.opening) {
        VU5Sound::playOtherEffect(sound::Begin);
        const int theme = battle.mode == battleMode::Endless ? EndlessTheme : battle.mapId;
        // The theme is copied into the callback, so playing the music later does not depend on the
        // battle.
        battle.after(2, [theme] { VU5Sound::playBackGroundMusic(music::Battle, theme); });
    } else if (ticksSaved > 3) {
        battle.accceleraSkill(ticksSaved);
    }
}

void selectBuildSlot(VU5BattleLayer& battle, VU5Field& cell) {
    constexpr int ArenaTeamSize = 5;
    if (cell.isTapped)
        return;
    // A standing tower shows its range, and in a dungeon also its details beside the cell.
    if (VU5UnitLayer* tower = cell.tower) {
        closeRing(battle);
        battle.showRange(tower);
        battle.clickField(&cell);
        if (battle.mode == battleMode::Dungeon) {
            battle.towerDetailLayer->setPosition(battle.convertToScreenLocation(cell.getCenter()));
            battle.towerDetailLayer->setVisible(true);
            battle.towerDetailLayer->showDungeonTowerInfo(tower);
        }
    } else if (!battle.arenaStage || battle.getArenaBuildNum() < ArenaTeamSize) {
        dropSelection(battle);
        battle.clickField(&cell);
        // A wind altar or a trap leaves the other grids as they are.
        if (cell.itemType != cellItem::WindAltar && !cell.hasTrap)
            battle.hideGridsExcept(battle.fields.indexOf(&cell));
    }
}

void unmask(VU5BattleLayer& battle, VU5UnitLayer& dancer) {
    constexpr int Price = 100;
    // Gold is checked before the mask, so a player with 99 gold is warned even if the dancer has
    // no mask to turn into.
    if (battle.getGold() < Price)
        return warn(NotEnoughGoldText);
    // A negative maskType means there is nothing to turn into, and no gold is taken.
    if (dancer.maskType >= 0) {
        VU5Sound::playOtherEffect(sound::Click);
        VU5Sound::playOtherEffect(sound::Gold);
        payGold(battle, Price);
        dancer.turnToMonster(dancer.maskType);
        battle.ghostBeginSmoke(dancer.getPosition(), dancer.getLocalZOrder() + 1);
        battle.ownSide->chosenMasks.add(&dancer);
        dropSelection(battle);
    }
    battle.processChooseMasks();
}

/// A tap beside the grid shows where the player may build.
void showFreeCells(VU5BattleLayer& battle) {
    battle.hideRange();
    battle.showGrids();
    battle.hideDetail();
    battle.cleanPirateArrow();
}

/// A tap on a cell that takes no tower shows where the player may build, or puts away what is shown.
void toggleGrids(VU5BattleLayer& battle) {
    // Has to be read before dropSelection, which puts away the very things it asks about.
    const bool wasShowing = battle.gridsShown || battle.ringShown;
    dropSelection(battle);
    if (!wasShowing)
        battle.showGrids();
}

void selectCell(VU5BattleLayer& battle, VU5Field& cell) {
    // Set before any branch, because the steps below and the detail texts look the cell up here.
    battle.selectedField = &cell;
    battle.cleanPirateArrow();
    // A cell in fog or banned is no build slot, but it can still match one of the later branches,
    // such as a chest.
    if ((cell.canBuild || cell.itemType == cellItem::WindAltar) && !cell.isFogged && !cell.isBanned) {
        selectBuildSlot(battle, cell);
    } else if (cell.opensOnTouch && !cell.chestOpened) {
        emptyChest(battle, cell);
        battle.hideButtons();
    } else if (cell.itemValue > 0 && !cell.chestOpened) {
        dropSelection(battle);
        battle.showButtons({{ringKind::Unlock, 0}}, &cell);
    } else if (cell.tower && cell.tower->isType(unit::MaskDancer)) {
        unmask(battle, *cell.tower);
    } else {
        toggleGrids(battle);
    }
}

// A button wins over the cell beneath it. Another cell moves the selection there; the same cell or
// empty ground closes the ring.
void tapWithRingOpen(VU5BattleLayer& battle, Point point, VU5Field* cell) {
    if (VU5Button* button = battle.isTouchButton(point)) {
        if (!button->is(skill::Spout))
            battle.cleanPirateArrow();
        battle.clickButton(button);
    } else if (cell && cell != battle.selectedField) {
        selectCell(battle, *cell);
    } else {
        if (!cell)
            battle.cleanPirateArrow();
        dropSelection(battle);
    }
}

} // namespace

// Tapping the chosen monster again only drops the choice, while tapping another moves it. At most
// one monster is chosen at a time.
void toggleChoice(VU5BattleLayer& battle, VU5UnitLayer& monster) {
    VU5UnitLayer* previous = std::exchange(battle.chosenMonster, nullptr);
    if (previous)
        previous->unChoose();
    if (previous != &monster) {
        battle.chosenMonster = &monster;
        monster.choose();
    }
}

bool VU5BattleLayer::onTouchBegan(const Touch& touch) {
    // True is returned even for an ignored touch.
    if (ignoresTouches(*this))
        return true;
    const Point point = convertToBattleLocation(touch.location);
    if (Sprite* stone = isTouchDevilStone(point)) {
        feedStoneToDragon(*this, *stone);
        return true;
    }

    VU5UnitLayer* monster = isTouchMonster(point);
    // The stone's speech does not use up the tap, which goes on through the tests below.
    if (monster && monster->isType(unit::MatrixStone))
        letStoneSpeak(*this, *monster);
    if (monster && monster == secretNode && battleRunning) {
        sendMermaidOff(*this, *monster);
        return true;
    }
    // A monster that cannot be seen must not take the tap from what lies behind it.
    if (monster && monster->visibleOnlyWhenLit && !monster->litUp)
        monster = nullptr;

    VU5WaveTag* tag = isTouchWaveTag(point);
    Sprite* secret = isTouchSecretItem(point);
    VU5Field* cell = fields[isTouchField(point)];
    if (VU5GuideEngine* guide = VU5GuideEngine::getInstance(); guide->active) {
        if (!guide->isTouchRightPlace(isTouchButton(point), cell, tag, monster, talkingLayer))
            return true;
        // The guide has judged the monster by now; dropping it keeps a guided tap from choosing
        // it.
        monster = nullptr;
    }

    if (mode == battleMode::Dungeon && pickUpCard(*this, point))
        return true;
    // While the window is open every tap that gets this far belongs to the combo, even when no
    // strike follows.
    if (comber && comber->isInSpace(OwnSide)) {
        strikeInComboWindow(*this);
        return true;
    }
    // An empty result means that no skill was waiting, so false has to be told apart from empty.
    if (const std::optional<bool> claimed = tapForPlacing(*this, point, cell))
        return *claimed;

    if (ringShown)
        tapWithRingOpen(*this, point, cell);
    else if (tag)
        callWave(*this, *tag);
    else if (secret)
        tapSecret(*this, *secret);
    else if (monster)
        toggleChoice(*this, *monster);
    else if (cell)
        selectCell(*this, *cell);
    else
        showFreeCells(*this);
    return true;
}

void VU5BattleLayer::onTouchMoved(const Touch& touch) {
    if (VU5GuideEngine::getInstance()->active || inDialogue || ironDoorMoving)
        return;
    const Point point = convertToBattleLocation(touch.location);
    // Both points are converted with the map as it stands now, so an earlier pan does not distort
    // the difference.
    const Point delta = point - convertToBattleLocation(touch.previousLocation);
    // -1 means that no hand card is held.
    if (chosenHandIndex == -1)
        panForTranslation(delta);
    else
        dragCard(*this, point, delta);
}

void VU5BattleLayer::onTouchEnded(const Touch& touch) {
    // There is no check for guide or dialogue here, so a held card is let go even if one of them
    // began during the drag.
    if (chosenHandIndex != -1)
        releaseCard(*this, convertToBattleLocation(touch.location));
}

void VU5BattleLayer::hideAllCancelLabel() {
    for (VU5UnitLayer* tower : ownSide->units)
        tower->hideCancel();
}

void VU5BattleLayer::hideScreenPlug() {
    closeRing(*this);
    hideAllCancelLabel();
}
