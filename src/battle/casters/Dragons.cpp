/*
 * Brings dragons into the battle and runs their attacks, their splitting into ghosts and their
 * flights away and back. createDragon() and createDragonGhost() both end in takeWing(), which puts
 * the dragon on the map and into its side's dragon list. fireDragon() aims at once but breathes
 * only after the attack time, and it also starts a split when one is due. Splitting, leaving and
 * coming home hold the dragon with the stunned flag, which a later animation step clears. Dragons
 * are found through their owner's pets, so an owner's ghosts can fly with them.
 */
#include "battle/casters/Casting.h"
#include "model/roster/VU5TowerInfo.h"

using namespace casting;

namespace {

constexpr int DragonOrder = 2450;
constexpr int AttacksPerSplit = 300;
/// In the order of a rider's hasGrownDragon.
constexpr int DragonKinds[] = {unit::WhiteDragon, unit::FrostDragon, unit::ShadowDragon, unit::FireDragon,
                               unit::MagicDragon};

/// Gives a dragon the growth of its kind and sets it flying.
void takeWing(VU5BattleLayer& battle, VU5UnitLayer* dragon, int type, Point point) {
    // The dragon must already have its side, which decides whose list it joins.
    VU5BattleData& side = *battle.getBattleData(dragon->side);
    dragon->setPosition(point);
    battle.mapNode->addChild(dragon, DragonOrder);
    side.formateDragon(dragon);
    // Size and mood follow the type passed in, not the dragon's own getType().
    dragon->dragonLevel = towerInfo().getDragonSize(type);
    dragon->dragonMoodType = towerInfo().getDragonMoodType(type);
    dragon->dragonMood = towerInfo().getDragonMood(type);
    fixDamage(dragon, dragon->getDragonOriginDemage());
    fixHp(dragon, dragon->getDragonOriginHp());
    dragon->reset();
    dragon->idleAnimate();
    dragon->logicThreadStart();
    side.dragons.add(dragon);
}

// Ends the pause of a split. A dragon that has been told to leave meanwhile keeps its course and
// picks no new place.
void resumeFlight(VU5UnitLayer* dragon) {
    dragon->stunned = false;
    if (!dragon->dragonLeaving)
        dragon->changePlace();
}

void turnAlongFlight(VU5Ball& breath, Point aim) {
    if (!breath.needRotate())
        return;
    const float rotation = heading(breath.origin, aim);
    // BigFireBall2 is turned a quarter further than its heading. The flip below goes by the plain
    // heading: at 135 the picture is mirrored so that it does not fly upside down, at 45 it is
    // not.
    breath.image->setRotation(breath.ballType == ballKind::BigFireBall2 ? rotation + 90 : rotation);
    if (breath.needFlip() && std::abs(rotation) > 90)
        breath.image->setFlippedY(true);
}

void breathe(VU5BattleLayer& battle, VU5UnitLayer* dragon, int ballType, float factor, Point aim) {
    VU5Ball* breath = launch(battle, dragon->createBallWithType(ballType), mouthOf(dragon))->setHost(dragon);
    // The fraction is dropped: a damage of 101 with a factor of 1.5 becomes 151.
    breath->damage = static_cast<int>(breath->damage * factor);
    breath->noDragonSkills = true;
    if (dragon->isRange())
        breath->isRanged = true;
    breath->animate(battle.getShift());
    if (ballType == ballKind::BigWindBall && dragon->isType(unit::DragonKnight) &&
        dragon->wearsSkin(heroSkin::PokerDragon)) {
        breath->pokerAnimate();
        breath->hitEffectKind = hitEffects::Poker;
    }
    const float distance = battle.getMaxDistance();
    // If the aim lies exactly at the mouth there is no direction to normalise, so the breath flies
    // level the way the dragon faces.
    const Point direction =
        aim == breath->origin ? ahead(dragon->isFlipped(), {1, 0}) : (aim - breath->origin).normalized();
    // The breath flies the battle's full distance along the line and does not stop at the aim. At
    // a distance of 1000 and a speed of 500 this takes 2 seconds before scaling.
    breath->image->runAction(act::moveBy(battle.scaled(distance / breath->getSpeed()), direction * distance));
    turnAlongFlight(*breath, aim);
}

// True at 300, 600 and further multiples of AttacksPerSplit, until the ghost limit is reached. The
// test for more than 0 is needed because 0 is a multiple too, and ghosts do not split themselves.
bool isDueToSplit(const VU5UnitLayer& dragon) {
    return dragon.isType(unit::ShadowDragon) && !dragon.dragonGhost && dragon.attackCount > 0 &&
           dragon.attackCount % AttacksPerSplit == 0 && dragon.ghostsMade < dragon.getShadowGhostLimit();
}

void closeFrostCoffins(VU5BattleLayer& battle, const VU5UnitLayer& dragon) {
    for (VU5UnitLayer* foe : dragon.enemies()) {
        if (foe->isDisregard())
            continue;
        // Damage grows with each level above the first: 200 at level 3 gives 200 * 2 * 0.5 = 200,
        // while level 1 gives 0.
        VU5Ball* ice = battle.fireBallOnUnit(dragon.getDemage() * (dragon.dragonLevel - 1) * 0.5f, foe->getUnitCenter(),
                                             dragon.side);
        ice->frostCoffin = true;
        ice->freezeTime = 100000;
        setElement(ice, damageKinds::Ice, hitEffects::Ice);
    }
}

/// Ghosts of the rider, which explode after a while.
void raiseFearShadows(VU5BattleLayer& battle, const VU5UnitLayer& dragon, VU5UnitLayer& rider) {
    constexpr float Reach = 300;
    for (VU5Field* cell : battle.fields) {
        // Only free, buildable cells count, and the reach is measured from the rider, not from the
        // dragon.
        if (cell->hasTower || cell->hasGhost || !cell->canBuild ||
            cell->getCenter().distance(rider.getUnitCenter()) > Reach)
            continue;
        VU5UnitLayer* shadow = raisePhantom(battle, &rider, cell);
        shadow->untouchable = true;
        fixDamage(shadow, rider.getDemage());
        shadow->skinId = rider.skinId;
        shadow->hasSkin = rider.hasSkin;
        if (rider.job != job::None)
            battle.processTowerJob(shadow, rider.job);
        // Set inside the loop, so the rider's ghost bomb is armed only if at least one shadow was
        // raised. Further shadows write the same values again.
        rider.bombGhostsActive = true;
        rider.bombGhostTime = 150;
        rider.bombGhostDamage = dragon.getDemage();
    }
}

void pourLava(VU5BattleLayer& battle, VU5UnitLayer* dragon) {
    FieldList cells;
    // PvP uses the front cells of the dragon's own side; elsewhere the cells of all paths are
    // gathered. Cells that are lava already are passed over.
    if (battle.isPvp()) {
        cells = battle.getBattleData(dragon->side)->frontFieldList;
    } else {
        for (int index = 0; index < VU5Map::PathCount; ++index)
            cells.addAll(battle.getFields(battle.map->pathAt(index)));
    }
    for (VU5Field* cell : cells) {
        if (!cell->isLavaSwamp)
            battle.createLavaSwamp(dragon, cell);
    }
}

// Gives a list of its own, separate from the owner's pets.
UnitList dragonsOf(const VU5UnitLayer* owner) {
    return owner->pets.filter([](const VU5UnitLayer* pet) { return pet->isDragon(); });
}

} // namespace

