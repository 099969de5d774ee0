/*
 * Builds the world bosses and carries out their special attacks. initWolrdBoss picks the creator
 * that matches worldBossType, then marks the huge units on the enemy side as the ones whose damage
 * is scored. The chimera is an untargetable body with four linked heads, and its attacks start
 * from a head. Fenrir is a single marching unit with a body ball, a night that covers the map, and
 * a curse that imprisons towers or destroys them.
 */
#include "battle/waves/WaveWorld.h"

using namespace waves;

namespace {

constexpr int WorldBossHp = 5'000'000;
constexpr int HeadHp = 50'000;

// Sets hugeBoss, which initWolrdBoss later reads to decide whose damage counts. A giant made in
// another way would have to set it too.
VU5UnitLayer* makeGiant(int type, int level, int hp) {
    VU5UnitLayer* giant = makeMonster(type, 1, level);
    giant->hugeBoss = true;
    giveFirmHp(giant, hp);
    return giant;
}

void addUndyingHitBox(VU5BattleLayer& battle, VU5UnitLayer* owner, Point position) {
    VU5UnitLayer* box = addHitBox(battle, owner, position);
    box->ignoresTaps = box->keptAlive = true;
}

bool isUpAndAbout(const VU5UnitLayer* tower) {
    return !tower->untouchable && !tower->tired && !tower->isDead();
}

// Spells that hold a tower skip ghosts and copies, while plain damage such as the dragon ring uses
// isUpAndAbout and does hit them.
bool canBeSpellbound(const VU5UnitLayer* tower) {
    return isUpAndAbout(tower) && !tower->isGhostOrCopy();
}

Point mouthOf(const VU5UnitLayer* head) {
    return head->getPosition() + head->getHeadPosition(head->isFlipped());
}

bool standsOnCell(const VU5UnitLayer* tower) {
    return !tower->untouchable && tower->currentField;
}

// The prison is a unit of its own with its own hp. Prison and victim point at each other, so
// whatever ends one has to clear the link in the other as well as the entry in nightPrisons.
void imprison(VU5BattleLayer& battle, VU5UnitLayer* victim) {
    VU5UnitLayer* prison = makeMonster(unit::Blank, 300);
    prison->isNightCurse = true;
    prison->concealed = false;
    prison->prisoner = victim;
    // Half of the victim's maximum plus 5000: a tower with 2000 gets a prison of 6000.
    giveFirmHp(prison, static_cast<int>(victim->getHpMax() * 0.5f + 5000));
    prison->image->setTexture("boundPrisonEffect.png");
    prison->setPosition(victim->getPosition() - Point{0, 5});
    battle.enlist(prison, victim->getLocalZOrder() + 10);
    battle.nightPrisons.add(prison);
    victim->bonePrison = prison;
    victim->inBonePrison = true;
}

// Armour is stripped and hp cut to 1 before the shot, which carries the tower's full maximum and
// comes from the opposite side.
void devour(VU5BattleLayer& battle, VU5UnitLayer* tower) {
    tower->armour = 0;
    tower->hp = 1;
    battle.fireBallOnUnit(tower->getHpMax(), tower->getUnitCenter(), !tower->side);
}

} // namespace

void VU5BattleLayer::initWolrdBoss() {
    // Pairs a boss type with its creator and the picture of its tip. A type that is not listed
    // here creates no boss and shows no tip.
    constexpr struct {
        int type;
        void (VU5BattleLayer::*create)();
        int tipPicture;
    } bosses[] = {{worldBoss::Chimera, &VU5BattleLayer::createChimera, 29},
                  {worldBoss::Fenrir, &VU5BattleLayer::createFenrir, 30},
                  {worldBoss::Leviathan, &VU5BattleLayer::createLeviathan, 39}};

    controlPanel->panelType = panelKind::WorldBoss;
    controlPanel->initType();
    for (const auto& [type, create, tipPicture] : bosses) {
        if (type != worldBossType)
            continue;
        (this->*create)();
        holdForLesson(lesson::BossTip, tipPicture);
    }
    // The score of the fight is what the boss and its heads have taken.
    for (VU5UnitLayer* unit : enemySide->units)
        unit->countsBossDamage = unit->hugeBoss;
}

// The chimera

void VU5BattleLayer::createChimera() {
    wormDead = true;
    showCaption(allText(WiderRangeText), "", captionPlace(*this));
    spriteFrameCache().addSpriteFramesWithFile("chimeraWing.plist");

    VU5UnitLayer* body = makeGiant(unit::Chimera, 1, WorldBossHp);
    // The body cannot be targeted, so the fight goes through the heads, which reach it by
    // linkedUnit and are listed in its parts.
    body->untargetable = body->chimeraPart = body->isBoss = true;
    enthrone(*this, body, {map->mapWidth / 2, 460});
    for (int type : {unit::ChimeraGoat, unit::ChimeraDragon, unit::ChimeraLion, unit::ChimeraWing}) {
        VU5UnitLayer* head = makeGiant(type, 0, HeadHp);
        head->chimeraPart = true;
        head->linkedUnit = body;
        body->parts.add(head);
        enthrone(*this, head, body->getPosition());
        // The heads are enthroned on the body's own position first and moved to their places from
        // there.
        head->ResetChimeraPosition();
    }
    // Eight boxes along row 5, all owned by the body, with columns 6 and 7 left free between the
    // two groups.
    for (int col : {2, 3, 4, 5, 8, 9, 10, 11})
        addUndyingHitBox(*this, body, footOf({col, 5}));
}

