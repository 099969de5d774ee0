/*
 * Carries out spells and their timing: spring, ice, aerolites, falling stars, totems, rewinding
 * time and poison. Attack spells mostly build a ball, give it an element and launch it, often
 * after a delay or a falling picture. Rewinding takes a position from the target's recorded trail,
 * plays an animation during which the target cannot be touched, and then sets it marching again.
 * The poison methods choose targets by their stack count and change the speed of the poison
 * animation.
 */
#include "battle/unit/kinds/Kinds.h"
#include "framework/Labels.h"
#include "scenes/guide/VU5GuideEngine.h"

using namespace kinds;

namespace {

int withCooldownCut(const VU5UnitLayer& caster, int wait) {
    // A cut of 0.2 scales the wait by 0.8, so 2500 becomes about 2000; with no positive cut it is
    // unchanged.
    return caster.buff.cooldownCut > 0 ? combat::times(wait, 1 - caster.buff.cooldownCut) : wait;
}

void showFrostCount(VU5UnitLayer& unit) {
    const Point top = onAxis(unit, unit.getContentSize().height - 20);
    Node* crystal = attachSprite(unit, "frost.png", top - Point{10, 0}, overBody(unit, 10));
    crystal->setScale(0.75f);
    Node* count = makeLabel("x" + std::to_string(unit.frostCount),
                            {.size = 24, .color = {101, 185, 241}, .outline = Color::Black});
    attachNode(unit, count, top + Point{20, 0}, mapOrder::Effect);
    for (Node* node : {crystal, count}) {
        // The two actions run side by side. The node is removed after 0.3 + 0.2 = 0.5 s, so the
        // 0.7 s rise never reaches its full height.
        node->runAction(act::easeOut(act::moveBy(0.7f, {0, 50}), 2));
        node->runAction(act::sequence(act::delay(0.3f), act::fadeOut(0.2f), act::removeSelf()));
    }
}

/// The cells that an aerolite strikes, and how many share its damage.
struct Crater {
    FieldList cells;
    int shares = 0;

    void add(VU5Field* cell, const VU5UnitLayer& unit) {
        cells.add(cell);
        // A unit with two reborn pets counts as three shares, which lowers the damage of each
        // ball.
        shares += 1 + unit.getRebornPetCount();
    }
};

/// A star that falls on the target's place and leaves a ball there, which `finish` completes.
template <typename Finish>
void dropStar(VU5UnitLayer& caster, const VU5UnitLayer& target, float damage, Finish finish) {
    VU5BattleLayer* battle = caster.battle();
    // The place is fixed at the cast, so a target that walks on does not draw the star after it.
    const Point goal = target.getCenter();
    const Point sky = goal + ahead(caster.getPositionX() <= target.getPositionX(), {300, 300});
    Sprite* star = attachLoop(*battle->mapNode, "starBall", 5, battle->scaled(0.3f), sky, mapOrder::Ball);
    star->setRotation(heading(sky, goal));
    // The strike works on copies of the side, damage and goal and does not touch the caster when
    // the star lands.
    const auto strike = [=, side = caster.side] {
        battle->starBombEffect(goal);
        VU5Ball* ball = casting::makeBall(ballKind::Blank, side, damage);
        casting::setElement(ball, damageKinds::Fire, hitEffects::Fire);
        // `finish` gets the ball after launch, when its damage and element are already set.
        finish(*casting::launch(*battle, ball, goal));
    };
    star->runAction(act::sequence(act::moveTo(battle->scaled(0.5f), goal), strike, act::removeSelf()));
}

int nearestWayPoint(const PointPath& path, Point point) {
    int nearest = 0;
    float best = 10000;
    for (int index = 0; index < std::ssize(path); ++index) {
        // The strict comparison keeps the earlier of two equally near points. An empty path, or
        // one with every point 10000 or more away, gives index 0.
        if (path[index].distance(point) < best) {
            best = path[index].distance(point);
            nearest = index;
        }
    }
    return nearest;
}

/// A gifted alchemist waits a tenth less for her potions.
float potionWait(const VU5UnitLayer& poisoner, float wait) {
    return poisoner.hasGift(unit::WindWalker, 2) ? wait - wait / 10 : wait;
}

void setPoisonPace(VU5UnitLayer& unit, float factor) {
    if (!unit.poisonOverlay)
        return;
    // Only the tagged speed action is changed, so the loop keeps running at a new pace instead of
    // starting over.
    if (auto* loop = unit.poisonOverlay->getActionByTag<Speed>(unitTag::PoisonLoop))
        loop->setSpeed(factor);
}

} // namespace

