// The board that tells what each unit of an automatic fight has done.

#include "battle/VU5BattleLayer.h"
#include "battle/pvp/VU5PvpPlayer.h"
#include "battle/unit/VU5UnitLayer.h"
#include "framework/BaseScene.h"
#include "framework/Labels.h"
#include "tables/data/Lookup.h"
#include "util/CsvTools.h"
#include "util/VU5Sound.h"

namespace {

constexpr int OwnHeadingText = 256;
constexpr int EnemyHeadingText = 257;
// Used as the local z-order of the board among the children of the battle layer.
constexpr int BoardOrder = 7000;

// The values 0, 1 and 2 are ids like the plain numbers in the table; these three have names
// because shows tests for them.
enum StatisticId { Damage, Healing, DamageTaken };

// One row of the table behind the board. The id links the three lookups: getSTAPropers hands out
// ids, and getSTAName and getSTAValue find the row again, so each id must be unique.
struct Statistic {
    int id;
    int labelText;
    // A pointer to a member rather than a value, so that the same row can read the totals of a
    // unit or of a whole side.
    float VU5Statistics::*total;
    // True takes the total from the side's statistics, so units of one side that show this row
    // show the same number.
    bool ofSide;
    /// The kinds of unit that show it.
    std::array<int, 2> types{unit::None, unit::None};
};

using Totals = VU5Statistics;
constexpr bool OfUnit = false, OfSide = true;

/// In the order in which a unit shows them.
constexpr Statistic statistics[] = {
    {Damage, 339, &Totals::damageDealt, OfUnit},
    {Healing, 340, &Totals::healingDone, OfUnit},
    {27, 364, &Totals::caromDamage, OfUnit, {unit::HeavySwordman, unit::LightBlade}},
    {28, 365, &Totals::berserkDamage, OfUnit, {unit::Berserker, unit::None}},
    {29, 366, &Totals::lifeStolen, OfUnit, {unit::Berserker, unit::None}},
    {30, 367, &Totals::horseDamage, OfUnit, {unit::Cavalry, unit::HolyKnight}},
    {DamageTaken, 341, &Totals::damageAbsorbed, OfUnit},
    {5, 342, &Totals::poisonDamage, OfSide, {unit::Ranger, unit::WindWalker}},
    {16, 353, &Totals::petDamage, OfSide, {unit::Trainer, unit::None}},
    {20, 358, &Totals::blizzardDamage, OfUnit, {unit::Wizard, unit::None}},
    {21, 359, &Totals::flameDamage, OfUnit, {unit::Warlock, unit::None}},
    {8, 345, &Totals::areaDamage, OfSide, {unit::Bishop, unit::None}},
    {31, 1512, &Totals::totemDamage, OfSide, {unit::Shaman, unit::None}},
    {32, 1511, &Totals::lightningDamage, OfSide, {unit::Shaman, unit::None}},
    {33, 1513, &Totals::chainHealing, OfSide, {unit::Shaman, unit::None}},
    {10, 347, &Totals::springHealing, OfSide, {unit::Druid, unit::None}},
    {22, 360, &Totals::shieldPoints, OfUnit, {unit::Seer, unit::None}},
    {17, 354, &Totals::goldStolen, OfUnit, {unit::Stalker, unit::None}},
    {18, 355, &Totals::dodgedDamage, OfUnit, {unit::Bard, unit::None}},
    {25, 363, &Totals::dodgeCount, OfUnit, {unit::Bard, unit::None}},
    {15, 352, &Totals::charmTime, OfUnit, {unit::Bard, unit::None}},
    {34, 1515, &Totals::dragonDamage, OfUnit, {unit::DragonKnight, unit::None}},
    // Kept, and shown for no kind of unit.
    {6, 343, &Totals::bleedDamage, OfSide},
    {9, 346, &Totals::qiHealing, OfSide},
};

// A row that names the unit's type is shown first of all. The general rows follow: damage for
// everyone else, healing for healers, damage taken for units that taunt. A Berserker thus gets
// damage and rows 28 and 29, a Shaman only rows 31, 32 and 33.
bool shows(const VU5UnitLayer& unit, const Statistic& statistic) {
    if (isOneOf(unit.getType(), statistic.types[0], statistic.types[1]))
        return true;
    // This must stay after the type test, or these three would lose their own rows as well as the
    // general ones.
    if (unit.isType(unit::Necromancer, unit::Shaman, unit::Bard))
        return false;
    return statistic.id == Damage || (statistic.id == Healing && unit.isHeal()) ||
           (statistic.id == DamageTaken && unit.isTaunt());
}

/// Summons and devices are placed after the team itself.
bool endsTheTeam(const VU5UnitLayer& unit) {
    return unit.isType(unit::SkeletonKnight, unit::SkeletonKing, unit::Hedgehog, unit::HugeHedgehog, unit::Bear,
                       unit::ForgeTable);
}

Sprite* addPicture(Node* board, const std::string& picture, Point place, float scale = 1) {
    auto* sprite = make<Sprite>(picture);
    sprite->setPosition(place);
    sprite->setScale(scale);
    board->addChild(sprite);
    return sprite;
}

// The next round is played on a fresh layer, so the round number has to be carried over by hand
// before the scene is replaced.
void startNextRound(int kind, int round) {
    VU5BattleLayer* next = VU5BattleLayer::createInScene();
    next->initModePvp(kind);
    next->pvpResultState = round;
    BaseScene::getInstance()->setCurrentScene(next->getBattleScene(), SCENE_SET_MODE::Replace);
}

} // namespace

