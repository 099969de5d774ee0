// The end of a battle, and what a story stage pays.

#include "app/VU5Global.h"
#include "app/ids/TechIds.h"
#include "battle/VU5BattleLayer.h"
#include "battle/hud/VU5BattleTip.h"
#include "battle/hud/VU5CardLayer.h"
#include "battle/pvp/VU5PvpPlayer.h"
#include "battle/results/Reports.h"
#include "battle/results/VU5ResultPanel.h"
#include "battle/waves/VU5WaveManager.h"
#include "model/item/VU5ItemInfo.h"
#include "model/loot/VU5LootData.h"
#include "model/player/Grants.h"
#include "model/player/VU5ChapterInfo.h"
#include "model/player/VU5PlayerInfo.h"
#include "model/roster/VU5TowerInfo.h"
#include "model/tech/VU5TechInfo.h"
#include "net/VU5ResultNetwork.h"
#include "net/wire/Errors.h"
#include "net/wire/FightTypes.h"
#include "util/CsvTools.h"
#include "util/GameDataUtils.h"
#include "util/VU5Sound.h"
#include "util/VU5TaskManager.h"

namespace {

constexpr int SecretFoundText = 274;

// Unlike the other secrets here, this one doesn't go through awardHiddenItem(). processStageWin()
// looks for its number in currentSecretIndex and adds a flat sum of gold.
constexpr int PirateTreasureSecret = 21;
constexpr int PirateTreasureGold = 10000;
constexpr int NoSpiderHatchedSecret = 37;
constexpr int DemonCircleSparedSecret = 43;
constexpr int NoSoulMageSecret = 46;

// The index given to getBuff(), whose value is read as a percentage added to the stage's gold.
constexpr int GoldBuff = 4;
// One above the three stars of Normal. processStarNumber() gives it on the harder difficulties.
constexpr int CrownRating = 4;

/// False when the outcome has been reported already.
bool freeze(VU5BattleLayer& battle) {
    // The exchange sets the flag and reads its old value in one step, so whichever of win() and
    // lose() comes first decides the battle. A later call returns here before it can send a second
    // result or fill the panel again.
    if (std::exchange(battle.outcomeReported, true))
        return false;
    battle.battleOver = true;
    battle.stopAllthread();
    battle.stopAllMonster();
    // There need not be such a player, hence the check for null before it is stopped.
    if (battle.pvpPlayer)
        battle.pvpPlayer->stop();
    battle.controlPanel->timeStop();
    battle.processUnitTypes();
    return true;
}

/// The modes other than the story treat both outcomes much alike.
void reportOutsideStory(VU5BattleLayer& battle, bool won) {
    // Only a fight between players fills the result panel here; the endless, dungeon and world
    // boss modes leave that to their own methods. The dungeon and world boss calls don't take the
    // outcome at all, and a mode that isn't listed reports nothing.
    switch (battle.mode) {
    case battleMode::Pvp:
        battle.pvpResult(won);
        battle.resultPanel->setData({.isWin = won, .battleType = battle.mode});
        break;
    case battleMode::Endless: battle.endlessReulst(won); break;
    case battleMode::Dungeon: battle.processDungeonResult(); break;
    case battleMode::WorldBoss: battle.processWorldResult(); break;
    default: break;
    }
}

// Pays a secret's prize at a place on the map and announces it. Nothing happens unless
// isSecretOpen() agrees. The caller has to run this before processStageWin() reads
// currentSecretIndex and the loot, or the prize would be missing from the reported result.
void awardHiddenItem(VU5BattleLayer& battle, int secret, ItemAmount prize, Point place) {
    if (!battle.isSecretOpen(secret))
        return;
    // There is room for a single secret. A second award in the same battle would replace the first
    // number, and only the last one is sent with the result.
    battle.currentSecretIndex = secret;
    // addItem() is called once for each piece, so {SoulDiamond, 5} makes five calls, while the tip
    // below names the item once, with "x5" after it. A prize of a single piece is shown without a
    // number.
    for (int piece = 0; piece < prize.amount; ++piece)
        battle.addItem(prize.id, true, place);
    const std::string name = VU5ItemInfo::getItemName(prize.id);
    VU5BattleTip::create()->show2(prize.amount > 1 ? fmt::format("{} x{}", name, prize.amount) : name,
                                  allText(SecretFoundText), &battle, battle.getContentSize().centre() + Point{0, 180},
                                  tipLeave::Fade, false);
    VU5Sound::playOtherEffect(sound::SignReward);
}

void awardFeatsOnNormal(VU5BattleLayer& battle) {
    constexpr int MostHitsOnCircle = 20;
    const Point centre = battle.getContentSize().centre();
    // The limit is inclusive: 20 hits on the circle still earn the prize, 21 do not.
    if (battle.isStage(chapters::Demons, 5, difficulties::Normal) && battle.demonCircleHits <= MostHitsOnCircle)
        awardHiddenItem(battle, DemonCircleSparedSecret, {item::SoulDiamond, 5}, centre);
    if (battle.isStage(chapters::Ghosts, 5, difficulties::Normal) && !battle.ownSide->hasSoulMage)
        awardHiddenItem(battle, NoSoulMageSecret, {item::BlazingSoul, 3}, centre);
}

/// Returns the "type:1" entries of the units that are new; those already owned are paid out instead.
std::string reckonUnlocks(VU5BattleLayer& battle, BattleResult& result) {
    constexpr int LastTeachingStage = 2;
    const int stageKey = chapters::stageKey(battle.chapter, battle.stage);
    // Units are unlocked only by the first clear of a stage on Normal, and not by the teaching
    // stages, whose keys go up to 2. In those cases the result is left untouched and no heroes are
    // reported.
    if (!battle.firstClear || stageKey <= LastTeachingStage || battle.difficulty != difficulties::Normal)
        return {};
    std::vector<std::string> unlocks;
    for (const int type : VU5LootData::getTowerUnlock(stageKey)) {
        // Each round of the loop overwrites this, so when a stage unlocks several units the panel
        // is told of the last one.
        result.unlockUnitId = type;
        // Level 0 means that the player doesn't own the unit yet, so it goes into the list, as in
        // "12:1" for type 12. An owned unit falls through to the payment below.
        if (towerInfo().getTowerLevel(type) == 0) {
            unlocks.push_back(fmt::format("{}:1", type));
            continue;
        }
        result.showUnlockCost = true;
        // An owned middle unit pays its price in diamonds straight into the result. An advanced
        // one pays the soul stones needed at level 0, and these go into the battle's loot instead.
        // Any other type pays nothing.
        if (VU5TowerInfo::getTowerType(type) == towerType::Middle)
            result.diamond += VU5TowerInfo::getMiddleTowerUnlockCost(type);
        else if (VU5TowerInfo::getTowerType(type) == towerType::Advanced)
            battle.loots.push_back({item::soulStoneOf(type), VU5TowerInfo::getStoneNeed(type, 0)});
    }
    return GameDataUtils::join(unlocks, ",");
}

/// Adds the currencies, and returns the goods.
ItemAmounts reckonFirstClear(const VU5BattleLayer& battle, BattleResult& result) {
    if (!battle.firstClear)
        return {};
    // The tables of first-clear pay take the same three keys, so a generic lambda lets each line
    // name just its table.
    const auto pay = [&](auto table) { return table(battle.chapter, battle.stage, battle.difficulty); };
    // Gold and diamonds are added because the result may already hold rolled gold and the diamonds
    // of an owned unit. The currencies below have no earlier source and are simply set.
    result.gold += pay(VU5LootData::getFirstGold);
    result.diamond += pay(VU5LootData::getFirstDiamond);
    result.techPoint = pay(VU5LootData::getFirstTechPoint);
    result.pvpCoin = pay(VU5LootData::getFirstPvpCoin);
    result.worldCoin = pay(VU5LootData::getFirstWorldCoin);
    result.keyCount = pay(VU5LootData::getFirstKey);
    return pay(VU5LootData::getFirstGoods);
}

void applyScore(VU5ResultPanel& screen, ReplyValue score) {
    // The mere presence of "research" marks a perfect pass. The panel must know this before it
    // opens, since the tag on the tech point tile depends on it.
    if (const ReplyValue points = score["research"]) {
        screen.isPerfectPass = true;
        techInfo().setTechPoints(points.toInt());
    }
    // -1 stands for a reply without a score, and the stored chapter record is then left as it is.
    if (const int value = score["score"].toInt(-1); value != -1)
        chapterInfo().setChapter(score["mode_id"].toInt(-1), score["chapter_id"].toInt(-1), score["stage_id"].toInt(-1),
                                 value);
}

void applyTavernProgress(ReplyValue tavern) {
    if (tavern["status"].toInt() != 1)
        return;
    // The reply is keyed by snId, so the local tasks are walked and each looks up its own entry. A
    // task whose entry lacks status 1 keeps its present value.
    for (PubItemData* task : VU5TaskManager::getInstance()->getAllTaskData())
        if (const ReplyValue news = tavern["data"][task->snId]; news["status"].toInt() == 1)
            news["data"]["val_now"].readInto(task->valNow);
}

void applyGrowth(ReplyValue data) {
    // An entry needs both an id and a grade to be applied. The experience isn't checked for, so it
    // is read as toInt() gives it.
    for (const ReplyValue hero : data["herograde"])
        if (hero.has("hero_id") && hero.has("grade"))
            towerInfo().setTowerHeroGrade(hero["hero_id"].toInt(), hero["grade"].toInt(), hero["grade_exp"].toInt());
    for (const ReplyValue news : data["dragoninfo"]) {
        // An id that leads to no known dragon gives null here, and its entry is passed over.
        if (auto* dragon = towerInfo().getDragonStruct(VU5TowerInfo::getDragonType(news["dragon_id"].toInt(-1)))) {
            dragon->setExp(news["total_exp"].toInt());
            dragon->setGrade(news["grade"].toInt());
            dragon->setFeedStuffExp(news["mater_exp"].toInt());
        }
    }
}

} // namespace

