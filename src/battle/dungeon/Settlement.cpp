// What a run pays for its floors.

#include "app/VU5Global.h"
#include "battle/VU5BattleLayer.h"
#include "battle/dungeon/Dungeon.h"
#include "battle/hud/VU5BattleTip.h"
#include "battle/results/Reports.h"
#include "battle/results/VU5ResultPanel.h"
#include "model/item/VU5ItemInfo.h"
#include "model/loot/VU5LootData.h"
#include "model/player/VU5PlayerInfo.h"
#include "net/VU5ResultNetwork.h"
#include "net/wire/FightTypes.h"
#include "util/GameDataUtils.h"
#include "util/VU5Dice.h"
#include "util/VU5Sound.h"

namespace {

// Amounts are summed, not entries: two stones of one id and one of another, beside five other
// goods, count as 3.
int heldOf(const ItemAmounts& loot, bool (*isOfKind)(int)) {
    int count = 0;
    for (const auto& [id, amount] : loot)
        count += isOfKind(id) ? amount : 0;
    return count;
}

void drop(VU5BattleLayer& battle, ItemAmount prize, float tipHeight) {
    VU5Sound::playOtherEffect(sound::GetGoods);
    // Each piece is added at once and on its own, while its tip waits: three pieces are announced
    // after 1, 1.5 and 2. The callback copies the prize, which is gone by then, but refers to the
    // battle.
    for (int piece = 0; piece < prize.amount; ++piece) {
        battle.addItem(prize.id, true, battle.getContentSize().centre());
        battle.after(1 + 0.5f * static_cast<float>(piece), [=, &battle] {
            announce(battle, VU5ItemInfo::getItemName(prize.id), "获得:", tipLeave::Rise, tipHeight);
        });
    }
}

int halfRoundedUp(int amount) {
    // An odd amount favours the player: 5 gives 3, 1 stays 1 and 0 stays 0.
    return (amount + 1) / 2;
}

} // namespace

void VU5BattleLayer::addDungeonLoot(int floors) {
    // The cast cuts off the fraction, so a bonus of 1.9 counts as 1.
    const auto extra = [this](int proper) { return static_cast<int>(ownSide->getDungeonProper(proper)); };
    // The drop tops up what the run already holds: with 4 due, a bonus of 1 and 2 held, 3 are
    // dropped. Holding more than is due gives a negative number, and nothing drops.
    const int stones = VU5LootData::getDungeonLootStoneNumberFinal(floors) + extra(sideProper::EventSoulStones) -
                       heldOf(loots, VU5ItemInfo::isStone);
    const int pieces = VU5LootData::getDungeonLootLegendPieceFinal(floors) + extra(sideProper::EventLegendPieces) +
                       extra(sideProper::KillLegendPieces) - heldOf(loots, VU5ItemInfo::isPiece);
    if (stones > 0)
        drop(*this, {item::soulStoneOf(randomSource().between(unit::HeavySwordman, unit::Bard)), stones}, 180);
    if (pieces > 0) {
        const ItemAmounts legends = VU5LootData::getBoxLegendLootList();
        // The index is drawn below the size of the list, which therefore must not be empty. As
        // with the stones, one draw serves all the pieces.
        drop(*this, {item::pieceOf(legends[VU5Dice::below(static_cast<int>(legends.size()))].id), pieces}, 150);
    }
}

void VU5BattleLayer::processDungeonResult() {
    hideHands();
    // Only finished waves count: leaving during wave 8 pays for 7 floors, and the maximum keeps
    // wave 0 from giving -1.
    const int floors = waveEnded ? getWave() : std::max(getWave() - 1, 0);
    BattleResult result{.battleType = mode,
                        .starCount = 3,
                        .gold = VU5LootData::getDungeonLootGoldFinal(floors),
                        .diamond = VU5LootData::getDungeonLootDiamondFinal(floors),
                        .lostPage = VU5LootData::getDungeonLootPageFinal(floors)};
    // The dungeon loot has to be added before the loot array is read in the next line.
    addDungeonLoot(floors);
    ItemAmounts items = getLootsArray();
    std::ranges::copy(VU5LootData::getDungeonLootGoodsFinal(floors), std::back_inserter(items));
    if (gaveUp) {
        // Gold is halved twice, so 10 becomes 5 and then 3, while diamonds and the goods are
        // halved once. Each entry is rounded up by itself, so a single item is never lost.
        result.gold = halfRoundedUp(halfRoundedUp(result.gold));
        result.diamond = halfRoundedUp(result.diamond);
        for (ItemAmount& entry : items)
            entry.amount = halfRoundedUp(entry.amount);
    }
    // The records are rolled once, and the same text feeds both the panel and the report, so the
    // two agree.
    const std::string records = rollLootRecords(getLoots(items), difficulty);
    result.lootList = GameDataUtils::split(records, ",");

    const RequestPairs report = {{"fighttype", fightType::Dungeon},
                                 {"ress", records},
                                 {"gold", result.gold},
                                 {"diamond", result.diamond},
                                 {"lost_page", result.lostPage},
                                 {"enemy", getKill()},
                                 {"build", getBuild()},
                                 {"score", floors},
                                 {"taskup", takeStageTaskProgress(*this)},
                                 {"builddtl", getActBuildString()},
                                 {"emenydtl", getActKillString()},
                                 {"start_day", playerInfo().dungeonStartDay},
                                 {"tde", ParseHeroEquipInfo()}};
    VU5ResultNetwork::getInstance()->battleResult(GameDataUtils::serverParameterList(api::s_pass, report), this,
                                                  &VU5BattleLayer::HTTP_RECEIVE_result);
    // With dungeonPrize set, the panel gets a result with only the mode and stars; the report
    // above still carries the full amounts.
    resultPanel->setData(playerInfo().dungeonPrize ? BattleResult{.battleType = mode, .starCount = 3} : result);
}