// ---- Spring

void VU5UnitLayer::springStart() {
    // Ending any earlier spring first keeps a second start from stacking another sprite on the
    // unit.
    springEnd();
    inSpring = true;
    play(sound::Spring);
    attachLoop(*this, "spring", 13, 1, onAxis(*this, 44), 300)->setTag(unitTag::SpringChild);
    if (VU5BattleData* data = ownData())
        data->springUnits.addOnce(this);
}

void VU5UnitLayer::springEnd() {
    inSpring = false;
    removeChildByTag(unitTag::SpringChild);
    if (VU5BattleData* data = ownData())
        data->springUnits.remove(this);
}

// ---- Ice

void VU5UnitLayer::getIcePiece(int index, int value) {
    icePieceIndex = index;
    icePieceValue = value;
    if (slowOverlay)
        slowOverlay->setTexture("iceSlow1.png");
}

int VU5UnitLayer::resetIcePiece() {
    // This resets nothing itself but returns the next wait: a fixed 100 in PvP, otherwise 200 plus
    // a random part, both shortened by the cooldown cut.
    return withCooldownCut(*this, inPvp() ? 100 : 200 + VU5Dice::below(200));
}

bool VU5UnitLayer::isReadyToBlizzard() const {
    const int wait = withCooldownCut(*this, 2500);
    // In PvP 35 % of the wait is enough, so 2500 becomes 875. The cut is applied first: a wait
    // already lowered to 2000 becomes 700.
    return !isFrozenInSpace(*this) && blizzardCount >= (inPvp() ? wait * 35 / 100 : wait);
}

void VU5UnitLayer::addFrost(int count) {
    constexpr int FrostTipPicture = 33;
    frostCount += count;
    showFrostCount(*this);
    // The battle is tested first because `claimOnce` is called on it; the lesson is held only if
    // the claim succeeds.
    if (battle() && battle()->claimOnce("guidehanshuandg"))
        battle()->holdForLesson(lesson::TipPicture, FrostTipPicture, battle()->scaled(0.5f));
}

// ---- Aerolites, stars and totems

void VU5UnitLayer::aeroliteAttack(VU5UnitLayer* target) {
    // A null target, or one without a home cell, ends the spell before any damage is worked out.
    VU5Field* centre = target ? homeCell(*target) : nullptr;
    if (!centre)
        return;
    Crater crater;
    crater.add(centre, *target);
    for (VU5UnitLayer* enemy : enemies()) {
        VU5Field* cell = homeCell(*enemy);
        // The target was added above, so it is skipped here to avoid counting its shares twice.
        if (enemy == target || !cell || enemy->isGhostOrCopy() || enemy->fullyInvisible)
            continue;
        if (cell == centre || cell->isNear(centre))
            crater.add(cell, *enemy);
    }

    // The total is split, not repeated: 900 over three shares gives 300 per ball. The target is
    // added first, so its own share is already in the divisor.
    const float damage = (getInt() * aeroliteFactor + aeroliteBase) / crater.shares;
    for (VU5Field* cell : crater.cells) {
        if (!cell->tower)
            continue;
        // The victim is chosen now and struck after the delay, so the ball follows that tower and
        // not whoever holds the cell later.
        battle()->afterFor(battle()->scaled(0.8f), this, [damage, victim = cell->tower](VU5UnitLayer* warlock) {
            if (victim)
                warlock->createAeroliteBall(damage, victim);
        });
    }
}