void VU5BattleLayer::win() {
    if (!freeze(*this))
        return;
    if (mode != battleMode::Story)
        return reportOutsideStory(*this, true);
    // This has to come before processStageWin(), which sends currentSecretIndex and collects the
    // loot. The two feats on Normal are checked inside that method for the same reason.
    if (chapter == chapters::Spiders && stage == chapters::LastStage && spiderFlag)
        awardHiddenItem(*this, NoSpiderHatchedSecret, {item::BlazingSoul, 1}, getMapCentre());
    processStageWin();
}

void VU5BattleLayer::lose() {
    if (!freeze(*this))
        return;
    // The wave timers are stopped for every mode, before the modes part ways, so that no further
    // wave is started behind a lost battle.
    waveManager->unschedule(&VU5WaveManager::createThread);
    unschedule(&VU5BattleLayer::waveTagThread);
    if (mode != battleMode::Story)
        return reportOutsideStory(*this, false);
    resultPanel->setData({.isWin = false, .starCount = processStarNumber(0, difficulty)});
    // A lost stage reports half the food cost that a won one does, and leaves out score, gold and
    // loot. The reply goes to the same handler as that of a win.
    VU5ResultNetwork::getInstance()->result({.mode = difficulty,
                                             .chapter = chapter,
                                             .stage = stage,
                                             .food = VU5ChapterInfo::getStageApCost(difficulty) / 2,
                                             .itemsUsed = getReRess()}, // a revive spent on a lost stage is gone too
                                            this, &VU5BattleLayer::HTTP_RECEIVE_result);
}