// Must run before showSTAs, which draws on the statisticsBoard set here. The flag only chooses
// what the close button does: go back, or lead on to the next round.
void VU5BattleLayer::initStatisticsLayer(bool betweenRounds) {
    if (statisticsLayer)
        statisticsLayer->removeFromParent();
    NodeIndex board;
    statisticsLayer = board.load("statisticsLayer.csb", this);
    statisticsLayer->setLocalZOrder(BoardOrder);
    statisticsBoard = board.get<Sprite>("board");
    board.setText("ownHeading", allText(OwnHeadingText));
    board.setText("enemyHeading", allText(EnemyHeadingText));
    board.onTap("close", this,
                betweenRounds ? &VU5BattleLayer::groupCloseStatisticsBtnEvent
                              : &VU5BattleLayer::closeStatisticsBtnEvent);
}

void VU5BattleLayer::showSTAs() {
    showSTA(ownSide, true);
    showSTA(enemySide, false);
}

// Lists one side from the top down, own units on the left and enemies on the right. Units stand 95
// apart, at heights 440, 345, 250 and so on.
void VU5BattleLayer::showSTA(VU5BattleData* side, bool own) {
    float y = 440;
    for (VU5UnitLayer* unit : side->teamUnits) {
        // Leaves the loop instead of skipping the unit, so a team member placed after a summon
        // would be missing from the board.
        if (endsTheTeam(*unit))
            break;
        const Point icon{own ? 60.f : 860.f, y};
        addPicture(statisticsBoard, "pvp_ivon53.png", {own ? 240.f : 690.f, y})->setFlippedX(!own);
        addPicture(statisticsBoard, "buttonImageFrame2.png", icon, 0.88f);
        addPicture(statisticsBoard, fmt::format("buttonImage{}.png", unit->getType()), icon, 0.88f);

        // The lines start 30 above the icon's centre and step down by 30, so three of them sit
        // evenly around it. A fourth would be at y - 60, only 5 above the first line of the next
        // unit at y - 65. Names end at this point and values begin 7 to its right.
        Point line = icon + Point{own ? 180.f : -180.f, 30};
        for (const int id : getSTAPropers(unit)) {
            makeLabel(getSTAName(id), {.size = 20, .color = {253, 221, 95}, .anchor = {1, 0.5f}, .position = line},
                      statisticsBoard);
            makeLabel(fmt::format("{:.0f}", getSTAValue(unit, id)),
                      {.size = 20, .anchor = {0, 0.5f}, .position = line + Point{7, 0}}, statisticsBoard);
            line.y -= 30;
        }
        y -= 95;
    }
}

std::vector<int> VU5BattleLayer::getSTAPropers(VU5UnitLayer* unit) const {
    std::vector<int> ids;
    for (const Statistic& statistic : statistics)
        if (shows(*unit, statistic))
            ids.push_back(statistic.id);
    return ids;
}

// An id without a row gives an empty name, and getSTAValue gives 0 for it.
std::string VU5BattleLayer::getSTAName(int id) const {
    const Statistic* statistic = findRow(statistics, &Statistic::id, id);
    return statistic ? allText(statistic->labelText) : "";
}

float VU5BattleLayer::getSTAValue(VU5UnitLayer* unit, int id) const {
    const Statistic* statistic = findRow(statistics, &Statistic::id, id);
    if (!statistic)
        return 0;
    const VU5Statistics& totals = statistic->ofSide ? getBattleData(unit->side)->statistics : unit->statistics;
    // Going through a whole number drops the fraction: 99.7 is shown as 99, where the {:.0f}
    // format alone would round it to 100.
    return static_cast<float>(static_cast<long long>(totals.*statistic->total));
}

void VU5BattleLayer::closeStatisticsBtnEvent() {
    if (statisticsLayer)
        statisticsLayer->removeFromParent();
}

// Closes the board, then fades in a curtain with the round number above the player's node. Both
// wait 0.8 seconds and fade for 0.8, so the next round starts after about 1.6 seconds.
void VU5BattleLayer::groupCloseStatisticsBtnEvent() {
    closeStatisticsBtnEvent();
    Node* curtain = addCurtain(pvpPlayer->getLocalZOrder() + 1);
    Label* caption =
        makeLabel(fmt::format("Round {}", pvpResultState), {.size = 60, .position = winSize().centre()}, curtain);
    // The fade has to start from an invisible caption, or the text would stand there during the
    // delay.
    caption->setOpacity(0);
    caption->runAction(act::sequence(act::delay(0.8f), act::fadeIn(0.8f)));
    // The kind and round are copied into the callback, so it does not need this layer's fields
    // when it runs.
    curtain->runAction(act::sequence(act::delay(0.8f), act::fadeIn(0.8f),
                                     [kind = pvpKind, round = pvpResultState] { startNextRound(kind, round); }));
}