void VU5BattleLayer::createDragon(VU5UnitLayer* owner, int type, Point point) {
    VU5UnitLayer* dragon = owner->createPetWithType(type);
    takeWing(*this, dragon, type, point);
    if (isPvp())
        dragon->face(horizon(owner->side));
    // The place in DragonKinds is the index into hasGrownDragon, so a FireDragon marks entry 3.
    // Kinds outside the table and dragons of level 0 mark nothing. The level is known only after
    // takeWing().
    const auto* kind = std::ranges::find(DragonKinds, type);
    if (kind != std::end(DragonKinds) && dragon->dragonLevel > 0)
        owner->hasGrownDragon[kind - DragonKinds] = true;
}

// The ghost has the kind of the dragon it copies, while its size and mood come from the type
// passed in. Ghost and dragon are linked both ways, and clearDataWhenDie() cuts these links from
// either end. A dragon without a rider gives a ghost without a master.
VU5UnitLayer* VU5BattleLayer::createDragonGhost(VU5UnitLayer* dragon, int type, Point point) {
    auto* ghost = make<VU5UnitLayer>();
    ghost->phantom = ghost->dragonGhost = ghost->stationary = true;
    ghost->initWithType(dragon->getType(), 1, 0, {}, dragon->side, false);
    ghost->ghostOwner = dragon;
    getFriendArray(dragon->side).add(ghost);
    dragon->ghosts.add(ghost);
    if (VU5UnitLayer* rider = dragon->master) {
        ghost->master = rider;
        ghost->hasMaster = true;
        rider->pets.add(ghost);
    }
    ghost->initAttach();
    takeWing(*this, ghost, type, point);
    ghost->image->setFlippedX(dragon->isFlipped());
    ghost->image->setOpacity(180);
    return ghost;
}