void VU5BattleLayer::fireGoatCurse(VU5UnitLayer* head) {
    ultraGrape(mouthOf(head));
    head->attackAnimate(getShift());
    for (VU5UnitLayer* victim : drawSome(head->enemies().filter(canBeSpellbound), 5))
        victim->goatCurseBegin(70);
}

void VU5BattleLayer::fireSnakeSleep(VU5UnitLayer* head) {
    constexpr float UntilWoken = 9'999'999;
    // Sleeping towers are left out before the draw, so neither of the two picks is spent on one
    // that already sleeps.
    const UnitList awake =
        head->enemies().filter([](const VU5UnitLayer* tower) { return canBeSpellbound(tower) && !tower->sleeping; });
    for (VU5UnitLayer* victim : drawSome(awake, 2))
        victim->sleep(UntilWoken);
}

void VU5BattleLayer::fireDragonRing(VU5UnitLayer* head) {
    ultraRed(mouthOf(head));
    head->attackAnimate(getShift());
    chimeraFireRingEffect(getMapCentre(), 8);
    // Each shot carries half of that tower's own maximum hp, so the ring weighs equally on weak
    // and strong towers before any defence.
    for (const VU5UnitLayer* tower : head->enemies().filter(isUpAndAbout))
        setAlight(fireBallOnUnit(tower->getHpMax() / 2, tower->getUnitCenter(), head->side));
}

// Fenrir

void VU5BattleLayer::createFenrir() {
    VU5UnitLayer* fenrir = makeGiant(unit::Fenrir, 1, WorldBossHp);
    fenrir->marching = fenrir->isBoss = true;
    enthrone(*this, fenrir, {780, 600});
    fenrir->worldBossUltraAnimate();
    for (int box = 0; box < 5; ++box)
        addUndyingHitBox(*this, fenrir, fenrir->getPosition());
    fenrirAppearLogic(fenrir);
}

void VU5BattleLayer::fenrirAppearLogic(VU5UnitLayer* fenrir) {
    fenrirPresent = true;
    worldBossPhase = false;
    // A fresh WorldBossState supplies the starting value, so the countdown has its default in one
    // place.
    fenrir->nightCountdown = WorldBossState{}.nightCountdown;

    // The body ball starts as invalid and is kept in contactBall, where the two threads scheduled
    // on Fenrir below can reach it.
    VU5Ball* ball = makeBodyBall(fenrir->side, 1)->setHost(fenrir);
    ball->fieldShareStrike = ball->isInvalid = true;
    ball->hitShape = hitShapes::Circle;
    ball->hitWidth = 100;
    ball->hitCentre = fenrir->getUnitCenter();
    addBall(ball, calZorder(ball->image->getPosition()));
    fenrir->contactBall = ball;
    fenrir->schedule(&VU5UnitLayer::fenrirThread, 0.01f);
    fenrir->schedule(&VU5UnitLayer::fenrirBallThread, 0.01f);
}

void VU5BattleLayer::setFenrirNight(bool night) {
    // The picture is made on first use and kept for later nights, so a change of night only fades
    // it.
    if (!nightImage)
        nightImage = addMapSprite("nightMap.png", getMapCentre());
    // Stops a fade that is still running, or two opposite fades would work on the same opacity.
    nightImage->stopAllActions();
    if (night)
        nightImage->setOpacity(0);
    nightImage->runAction(night ? act::fadeIn(1) : act::fadeOut(1));
    // The cells switch at once, while the picture needs a second to follow.
    for (VU5Field* cell : fields)
        cell->isNight = night;
}

void VU5BattleLayer::nightCurse(VU5UnitLayer* fenrir) {
    constexpr int Prisons = 3;
    const UnitList towers = fenrir->enemies().filter(standsOnCell);
    const UnitList prey = towers.filter(
        [](const VU5UnitLayer* tower) { return !tower->isGhostOrCopy() && !tower->isType(unit::Seer, unit::Sage); });
    // Prey leaves out ghosts, copies, Seers and Sages, but the penalty does not: with fewer than
    // three prey, each tower that stands on a cell is devoured, those four kinds included.
    if (prey.size() < Prisons) {
        for (VU5UnitLayer* tower : towers)
            devour(*this, tower);
        return;
    }
    for (VU5UnitLayer* victim : drawSome(prey, Prisons))
        imprison(*this, victim);
}
