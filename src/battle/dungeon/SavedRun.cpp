// The record in which the server keeps a run between two visits.

#include "app/VU5Global.h"
#include "battle/VU5BattleLayer.h"
#include "battle/dungeon/VU5OperationLayer.h"
#include "battle/field/VU5Field.h"
#include "battle/hud/VU5CardLayer.h"
#include "battle/unit/VU5UnitLayer.h"
#include "card/QDCard.h"
#include "model/item/VU5ItemInfo.h"
#include "model/loot/VU5LootData.h"
#include "model/player/VU5PlayerInfo.h"
#include "model/roster/VU5TowerInfo.h"
#include "net/VU5ResultNetwork.h"
#include "tables/data/Lookup.h"
#include "tables/maps/VU5Map.h"
#include "tables/waves/VU5Group.h"
#include "util/GameDataUtils.h"

#include <type_traits>

namespace {

// Writing

template <class List, class Wording>
std::string listText(const List& list, std::string_view joiner, Wording word) {
    std::vector<std::string> pieces;
    // The wording callback turns one entry into text and join puts the joiner between pieces only,
    // so the list 3, 7 with a comma becomes "3,7".
    for (const auto& entry : list)
        pieces.push_back(word(entry));
    return GameDataUtils::join(pieces, joiner);
}

template <class List>
std::string numbersText(const List& numbers, std::string_view joiner = ",") {
    return listText(numbers, joiner, [](auto number) { return fmt::format("{}", number); });
}

// Doubled braces are literal braces to fmt, so 3 and 5 become "{3,5}", the form that pairsOf takes
// apart again.
std::string pairText(int first, int second) {
    return fmt::format("{{{},{}}}", first, second);
}

// The column goes before the row, and cellsOf relies on that order when it hands the pair to
// getField.
std::string cellsText(const FieldList& cells) {
    return listText(cells, ":", [](const VU5Field* cell) { return pairText(cell->col, cell->row); });
}

std::string itemsText(const ItemAmounts& items) {
    return listText(items, "|", [](ItemAmount entry) { return pairText(entry.id, entry.amount); });
}

/// Pets, saplings, ghosts and copies come back through whatever made them.
bool isKept(const VU5UnitLayer* unit) {
    // The test for a field comes first because unitText reads currentField without checking it, so
    // only units that pass here may be handed to it.
    return unit->currentField && !unit->isGhostOrCopy() &&
           !unit->isType(unit::Hedgehog, unit::HugeHedgehog, unit::TreeBaby);
}

std::string unitText(const VU5UnitLayer* unit) {
    // The seven pieces stand in the order of the enum Piece in restoreUnit, and both must change
    // together. Colons part the pieces, bars the entries within a piece and semicolons the units,
    // so no inner list may use a colon or semicolon. Properties keep one decimal: 1.26 comes back
    // as 1.3.
    return fmt::format(
        "{}:{}:{}:{}:{}:{}:{}", unit->getType(), unit->hp, unit->currentField->col, unit->currentField->row,
        listText(unit->dPropers, "|", [](float value) { return fmt::format("{:.1f}", value); }),
        listText(unit->dproperTemporary, "|",
                 [](WaveProperty entry) { return fmt::format("{{{:.1f},{}.0}}", entry.value, entry.wave); }),
        numbersText(unit->skillCards, "|"));
}

// Reading

std::vector<std::string> piecesOf(const std::string& text, std::string_view joiner) {
    std::vector<std::string> pieces = GameDataUtils::split(text, joiner);
    // Empty pieces are dropped, so "4,,9" gives two entries and an empty list gives none instead
    // of a stray zero. The pieces after a gap therefore move up by one place.
    std::erase(pieces, "");
    return pieces;
}

std::vector<int> integersOf(const std::string& text, std::string_view joiner = ",") {
    std::vector<int> numbers;
    for (const std::string& piece : piecesOf(text, joiner))
        numbers.push_back(GameDataUtils::string2Int(piece));
    return numbers;
}

/// The entries of a list of "{a,b}".
/// Reads one number of a saved record; whole numbers are read as such, so that an outsized one is clamped.
template <class Number>
Number numberOf(std::string_view text) {
    if constexpr (std::is_integral_v<Number>)
        return static_cast<Number>(GameDataUtils::string2Int(text));
    else
        return static_cast<Number>(GameDataUtils::string2Float(text));
}

// The first half defaults to float for the one-wave properties of a unit; callers with ids, cells
// or counts ask for int.
template <class First = float>
std::vector<std::pair<First, int>> pairsOf(const std::string& text, std::string_view joiner) {
    std::vector<std::pair<First, int>> pairs;
    for (const std::string& piece : piecesOf(text, joiner))
        if (const std::vector<std::string> halves = GameDataUtils::split(piece.substr(1), ","); halves.size() == 2)
            pairs.emplace_back(numberOf<First>(halves[0]), GameDataUtils::string2Int(halves[1]));
    return pairs;
}

FieldList cellsOf(const VU5BattleLayer& battle, ReplyValue list) {
    FieldList cells;
    for (const auto& [col, row] : pairsOf<int>(list.text(), ":"))
        cells.add(battle.getField(col, row));
    return cells;
}

/// Fills an array from the front, as far as both reach.
template <class Numbers>
void readNumbers(Numbers& numbers, const std::string& text, std::string_view joiner = ",") {
    const std::vector<std::string> pieces = piecesOf(text, joiner);
    // Surplus pieces are ignored and places without a piece keep their value: "1,2,3" read into
    // five numbers changes only the first three.
    for (std::size_t index = 0; index < std::min(pieces.size(), numbers.size()); ++index)
        numbers[index] = numberOf<typename Numbers::value_type>(pieces[index]);
}

/// The towers of a list that a run can unlock.
std::vector<int> rolesOf(const std::string& text) {
    // Saved types are checked against the present list of usable towers, so one that has since
    // left the list is dropped from the unlocked towers and from the offers alike.
    const std::vector<int> usable = VU5TowerInfo::getDungeonCanUseTowers();
    std::vector<int> types = integersOf(text);
    std::erase_if(types, [&](int type) { return !listHas(usable, type); });
    return types;
}

void restoreUnit(VU5BattleLayer& battle, const std::string& text) {
    enum Piece { Type, Hp, Column, Row, Lasting, OfOneWave, SkillCards };
    const std::vector<std::string> pieces = piecesOf(text, ":");
    // Six pieces are enough. A unit without skill cards ends in an empty piece, which piecesOf
    // removes, so the seventh is optional and tested for below.
    if (pieces.size() < SkillCards)
        return;
    const auto number = [&](Piece piece) { return GameDataUtils::string2Int(pieces[piece]); };
    VU5Field* cell = battle.getField(number(Column), number(Row));
    // A unit is left out when its type has no model, its cell doesn't exist or another tower
    // already stands there; the rest of the record is still restored.
    if (!global().getModel(number(Type)) || !cell || cell->hasTower)
        return;
    VU5UnitLayer* unit = battle.buildTower(number(Type), cell, &battle.ownSide->units);
    // The saved values are written after buildTower has made the unit, so that they replace what
    // it starts with.
    unit->hp = number(Hp);
    readNumbers(unit->dPropers, pieces[Lasting], "|");
    // The position in the text is the slot number, so the first pair goes to slot 0, the second to
    // slot 1 and so on.
    for (int index = 0; const auto& [value, wave] : pairsOf(pieces[OfOneWave], "|"))
        unit->resetDproperTemporary(index++, value, wave);
    if (pieces.size() > SkillCards)
        unit->skillCards = integersOf(pieces[SkillCards], "|");
    // Cards that no longer have a model are removed here, before the progress is brought up to
    // date with the restored values.
    std::erase_if(unit->skillCards, [](int card) { return !global().getCardModel(card); });
    unit->updateProgress();
}

/// The gold comes before the leader, whose bonus would swell it.
void restoreField(VU5BattleLayer& battle, ReplyValue record) {
    VU5BattleData& side = *battle.ownSide;
    readNumbers(side.dungeonPropers, record["our_battle"].text());
    readNumbers(battle.enemySide->dungeonPropers, record["enemy_lines"].text());
    // changeGold takes a difference: with 300 saved and 100 in hand it gets 200. A record without
    // coins falls back to the present gold and so changes nothing.
    battle.changeGold(record["coin"].toInt(battle.getGold()) - battle.getGold());
    battle.updateDungeonInfo();
    for (VU5Field* cell : cellsOf(battle, record["tree_seat"]))
        if (!cell->tree)
            cell->createTree(VU5Map::getTreeType(battle.mapId));
    // These cells are kept apart from "tree_seat", since the save leaves them out of the list of
    // trees.
    battle.leadDruidFields = cellsOf(battle, record["cardinfo1"]);
    battle.unlockedTowers = rolesOf(record["hero"].text());
    for (const std::string& unit : piecesOf(record["attribute"].text(), ";"))
        restoreUnit(battle, unit);
    // The leader is read once the units stand, and the loop below then applies it to each of them.
    // Moving the loop above the units would leave them without it.
    record["leader_hero_id"].readInto(side.dungeonLeadType);
    for (VU5UnitLayer* unit : side.units)
        battle.processDungeonLead(unit, true);
    record["melee_attack"].readInto(side.meleeAttack);
}

void restoreProgress(VU5BattleLayer& battle, ReplyValue record) {
    readNumbers(battle.cardUseNumber, record["card_use_number"].text());
    for (const int card : integersOf(record["card_id"].text()))
        battle.drawCards(card);
    // Both pairs are needed, group first and monster second, as in "{2,3}|{15,1}". With fewer, the
    // present values stay.
    if (const auto called = pairsOf<int>(record["monster_type"].text(), "|"); called.size() >= 2)
        battle.ownSide->dungeonEventValues = {called[0].first, called[0].second, called[1].first, called[1].second};
    battle.changeHp(record["point_hp"].toInt(battle.getHP()) - battle.getHP());
    battle.changeLucky(record["lucky"].toInt(battle.getLucky()) - battle.getLucky());
    // Only the loot picked up during the run is added back; entries without a positive count or
    // with an id that has no name are skipped.
    for (const auto& [id, count] : pairsOf<int>(record["random_ress"].text(), "|"))
        if (count > 0 && !VU5ItemInfo::getItemName(id).empty())
            battle.addLoot(id, count);
    readNumbers(battle.eventsValid, record["eventsValid"].text());
    readNumbers(battle.eventsUsed, record["eventsUsed"].text());
    // Offers are appended below, so the old ones must go first or the saved ones would follow them
    // and shift the index that updateChooseRoles uses.
    battle.roleChoices.clear();
    for (const std::string& text : piecesOf(record["heroinfo"].text(), "|"))
        if (std::vector<int> offer = rolesOf(text); !offer.empty())
            battle.roleChoices.push_back(std::move(offer));
    // The order matters, because takeRole deals the opening hand from the back of this queue.
    battle.cardQueue = integersOf(record["cardinfo2"].text());
    std::erase_if(battle.cardQueue, [](int card) { return !global().getCardModel(card); });
}

/// A wave that was under way is fought again from its start.
void resumeAt(VU5BattleLayer& battle, int wave, bool cleared) {
    const int total = battle.stageGroup->waveCount();
    battle.resumedMidWave = !cleared;
    battle.waveEnded = true;
    // The battle is set to the last wave that was finished. Wave 7 gives 7 if it was cleared and 6
    // if not; an uncleared wave 0 is clamped from -1 to 0.
    battle.setWave(std::clamp(cleared ? wave : wave - 1, 0, total));
    if (battle.getWave() == total)
        return battle.win();
    battle.updateWave();
    battle.cleanAllWaveTag();
    battle.addWaveTag();
    // A record with offers but no tower taken was written before the first choice, so the panel
    // opens again for it.
    if (battle.unlockedTowers.empty() && !battle.roleChoices.empty())
        battle.operationLayer->updateChooseRoles();
}

} // namespace