void VU5UnitLayer::createAeroliteBall(float damage, VU5UnitLayer* target) {
    VU5Ball* ball = casting::makeBall(ballKind::Blank, side, damage);
    casting::setElement(ball, damageKinds::Fire, hitEffects::AeroliteFire);
    ball->target = target;
    ball->hitsOnlyTarget = true;
    casting::launch(*battle(), ball, target->getCenter());
    if (hasGift(unit::Warlock, 7)) {
        ball->flameDamage = getFlameBallDemage();
        battle()->createFlameFrom(ball, target->getPosition(), false);
    }
    // A Necromancer passes the strike on to its pets, except the two named skeleton types. Each
    // pet gets a ball of the same damage, with no further split.
    if (!target->isType(unit::Necromancer))
        return;
    for (VU5UnitLayer* skeleton : target->pets) {
        if (!skeleton->isType(unit::SkeletonKnight, unit::SkeletonKing))
            createAeroliteBall(damage, skeleton);
    }
}

void VU5UnitLayer::eStarsAttack(VU5UnitLayer* target) {
    dropStar(*this, *target, 3 * getDemage(), [](VU5Ball& ball) {
        ball.splashOnHit = true;
        ball.splashRadius = 50;
        // The splash copies the ball's own damage, so a caster with 100 deals 300 both directly
        // and around the hit.
        ball.splashDamage = ball.damage;
    });
}

void VU5UnitLayer::eXingHuiAttack(VU5UnitLayer* target) {
    dropStar(*this, *target, 0.8f * getDemage(), [](VU5Ball& ball) {
        ball.shiftsDefence = true;
        ball.defenceShift = 0.3f;
    });
}

void VU5UnitLayer::fireTotemsAttack(VU5UnitLayer* target) {
    // A target that shows only when lit cannot be attacked in the dark; no wave or ball is made.
    if (target->visibleOnlyWhenLit && !target->litUp)
        return;
    const float seconds = 1 / gameSpeed();
    Sprite* wave = battle()->addMapSprite("fireWave.png", getPosition() - Point{40, 3}, getLocalZOrder() + 1);
    wave->setScale(0.1f);
    wave->runAction(act::sequence(act::spawn(act::scaleTo(seconds, 1), act::fadeOut(seconds)), act::removeSelf()));

    VU5Ball* ball = createBallWithType(ballKind::Blank);
    ball->target = target;
    ball->hitsOnlyTarget = true;
    ball->damage = static_cast<int>(fireTotemDamage);
    ball->ignoresDefense = ball->countsTotem = true;
    casting::setElement(ball, damageKinds::Fire, hitEffects::Burn);
    // The ball wakes shortly before the wave is full: at game speed 2 the wave takes 0.5 s and the
    // ball sleeps for 0.45 s.
    casting::keepDormant(ball, 0.9f * seconds);
    casting::launch(*battle(), ball, target->getUnitCenter());
}

void VU5UnitLayer::cureTotemsAttackAnimate() {
    if (!partSprite)
        return;
    partSprite->setTexture("cureTotemsAppear7.png");
    // The timer sits on the sprite it changes, and the second picture returns once the attack time
    // is over.
    partSprite->after(getAttackTime() / gameSpeed(),
                      [totem = partSprite.get()] { totem->setTexture("cureTotemsAppear6.png"); });
}

// ---- Turning back time

void VU5UnitLayer::arcaneTimeUsed(VU5UnitLayer* target) {
    const int recorded = std::ssize(target->trail);
    // Without a recorded position the spell does nothing and keeps its charge, since the counters
    // are reset further down.
    if (recorded < 1)
        return;
    const int stepsBack = static_cast<int>(std::ceil(arcaneRewindTime * 10 / trailInterval));
    // The trail is read from its end. With a rewind time of 3 and an interval of 10, three steps
    // back in 20 entries is index 17; with only two entries the steps are clamped to 2, giving
    // index 0.
    const Point earlier = target->trail[recorded - std::clamp(stepsBack, 1, recorded)];
    // The recorded positions belong to the walk being undone, so the trail starts afresh.
    target->trail.clear();
    target->arcaneTimeAnimate(earlier);
    target->speedStacks = 0;

    arcaneCount = 0;
    // The charge is cleared on the unit, in the side's data and in the shared skill, so these stay
    // in step.
    ownData()->arcaneTimeReady = false;
    if (VU5Skill* shared = ownData()->getPublicSkill(skill::ArcaneTime))
        shared->count = 0;
}

