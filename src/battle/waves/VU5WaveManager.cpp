/*
 * Holds the waves that are being released and lets their monsters out over time. addWave puts a
 * copy into activeWaves, and createThread works through that list until nothing remains of a wave.
 * The repeating wave and the extra waves have slower timers of their own, which feed addWave when
 * activeWaves is empty. They therefore wait for the release of earlier waves to finish, not for
 * the monsters to die.
 */
#include "battle/waves/VU5WaveManager.h"

#include "app/ids/ItemIds.h"
#include "battle/waves/WaveWorld.h"
#include "model/pvp/VU5PVPInfo.h"
#include "util/GameDataUtils.h"

using namespace waves;

namespace {

// The tick grows by the game speed in each release call. At speed 1 a monster comes every 18
// calls, about 1.8 seconds at the release interval of 0.1, and at speed 2 every 9 calls.
constexpr int TicksPerSpawn = 18;

VU5Wave* makeWave(int power, int count, int money) {
    auto* wave = make<VU5Wave>();
    wave->power = power;
    wave->count = wave->remaining = count;
    wave->money = money;
    return wave;
}

VU5Wave* makeMixedWave(int power, int model, int count, int money) {
    VU5Wave* wave = makeWave(power, count, money);
    wave->mixed = true;
    wave->modelType = model;
    return wave;
}

/// The lessons make do with fewer monsters than the scripts send.
std::optional<int> lessonWaveSize(const VU5BattleLayer& battle) {
    constexpr struct { int stage, wave, monsters; } sizes[] = {{0, 1, 5}, {0, 2, 4}, {0, 3, 1}, {0, 4, 4}, {4, 3, 1}};

    for (const auto& [stage, wave, monsters] : sizes) {
        if (battle.isTeachBattle && battle.isStage(chapters::Bandits, stage, difficulties::Normal) &&
            battle.getWave() == wave)
            return monsters;
    }
    // An empty answer leaves the wave at its own count.
    return {};
}

/// Puts the towers in order, the rightmost first. A unit without a cell stays where it is, and none passes it.
void orderByColumn(UnitList& units) {
    std::vector<VU5UnitLayer*> ordered;
    for (VU5UnitLayer* unit : units)
        ordered.push_back(unit);
    const auto standsAhead = [](const VU5UnitLayer* a, const VU5UnitLayer* b) {
        return a->currentField && b->currentField && a->currentField->col > b->currentField->col;
    };
    // Sorts by swapping neighbours, because units without a cell compare as equal to all others,
    // which is not an order that std::sort accepts. Columns 3, 5, none, 7 become 5, 3, none, 7:
    // the 5 passes the 3, but the 7 stays behind the unit without a cell. Units in the same column
    // keep their order.
    for (std::size_t sorted = 1; sorted < ordered.size(); ++sorted) {
        for (std::size_t place = sorted; place > 0; --place) {
            if (standsAhead(ordered[place], ordered[place - 1]))
                std::swap(ordered[place], ordered[place - 1]);
        }
    }
    units.clear();
    units.addAll(ordered);
}

bool standsInOwnFormation(const VU5BattleLayer& battle) {
    constexpr GridPos slots[] = {{5, 2}, {5, 3}, {5, 4}, {4, 2}, {4, 3}, {4, 4}, {3, 2}, {3, 3}, {3, 4}};
    const std::vector<std::string> entries = split(pvpInfo().heroIds, ",");
    // The comparison below reads nine entries without checking the end of the list, so a shorter
    // one must be turned away here. Entries after the ninth are ignored.
    if (entries.size() < std::size(slots))
        return false;
    return std::equal(std::begin(slots), std::end(slots), entries.begin(), [&](GridPos slot, const std::string& entry) {
        const int type = GameDataUtils::string2Int(entry);
        const VU5Field* cell = battle.getField(slot);
        // A tower must have the type that its entry names, and an empty slot matches a negative
        // entry.
        return cell && cell->tower ? cell->tower->getType() == type : type < 0;
    });
}

void startArenaRound(VU5BattleLayer& battle) {
    constexpr int FormationSecret = 30;
    battle.arenaWaveActive = true;
    battle.touchAllowed = false;
    // The units are put in order before the enemies are created and the round begins.
    orderByColumn(battle.ownSide->units);
    if (battle.isSecretOpen(FormationSecret) && standsInOwnFormation(battle))
        revealSecret(battle, {FormationSecret, item::SoulDiamond, battle.waveManager->getContentSize().centre()});
    battle.controlPanel->timeStart();
    battle.createArenaStageEnemys();
}

// Pirates, the Nian and an arena round come in a single call, which sets the remainder to 0. Other
// waves let out one monster at a time, and ticks beyond the threshold are dropped.
void releaseMonsters(VU5BattleLayer& battle, VU5Wave& wave) {
    if (battle.pirateStage) {
        battle.createPirates(&wave);
        wave.remaining = 0;
    } else if (wave.nian) {
        battle.createMonsterSecPath(unit::Nian, wave.power, battle.map->path2);
        wave.remaining = 0;
    } else if (battle.arenaStage) {
        wave.remaining = 0;
        startArenaRound(battle);
    } else if ((wave.tick += battle.speed) >= TicksPerSpawn) {
        battle.createMonsterOnce(&wave);
        --wave.remaining;
        wave.tick = 0;
    }
}

} // namespace

