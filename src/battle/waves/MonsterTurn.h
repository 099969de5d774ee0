#pragma once

#include "battle/waves/WaveWorld.h"

/// One monster's part of a tick of the monster loop. Every skill has a counter on the monster, which gains the game
/// speed in each tick until the skill is ready.
struct MonsterTurn {
    VU5BattleLayer& battle;
    VU5UnitLayer& monster;
    const float speed = battle.getShift();

    /// Passes on whether a skill is ready; while it is not, its counter runs.
    template <class Counter>
    bool charged(bool ready, Counter& counter) const {
        if (!ready)
            counter = static_cast<Counter>(counter + speed);
        return ready;
    }
    /// The same, and a ready skill starts over.
    template <class Counter>
    bool spent(bool ready, Counter& counter) const {
        if (charged(ready, counter))
            counter = 0;
        return ready;
    }
    /// True once in so many ticks.
    template <class Counter>
    bool every(int ticks, Counter& counter) const {
        return spent(counter >= ticks, counter);
    }
    /// For a skill whose counter runs down.
    template <class Counter>
    bool elapsed(bool ready, Counter& countdown) const {
        if (!ready)
            countdown = static_cast<Counter>(countdown - speed);
        return ready;
    }
    /// Whether the monster may attack now; otherwise it gets nearer to that.
    bool readyToAttack() const {
        const bool ready = monster.isReadyToAction();
        if (!ready)
            monster.actionCountAdd(speed);
        return ready;
    }

    /// The player's thunder totems answer a cast.
    void provokeTotems() const { battle.thunderTotemsAttack(&monster); }
    void healShare(float share, Point effectOffset = {0, 10}) const {
        battle.smallHealEffect(monster.getUnitCenter() + effectOffset);
        monster.healed(static_cast<int>(monster.getHpMax() * share));
    }
    /// Stops and plays its attack to the end.
    void standAndSwing() const {
        monster.stand();
        monster.attackAnimate(speed);
        monster.holdFor(monster.getAttackTime() * 100);
    }

    // The steps of the turn

    /// Starts the lessons that wait for a monster to reach a place.
    void triggerLessons() const;
    /// The skills that go with a kind's marks or a wave's ability.
    void useKindSkills() const;
    /// Spiders, world bosses, machines and the creatures of the snow.
    void useBeastSkills() const;
    /// Demons, ghosts and the deep sea.
    void useDemonSkills() const;
};