void VU5BattleLayer::delayedLose() {
    lose();
}

void VU5BattleLayer::shipLoseFinish() {
    // The hit points are cleared and redrawn first, so that the display agrees with the defeat
    // whatever was left.
    setHP(0);
    updateHp();
    lose();
}

void VU5BattleLayer::ocopusEndWin() {
    win();
}

// Gathers everything a won story stage pays, sends it, and hands the same figures to the result
// panel. The order matters: unlocks and feats may add loot or set the secret, so they come before
// either is read. The screen itself opens only when the reply arrives.
void VU5BattleLayer::processStageWin() {
    BattleResult result{
        .battleType = mode, .starCount = processStarNumber(getHP(), difficulty), .isFirstPass = firstClear};
    const std::string unlocks = reckonUnlocks(*this, result);
    awardFeatsOnNormal(*this);
    showWinLoot();
    // This assigns rather than adds, so it must stay ahead of reckonFirstClear(), whose gold would
    // otherwise be lost. Normal rolls gold only when bonusGoldRolled is set.
    if (difficulty != difficulties::Normal || bonusGoldRolled)
        result.gold = processGold();
    ItemAmounts goods = reckonFirstClear(*this, result);
    std::ranges::copy(getLootsArray(), std::back_inserter(goods));
    // Added after the roll, so neither the technology nor the buff in processGold() raises it.
    if (currentSecretIndex == PirateTreasureSecret)
        result.gold += PirateTreasureGold;

    // Reckoned once and used twice, in the request and in the panel's list, so that the player is
    // shown exactly the loot that was reported.
    const std::string records = rollLootRecords(getLoots(goods), difficulty);
    // The call to takeStageTaskProgress() in here also sets the task's kill count back to zero, so
    // it must run just once for a win.
    VU5ResultNetwork::getInstance()->result({.mode = difficulty,
                                             .chapter = chapter,
                                             .stage = stage,
                                             .score = getHP(),
                                             .food = VU5ChapterInfo::getStageApCost(difficulty),
                                             .gold = result.gold,
                                             .diamond = result.diamond,
                                             .pvpCoin = result.pvpCoin,
                                             .enemiesKilled = getKill(),
                                             .towersBuilt = getBuild(),
                                             .secret = currentSecretIndex,
                                             .loot = records,
                                             .itemsUsed = getReRess(),
                                             .heroes = unlocks,
                                             .dailyTaskProgress = getTaskSring(),
                                             .taskProgress = std::to_string(takeStageTaskProgress(*this)),
                                             .buildDetails = getActBuildString(),
                                             .enemyDetails = getActKillString(),
                                             .dragonExp = getDragonExpResult(),
                                             .worldCoin = result.worldCoin,
                                             .keys = result.keyCount,
                                             .heroEquipment = ParseHeroEquipInfo()},
                                            this, &VU5BattleLayer::HTTP_RECEIVE_result);
    result.lootList = GameDataUtils::split(records, ",");
    // The result is moved away, so this has to be its last use, after the request has read its
    // amounts.
    resultPanel->setData(std::move(result));
}

