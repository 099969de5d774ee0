/*
 * Settles what happens when a projectile ends, splashes, knocks a unit back or bounces off the
 * edge of the map. processBallOver undoes what a finished ball has left on its host, on poisoned
 * units and on its cell, while processBallAoe passes a ball's splash values on to a new area. The
 * crash methods move a struck unit by one cell and share mayBePushed and crashCount, which limit
 * how often a unit can be pushed. Cell records and a unit's currentField have to change together,
 * as the pushes within the grid do here.
 */
#include "battle/combat/Combat.h"

#include "scenes/guide/VU5GuideEngine.h"
#include "tables/maps/VU5Map.h"

using namespace combat;

namespace {

// Clears the stealing flag in every case, but shows the rider again only outside PvP and only if
// he is hidden. He starts 10 to the left and slides 10 to the right while fading in, so he ends
// exactly where he stood.
void bringRiderBack(const VU5BattleLayer& battle, VU5UnitLayer& rider) {
    rider.stealing = false;
    if (battle.isPvp() || rider.isVisible())
        return;
    const float seconds = battle.scaled(0.16f);
    rider.setVisible(true);
    rider.image->setOpacity(0);
    rider.image->runAction(act::fadeIn(seconds));
    rider.setPositionX(rider.getPositionX() - 10);
    rider.runAction(act::moveBy(seconds, {10, 0}));
}

// The index counts from 0 in the list of eagles, while getEaglePosition is asked for index + 1. An
// empty slot is passed over.
void bringEagleBack(const VU5UnitLayer& trainer, int index) {
    if (VU5UnitLayer* eagle = trainer.eagles[index]) {
        eagle->setPosition(trainer.getPosition() + VU5UnitLayer::getEaglePosition(index + 1));
        eagle->image->runAction(act::fadeIn(0.25f));
    }
}

// At most one branch runs. The kinds that give something back to a host need one that is still
// set; the storm and the nether do not.
void endByKind(VU5BattleLayer& battle, VU5Ball& ball) {
    using namespace ballKind;
    VU5UnitLayer* host = ball.host;
    if (host && isOneOf(ball.ballType, Knight, Cavalry, SkeletonKnight, HolyKnight, GoldenKnight, NightElf)) {
        bringRiderBack(battle, *host);
    } else if (host && ball.ballType == Eagle) {
        bringEagleBack(*host, ball.eagleIndex);
    } else if (host && ball.ballType == Chakram) {
        host->chakramBalls.remove(&ball);
    } else if (ball.ballType == MagicStorm && ball.absorbs) {
        battle.sorbEndTargets(ball.absorbedUnits);
    } else if (ball.ballType == TwistingNether) {
        // The blast reaches a quarter of the picture's width, so a picture 400 wide gives a radius
        // of 100.
        addBlast(battle, ball.isOwn,
                 {ball.image->getPosition(), ball.image->getContentSize().width * 0.25f, ball.vortexBlastDamage,
                  damageKinds::Arcane, hitEffects::Arcane});
    }
}

const char* idlePictureOf(int soldier) {
    switch (soldier) {
    case ballKind::Bodyguard: return "bodyguard_idle.png";
    case ballKind::BodyguardA: return "bodyguardA_idle.png";
    case ballKind::SnowMan: return "snowMan_idle1.png";
    default: return "soldier_idle1.png";
    }
}

// The fighting sprite is only hidden, since it still belongs to the ball. A separate map sprite
// with the same place, order, flip and scale fades out in its stead and removes itself.
void fadeSoldier(VU5BattleLayer& battle, const VU5Ball& soldier) {
    Sprite& fighting = *soldier.image;
    fighting.stopAllActions();
    fighting.setVisible(false);
    Sprite* resting = battle.addMapSprite(idlePictureOf(soldier.ballType), fighting.getPosition(),
                                          fighting.getLocalZOrder(), fighting.getAnchorPoint());
    resting->setFlippedX(fighting.isFlippedX());
    resting->setScale(fighting.getScale());
    resting->runAction(act::sequence(act::fadeOut(battle.scaled(0.5f)), act::removeSelf()));
}

// The limit belongs to the pushed unit's own side. With a limit of 2, a unit whose crashCount is 2
// stays put.
bool mayBePushed(const VU5BattleLayer& battle, const VU5UnitLayer& unit) {
    return !unit.immuneCrash && unit.crashCount < battle.getBattleData(unit.side)->getCrashTimeMax();
}

/// One cell away from a point, along the axis on which it lies further off.
GridPos stepAwayFrom(Point origin, Point position) {
    // The vector points from the unit to the origin, so the step takes the opposite sign. With the
    // origin at (0, 0) and the unit at (30, 10) it is (-30, -10), and the unit goes one column to
    // the right. Fractions are dropped before comparing, and a tie goes to the vertical axis; two
    // equal points give one row up in y.
    const Point toOrigin = origin - position;
    if (std::abs(static_cast<int>(toOrigin.y)) < std::abs(static_cast<int>(toOrigin.x)))
        return {toOrigin.x > 0 ? -1 : 1, 0};
    return {0, toOrigin.y > 0 ? -1 : 1};
}

Point offsetOf(GridPos step) {
    return {step.col * CellSize, step.row * CellSize};
}

void pushStone(const VU5BattleLayer& battle, VU5UnitLayer& stone, GridPos step) {
    VU5Field* from = stone.currentField;
    // A stone without a cell, or at a border where getField finds none, is not moved. The test
    // stands before any change, so a refused push costs no crashCount and leaves both cells as
    // they were.
    VU5Field* to = from ? battle.getField(from->col + step.col, from->row + step.row) : nullptr;
    if (!to || !to->canBuild || to->hasTower)
        return;
    stone.stand();
    ++stone.crashCount;

    from->hasTower = false;
    from->placedUnit = nullptr;
    from->hasRollingStone = false;
    from->itemType = cellItem::None;
    from->canBuild = true;

    // The new cell is closed to building at once, before the slide has played. A second stone
    // pushed toward it is therefore turned away by the canBuild test above.
    stone.currentField = to;
    to->placedUnit = &stone;
    to->hasRollingStone = true;
    to->itemType = cellItem::PushedUnit;
    to->canBuild = false;
    stone.runAction(act::moveBy(battle.scaled(0.23f), offsetOf(step)));
}

/// It walks back to where it was struck, unless it has come down in a pit.
void landAfterPush(VU5BattleLayer& battle, VU5UnitLayer& walker, Point struckAt) {
    VU5GuideEngine::getInstance()->crashLesson = false;
    // Only the first push stores the point to return to. If a second one strikes before the walker
    // is back, the exchange yields true and the older point is kept.
    if (!std::exchange(walker.hasFixedEndPoint, true))
        walker.fixedEndPoint = struckAt;
    // The march goes on only when checkFieldEvent reports nothing at the landing place.
    if (!battle.checkFieldEvent(&walker))
        walker.continueMarch();
}

void pushWalker(VU5BattleLayer& battle, const VU5Ball& ball, VU5UnitLayer& walker, GridPos step) {
    constexpr GridPos LessonLanding{1, 3};
    // The wolf's strike at all is broken off first, before stand and the push movement begin.
    if (walker.isType(unit::SlashWolf) && walker.hittingAll)
        walker.wolfHitAllBeBreak();
    walker.stand();
    ++walker.crashCount;

    const Point struckAt = walker.getPosition();
    const VU5Field* taught = VU5GuideEngine::getInstance()->crashLesson ? battle.getField(LessonLanding) : nullptr;
    // Slammers are tested against the place where the walker will land, not where he is now.
    // During the crash lesson the centre of a fixed cell is used for this test, though the
    // movement itself still follows the step.
    battle.checkMountain(taught ? taught->getCenter() : struckAt + offsetOf(step), walker.side);

    // The stun values and the starting point are copied, so the landing reads nothing from the
    // ball, which may be over by then. The stun is applied last, after landAfterPush has possibly
    // set the walker marching again.
    const auto land = [&battle, &walker, struckAt, stuns = ball.crashStuns, time = ball.stunTime,
                       forced = ball.stunForced] {
        landAfterPush(battle, walker, struckAt);
        if (stuns)
            walker.faint(time, forced);
    };
    walker.runAction(act::sequence(act::moveBy(battle.scaled(0.2f), offsetOf(step)), land));
    // A pushed unit is also released from its taunter and from a binding.
    if (walker.taunted && walker.taunter)
        walker.taunter->freeTaunted(&walker);
    if (walker.isBinding)
        battle.unTreeBlueBind(&walker);
}

void copySlow(const VU5Ball& from, VU5Ball& to) {
    to.hitEffectKind = from.hitEffectKind;
    to.slowStrength = from.slowStrength;
    to.slowTime = from.slowTime;
    to.slowValue = from.slowValue;
    to.slowMarks = from.slowMarks;
    to.icePiece = from.icePiece;
    to.icePieceValue = from.icePieceValue;
}

void copyPoison(const VU5Ball& from, VU5Ball& to) {
    // The splash bonus is folded into the damage here and the sum cut to a whole number: 12 with a
    // bonus of 3.5 gives 15.
    to.poisonDamage = static_cast<int>(from.poisonDamage + from.poisonSplashBonus);
    to.poisonTime = from.poisonTime;
    to.poisonMaxStacks = from.poisonMaxStacks;
    to.poisonLevel = from.poisonLevel;
    to.poisonExtra = from.poisonExtra;
    to.burstRate = from.burstRate;
}

} // namespace