void VU5BattleLayer::HTTP_SEND_DungeonSave() {
    const int wave = getWave();
    // Once the last wave is over there is nothing left to resume, so no record is sent.
    if (waveEnded && wave == stageGroup->waveCount())
        return;
    const DungeonExtraEnemies& called = ownSide->dungeonEventValues;
    const ItemAmounts loot = getLootsArray();
    ItemAmounts due = VU5LootData::getDungeonLootGoodsFinal(wave);
    // What the waves have earned is joined with the loot picked up. Only the loot itself goes into
    // "random_ress", which is read back, while this sum goes into "add_ress", which restoring
    // ignores.
    due.insert(due.end(), loot.begin(), loot.end());
    const FieldList trees =
        fields.filter([this](const VU5Field* cell) { return cell->isTree() && !leadDruidFields.contains(cell); });

    const RequestPairs record = {
        {"difficult", difficulty},
        {"hero", numbersText(unlockedTowers)},
        {"attribute", listText(ownSide->units.filter(isKept), ";", unitText)},
        {"leader_hero_id", ownSide->dungeonLeadType},
        {"melee_attack", ownSide->meleeAttack ? 1 : 0},
        {"card_id", listText(hands, ",", [](const QDCard* card) { return std::to_string(card->getCardIndex()); })},
        {"monster_type",
         pairText(called.groupKind, called.groupCount) + "|" + pairText(called.monsterType, called.monsterCount)},
        {"point_hp", getHP()},
        {"coin", getGold()},
        {"lucky", getLucky()},
        {"stop_wave", wave},
        {"random_ress", itemsText(loot)},
        {"add_ress", itemsText(due)},
        {"add_gold", VU5LootData::getDungeonLootGoldFinal(wave)},
        {"add_diamond", VU5LootData::getDungeonLootDiamondFinal(wave)},
        {"add_lost_page", VU5LootData::getDungeonLootPageFinal(wave)},
        {"is_end", waveEnded ? 1 : 0},
        {"eventsValid", numbersText(eventsValid)},
        {"eventsUsed", numbersText(eventsUsed)},
        {"our_battle", numbersText(ownSide->dungeonPropers)},
        {"enemy_lines", numbersText(enemySide->dungeonPropers)},
        {"tree_seat", cellsText(trees)},
        {"card_use_number", numbersText(cardUseNumber)},
        {"heroinfo", listText(roleChoices, "|", [](const std::vector<int>& offer) { return numbersText(offer); })},
        {"cardinfo2", numbersText(cardQueue)},
        {"start_day", playerInfo().dungeonStartDay},
        {"cardinfo1", cellsText(leadDruidFields)},
    };
    VU5ResultNetwork::getInstance()->saveDungeons(GameDataUtils::serverParameterList(api::k_keeprecord, record), this,
                                                  &VU5BattleLayer::HTTP_RECEIVE_DungeonSave);
}

