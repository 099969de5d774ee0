/*
 * Starts a wave once its tag is tapped or its time is up. touchWaveTag is the centre: it clears
 * the previous wave's wait, lets the towers use what is left of the countdown, moves the counter
 * on, pays for an early call and then hands currentWave to the wave manager or to a special
 * entrance. The counter has to move before the stage events run, since they work on the battle as
 * it then stands. The remaining methods keep the counter and show it on the control panel.
 */
#include "app/ids/ItemIds.h"
#include "app/ids/SkillIds.h"
#include "battle/waves/VU5WaveTag.h"
#include "battle/waves/WaveEvents.h"
#include "battle/waves/WaveWorld.h"
#include "model/roster/VU5TowerInfo.h"
#include "model/skill/VU5Skill.h"

using namespace waves;

namespace {

constexpr int JumpLength = 5;

void rollOutBarrels(VU5BattleLayer& battle) {
    battle.schedule(&VU5BattleLayer::bucketThread, 0.1f);
    if (!battle.stageEndless)
        battle.controlPanel->timeStart();
}

// Comes on top of the tag's own wave, because touchWaveTag carries on after it.
void sendWorldBossEscort(VU5BattleLayer& battle) {
    battle.controlPanel->timeStart();
    battle.waveManager->foreverInterval = 15;
    battle.waveManager->addForeverWave(10, 34, 12, 10, 30);
}

/// Moves the counter on, by five waves where the player asks for that and there are so many left.
void advanceWave(VU5BattleLayer& battle) {
    VU5Wave* ahead = battle.fiveWaveMode ? battle.stageGroup->getWave(battle.getWave() + JumpLength) : nullptr;
    if (ahead) {
        ahead->fiveWave = true;
        battle.currentWave = ahead;
        battle.controlPanel->waveLabel->runAction(act::sequence(act::scaleTo(0.2f, 0.8f), act::scaleTo(0.2f, 0.4f)));
    }
    // From wave 10 a jump leads to 15 and a plain step to 11.
    battle.setWave(battle.getWave() + (ahead ? JumpLength : 1));
    battle.nextMonsterSerial = 0;
    battle.updateLabels();
}

void layGoldenEgg(VU5BattleLayer& battle, Point place) {
    constexpr int GooseSlot = 2;
    constexpr int EggGold = 200;
    const VU5TowerStruct* thief = towerInfo().getTowerStruct(unit::Stalker);
    const VU5ItemStruct* worn = thief ? thief->getCurrentEquip(GooseSlot) : nullptr;
    if (!worn || !isOneOf(worn->getResID(), item::GoldenGoose, item::GoldenGoose + 1))
        return;
    // A dungeon pays for the egg once: the first payment sets the property, and later calls stop
    // here while it is above zero.
    if (battle.mode == battleMode::Dungeon) {
        if (battle.ownSide->getDungeonProper(sideProper::EarlyCallPaid) > 0)
            return;
        battle.ownSide->resetDungeonProper(sideProper::EarlyCallPaid, 1);
    }
    earnGold(battle, EggGold);
    battle.addGold2(EggGold, place);
}

void rewardEarlyCall(VU5BattleLayer& battle, const VU5WaveTag& tag) {
    const float rate = tag.getRate();
    // A rate of 0.5 gives 17 gold and 0.8 reaches the cap of 25. Five-wave mode multiplies after
    // the cap, so up to 125 is possible.
    const int bonus = std::min(static_cast<int>(rate * 35), 25) * (battle.fiveWaveMode ? JumpLength : 1);
    // The exchange stands first so that the resumed flag is used up even when the other conditions
    // refuse the bonus.
    if (!std::exchange(battle.resumedMidWave, false) && bonus > 0 && !battle.waveManager->callNextWave) {
        earnGold(battle, bonus);
        battle.addGold(bonus, tag.getPosition());
    }
    // The heal depends on the rate alone and comes even when the gold was withheld.
    if (battle.ownSide->getGiftLevel(unit::Priest) > 0 && rate >= 0.1f)
        battle.bonusHeal(rate);
}

void berserkForWave(VU5UnitLayer& tower, float ticksLeft) {
    if (tower.cantAction() || tower.hp <= 0 || !tower.berserkAtWaveStart)
        return;
    tower.berserk(true);
    if (const VU5Skill* skill = tower.getLearnSkill(skill::HealBerserk))
        tower.berserkBonus = skill->getNumber1();
    // Half of the remaining ticks are added, so 100 ticks left give 50.
    if (tower.hasGift(unit::Berserker, 1))
        tower.berserkExtension = static_cast<int>(ticksLeft * 0.5f);
}

/// The interest that the rest of the countdown would have earned.
void advanceInterest(VU5BattleLayer& battle, VU5UnitLayer& tower, float ticksLeft) {
    // Only whole payments count: 125 ticks left at an interval of 50 give two. An interval of zero
    // gives none and avoids the division.
    const int payments = tower.interestInterval > 0 ? static_cast<int>(ticksLeft / tower.interestInterval) : 0;
    if (!tower.hasInterest || payments <= 0)
        return;
    const int gold = std::max(1, static_cast<int>(tower.interestGold * battle.ownSide->getInterestRate() * payments));
    battle.addGold3(gold, tower.getUnitCenter());
    earnGold(battle, gold);
    // The count starts afresh, since the time ahead has just been paid for.
    tower.interestCount = 0;
}

} // namespace