void VU5UnitLayer::arcaneTimeAnimate(Point point) {
    const float speed = gameSpeed();
    // Both flags hold until `resume` clears them; `processFishManPricePathWhenArcaneTime` relies
    // on `rewinding` in between.
    untouchable = rewinding = true;
    stopActionsAndAnimation();
    hideProgress();
    play(sound::ArcaneTime);
    image->runAction(act::sequence(act::delay(0.05f / speed), act::fadeOut(0.15f / speed)));
    imageFadeInAfterTime(0.5f / speed);

    // Position and path index change together; with the old index the unit would head for a way
    // point it had not yet reached at the earlier place.
    const auto jump = [this, point, index = nearestWayPoint(path, point)] {
        setPosition(point);
        pathIndex = index;
    };
    const auto resume = [this] {
        untouchable = rewinding = false;
        // A stationary unit is put back and released but not sent marching.
        if (!stationary)
            continueMarch();
        updateProgress();
    };
    attachSprite(*this, "turnBack1.png", image->getPosition() - Point{0, 10}, overBody(*this, 10),
                 image->getAnchorPoint())
        ->runAction(act::sequence(playFrames("turnBack", 8, 0.4f / speed), jump, act::delay(0.1f / speed),
                                  framesBackwards("turnBack", 8, 1, 0.4f / speed), resume, act::removeSelf()));
}

void VU5UnitLayer::processFishManPricePathWhenArcaneTime(const FieldList& cells) {
    const VU5Field* here = getCurrentField();
    // Only a unit in the middle of a rewind is given a new path, and only if it stands in a cell
    // and there is a cell to go to.
    if (!rewinding || !here || cells.empty())
        return;
    const VU5Field* nearest = cells.front();
    for (const VU5Field* cell : cells) {
        if (cell->getVec().distance(here->getVec()) < nearest->getVec().distance(here->getVec()))
            nearest = cell;
    }
    battle()->processMonsterPath(GridPath{here->getGridPos(), nearest->getGridPos()}, this, false);
    // The index set by the jump belonged to the old path; the new one is walked from its start.
    pathIndex = 0;
    continueMarch();
}

// ---- Potions

bool VU5UnitLayer::isReadyPoisonBurst() const {
    // With the gift the wait of 1000 drops to 900, and the 800 of `isReadyPoisonToxic` to 720.
    return !isFrozenInSpace(*this) && isDue(*this, poisonBurstCount, potionWait(*this, 1000));
}

bool VU5UnitLayer::isReadyPoisonToxic() const {
    return isDue(*this, poisonToxicCount, potionWait(*this, 800));
}

UnitList VU5UnitLayer::getToxicTargets(const UnitList& candidates, int count) {
    constexpr int SaturatedStacks = 4;
    UnitList targets = candidates.filter([this](VU5UnitLayer* enemy) {
        return !enemy->isDisregard() && enemy->poisonCount < SaturatedStacks && isInRange(enemy, PlainReach);
    });
    targets.sort([](VU5UnitLayer* a, VU5UnitLayer* b) { return a->poisonCount < b->poisonCount; });
    // The list is sorted by rising stacks and cut from the end, so the least poisoned stay: stacks
    // 3, 0 and 1 with a count of 2 leave 0 and 1. A negative count leaves none.
    while (targets.size() > std::max(count, 0))
        targets.removeAt(targets.size() - 1);
    return targets;
}

UnitList VU5UnitLayer::getPoisonBurstTargets(const UnitList& candidates, int limit) {
    UnitList targets;
    for (VU5UnitLayer* enemy : candidates) {
        // The reverse choice to `getToxicTargets`: only enemies at or above this unit's poison
        // maximum count, taken in the order given until the limit is reached.
        if (targets.size() < limit && !enemy->isDisregard() && enemy->poisonCount >= getPoisonMax() &&
            isInRange(enemy, PlainReach))
            targets.add(enemy);
    }
    return targets;
}

void VU5UnitLayer::poisonBurstScheduce() {
    poisonBurst();
}

void VU5UnitLayer::poisonBurst() {
    // Without poison there is nothing to burst; otherwise the animation runs five times as fast
    // until `unPoisonBurst` sets it back to 1.
    if (poisonCount <= 0)
        return;
    poisonBursting = true;
    setPoisonPace(*this, 5);
}

void VU5UnitLayer::unPoisonBurst() {
    poisonBursting = false;
    poisonBurstValue = 0;
    setPoisonPace(*this, 1);
}
