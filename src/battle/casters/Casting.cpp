/*
 * Builds the pieces that attacks are put together from: flight paths, projectiles, areas of
 * damage, monsters and phantom towers. A projectile is made, put into play by launch and then
 * given its flight, in that order, because throwAndRecall measures from the origin that launch
 * records. The area builders return an object that has no effect until it joins the battle's list
 * of areas, for which addAreaAfter is the delayed way. Units get their position before they are
 * enlisted, since their drawing order is worked out from it.
 */
#include "battle/casters/Casting.h"

#include "model/item/VU5ItemInfo.h"
#include "tables/waves/VU5Group.h"
#include "tables/waves/VU5MonsterData.h"
#include "util/CsvTools.h"

namespace casting {

Point ringOffset(int index, int count, float distance) {
    // Count must lie between 1 and 360. The division is whole, so 7 shots stand 51 degrees apart
    // and the last, at 306, leaves a gap of 54 before the first.
    const float angle = static_cast<float>(index * (360 / count)) / 180 * 3.14f;
    // Sine gives x and cosine gives y, so angle 0 points up; shot 1 of 4, at 90 degrees, lands at
    // about (distance, 0).
    return Point{std::sin(angle), std::cos(angle)} * distance;
}

int learnedValue(const VU5UnitLayer* unit, int skillId) {
    const VU5Skill* learned = unit->getLearnSkill(skillId);
    return learned ? learned->getNumber1() : 0;
}

float challengeGrowth(const VU5BattleLayer& battle) {
    if (!battle.stageEndless)
        return 1;
    const int waves = battle.stageGroup ? battle.stageGroup->waveCount() : 0;
    // Whole division counts the rounds through the group: wave 45 with 20 waves gives 2. A missing
    // or empty group gives 0 instead of a division by zero.
    return VU5MonsterData::getChallengeBossGrowRate(waves > 0 ? battle.getWave() / waves : 0);
}

Action* lob(float seconds, Point from, Point to) {
    // The bend lies 60% of the way across and 300 above the start, whatever the height of the
    // goal: from x 100 to x 200 it is at x 160.
    return act::bezierTo(seconds, from, {0.6f * to.x + 0.4f * from.x, from.y + 300}, to);
}

VU5Ball* makeBall(int kind, bool side, float damage) {
    auto* ball = make<VU5Ball>(kind);
    ball->isOwn = side;
    ball->damage = static_cast<int>(damage);
    return ball;
}

VU5Ball* launch(VU5BattleLayer& battle, VU5Ball* ball, Point from, int zOrder) {
    ball->image->setPosition(from);
    ball->origin = from;
    battle.addBall(ball, zOrder);
    return ball;
}

void flyOutward(VU5Ball* ball, Point offset, float seconds) {
    ball->image->setRotation(heading({}, offset));
    ball->image->runAction(act::sequence(act::moveBy(seconds, offset), ball->endStep()));
    // Runs beside the flight and ends with it: of 2 seconds it waits 1.6 and fades for 0.4.
    ball->image->runAction(act::sequence(act::delay(0.8f * seconds), act::fadeOut(0.2f * seconds)));
}

void throwAndRecall(const VU5BattleLayer& battle, VU5Ball* ball, Point goal, float ticks) {
    ball->homingDelayed = true;
    ball->homingSpeed = 400;
    const auto arrive = [ticks](VU5Ball* thrown) {
        thrown->homingPending = true;
        thrown->homingDelay = ticks;
    };
    // A way of 800 takes 2 seconds at speed 400, before the battle's scaling.
    const float seconds = battle.scaled(ball->origin.distance(goal) / ball->homingSpeed);
    ball->image->runAction(act::sequence(act::moveTo(seconds, goal), stepFor(ball, arrive)));
}

void keepDormant(VU5Ball* ball, float seconds) {
    ball->isInvalid = true;
    ball->validAfterTime(seconds);
}

void setElement(VU5Ball* ball, int damageKind, int hitEffect) {
    ball->damageKind = damageKind;
    ball->hitEffectKind = hitEffect;
}

void setHitCircle(VU5Ball* ball, Point centre, float radius) {
    ball->hitShape = hitShapes::Circle;
    ball->hitCentre = centre;
    ball->hitWidth = radius;
}

void setStun(VU5Ball* ball, float time, bool forced) {
    ball->stuns = true;
    ball->stunTime = time;
    ball->stunForced = forced;
}

VU5Aoe* makeCircle(VU5UnitLayer* caster, Point centre, int radius, float damage) {
    auto* area = make<VU5Aoe>();
    area->centre = centre;
    area->radius = radius;
    area->carriedBall->setHost(caster);
    area->carriedBall->isOwn = caster->side;
    area->carriedBall->damage = static_cast<int>(damage);
    return area;
}

VU5Aoe* makeRectangle(VU5UnitLayer* caster, Point centre, Size size, float damage) {
    VU5Aoe* area = makeCircle(caster, centre, 0, damage);
    area->shape = areaShape::Rectangle;
    area->width = static_cast<int>(size.width);
    area->height = static_cast<int>(size.height);
    return area;
}

void addAreaAfter(VU5BattleLayer& battle, float seconds, VU5Aoe* area) {
    // The callback holds the area strongly, because the battle's list does not own it until the
    // delay is over.
    battle.after(seconds, [&battle, held = Strong<VU5Aoe>{area}] { battle.aoes.add(held); });
}

void fixDamage(VU5UnitLayer* unit, float damage) {
    unit->setFirmDemageBasic(static_cast<int>(damage));
    unit->useFirmDemage = true;
}

void fixHp(VU5UnitLayer* unit, float hp) {
    unit->setFirmHpBasic(static_cast<int>(hp));
    unit->useFirmHp = true;
}

VU5UnitLayer* placeMonster(VU5BattleLayer& battle, int type, int power, Point position) {
    VU5UnitLayer* monster = VU5UnitLayer::create(type, 1, power, EnemySide, true);
    monster->setPosition(position);
    battle.enlist(monster, VU5BattleLayer::calZorder(position));
    return monster;
}

const GridPath& pathOfNewcomers(const VU5BattleLayer& battle) {
    return battle.map->path2.empty() ? battle.map->path : battle.map->path2;
}

void headForPath(VU5UnitLayer* monster) {
    monster->marching = true;
    if (monster->path.empty())
        return;
    monster->setNearPoint();
    // The clamp keeps the index inside the path: with 5 points, index 5 takes the last one. An
    // empty path must have returned before this, as the upper bound would be -1.
    monster->fixedEndPoint = monster->path[std::clamp<int>(monster->pathIndex, 0, monster->path.size() - 1)];
    monster->hasFixedEndPoint = true;
}

VU5UnitLayer* raisePhantom(VU5BattleLayer& battle, VU5UnitLayer* model, VU5Field* cell) {
    auto* ghost = make<VU5UnitLayer>();
    ghost->cellBound = ghost->isNoReach = ghost->phantom = true;
    ghost->initWithType(model->getType(), 1, 0, {}, model->side, false);
    ghost->setPosition(cell->getCenter() + Point{0, -30});
    battle.enlist(ghost, VU5BattleLayer::calZorder(ghost->getPosition(), true));
    // The cell, the ghost and the model are linked before the ghost is set up further. The cell is
    // marked with hasGhost, not hasTower, and copyAnimate and imitateAnimate tell the two apart by
    // these flags.
    cell->hasGhost = true;
    cell->tower = ghost;
    ghost->currentField = cell;
    model->ghosts.add(ghost);

    ghost->idleAnimate();
    battle.formate(ghost);
    ghost->reset();
    // Cleared after the reset and before the logic starts, so that the ghost begins without
    // skills.
    ghost->skills.clear();
    battle.processTowerOriginFace(ghost);
    ghost->logicThreadStart();
    ghost->image->setFlippedX(model->isFlipped());
    ghost->ghostColor(true);
    ghost->image->setOpacity(200);
    battle.ghostBeginSmoke(ghost->getPosition(), ghost->getLocalZOrder() + 1);
    return ghost;
}

void announceSecret(VU5BattleLayer& battle, int secret, int itemId, int count, int textRow) {
    const std::string title = fmt::format("{} x{}", VU5ItemInfo::getItemName(itemId), count);
    battle.showCaption(title, allText(textRow), battle.getContentSize().centre() + Point{0, 180});
    VU5Sound::playOtherEffect(sound::SignReward);
    battle.currentSecretIndex = secret;
}

} // namespace casting
