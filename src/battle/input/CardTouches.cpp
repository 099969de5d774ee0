/*
 * Carries a hand card through one touch: pickUpCard chooses it, dragCard moves it or aims an arrow
 * from it, and releaseCard plays it or leaves it in the hand. chosenHandIndex links the three: it
 * is set on picking up, read by the other two and put back to -1 on release. Dragged cards are
 * played by height, aimed ones on the cell under the finger, where tree and puppet cards act on
 * the cell itself and others on its tower.
 */
#include "battle/input/Taps.h"
#include "card/QDCard.h"
#include "card/QDCardLayer.h"
#include "framework/GameNotificationManager.h"
#include "tables/data/Lookup.h"
#include "tables/maps/VU5Map.h"

namespace {

constexpr int WrongClassText = 1674;
constexpr int TreeAlreadyText = 1675;
constexpr int TreeCard = 58;
constexpr int PuppetCard = 100;
constexpr int DraggedCard = 0;
constexpr int AimedCard = 1;
/// A dragged card is played once it has been lifted this high.
constexpr float PlayHeight = 250;

// Keeps at most one cell marked, and null clears the mark. A cell passed in must hold a tower,
// because its drawing order is taken from that tower.
void setTarget(VU5BattleLayer& battle, VU5Field* cell) {
    VU5Field* previous = std::exchange(battle.cardTargetField, cell);
    // Dragging calls this again and again over the same cell, which then needs no work.
    if (previous == cell)
        return;
    if (previous) {
        previous->useGrid3 = false;
        previous->setVisible(false);
        previous->setLocalZOrder(mapOrder::Cell);
    }
    if (cell) {
        cell->useGrid3 = true;
        cell->setLocalZOrder(cell->tower->getLocalZOrder() - 1);
        cell->show();
    }
}

void discard(VU5BattleLayer& battle, QDCard& card) {
    card.destroyCard();
    battle.hands.remove(&card);
}

void plantCardTree(VU5BattleLayer& battle, QDCard& card, VU5Field& cell) {
    // Tested before canBuild, so that a cell with a tree gives the player a message and not just
    // silence. In both cases the card stays in the hand.
    if (cell.tree)
        return warn(TreeAlreadyText);
    if (!cell.canBuild)
        return;
    battle.hideGrids();
    cell.createTree(VU5Map::getTreeType(battle.mapId));
    // The tree may come up under a tower that already stands here, so the tower is told of it now.
    if (cell.tower)
        battle.processOnTree(cell.tower, &cell);
    discard(battle, card);
    battle.allMapActivateTrees(battle.ownSide->units);
}

void placePuppet(VU5BattleLayer& battle, QDCard& card, VU5Field& cell) {
    // A puppet needs an empty cell on the path, and elsewhere the card is kept.
    if (cell.hasTower || !listHas(battle.map->path, cell.getGridPos()))
        return;
    battle.buildTower(unit::Puppet, &cell, &battle.ownSide->units);
    battle.hideGrids();
    discard(battle, card);
}

void playOnTower(VU5BattleLayer& battle, QDCard& card, VU5UnitLayer& tower) {
    // Indexed by the card's job: 0 fits any tower, 1 a fighter, 2 an archer, 3 a mage, 4 a priest
    // and 5 a rogue. The order must match the job numbers. A job without a row counts as not
    // fitting.
    const std::array fitsJob{true,           tower.isFighter(), tower.isArcher(),
                             tower.isMage(), tower.isPriest(),  tower.isRogue()};
    const bool* fits = rowAt(fitsJob, card.getCardJob());
    if (!fits || !*fits)
        return warn(WrongClassText);
    discard(battle, card);
    battle.useCard(&card, {&tower});
}

void playOnCell(VU5BattleLayer& battle, QDCard& card, VU5Field& cell) {
    battle.cleanPirateArrow();
    if (card.getCardIndex() == TreeCard)
        plantCardTree(battle, card, cell);
    else if (card.getCardIndex() == PuppetCard)
        placePuppet(battle, card, cell);
    else if (cell.tower)
        playOnTower(battle, card, *cell.tower);
}

} // namespace

bool pickUpCard(VU5BattleLayer& battle, Point point) {
    const int index = battle.getTouchCardIndex(point);
    // A miss gives index -1, for which hands has to yield null. The old choice is still dropped in
    // that case, and the function returns false.
    QDCard* card = battle.hands[index];
    battle.unchooseHands();
    battle.chosenHandIndex = index;
    if (card)
        card->chosen = true;
    battle.updateHands();
    battle.hideCardsSellBtn();
    if (!card)
        return false;

    if (card->getCardIndex() == TreeCard) {
        battle.showGrids();
    } else if (card->getCardIndex() == PuppetCard) {
        battle.hideGrids();
        battle.showRoadGrids();
    }
    battle.hideRange();
    battle.hideDetail();
    return true;
}

void dragCard(VU5BattleLayer& battle, Point point, Point delta) {
    const QDCard* card = battle.hands[battle.chosenHandIndex];
    if (!card || !card->layer)
        return;
    if (card->getCardUseType() == DraggedCard) {
        // A dragged card follows the finger by its movement, while an aimed card stays put and
        // only its arrow reaches for the finger.
        card->layer->setPosition(card->layer->getPosition() + delta);
    } else if (card->getCardUseType() == AimedCard) {
        battle.updateCardArrow(card->layer->getPosition(), point);
        // Off the field the last target stays marked, whereas a cell without a tower clears it.
        if (VU5Field* cell = battle.fields[battle.isTouchField(point)])
            setTarget(battle, cell->tower ? cell : nullptr);
    }
}

void releaseCard(VU5BattleLayer& battle, Point point) {
    QDCard* card = battle.hands[battle.chosenHandIndex];
    VU5Field* cell = battle.fields[battle.isTouchField(point)];
    // Height is judged by the card's own position, not the finger's: at 249 it stays in the hand,
    // at 250 it is played on the player's units.
    if (card && card->getCardUseType() == DraggedCard && card->layer && card->layer->getPositionY() >= PlayHeight) {
        discard(battle, *card);
        battle.useCard(card, battle.ownSide->units);
    } else if (card && card->getCardUseType() == AimedCard && cell) {
        playOnCell(battle, *card, *cell);
    }
    // The clearing from here on runs whether or not a card was played, so no mark, arrow or chosen
    // index outlives the touch.
    setTarget(battle, nullptr);
    battle.chosenHandIndex = -1;
    battle.updateHands();
    battle.hideCardArrow();
}