void VU5BattleLayer::HTTP_RECEIVE_DungeonSave(const Document& document, const std::string&) {
    Reply{document}.succeededOrAlert();
}

void VU5BattleLayer::HTTP_SEND_DungeonGetSave() {
    // The panel is closed before the request, so that no choice can be confirmed while the answer
    // is awaited.
    operationLayer->close();
    VU5ResultNetwork::getInstance()->getSaveDungeons(GameDataUtils::serverParameterList(api::k_getrecord), this,
                                                     &VU5BattleLayer::HTTP_RECEIVE_DungeonGetSave);
}

/// A failure without an error number says that there is no run.
void VU5BattleLayer::HTTP_RECEIVE_DungeonGetSave(const Document& document, const std::string&) {
    const Reply reply{document};
    // The answer may come when another battle is the current one; it is then dropped.
    if (currentBattle() != this || !reply.has("status"))
        return;
    if (reply.succeededOrAlert()) {
        if (const ReplyValue record = reply.data(); record.isObject()) {
            restoreField(*this, record);
            restoreProgress(*this, record);
            // This comes last because it looks at the unlocked towers and the offers, which the
            // two calls above fill.
            resumeAt(*this, record["stop_wave"].toInt(), record["is_end"].toBool());
        }
    } else if (!reply.has("errno") && roleChoices.empty() && cardQueue.empty() && getWave() <= 0) {
        // A new run starts only in a battle that holds nothing yet. The offers must be filled here
        // before the panel indexes them, and the save at the end lets a later visit find the run.
        initDungeonPreInfo();
        operationLayer->updateChooseRoles();
        HTTP_SEND_DungeonSave();
    }
}

void VU5BattleLayer::saveDungeonConfirm() {
    controlPanel->VU5Exit();
}
