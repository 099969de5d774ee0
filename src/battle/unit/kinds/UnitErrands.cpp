/*
 * Carries units through short errands: diving and surfacing, returning from a theft or a raid,
 * throwing hired bombs, and carrying a planted one. Most of them set state flags at once and
 * finish through a delayed or repeating call, so a flag and the call that clears it belong
 * together. A planted bomb's fuse and the bomber's throws run as repeating calls that
 * stopBombThread ends together. A unit's cell decides where it reappears and what has to be freed.
 */
#include "battle/unit/kinds/Kinds.h"
#include "framework/GrayTool.h"
#include "util/CsvTools.h"

using namespace kinds;

namespace {

constexpr int BombsBoughtText = 1663;
constexpr int FreeBombs = 3;
constexpr float FuseTicks = 60;
constexpr int SneakOpacity = 140;

Action* diveFrames(const VU5UnitLayer& pirate) {
    return playFrames(pirate.getImageName() + "_dive", 6, 0.4f / pirate.gameSpeed());
}

void explodePlantedBomb(VU5UnitLayer& carrier) {
    const bool improved = carrier.enemyData()->bombUp;
    const int damage = improved ? combat::times(carrier.bombDamage, 1.35) : carrier.bombDamage;
    // The blast is given to the side opposite the carrier's, since the carrier's enemies planted
    // the bomb. With the upgrade, damage is multiplied by 1.35 and the radius grows from 105 to
    // 155.
    VU5Aoe* area = combat::addBlast(*carrier.battle(), !carrier.side,
                                    {carrier.getUnitCenter(), improved ? 155.0f : 105.0f, static_cast<float>(damage),
                                     damageKinds::Fire, hitEffects::Fire});
    area->blastKind = areaBlast::SilentBomb;
    area->addsToStatistics = true;
    // Disarming here keeps the same bomb from exploding again.
    carrier.bombArmed = false;
}

void walkOffMap(VU5UnitLayer& bomber) {
    bomber.runAction(act::sequence(act::moveBy(1.5f, ahead(bomber.side, {320, 0})), act::removeSelf()));
    bomber.walkAnimate();
    bomber.face(horizon(!bomber.side));
}

void showBarsAgain(VU5UnitLayer& thief) {
    if (thief.hp < thief.getHpMax() || thief.inPvp())
        thief.updateProgress();
    if (thief.side != OwnSide)
        return;
    if (thief.inPvp()) {
        setShown(thief.energyBar, true);
        setShown(thief.energyBarBack, true);
    }
    if (thief.energyIcon && thief.energyIcon->getNumberOfRunningActions() > 0)
        thief.energyIcon->setVisible(true);
}

} // namespace

// ---- Diving

void VU5UnitLayer::dive() {
    after(0.2f, [] { play(sound::WaterEscape); });
    diving = stunned = true;
    playOnBody(*this, diveFrames(*this));
    if (currentField)
        currentField->showWater();
}

// Hides the real unit and lets a separate sprite on the map play the dive, because the unit is
// taken off the battle at once. The sound is timed on the layer for the same reason.
void VU5UnitLayer::diveAndUnwater() {
    VU5BattleLayer* layer = battle();
    image->stopAllActions();
    setVisible(false);
    diving = stunned = true;
    Sprite* diver = layer->addMapSprite(getImageName() + "_idle1.png", getPosition(), getLocalZOrder(), BottomAnchor);
    diver->setFlippedX(isFlipped());
    diver->runAction(act::sequence(diveFrames(*this), act::removeSelf()));
    layer->after(layer->scaled(0.2f), [] { play(sound::WaterEscape); });
    // A phantom is removed as a ghost; any other unit is taken down through the cell it stands on,
    // if it has one.
    if (phantom) {
        GrayTool::setBlue(diver, true);
        layer->removeGhost(this);
    } else if (currentField) {
        layer->unBuildTower(currentField.get());
    }
}

void VU5UnitLayer::unDive() {
    const float speed = gameSpeed();
    loadSheet(getImageName());
    playOnBody(*this,
               act::sequence(framesBackwards(getImageName() + "_dive", 5, 1, 0.4f / speed), [this] { idleAnimate(); }));
    // The unit stops counting as diving at once, yet stays stunned and concealed until diveAfter.
    // That comes at 0.5 seconds, just after the 0.4 seconds of backward frames.
    diving = false;
    scheduleOnce(&VU5UnitLayer::diveAfter, 0.5f / speed);
    if (currentField && currentField->waterSprite)
        currentField->waterSprite->runAction(act::sequence(act::scaleTo(0.5f / speed, 0.1f), act::hide()));
}

void VU5UnitLayer::diveAfter() {
    concealed = stunned = false;
}

// ---- Coming home

void VU5UnitLayer::fireStealOver() {
    if (!currentField)
        return;
    const float seconds = 0.16f / gameSpeed();
    // Starts 10 units to the left so that the short move below ends at the usual place while the
    // image fades in.
    setPosition(currentField->getCenter() - Point{10, 30});
    runAction(act::moveBy(seconds, {10, 0}));
    setVisible(true);
    image->setOpacity(0);
    idleAnimate();
    showBarsAgain(*this);
    image->runAction(act::fadeTo(seconds, sneaking ? SneakOpacity : 255));
    if (sneaking)
        showSneakEffect();

    stealing = false;
    // A raid that has not got past state 0 is closed here, which sends the unit back to its
    // original cell.
    if (teamAttacking && teamAttackState < 1)
        enemyTeamAttackEnd();
    if (tired) {
        tiredAnimate();
        image->setOpacity(255);
        unSneak();
    }
}

