/*
 * Spreads one game-load reply over the shared models of the player, the bag, the units, the
 * dragons, the technology, the stages and the session. applyRoleState hands each block to a reader
 * for its area, and the readers write straight into the models without returning anything. Lists
 * mostly pass through listOf and many single numbers through setIfPresent, so gaps in the reply
 * need few tests. The order of the readers matters where one builds on another: units look up what
 * they wear among the bag's records.
 */
#include "scenes/login/GameLoadReply.h"

#include "app/VU5Global.h"
#include "model/item/VU5ItemStruct.h"
#include "model/player/Grants.h"
#include "model/player/VU5BagInfo.h"
#include "model/player/VU5ChapterInfo.h"
#include "model/player/VU5PlayerInfo.h"
#include "model/player/task/VU5TaskInfo.h"
#include "model/pvp/VU5PVPInfo.h"
#include "model/roster/VU5TowerInfo.h"
#include "model/tech/VU5TechInfo.h"
#include "model/unit/VU5UnitModel.h"
#include "util/GameDataUtils.h"
#include "util/GlobalManager.h"
#include "util/VU5TimeManager.h"

namespace {

/// Hands a number to a setter if the reply has one.
template <class Model>
void setIfPresent(ReplyValue value, Model& model, void (Model::*set)(int)) {
    // Presence is judged by the text, not by the number, so a "0" that was sent does reach the
    // setter.
    if (!value.text().empty())
        (model.*set)(value.toInt());
}

/// The elements of an array, and nothing of anything else.
ReplyValue listOf(ReplyValue value) {
    // The empty value loops zero times, which lets callers iterate without a test of their own.
    return value.isArray() ? value : ReplyValue{};
}

/// Its ends are the two numbers that are mixed into the check fields of results.
void readBossKey(const std::string& key) {
    constexpr std::size_t Digits = 3;
    if (key.size() < Digits)
        return;
    // The last three characters make one number and the first three the other: "123456789" gives
    // 789 and 123. With fewer than six characters the two overlap, and with fewer than three both
    // keep their old values.
    global().setEncryptKey(GameDataUtils::string2Int(key.substr(key.size() - Digits)));
    global().setRoKey(GameDataUtils::string2Int(key.substr(0, Digits)));
}

void readProfile(ReplyValue data) {
    VU5PlayerInfo& player = playerInfo();
    data["avatar"].readInto(player.avatar);
    // The own avatar is kept a second time for the arena, so both copies must be written together.
    data["avatar"].readInto(pvpInfo().ownHeadIcon);
    data["nickname"].readInto(player.nickname);
    data["create_time"].readInto(player.createTime);
    data["questend"].readInto(player.questEnd);
    data["roleid"].readInto(player.roleId);
    data["avatar_rmb"].readInto(player.avatarPaid);
    data["role"].readInto(player.role);
    data["pvpformation"].readInto(pvpInfo().heroIds);
    player.setSecrets(data["secret"].text());
}

void readWallet(ReplyValue data) {
    applyTotals(data, {"pexp", "hexp", "lkey", "gold", "diamond", "honor", "food", "ecoin", "pcoin", "lost_page",
                       "chip", "bcoin"});
    setIfPresent(data["honor"], playerInfo(), &VU5PlayerInfo::addRechargeNum);
}

void readSession(ReplyValue data) {
    VU5Global& session = global();
    data["qqlink"].readInto(session.qqLinkUrl);
    data["askurl"].readInto(session.questionUrl);
    data["opencharge"].readInto(session.rechargeOpen);
    data["open_qq"].readInto(session.qqEntryOpen);
    data["open_code"].readInto(session.giftCodeOpen);
    if (data["notice"].isText()) {
        // The notice arrives URL-encoded, so "%41" becomes "A". The flag marks it as still to be
        // shown.
        session.campNotice = GameDataUtils::UrlDecode(data["notice"].text());
        session.noticePending = true;
    }
    if (data["olduser"].isText())
        session.newPlayer = data["olduser"].toInt() != 1;
}

/// The server's clock and the action points. From here on the player counts as signed in.
void readClock(ReplyValue block) {
    // Without this block the clock is not set and the player is not marked as signed in.
    if (!block.isObject())
        return;
    VU5TimeManager::getInstance()->setSystemTime(block["beilingmuyu"].toInt());
    playerInfo().initPlayerInfo(block["food"].toInt(), block["next_timer"].toInt());
    GlobalManager::getInstance()->setIsLogin(true);
}

// Offers

/// A skin is named as "unit:position in that unit's skins".
void readSkinGifts(ReplyValue gifts) {
    if (!gifts)
        return;
    // The list gets exactly one entry per product, in the order of getSkinIaps, so an index in one
    // fits the other. Clearing it first keeps a second load from doubling it.
    playerInfo().skinRewards.clear();
    for (const int product : VU5PlayerInfo::getSkinIaps()) {
        const auto pieces = split(gifts[std::to_string(product)]["skinnumber"].text(), ":");
        // A gift without both parts gets -1 as a placeholder, which keeps later entries at their
        // index. "12:1" asks for the skin at position 1 of unit 12, while "12" alone gives -1.
        playerInfo().skinRewards.push_back(pieces.size() < 2
                                               ? -1
                                               : VU5TowerInfo::getSkinIdOfIndex(GameDataUtils::string2Int(pieces[0]),
                                                                                GameDataUtils::string2Int(pieces[1])));
    }
}

void readOffers(ReplyValue data) {
    VU5PlayerInfo& player = playerInfo();
    readSkinGifts(data["skingiftbag"]);
    const ReplyValue pack = data["ty203"];
    pack["have"].readInto(player.gift203Have);
    pack["subp"].readInto(player.gift203Subp);
    if (pack["data"].isArray())
        player.gift203List = readRewardList(pack["data"]);
    // Anything but an array is passed on as an empty list.
    player.readPendingOrders(listOf(data["oldorder"]));
    if (data.has("dailyprize"))
        player.readDailyPrize(data["dailyprize"]);
    const ReplyValue vip = data["vipinfo"];
    // The template argument is spelled out because the setter belongs to Wallet while the object
    // is a VU5PlayerInfo, and deduction would find two different types.
    setIfPresent<Wallet>(vip["foodbuy"], player, &Wallet::setTechBuyAPNum);
    vip["shop1"].readInto(player.shop1);
    vip["shop2"].readInto(player.shop2);
    vip["shop3"].readInto(player.shop3);
}

// Collections

void readTechnology(ReplyValue block) {
    VU5TechInfo& tech = techInfo();
    setIfPresent(block["research"], tech, &VU5TechInfo::setTechPoints);
    setIfPresent(block["research_pay"], tech, &VU5TechInfo::setUsedPoints);
    setIfPresent(block["research_nore"], tech, &VU5TechInfo::setNorePoints);
    setIfPresent(block["r_buy"], tech, &VU5TechInfo::setPayPoints);
    setIfPresent(block["r_stage"], tech, &VU5TechInfo::setStagePoints);
    setIfPresent(block["r_other"], tech, &VU5TechInfo::setOtherPoints);
    // The loop runs over the techs that the game knows, not over the keys of the reply, so an
    // unknown id in the reply is ignored.
    if (const ReplyValue levels = block["data"])
        for (const auto& page : tech.techPages)
            for (const VU5TechModel& entry : page)
                tech.setTechLevel(entry.id, levels[std::to_string(entry.id)].toInt());
}

void readBag(ReplyValue block) {
    // The capacity is read apart from the items, so it is updated even when no item list came.
    block["kitbag"]["max_set"].readInto(bagInfo().capacity);
    if (!block["res"].isArray())
        return;
    // The list replaces the bag: an empty array empties it. Records that units wear are found here
    // later, so readBag must run before readUnit.
    bagInfo().items.clear();
    applyItems(block["res"]);
}

void readCards(ReplyValue cards) {
    std::vector<int>& levels = playerInfo().cardLevels;
    // The id is an index into the levels and is checked against both ends: with 40 levels, id 39
    // is taken and 40 is skipped. A card without a level counts as level 1, and cards not listed
    // keep theirs.
    for (const ReplyValue card : listOf(cards))
        if (const int id = card["card_id"].toInt(-1); id >= 0 && id < std::ssize(levels))
            levels[id] = card["level"].toInt(1);
}

void readDragon(ReplyValue entry) {
    VU5DragonStruct* dragon = towerInfo().getDragonStruct(VU5TowerInfo::getDragonType(entry["dragon_id"].toInt(-1)));
    // An entry whose id leads to no dragon is skipped, and the others are still read.
    if (!dragon)
        return;
    constexpr std::pair<const char*, void (VU5DragonStruct::*)(int)> growth[] = {
        {"lev", &VU5DragonStruct::setLevel},
        {"grade", &VU5DragonStruct::setGrade},
        {"total_exp", &VU5DragonStruct::setExp},
        {"feed_exp", &VU5DragonStruct::setFeedEggExp},
        {"mater_exp", &VU5DragonStruct::setFeedStuffExp}};
    // Only values above zero are written, so a missing or zero entry keeps the current growth.
    // Mood and feedings below follow another rule and are replaced each time.
    for (const auto& [key, set] : growth)
        if (const int value = entry[key].toInt(); value > 0)
            (dragon->*set)(value);
    dragon->setMood(entry["mood"].toInt());
    dragon->feedings.clear();
    // A meal needs an id of at least 0 and an amount above 0; others are dropped.
    for (const ReplyValue meal : listOf(entry["feeding"]))
        if (const ItemAmount eaten{meal["res_id"].toInt(-1), meal["amount"].toInt()}; eaten.id >= 0 && eaten.amount > 0)
            dragon->feedings.push_back(eaten);
}

void readDragons(ReplyValue block) {
    setIfPresent(block["feed_exp_max"], towerInfo(), &VU5TowerInfo::setFeedEggExpMax);
    setIfPresent(block["mater_exp_max"], towerInfo(), &VU5TowerInfo::setFeedStuffExpMax);
    setIfPresent(block["mood_exp"], towerInfo(), &VU5TowerInfo::setMoodMax);
    for (const ReplyValue entry : listOf(block["alldragon"]))
        readDragon(entry);
}

// The unit must exist, since its record is used without a test here; readUnit has checked that
// before.
void readArmory(int unitType, ReplyValue pieces) {
    if (!pieces.isArray())
        return;
    // The old pieces are removed first, so the reply's list replaces the armory instead of adding
    // to it.
    towerInfo().getTowerStruct(unitType)->cleanEquip();
    for (const ReplyValue piece : pieces) {
        auto* record = make<VU5ItemStruct>();
        record->setResID(piece["res_id"].toInt());
        record->snId = piece["sn_id"].text();
        piece["addition"].readInto(record->addition);
        piece["quality"].readInto(record->quality);
        towerInfo().addEquipToTower(unitType, record);
    }
}

/// What a unit wears are the bag's own records, found by their serials.
void readWornEquipment(int unitType, ReplyValue serials) {
    // The position in the list is the slot, and entries beyond SlotCount are ignored. With "A7",
    // "-1", "B2" and at least three slots, slots 0 and 2 are filled and slot 1 is passed over. A
    // serial that the bag does not hold is passed over too.
    for (int slot = 0; slot < std::min(serials.size(), VU5Armory::SlotCount); ++slot)
        if (const std::string serial = serials.at(slot).text("-1"); serial != "-1")
            if (VU5ItemStruct* record = bagInfo().getEquipItemStruct(serial))
                towerInfo().chooseEquip(unitType, slot, record);
}

void readUnit(ReplyValue entry) {
    const int unitType = entry["hero_id"].toInt(-1);
    VU5TowerStruct* record = towerInfo().getTowerStruct(unitType);
    // An unknown unit is logged and skipped before any call that needs its record.
    if (!record) {
        logWarning("skipped unit {}", unitType);
        return;
    }
    // The level is forced into the range that the unit allows: with a maximum of 40, a 45 becomes
    // 40 and a -3 becomes 0. The skills below are given this limited level, not the one from the
    // reply.
    const int level = std::clamp(entry["lev"].toInt(), 0, VU5UnitModel::getMaxLevel(unitType));
    towerInfo().setTowerLevel(unitType, level);
    towerInfo().setTowerHeroGrade(unitType, entry["grade"].toInt(), entry["grade_exp"].toInt());
    readArmory(unitType, entry["equip"]);
    readWornEquipment(unitType, listOf(entry["equipnow"]));
    applySkills(unitType, level, entry["skill"]);
    applySkins(unitType, entry["skin"]);
    setIfPresent(entry["nowskin"], *record, &VU5TowerStruct::setNowSkin);
}

void readStages(ReplyValue results) {
    // A missing score reads as -1, which means no result and is skipped. A score of 0 is a result
    // and is stored.
    for (const ReplyValue result : listOf(results))
        if (const int score = result["score"].toInt(-1); score != -1)
            chapterInfo().setChapter(result["mode_id"].toInt(-1), result["chapter_id"].toInt(-1),
                                     result["stage_id"].toInt(-1), score);
}

void readTask(ReplyValue block) {
    taskInfo().readCounters(block["task_global"]);
    // The counters are read in any case, but a reply without a detail block leaves the current
    // task and its flag unchanged.
    if (!block.has("task_detail"))
        return;
    taskInfo().hasTaskDetail = true;
    taskInfo().currentTask.read(block["task_detail"]);
}

} // namespace

// HTTP_RECEIVE_Load calls this once the reply has passed its success test and before the player
// enters play.
void applyRoleState(ReplyValue data) {
    readBossKey(data["bosskey"].text());
    readProfile(data);
    readWallet(data);
    readSession(data);
    readOffers(data);
    readTechnology(data["tech"]);
    readBag(data["bag2"]); // before the units, which wear what is in it
    readClock(data["foodnature"]);
    readCards(data["card"]);
    readDragons(data["dragonInfo"]);
    for (const ReplyValue entry : listOf(data["hero2"]))
        readUnit(entry);
    readStages(data["stage"]);
    playerInfo().resetRedPointStates(data["remind"]);
    readTask(data["task"]);
}