int VU5BattleLayer::processStarNumber(int hp, int onDifficulty) const {
    // On a statue stage the statue's health decides and hp is ignored. With a maximum of 100, an
    // unharmed statue gives 3 on Normal and 4 above it, 50 to 99 gives 2, 1 to 49 gives 1, and 0
    // gives 0, the last three on any difficulty.
    if (statueStage) {
        if (statueHp == statueHpMax)
            return onDifficulty == difficulties::Normal ? 3 : CrownRating;
        return statueHp >= statueHpMax / 2 ? 2 : statueHp > 0 ? 1 : 0;
    }
    // For a win, 10 or more hit points give 3 stars, 5 to 9 give 2, and 1 to 4 give 1.
    if (onDifficulty == difficulties::Normal)
        return hp >= 10 ? 3 : isBetween(hp, 1, 4) ? 1 : 2;
    // Above Normal there are no steps in between: any hit points left give the crown, none give 0.
    return isBetween(onDifficulty, difficulties::Elite, difficulties::King) && hp > 0 ? CrownRating : 0;
}

int VU5BattleLayer::processGold() {
    constexpr int leastByDifficulty[] = {300, 500, 800};
    // The check also guards the array below, which has entries only for Normal to Hell. A
    // difficulty outside that range rolls no gold.
    if (mode != battleMode::Story || !isBetween(difficulty, difficulties::Normal, difficulties::Hell))
        return 0;
    // The roll lies between the least amount and its double. For index 1 that is 500 to 1000: a
    // roll of 705 becomes 775 with the technology, and 852 with a buff of 10 on top. The fraction
    // is dropped after each step, and the bonuses multiply.
    int gold = randomSource().between(leastByDifficulty[difficulty], 2 * leastByDifficulty[difficulty]);
    if (techInfo().isLearnt(tech::StageGold))
        gold = static_cast<int>(gold * 1.1);
    return static_cast<int>(gold * (1 + playerInfo().getBuff(GoldBuff) * 0.01));
}

void VU5BattleLayer::HTTP_SEND_result(const std::string& request) {
    const std::string sample = GameDataUtils::serverParameterList(api::s_pass, {{"fighttype", fightType::Stage},
                                                                                {"chapter_id", 1},
                                                                                {"stage_id", 1},
                                                                                {"mode_id", 0},
                                                                                {"score", 10},
                                                                                {"gold", 1},
                                                                                {"diamond", 2},
                                                                                {"enemy", 3},
                                                                                {"build", 4},
                                                                                {"ress", "0:1,1:2"}});
    VU5ResultNetwork::getInstance()->battleResult(request.empty() ? sample : request, this,
                                                  &VU5BattleLayer::HTTP_RECEIVE_result);
}

void VU5BattleLayer::HTTP_RECEIVE_result(const Document& document, const std::string&) {
    const Reply reply{document};
    if (!reply.succeededOrAlert()) {
        // A failed reply normally leaves the result screen closed. An endless battle whose score
        // wasn't recorded is the exception: it still opens the screen, but none of the updates
        // below are applied.
        if (mode == battleMode::Endless && reply.errorNumber() == error::ScoreNotRecorded)
            openResultScreen(*this);
        return;
    }
    const ReplyValue data = reply.data();
    applyTotals(data["attr"], {"gold", "diamond", "pexp", "hexp", "food", "pcoin", "lost_page", "bcoin", "lkey"});
    applyItems(data["res"]);
    applyScore(*resultPanel, data["score"]);
    playerInfo().setSecrets(data["secret"].text());
    applyTavernProgress(data["td"]);
    applyHeroes(data["hero"]);
    applyFestivalAndTask(*this, data);
    applyGrowth(data);
    // A smaller rank is better, and 0 means that there was none before. With 12 stored, a reply of
    // 8 is passed on and 15 is not. A value of 0 may get through too, but updateAchievePanel()
    // announces only ranks above 0.
    if (const int rank = data["my"]["sort"].toInt(), before = chapterInfo().getChallengeRank();
        before == 0 || rank < before)
        resultPanel->setRankInfo(rank);
    // Opened last, because the panel's perfect pass, activity coins and rank are set by the steps
    // above.
    openResultScreen(*this);
}