void VU5BattleLayer::processBallOver(VU5Ball* ball) {
    endByKind(*this, *ball);
    if (ball->isAttacking)
        fadeSoldier(*this, *ball);
    // Every poisoned unit drops its pointer to this ball before the ball's own list is cleared;
    // the other way round there would be nobody left to tell.
    for (VU5UnitLayer* poisoned : ball->poisonedUnits)
        poisoned->poisonBalls.remove(ball);
    ball->poisonedUnits.clear();
    for (Sprite* extra : {ball->effectSprite.get(), ball->tailSprite.get()}) {
        if (extra)
            extra->removeFromParent();
    }
    // On Hell difficulty such a ball leaves a fire blast of radius 300 with ten times its damage,
    // so 40 becomes 400.
    if (ball->squareHitBox && difficulty == difficulties::Hell) {
        addBlast(*this, ball->isOwn,
                 {ball->image->getPosition(), 300, 10.f * ball->damage, damageKinds::Fire, hitEffects::Fire});
    }
    // Taking the pointer out of the ball means a second call cannot clear the swamp mark of a cell
    // that has since been used again.
    if (VU5Field* lavaCell = std::exchange(ball->cell, nullptr))
        lavaCell->isLavaSwamp = false;
}

// The area is created first and filled in afterwards according to its splash kind. The unit that
// was hit directly is noted as spareUnit.
void VU5BattleLayer::processBallAoe(VU5Ball* ball, VU5UnitLayer* unit) {
    VU5Aoe& area = *fireAoeOnPosition(nullptr, ball->splashKind, unit->getUnitCenter());
    VU5Ball& splash = *area.carriedBall;
    area.spareUnit = unit;
    splash.isOwn = ball->isOwn;
    splash.setHost(ball->getHost());

    switch (ball->splashKind) {
    case areaMode::Slow:
        area.radius = static_cast<int>(ball->splashRadius);
        area.targetLimit = ball->splashTargetLimit;
        // Without gift20L5 the slowing splash carries 35 percent of the damage, rounded down: 90
        // becomes 31.
        splash.damage = getBattleData(ball->isOwn)->gift20L5 ? ball->damage : times(ball->damage, 0.35f);
        copySlow(*ball, splash);
        break;
    case areaMode::Poison:
        area.radius = static_cast<int>(ball->poisonSplashRadius);
        area.poisonLimit = ball->poisonSplashLimit;
        copyPoison(*ball, splash);
        break;
    case areaMode::DamageOnly:
        area.radius = static_cast<int>(ball->splashRadius);
        splash.damage = static_cast<int>(ball->splashDamage);
        splash.isRanged = true;
        explodeEffect(area.centre, false);
        break;
    // Any other kind has no splash, so the area just created is taken out again. Nothing may use
    // area or splash after this.
    default: aoes.remove(&area);
    }
}

