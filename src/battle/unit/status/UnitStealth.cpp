/*
 * Hides and reveals units and runs the backstab. sneak sets the flag, the look and the hiding
 * time, and unSneak undoes them and starts a cooldown. For a backstab, prepareBackStab sends a
 * sneaking double along the target's row; when that double is revealed, it dissolves and reveals
 * its maker too.
 */
#include "app/ids/Sounds.h"
#include "battle/unit/look/Frames.h"
#include "tables/data/Lookup.h"
#include "tables/maps/VU5Map.h"
#include "util/VU5Sound.h"

namespace {

// Hiding times by kind; getSneakTime falls back to 100 for kinds not listed.
constexpr IdValue sneakTimes[] = {{unit::Stalker, 130}, {unit::Pirate, 48}, {unit::Shadower, 160}, {unit::Bard, 60}};

void slipFromTaunt(VU5UnitLayer& unit) {
    if (unit.taunter) {
        // A full taunt holds on to its victim even when it sneaks away.
        if (!unit.taunter->isFullTaunt())
            unit.taunter->freeTaunted(&unit);
        return;
    }
    unit.endTaunted();
}

void dissolveShadow(VU5UnitLayer& shadow) {
    if (shadow.battle())
        shadow.battle()->ghostEndSmoke(shadow.getUnitCenter(), mapOrder::Effect);
    shadow.removeFromParent();
    if (VU5UnitLayer* maker = shadow.shadowMaker) {
        // Clears the maker's backstab state and pointer, then reveals the maker. This does not
        // loop, as the maker is not itself a shadow.
        maker->backstabReady = maker->backstabRunning = false;
        maker->backstabShadow = nullptr;
        maker->unSneak();
    }
}

VU5UnitLayer* castShadow(VU5UnitLayer& maker, VU5BattleLayer& battle, int row) {
    VU5UnitLayer* shadow = VU5UnitLayer::create(maker.getType(), maker.getLevel(), maker.getPower(), maker.side,
                                                maker.isMonster, maker.equipManager.getEquips());
    shadow->setPosition(maker.getPosition());
    shadow->isBackstabShadow = true;
    shadow->shadowMaker = &maker;
    // The shadow belongs to column 9 or 2, depending on the side, in the row of the target.
    shadow->currentField = battle.getField(maker.side ? 9 : 2, row);
    shadow->idleAnimate();
    shadow->image->setFlippedX(!maker.isFlipped());
    battle.mapNode->addChild(shadow, maker.getLocalZOrder());
    shadow->initSkill();
    shadow->sneak();
    return shadow;
}

} // namespace

void VU5UnitLayer::sneak() {
    VU5Sound::playOtherEffect(sound::Sneak);
    if (!phantom && !fullyInvisible && battle())
        battle()->labelShow(getUnitCenter(), statusLabel::Sneak);
    sneaking = sneakedOnce = true;
    hiddenTicks = 0;
    if (!isGhostSoldier && !shadowClone && !fullyInvisible && !noSneakEffect)
        showSneakEffect();
    // Must match the 140 that other methods restore for a sneaking unit after a change of look.
    image->setOpacity(fullyInvisible ? 0 : 140);

    // A Rogue hides on a separate timer of 3 seconds; the kinds from Assassin to Bard use the
    // table.
    if (isType(unit::Rogue)) {
        timedSneak = true;
        timedSneakSeconds = 3;
    } else if (isBetween(getType(), unit::Assassin, unit::Bard)) {
        sneakTime = getSneakTime();
    }
    if (taunted)
        slipFromTaunt(*this);
    if (battle() && battle()->isTeachBattle)
        battle()->sneakTeachs();
}

void VU5UnitLayer::unSneak() {
    revealLock = sneaking = false;
    if (battle())
        battle()->labelShow(getUnitCenter(), statusLabel::Found);
    image->setOpacity(255);
    hideSneakEffect();
    // A frenzy has its own tint, which must outlast the reveal.
    if (!blasting)
        image->setColor(Color::White);
    hiddenTicks = 0;
    sneakCooldown = 36;
    if (ghostsShown)
        ghostEnd();
    if (isBackstabShadow)
        dissolveShadow(*this);
}

bool VU5UnitLayer::isSneak() const {
    if (isGhostOrCopy() || isAvatar || (isType(unit::ShadowSong) && avengeAvatar))
        return false;
    return model.isSneak() || hasAbi(ability::Sneak) || (isMonster && isType(unit::Rogue, unit::Bandit));
}

float VU5UnitLayer::getSneakTime() const {
    return valueFor(sneakTimes, getType(), 100);
}

void VU5UnitLayer::found() {
    if (shadowClone)
        removed = true;
    // Drops whatever hiding time was left before the unit is revealed.
    sneakTime = -1;
    unSneak();
}

void VU5UnitLayer::sneakBomb(bool timed) {
    bombEffect(timed);
    if (!blasting)
        image->setColor(Color::Red);
}

bool VU5UnitLayer::canBackstab(const VU5UnitLayer* target) const {
    // Facing the same way means the attacker looks at the target's back.
    return target && target->isFlipped() == isFlipped();
}

void VU5UnitLayer::prepareBackStab() {
    backstabReady = true;
    const VU5UnitLayer* target = getTarget(enemies(), actionMode::Steal);
    if (!target || !target->currentField)
        return;
    backstabRunning = true;
    // An earlier shadow is taken away first, so that there is one at a time.
    discard(backstabShadow);
    backstabShadow = castShadow(*this, *battle(), target->currentField->row);

    // The shadow leaves by its own edge of the map and comes back by the enemy's.
    const int width = battle()->map->mapWidth;
    const Point exit{side ? 0 : width, getPositionY()};
    const Point entry{side ? width : 1, target->getPositionY()};
    const Point ambush{side ? 950 : 250, target->getPositionY()};
    // At least 5, which keeps the divisions below from dividing by zero. A speed of 20 gives 100 a
    // second, so 600 of distance take 6 seconds.
    const float speed = std::max(model.getSpeed(), 1) * 5;
    // The maker may be gone before the shadow arrives, so it is held weakly and checked.
    const auto arrive = [maker = Weak{this}] {
        if (maker)
            maker->backstabRunning = false;
    };
    backstabShadow->walkAnimate();
    backstabShadow->runAction(act::sequence(act::moveTo(getPosition().distance(exit) / speed, exit), act::place(entry),
                                            act::moveTo(entry.distance(ambush) / speed, ambush), arrive));
}

float VU5UnitLayer::backstab(float speed) {
    // A higher speed shortens the frames: speed 2 gives 0.07. The caller gets this value even
    // without a battle.
    const float frameTime = 0.14f / speed;
    if (!battle())
        return frameTime;
    Sprite* stab =
        attachSprite(*battle()->mapNode, "assassin_backstab1.png", getPosition(), getLocalZOrder(), BottomAnchor);
    stab->setScale(5 / 6.0f);
    stab->setFlippedX(isFlipped());
    // The assassin is shown again after the stab frames, if it still exists, and then the sprite
    // removes itself.
    stab->runAction(act::sequence(
        playFrames("assassin_backstab", 5, frameTime), [assassin = Weak{this}] { setShown(assassin, true); },
        act::removeSelf()));
    return frameTime;
}
