/*
 * Starts the tutorial lessons of the Bandits chapter on normal difficulty when monsters reach
 * chosen cells. MonsterTurn::triggerLessons picks the routine for the stage, which describes its
 * lessons as Trigger values and hands them to fires. Once one fires, the routine typically grants
 * gold, opens a cell, points at it and holds the fight, or else shows a picture. The marks of
 * lessons already begun live in the guide singleton, and they keep a lesson from starting again on
 * later turns.
 */
#include "battle/waves/MonsterTurn.h"

using namespace waves;

namespace {

// Stands for no condition, so it must not be the number of a real wave or unit type.
constexpr int Any = -1;

/// A lesson begins when a certain monster comes near a cell.
struct Trigger {
    int lessonId;
    // Names the mark instead of holding its value, so that fires can both test it and set it on
    // the guide.
    bool LessonMarks::*begun;
    int wave = Any;
    int type = Any;
    GridPos near;
    float distance;
};

/// Begins the lesson if the monster sets it off.
bool fires(const MonsterTurn& turn, const Trigger& trigger) {
    VU5GuideEngine& guide = *VU5GuideEngine::getInstance();
    const VU5UnitLayer& monster = turn.monster;
    // The mark is tested first, so a lesson already begun costs no distance check. The distance is
    // exclusive: with a limit of 50, a monster exactly 50 away does not fire.
    if (guide.*trigger.begun || !isOneOf(trigger.wave, Any, monster.spawnWave) ||
        !isOneOf(trigger.type, Any, monster.getType()) ||
        monster.getPosition().distance(centreOf(trigger.near)) >= trigger.distance)
        return false;
    guide.teachBegin(trigger.lessonId);
    guide.*trigger.begun = true;
    turn.battle.hideScreenPlug();
    return true;
}

/// Stops the fight and points at a cell, with the gold for the towers that are to go there.
void askForTowers(VU5BattleLayer& battle, GridPos place, std::initializer_list<int> types, int textRow) {
    // Pays the cost of each listed type, so the player can afford what the lesson asks for
    // whatever was spent before.
    for (int type : types)
        earnGold(battle, VU5UnitLayer::getCost(type));
    VU5GuideEngine::pointAt(centreOf(place), textRow);
    holdFight(battle);
}

void openAndAsk(VU5BattleLayer& battle, GridPos place, std::initializer_list<int> types, int textRow) {
    // The cell must exist on the map, and it is opened before the fight is held so that the player
    // can build there during the pause.
    battle.getField(place)->canBuild = true;
    askForTowers(battle, place, types, textRow);
}

void unlockUpgrades(VU5BattleLayer& battle) {
    // Appends without looking for duplicates, so this may run just once in a battle; the mark of
    // lesson 102 sees to that.
    battle.staff.insert(battle.staff.end(), {unit::Swordman, unit::HeavySwordman, unit::Longbow, unit::LoyalBow,
                                             unit::Magician, unit::Wizard});
    battle.teachUpgradeLock = false;
    // Towers that already stand were built under the lock, so their upgrade lists have to be made
    // anew.
    for (VU5UnitLayer* tower : battle.ownSide->units) {
        tower->noUpgrade = false;
        tower->resetUpListForBasic();
    }
}

void teachBuilding(const MonsterTurn& turn, const LessonMarks& marks) {
    constexpr int MageText = 258, UpgradeText = 259, HeroText = 260;
    auto& [battle, monster, speed] = turn;
    // The marks are a reference to the guide itself and show at once what fires has set. Lessons
    // 101, 102 and 103 follow in that order: a monster of wave 4 cannot begin 103 while 102 is
    // still to come.
    if (!marks.began101) {
        // Keeps wave 2 from being killed before one of its monsters gets near the cell that starts
        // the lesson.
        if (monster.spawnWave == 2)
            monster.untouchable = monster.invulnerable = true;
        if (fires(turn, {101, &LessonMarks::began101, 2, Any, {2, 2}, 160}))
            openAndAsk(battle, {2, 2}, {unit::Mage}, MageText);
    } else if (fires(turn, {102, &LessonMarks::began102, 3, Any, {4, 2}, 150})) {
        unlockUpgrades(battle);
        openAndAsk(battle, {4, 2}, {unit::Swordman}, UpgradeText);
    } else if (marks.began102 && fires(turn, {103, &LessonMarks::began103, 4, Any, {6, 2}, 180})) {
        openAndAsk(battle, {6, 2}, {unit::LightBlade}, HeroText);
    }
}

// Shared with sneakTeachs below, which can show the same lesson by another way.
constexpr int SneakLesson = 108;
constexpr int SneakPicture = 6;

void teachSneakers(const MonsterTurn& turn) {
    constexpr int PreacherText = 261;
    auto& [battle, monster, speed] = turn;
    // Makes the sneaks of the first wave hide near cell 1, 2, ahead of cell 1, 3 where the lesson
    // about them begins.
    if (monster.spawnWave == 1 && monster.isSneak() && !monster.sneaking &&
        monster.getPosition().distance(centreOf({1, 2})) < 50)
        monster.sneak();
    if (fires(turn, {SneakLesson, &LessonMarks::began108, 1, unit::SkeletonRogue, {1, 3}, 30}))
        battle.holdForLesson(SneakLesson, SneakPicture);
    if (fires(turn, {109, &LessonMarks::began109, 3, Any, {1, 1}, 120}))
        askForTowers(battle, {2, 1}, {unit::Priest, unit::Preacher}, PreacherText);
}

void teachGuard(const MonsterTurn& turn) {
    constexpr int GuardText = 262;
    constexpr GridPos OnTheRoad{2, 3};
    if (!fires(turn, {112, &LessonMarks::began112, 1, unit::LoneSkeletonPrisoner, {1, 1}, 20}))
        return;
    // The road cell takes a shield bearer just when it is marked as such a slot, so this goes
    // along with opening it.
    turn.battle.getField(OnTheRoad)->isShieldSlot = true;
    openAndAsk(turn.battle, OnTheRoad, {unit::ShieldMan}, GuardText);
}

void teachHammers(const MonsterTurn& turn) {
    constexpr int ArmourText = 263, CrashText = 264;
    VU5BattleLayer& battle = turn.battle;
    if (fires(turn, {115, &LessonMarks::began115, 2, Any, {2, 1}, 50})) {
        openAndAsk(battle, {3, 1}, {unit::Fighter, unit::Dwarf}, ArmourText);
        // Lifts the protection from all enemies on the field, not from the one that set off the
        // lesson.
        for (VU5UnitLayer* monster : battle.enemySide->units)
            monster->invulnerable = false;
    }
    if (fires(turn, {116, &LessonMarks::began116, 3, Any, {2, 3}, 60}))
        openAndAsk(battle, {3, 3}, {unit::Fighter, unit::Dwarf, unit::Hammerman}, CrashText);
}

void teachTreasureGoblin(const MonsterTurn& turn, const LessonMarks& marks) {
    constexpr int GoblinText = 265;
    auto& [battle, monster, speed] = turn;
    if (marks.began117 || !monster.isType(unit::TreasureGoblin))
        return;
    // The goblin cannot be hurt until it reaches the cell and the lesson begins. From then on the
    // early return above leaves its protection alone.
    monster.invulnerable = !fires(turn, {117, &LessonMarks::began117, Any, Any, {1, 1}, 50});
    if (monster.invulnerable)
        return;
    battle.teachingUnit = &monster;
    VU5GuideEngine::pointAt(monster.getCenter(), GoblinText);
    holdFight(battle);
}

void teachJoker(const MonsterTurn& turn) {
    constexpr int JokerPicture = 17;
    if (fires(turn, {lesson::TipPicture, &LessonMarks::jokerShown, Any, unit::Joker, {3, 1}, 50}))
        turn.battle.holdForLesson(lesson::TipPicture, JokerPicture, 0.5f);
}

} // namespace

void MonsterTurn::triggerLessons() const {
    // The stage passed is the battle's own, so the test really concerns the chapter and the
    // difficulty; the switch below tells the stages apart.
    if (!battle.isStage(chapters::Bandits, battle.stage, difficulties::Normal))
        return;
    const LessonMarks& marks = *VU5GuideEngine::getInstance();
    switch (battle.stage) {
    case 0: return teachBuilding(*this, marks);
    case 1: return teachSneakers(*this);
    case 2: return teachGuard(*this);
    case 4: return teachHammers(*this);
    case 5: return teachTreasureGoblin(*this, marks);
    case 7: return teachJoker(*this);
    }
}

void VU5BattleLayer::sneakTeachs() {
    // The exchange clears the request as it reads it, so repeated calls schedule the lesson once.
    // The second exchange, after the delay, marks lesson 108 as begun and shows it just if
    // teachSneakers has not done so meanwhile.
    if (!std::exchange(sneakTeachPending, false))
        return;
    after(1.5f, [this] {
        if (!std::exchange(VU5GuideEngine::getInstance()->began108, true))
            holdForLesson(SneakLesson, SneakPicture);
    });
}
