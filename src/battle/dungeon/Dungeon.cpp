/*
 * Provides the small helpers that card effects and dungeon events share, for picking cards and
 * enemies, checking the hand, adding to side properties and showing notices.
 */
#include "battle/dungeon/Dungeon.h"

#include "app/VU5Global.h"
#include "battle/VU5BattleLayer.h"
#include "battle/hud/VU5BattleTip.h"
#include "battle/unit/VU5UnitLayer.h"
#include "card/QDCardModel.h"
#include "framework/GameNotificationManager.h"
#include "util/VU5Dice.h"

// Keeps the order of the global card list; the result is empty when no card passes.
std::vector<int> cardsWhere(const std::function<bool(const QDCardModel&)>& test) {
    std::vector<int> indexes;
    for (const QDCardModel* card : global().cardList)
        if (test(*card))
            indexes.push_back(card->cardIndex);
    return indexes;
}

int anyOf(const std::vector<int>& values) {
    return values[VU5Dice::below(static_cast<int>(values.size()))];
}

UnitList exposedEnemies(const VU5BattleLayer& battle) {
    return battle.enemySide->units.filter(
        [](const VU5UnitLayer* enemy) { return !enemy->untouchable && !enemy->isDead(); });
}

bool checkHandRoom(const VU5BattleLayer& battle) {
    constexpr int HandFullText = 1535;
    // Leaves room for one card only: a hand of 6 passes and a hand of 7 is warned about. To add
    // several, check before each.
    if (battle.hands.size() < HandLimit)
        return true;
    warn(HandFullText);
    return false;
}

// resetDungeonProper() replaces the value, so the old one is read and added first: 3 plus 2 is
// stored as 5.
void addToProper(VU5BattleData& side, int proper, float amount) {
    side.resetDungeonProper(proper, side.getDungeonProper(proper) + amount);
}

void announce(VU5BattleLayer& battle, const std::string& title, const std::string& text, int leave, float above) {
    VU5BattleTip::create()->show2(title, text, &battle, battle.getContentSize().centre() + Point{0, above}, leave,
                                  false);
}