void VU5BattleLayer::dragonGhostLogic(VU5UnitLayer* dragon) {
    // At level 3 each half moves 150 aside and the ring grows to 0.9. Unscaled, opening takes 0.45
    // seconds, parting 150 * 0.8 / 200 = 0.6 and fading 0.3.
    const Point apart{10 * dragon->dragonLevel + 120, 0};
    const float ringScale = 0.6f + 0.1f * dragon->dragonLevel;
    const float opening = scaled(ringScale * 0.5f);
    const float parting = scaled(apart.x * 0.8f / 200);
    const float fading = scaled(0.3f);
    const auto sendRing = [&](Point offset, Action* arrived, Action* faded) {
        Sprite* ring = addMapSprite("shadowDragonRing.png", dragon->getUnitCenter(), dragon->getLocalZOrder() + 20);
        ring->setScale(0);
        ring->runAction(act::sequence(act::scaleTo(opening, ringScale), act::moveBy(parting, offset), arrived,
                                      act::fadeOut(fading), faded, act::removeSelf()));
    };

    dragon->stopActionsAndAnimation();
    dragon->idleAnimate();
    dragon->stunned = true;
    sendRing(-apart, nullptr, nullptr);
    // The dragon moves by its own action, so its ring carries no extra steps. The two delays match
    // the ring's opening and fading, so dragon and twin resume flight together.
    dragon->runAction(act::sequence(act::delay(opening), act::moveBy(parting, -apart), act::delay(fading),
                                    stepFor(dragon, resumeFlight)));

    // Measured before the dragon has begun to move, so both halves part from the same point.
    const Point twinPlace = Point{dragon->getUnitCenter().x, dragon->getPositionY()} + apart;
    VU5UnitLayer* twin = createDragonGhost(dragon, unit::ShadowDragon, twinPlace);
    // The twin already stands at its goal, held and hidden, until its ring arrives there and shows
    // it.
    twin->stunned = true;
    twin->setVisible(false);
    sendRing(apart, act::targeted(twin, act::show()), stepFor(twin, resumeFlight));
}

void VU5BattleLayer::fireDragon(VU5UnitLayer* breather, VU5UnitLayer* target, int ballType, float factor, bool) {
    breather->attackAnimate(getShift());
    // Aims where the target will be when the breath arrives: at a distance of 400 that is 400 /
    // 800 + 0.1 = 0.6 seconds ahead, before scaling. The point is fixed now, so the breath does
    // not need the target later.
    const Point aim = target->getUnitCenterAfterTime(scaled(centreDistance(breather, target) / 800) + scaled(0.1f));
    breather->face(aim);
    later(breather, scaled(breather->getAttackTime()), breather,
          [this, ballType, factor, aim](VU5UnitLayer* dragon) { breathe(*this, dragon, ballType, factor, aim); });
    breather->actionCount = 0;
    if (isDueToSplit(*breather)) {
        ++breather->ghostsMade;
        dragonGhostLogic(breather);
    }
}

void VU5BattleLayer::fireDragonLaser(VU5UnitLayer* dragon) {
    VU5Sound::playOtherEffect(sound::Laser);
    dragon->dragonBreathAnimate(getShift());
    const Point source{dragon->getPositionX(), mouthOf(dragon).y};
    VU5Ball* laser = makeBall(ballKind::DragonLaser, dragon->side, dragon->getDemage())->setHost(dragon);
    launch(*this, laser, source, dragon->getLocalZOrder() + 5);
    laser->isInvalid = laser->ignoreBounds = true;
    // The hit area is centred on the middle of the battle layer, at the height of the mouth, not
    // on the dragon.
    laser->hitCentre = {getContentSize().width / 2, source.y};
    laser->image->setFlippedX(dragon->isFlipped());
    // Facing the other way, the picture hangs by its right edge so that it stretches left from the
    // dragon.
    if (dragon->isFlipped())
        laser->image->setAnchorPoint({1, 0.5f});
    dragon->dragonRestTime = dragon->getLaserContinueTime();
    // The ball's lifetime counts ten to each unit of rest, so a rest of 3 gives 30 and the dragon
    // rests as long as the laser burns.
    laser->setLifetime(dragon->dragonRestTime * 10);
}