void VU5WaveManager::addWave(const VU5Wave* wave) {
    // The release counts down in the copy, so the caller's wave stays whole and can be sent again,
    // as foreverWave is.
    auto* copy = make<VU5Wave>();
    copy->copyFrom(wave);
    copy->remaining = copy->count;
    if (copy->mixed)
        copy->initModel();
    if (const VU5BattleLayer* battle = currentBattle())
        copy->remaining = lessonWaveSize(*battle).value_or(copy->count);
    activeWaves.add(copy);
}

void VU5WaveManager::addForeverWave(int power, int model, int count, int step, int money) {
    foreverWave = makeMixedWave(power, model, count, money);
    powerStep = step;
    // The counter starts full, so the first wave comes at the first check that finds no wave
    // releasing, without waiting out the interval.
    foreverCounter = static_cast<float>(foreverInterval);
    schedule(&VU5WaveManager::addForeverThread, 1);
}

void VU5WaveManager::addOneWave(int power, int model, int count, int money) {
    queueExtraWave(makeMixedWave(power, model, count, money));
}

void VU5WaveManager::addOneWaveMonster(int power, int type, int count, int money) {
    VU5Wave* wave = makeWave(power, count, money);
    wave->monsterType = type;
    queueExtraWave(wave);
}

void VU5WaveManager::queueExtraWave(VU5Wave* wave) {
    extraWaves.add(wave);
    schedule(&VU5WaveManager::addOneWaveThread, 1);
}

void VU5WaveManager::addForeverThread() {
    const VU5BattleLayer* battle = currentBattle();
    // The counter stands still while a wave is releasing, so the interval runs from the end of the
    // last release.
    if (!battle || !foreverWave || !activeWaves.empty())
        return;
    foreverCounter += battle->getShift();
    if (foreverCounter < foreverInterval)
        return;
    addWave(foreverWave);
    foreverCounter = 0;
    // Raised after the copy is made: a power of 100 and a step of 8 give waves of 100, 108 and
    // 116.
    foreverWave->power += powerStep;
}

void VU5WaveManager::addOneWaveThread() {
    // Takes the oldest wave, and one in a call, since the added wave makes activeWaves non-empty.
    if (activeWaves.empty() && !extraWaves.empty())
        addWave(extraWaves.removeAt(0));
    // The timer ends itself with the queue; queueExtraWave starts it again.
    if (extraWaves.empty())
        unschedule(&VU5WaveManager::addOneWaveThread);
}

void VU5WaveManager::createThread() {
    VU5BattleLayer* battle = currentBattle();
    if (!battle || battle->isHalted() || battle->waveReleaseHold)
        return;
    for (VU5Wave* wave : activeWaves) {
        // A spent wave leaves the list one call after its last monster, and until then it still
        // holds back the repeating and extra waves.
        if (wave->remaining > 0)
            releaseMonsters(*battle, *wave);
        else
            activeWaves.remove(wave);
    }
}

int VU5WaveManager::getMonsterRemaining() const {
    int remaining = 0;
    for (const VU5Wave* wave : activeWaves)
        remaining += wave->remaining;
    return remaining;
}

// Waves already releasing or queued as extra ones still come.
void VU5WaveManager::stop() {
    unschedule(&VU5WaveManager::addForeverThread);
}