// Frees the raided cell and puts the unit back on the one it came from. The raided cell is
// remembered first, because currentField is replaced and the unit still has to turn towards it
// afterwards.
void VU5UnitLayer::enemyTeamAttackEnd() {
    const VU5Field* raided = currentField;
    if (currentField) {
        currentField->tower = nullptr;
        currentField->hasTower = false;
    }
    teamAttackState = 0;
    teamAttacking = false;
    // Taking the origin and clearing it in one step leaves no old cell behind for the next raid.
    currentField = std::exchange(teamAttackOrigin, nullptr);
    if (currentField)
        setPosition(currentField->getCenter() - Point{0, 30});
    if (raided)
        face(raided->getCenter());
    battle()->ghostBeginSmoke(getPosition(), getLocalZOrder() + 1);
}

// ---- The hired bomber

void VU5UnitLayer::throwBomb() {
    stand();
    // The first three bombs are free, so a bomber with five shows a text for two bought ones.
    if (bombs > FreeBombs)
        battle()->labelShowDefine(getUnitCenter() + Point{0, 20}, formatText(BombsBoughtText, bombs - FreeBombs));
    schedule(&VU5UnitLayer::throwBombThread, 0.3f);
}

// Throws one bomb per call at a random enemy that is neither a ghost or copy nor untouchable.
void VU5UnitLayer::throwBombThread() {
    if (bombs >= 1) {
        const UnitList targets =
            enemies().filter([](VU5UnitLayer* enemy) { return !enemy->isGhostOrCopy() && !enemy->untouchable; });
        if (VU5UnitLayer* target = targets.random())
            battle()->fireThrowBomb(this, target);
        // The bomb is used up even when no target was found, so the bomber is certain to run out
        // and leave.
        --bombs;
    }
    // The bomber turns back as soon as its last bomb is gone.
    if (bombs >= 1)
        return;
    unschedule(&VU5UnitLayer::throwBombThread);
    walkOffMap(*this);
}

// ---- Planted bombs

void VU5UnitLayer::bombEffect(bool timed) {
    bombArmed = true;
    discard(bombSprite);
    discard(bombLabel);
    bombSprite = attachSprite(*this, "bombEffect.png", bodyMiddle(*this), overBody(*this, 6));
    bombSprite->setScale(timed ? 1.1f : 0.1f);
    if (!timed) {
        play(sound::BombClock);
        bombSprite->runAction(
            act::sequence(act::scaleTo(0.3f, 1.3f), act::scaleTo(0.1f, 1.1f), act::delay(1.8f), act::removeSelf()));
        return;
    }
    bombLabel = attachNode(*this, make<CharMapLabel>("6", "font2.png", Size{46, 56}), bodyMiddle(*this) - Point{3, 0},
                           overBody(*this, 7));
    bombLabel->setScale(0.3f);
    bombTime = FuseTicks;
    schedule(&VU5UnitLayer::bombTimeThread, 0.1f);
}

void VU5UnitLayer::bombTimeThread() {
    // The fuse pauses while the carrier stands. Otherwise 60 ticks at one call per tenth of a
    // second last six seconds at game speed 1, and half as long at speed 2.
    if (!standing)
        bombTime -= gameSpeed();
    if (bombTime > 0) {
        if (bombLabel)
            bombLabel->setString(std::to_string(static_cast<int>((bombTime + 9) / 10)));
        return;
    }
    // A bomb disarmed in the meantime burns down without a blast, but its sprite and label are
    // still cleared.
    if (bombArmed)
        explodePlantedBomb(*this);
    discard(bombSprite);
    discard(bombLabel);
    stopBombThread();
}

void VU5UnitLayer::stopBombThread() {
    unschedule(&VU5UnitLayer::bombTimeThread);
    unschedule(&VU5UnitLayer::throwBombThread);
}

// An existing sprite is just made visible again, so its endless pulse is not started a second
// time.
void VU5UnitLayer::showActiveBomb() {
    if (activeBombSprite)
        return activeBombSprite->setVisible(true);
    activeBombSprite = attachSprite(*this, "bombEffect3.png", bodyMiddle(*this), overBody(*this, 10));
    activeBombSprite->runAction(act::repeatForever(act::sequence(act::scaleTo(0.5f, 0.8f), act::scaleTo(0.5f, 1))));
}

void VU5UnitLayer::hideActiveBomb() {
    discard(activeBombSprite);
}

// ---- The masked ball

void VU5UnitLayer::linkMaskDancerAfterTime() {
    // The smoke is placed before the unit is taken down, while its position still belongs to it.
    battle()->ghostBeginSmoke(getPosition(), getLocalZOrder() + 1);
    battle()->unBuildTower(this);
}

void VU5UnitLayer::resetMaskDancerAfterTime() {
    turnToMonster(unit::MaskDancer);
}