// Each kind's charge is set back to 0 before its effect, so it is spent even if nothing comes of
// it, as with a ShadowDragon that has no master or fights in PvP.
void VU5BattleLayer::fireDragonUltraSkill(VU5UnitLayer* dragon) {
    switch (dragon->getType()) {
    case unit::FrostDragon:
        dragon->frostCoffinCount = 0;
        closeFrostCoffins(*this, *dragon);
        break;
    case unit::ShadowDragon:
        dragon->fireShadowFearCount = 0;
        if (dragon->master && !isPvp())
            raiseFearShadows(*this, *dragon, *dragon->master);
        break;
    case unit::FireDragon:
        dragon->lavaRoadCount = 0;
        pourLava(*this, dragon);
        break;
    case unit::MagicDragon:
        dragon->twistNetherCharge = 0;
        fireTwisteNether(dragon);
        break;
    }
}

void VU5BattleLayer::fireAirBomb(VU5UnitLayer* host, VU5UnitLayer* target, float scale, float damage, float lifetime) {
    VU5Ball* bomb = makeBall(ballKind::BigStorm, host->side, damage)->setHost(host);
    bomb->animate(getShift());
    launch(*this, bomb, target->getPosition());
    bomb->setLifetime(lifetime);
    bomb->image->setScale(scale);
    // The hit area grows with the picture: a scale of 0.5 gives 100 by 90.
    bomb->hitWidth = 200 * scale;
    bomb->hitHeight = 180 * scale;
    if (VU5Field* cell = target->getCurrentField())
        cell->cleanAllFog();
}

void VU5BattleLayer::dragonLeave(VU5UnitLayer* owner) {
    constexpr Point Away{1000, 800};
    if (battleOver)
        return;
    for (VU5UnitLayer* dragon : dragonsOf(owner)) {
        // A dragon already on its way out is skipped, or its flight would start again from where
        // it is.
        if (dragon->dragonLeaving)
            continue;
        dragon->setVisible(true);
        dragon->dragonLasering = dragon->dragonCharging = false;
        dragon->stopActionsAndAnimation();
        dragon->idleAnimate();
        dragon->face(dragon->getPosition() + Away);
        dragon->movingToCell = dragon->dragonLeaving = dragon->dragonAway = dragon->stunned = true;
        // dragonLeaving ends with the flight, but dragonAway and stunned stay set until
        // dragonCome() clears them.
        dragon->runAction(act::sequence(
            act::moveBy(scaled(3), Away), [dragon] { dragon->dragonLeaving = false; }, act::hide()));
    }
}

void VU5BattleLayer::dragonCome(VU5UnitLayer* owner) {
    const UnitList dragons = dragonsOf(owner);
    int number = 0;
    for (VU5UnitLayer* dragon : dragons) {
        // Home places are numbered from 1 and depend on how many dragons return, so they spread
        // around the owner.
        const Point home = VU5UnitLayer::getDragonOriginPosition(dragons.size(), ++number, owner->getPosition());
        // Also cancels a departure still under way, whose last step would otherwise hide the
        // dragon on its way home. The step that clears dragonLeaving is lost with it, so the flag
        // is cleared by hand below.
        dragon->stopActionsAndAnimation();
        dragon->idleAnimate();
        dragon->face(home);
        dragon->dragonAway = dragon->dragonLeaving = false;
        dragon->movingToCell = true;
        dragon->setVisible(true);
        const float seconds = scaled(scaled(home.distance(dragon->getPosition()) / dragon->getSpeed()));
        // The dragon stays held until it has arrived.
        dragon->runAction(
            act::sequence(act::moveTo(seconds, home), [dragon] { dragon->movingToCell = dragon->stunned = false; }));
    }
}