// A tramcar is not pushed but set going, and only once. Other units are pushed only by balls that
// follow their host.
void VU5BattleLayer::processCrash(VU5Ball* ball, VU5UnitLayer* unit) {
    if (unit->isTramcar) {
        if (!unit->tramCarStarted)
            unit->tramCarMove();
        return;
    }
    if (!mayBePushed(*this, *unit) || !ball->followsHost)
        return;
    const GridPos step = stepAwayFrom(ball->origin, unit->getPosition());
    if (unit->isType(unit::MatrixStone))
        pushStone(*this, *unit, step);
    else
        pushWalker(*this, *ball, *unit, step);
}

// In PvP units are pushed only sideways, away from the ball's origin, and to the right when both
// share the same x. The target cell must hold no tower and no moving unit and lie within the
// permitted columns.
void VU5BattleLayer::processCrashPvP(VU5Ball* ball, VU5UnitLayer* unit) {
    constexpr int FirstColumn = 2;
    constexpr int LastColumn = 8;
    VU5Field* from = unit->currentField;
    if (!from || !mayBePushed(*this, *unit))
        return;
    const int step = ball->origin.x > unit->getPositionX() ? -1 : 1;
    VU5Field* to = getField(from->col + step, from->row);
    if (!to || to->hasTower || to->movingUnit || !isBetween(to->col, FirstColumn, LastColumn))
        return;
    unit->stand();
    ++unit->crashCount;

    from->hasTower = false;
    from->tower = nullptr;
    from->itemType = cellItem::None;
    if (unit->onTree)
        from->coverHide(); // no archer stands in the crown any more

    // The cells change hands immediately and the movement only catches up with them, so others see
    // the new cell as taken from this moment.
    unit->currentField = to;
    to->hasTower = true;
    to->tower = unit;
    to->itemType = cellItem::PushedUnit;
    unit->runAction(act::moveBy(scaled(0.2f), offsetOf({step, 0})));
}

