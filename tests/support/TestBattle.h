#pragma once

#include "battle/VU5BattleLayer.h"
#include "battle/field/VU5Field.h"
#include "battle/unit/VU5UnitLayer.h"
#include "support/TestGame.h"

/// Which battle a test fights, and with what kind of player.
struct BattlePlan {
    int mode = battleMode::Story;
    /// In the endless mode, a chapter of -1 is the endless map and any other the challenge of that stage.
    int chapter = 0;
    int stage = 8; ///< a plain stage: one path, no script
    int difficulty = difficulties::Normal;
    int kind = 0; ///< of the world boss or the player-versus-player fight

    /// A veteran has passed every stage and owns every tower, so there are no lessons, tips or trials.
    bool veteran = true;
    int towerLevel = 1; ///< talents are one level lower
    int skillLevel = 1;
    /// Runs once the player is ready and before the battle is set up: equip, research, fill the teams, sign in.
    std::function<void()> prepare;
};

/// A real battle on the screen of a headless game. `->` reaches the battle layer.
///
///     TestBattle battle{{.chapter = 2, .stage = 5}};
///     VU5UnitLayer* archer = battle.placeTower(unit::Archer, {3, 3});
///     Strong<VU5UnitLayer> target = battle.standMonster(unit::Cateran, archer->getPosition() + Point{100, 0});
///     battle.wait(3);
///
/// A raw pointer is good only until the next wait: keep what may die in a Strong or a Weak.
class TestBattle {
public:
    explicit TestBattle(const BattlePlan& plan = {});

    /// Replaces the battle by another of the same player.
    void enter(const BattlePlan& plan);
    /// Leaves for an empty scene, which destroys the battle.
    void leave();

    VU5BattleLayer* operator->() const { return currentBattle(); }
    VU5BattleLayer& operator*() const { return *currentBattle(); }
    VU5Field& cell(GridPos place) const { return *currentBattle()->getField(place); }

    /// Takes the props that the map puts among the enemies off their list, for a test that counts monsters.
    void forgetProps() const { currentBattle()->enemySide->units.clear(); }

    /// Clears the cell and grows a tree of that kind on it.
    VU5Field& plantTree(GridPos place, int kind) const {
        VU5Field& field = cell(place);
        field.cleanItem();
        field.createTree(kind);
        return field;
    }

    /// Builds a tower for free, on any cell. This starts the fight, though no wave is called.
    VU5UnitLayer* placeTower(int type, GridPos place, bool side = OwnSide);
    /// A monster that walks the first path from its entrance.
    VU5UnitLayer* spawnMonster(int type, int power = 100);
    /// A monster that stays where it is put.
    VU5UnitLayer* standMonster(int type, Point position, int power = 100);
    /// Calls the offered wave, as a tap on its tag does.
    void callWave();

    /// Lets game time pass.
    void wait(double seconds) { game.wait(seconds); }
    /// Lets time pass until a condition holds, and tells whether it did in time.
    bool waitUntil(const std::function<bool()>& condition, double limitSeconds = 60);
    void tapCell(GridPos place);

    TestGame game;
};