void VU5BattleLayer::touchWaveTag(VU5WaveTag* tag, bool automatic) {
    if (tag->opening)
        waveEvents::teachThief(*this);
    // The wait of the previous wave must end here, before this wave may set its own further down.
    immediateLimit = immediateTicks = 0;
    immediateReady = false;
    unschedule(&VU5BattleLayer::immediateThread);
    battleRunning = isWaveRunning = true;
    // The rate turns back into ticks: 200 ticks at a rate of 0.25 leave 50. An automatic start
    // gives the towers nothing for the countdown.
    if (!automatic)
        processWaveBeginTime(tag->tickMax * tag->getRate(), tag->opening);
    // Barrels replace the wave altogether, so the counter stays where it is.
    if (bucketStage)
        return rollOutBarrels(*this);
    if (mode == battleMode::WorldBoss)
        sendWorldBossEscort(*this);

    // May replace currentWave with the wave five ahead, so it has to come before the wave is
    // handed over.
    advanceWave(*this);
    if (tag->opening) {
        layGoldenEgg(*this, tag->getPosition());
    } else {
        rewardEarlyCall(*this, *tag);
        waveEvents::raiseWaterDragon(*this);
    }

    waveEvents::openSecondPath(*this, tag->getPosition());
    // A boss with an entrance of its own also skips the stage's other events, the wait for the
    // next wave and the clearing of taunts.
    if (waveEvents::stageBossEntrance(*this))
        return;
    if (pirateStage)
        waveEvents::sailIn(*this);
    else
        waveManager->addWave(currentWave);
    waveEvents::stirStage(*this);

    if (tag->waitTicks > 0) {
        immediateLimit = tag->waitTicks;
        schedule(&VU5BattleLayer::immediateThread, 0.1f);
    }
    if (mode == battleMode::Dungeon)
        waveEvents::beginDungeonWave(*this);
    cleanAllTauntStatus();
}

// Berserk applies to every call, interest neither to the opening wave nor in a dungeon.
void VU5BattleLayer::processWaveBeginTime(float ticksLeft, bool opening) {
    for (VU5UnitLayer* tower : ownSide->units) {
        berserkForWave(*tower, ticksLeft);
        if (!opening && mode != battleMode::Dungeon)
            advanceInterest(*this, *tower, ticksLeft);
    }
}

void VU5BattleLayer::setWave(int number) {
    constexpr int WavesPerReport = 20;
    constexpr int ProgressReport = 10;
    waveNumber = number;
    // Reports at 20, 40 and so on. Zero needs its own test because it is divisible by 20 too.
    if (mode == battleMode::Endless && !stageEndless && number > 0 && number % WavesPerReport == 0)
        submitEndlessInfo(ProgressReport);
}

void VU5BattleLayer::updateWave() {
    if (!controlPanel || !controlPanel->waveLabel)
        return;
    const bool open = mode == battleMode::Endless && !arenaStage;
    const int waveCount = stageGroup ? stageGroup->waveCount() : 0;
    const int total = arenaStage ? getArenaWaveMax() : waveCount;
    // A stage with a fixed number of waves does not show more than it has, whereas endless play
    // shows the bare counter.
    const int shown = arenaStage ? getArenaWave() : open ? getWave() : std::min(getWave(), waveCount);
    controlPanel->waveLabel->setString(std::to_string(shown));
    controlPanel->waveTotalLabel->setString(std::to_string(total));
    if (open || arenaStage) {
        controlPanel->waveTotalLabel->setVisible(arenaStage);
        controlPanel->waveSeparator->setVisible(arenaStage);
    }

    constexpr int WavesPerFloor = 5;
    // The bar fills over five waves: wave 7 is the second of its floor and gives 40, wave 10 gives
    // 100, and wave 0 leaves it empty.
    if (mode == battleMode::Dungeon && controlPanel->dungeonBar)
        controlPanel->dungeonBar->setPercent(shown > 0 ? ((shown - 1) % WavesPerFloor + 1) * 100 / WavesPerFloor : 0);
}

void VU5BattleLayer::updateLabels() {
    updateHp();
    updateWave();
    updateGold();
}

float VU5BattleLayer::getCurrentWavePower() const {
    // The counter has already moved past the running wave, so that wave is at one less. Before the
    // first wave index 0 serves, and without a wave the power is 1.
    const VU5Wave* wave = stageGroup ? stageGroup->getWave(std::max(getWave() - 1, 0)) : nullptr;
    return wave ? static_cast<float>(wave->power) : 1;
}