// Wakes the slammers of the side opposed to the given one. The reach is a circle of 46 flattened
// to 35 in height: an offset of (40, 20) sets one off, while (20, 40) is equally far but too high.
// The slammer must also be alive, idle and have a cooldown below zero.
void VU5BattleLayer::checkMountain(Point point, bool side) {
    for (VU5UnitLayer* slammer : getBattleData(!side)->slamUnits) {
        const Point away = point - slammer->getPosition();
        if (!slammer->isDead() && !slammer->isSlamming && slammer->slamCooldown < 0 && away.length() <= 46 &&
            std::abs(away.y) <= 35)
            fireSlam(slammer);
    }
}

void VU5BattleLayer::mirrorBall(VU5Ball* ball) {
    Sprite& image = *ball->image;
    // This is the way back to the origin. Turning one axis makes it a reflection: a ball from (0,
    // 0) that meets the top edge at (30, 40) gets (-30, -40), then (30, -40), so it keeps going
    // right but comes down.
    Point direction = ball->origin - image.getPosition();
    const bool atTopOrBottom = image.getPositionY() <= 0 || image.getPositionY() >= map->mapHeight;
    (atTopOrBottom ? direction.x : direction.y) *= -1;

    image.setRotation(rotationAlong(direction));
    image.stopAllActions();
    image.runAction(act::sequence(flightAlong(*this, *ball, direction), ball->endStep()));
    // The ball is still at the edge, so it could be mirrored again at once; cantMirror is set and
    // its timer method runs a scaled tenth of a second later.
    ball->cantMirror = true;
    ball->ignoreBounds = true;
    ball->scheduleOnce(&VU5Ball::cantMirrorThread, scaled(0.1f));

    --ball->mirrorsLeft;
    ball->hitRecordTick = ball->hitRecordPeriod;
    // Each bounce builds on the last one: with a gain of 0.5, 100 becomes 150 and then 225.
    ball->damage = times(ball->damage, 1 + ball->mirrorGain);
}

// Turns a flying feather into one that lies on the ground: its flight stops, old hit records are
// wiped and its damage is taken afresh from the host, who keeps it in fallenFeathers.
void VU5BattleLayer::featherBallLogic(VU5Ball* ball) {
    Sprite& image = *ball->image;
    image.stopAllActions();
    ball->ignoreBounds = true;
    ball->isInvalid = true;
    ball->alwaysCrit = true;
    ball->keepHitRecords(1000);
    ball->hitRecordTick = 0;
    ball->cleanHitRecords();
    if (VU5UnitLayer* host = ball->host) {
        host->fallenFeathers.addOnce(ball);
        ball->damage = static_cast<int>(host->getDemage());
    }

    const Point at = image.getPosition();
    // How far to pull the feather back toward its origin, depending on which edge it has crossed.
    // It is read before the texture changes, so it uses the size of the flying picture.
    const float inward = at.y < 0 || at.y > map->mapHeight  ? image.getContentSize().width
                         : at.x < 0 || at.x > map->mapWidth ? image.getContentSize().height
                                                            : 10;
    image.setPosition(at + (ball->origin - at).normalized() * inward);
    image.setTexture("featherDown.png");
    image.setOpacity(0);
    image.setRotation(0);
    // The order on the map depends on the position, so it is worked out after the feather has been
    // moved.
    image.setLocalZOrder(calZorder(image.getPosition()));
    image.runAction(act::fadeIn(0.5f));
}

// Leaves a tired afterimage of the unit on the cell and lists the cell among the extra front
// fields of that unit's side. Without a cell nothing happens.
void VU5BattleLayer::fadeMan(VU5UnitLayer* unit, VU5Field* cell) {
    if (!cell)
        return;
    cell->hasFadeMan = true;
    cell->fadeManTime = 50;
    getBattleData(unit->side)->extraFrontFields.addOnce(cell);

    auto* afterImage = make<VU5UnitLayer>();
    // These flags are set before initWithType, so they already hold while the afterimage is being
    // set up.
    afterImage->cellBound = afterImage->isNoReach = afterImage->standing = true;
    afterImage->initWithType(unit->getType(), unit->getLevel(), 0, {}, unit->side, false);
    afterImage->setPosition(unit->getPosition());
    mapNode->addChild(afterImage, unit->getLocalZOrder());
    afterImage->image->setFlippedX(unit->isFlipped());
    // Job and skin are copied before processTowerSkin is called on the afterimage.
    afterImage->job = unit->job;
    afterImage->skinId = unit->skinId;
    processTowerSkin(afterImage);
    afterImage->tiredAnimate();
    afterImage->hp = 0;
    afterImage->armour = 0;

    // A cell keeps one afterimage, so an older one is released before its pointer is overwritten.
    if (cell->fadeMan)
        safeRelease(cell->fadeMan);
    cell->fadeMan = afterImage;
}
