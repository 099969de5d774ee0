/*
 * Plays the moving poses of a unit's attacks: melee swings, hammer blows, wheel spins, charging
 * and dodging. A wheel method picks a look and passes through spinPlain or spinDark, which stun
 * the unit and stop its pose, to spin, which turns a separate sprite laid over the unit. When the
 * turns are over, endWheel lifts the stun, stops the sound and brings the picture back. Durations
 * are divided by the speed passed in, so the unit's wind-up and the wheel stay in step.
 */
#include "app/ids/Sounds.h"
#include "battle/unit/look/Frames.h"
#include "util/VU5Sound.h"

namespace {

constexpr int WheelOrder = 2899;
// Above WheelOrder, so the fire is drawn over the wheel.
constexpr int WheelLightOrder = 2901;
// Longer than the 0.16 seconds of the unit's own wind-up frames, so the wheel appears 0.08 seconds
// after the picture has gone, at speed 1.
constexpr float WindUpTime = 0.24f;

/// The pictures of a spin, and those of the blue fire that may go with it.
struct WheelLook {
    const char* name;
    int frames;
    const char* lightName;
};

constexpr WheelLook PlainWheel{"wheel", 8, "wheelLight"};
constexpr WheelLook RoseWheel{"roseWheel", 8, "roseWheelLight"};
constexpr WheelLook GuanyuWheel{"guanyuWheel", 6, "wheelLight"};
constexpr WheelLook DarkWheel{"darkWheel", 6, "darkWheelLight"};
constexpr WheelLook EvolvedWheel{"evolWheel", 6, "darkWheelLight"};

struct Turns {
    int count;
    float seconds; ///< of each
};

constexpr Turns DarkTurns{4, 0.23f};

/// Waits for the wind-up, shows for so many turns and hides.
Action* turning(const std::string& name, int frames, Turns turns, float speed, float windUp = WindUpTime) {
    // DarkTurns at speed 2 wait 0.12 seconds and then turn four times for 0.115 each, 0.58 in all.
    // The sprite must be hidden beforehand, or it would show during the wait.
    return act::sequence(act::delay(windUp / speed), act::show(),
                         act::repeat(playFrames(name, frames, turns.seconds / speed), turns.count), act::hide());
}

void windUpAndVanish(VU5UnitLayer& unit, float seconds) {
    // Leaves the picture hidden; endWheel is what makes it visible again.
    unit.image->runAction(act::sequence(playFrames(unit.getImageName() + "_startWheel", 6, seconds), act::hide()));
}

/// Puts a hidden picture over the unit, on the map.
Sprite& placeOnMap(VU5UnitLayer& unit, Strong<Sprite>& sprite, const std::string& name, int zOrder) {
    // The name matters only for the first picture; a reused sprite gets the right frames from the
    // turning action.
    if (!sprite)
        sprite = attachSprite(unit.battle() ? *unit.battle()->mapNode : unit, name + "1.png", {}, zOrder);
    // The coordinates must suit the parent: map coordinates in a battle, the unit's own without
    // one.
    sprite->setPosition(unit.battle() ? unit.getUnitCenter() : bodyMiddle(unit));
    sprite->setVisible(false);
    return *sprite;
}

/// The wheel is not the unit's child, so its last step must reckon with a unit that is gone.
void spin(VU5UnitLayer& unit, const WheelLook& look, Turns turns, float speed, bool releasesPulled) {
    Sprite& wheel = placeOnMap(unit, unit.wheelSprite, look.name, WheelOrder);
    wheel.setFlippedX(unit.isFlipped());
    // The side is copied so that the pulled units can still be released after the spinner has
    // gone, and the battle is looked up only when the turns end.
    const auto finish = [spinner = Weak{&unit}, side = unit.side, speed, releasesPulled] {
        if (spinner)
            spinner->endWheel(speed);
        if (releasesPulled && currentBattle())
            currentBattle()->sorbEndAll(side);
    };
    wheel.runAction(act::sequence(turning(look.name, look.frames, turns, speed), finish));

    if (unit.effectOn(equipEffect::BlueFire)) {
        Sprite& light = placeOnMap(unit, unit.wheelLightSprite, look.lightName, WheelLightOrder);
        light.setOpacity(200);
        // Uses the same turns and speed as the wheel, so both appear and hide together even when
        // their frame counts differ.
        light.runAction(turning(look.lightName, 8, turns, speed));
    }
}

float spinPlain(VU5UnitLayer& unit, const WheelLook& look, float speed) {
    unit.stunned = true;
    unit.stopAnimate();
    // Other types have no wind-up here and keep their picture visible under the wheel.
    if (unit.isType(unit::LightBlade))
        windUpAndVanish(unit, 0.16f / speed);
    const bool longer = unit.hasGift(unit::LightBlade, 1);
    // The gift trades three turns of 0.25 seconds for four of 0.225.
    spin(unit, look, longer ? Turns{4, 0.225f} : Turns{3, 0.25f}, speed, false);
    // The previous sound must stop before its handle in loopSound is overwritten.
    unit.soundStop();
    unit.loopSound = VU5Sound::playOtherEffect(sound::Wheel);
    // The turning time at speed 1, without the wind-up: 4 × 0.225 = 0.9 or 3 × 0.25 = 0.75. It is
    // not divided by the speed.
    return longer ? 0.9f : 0.75f;
}

void spinDark(VU5UnitLayer& unit, const WheelLook& look, float speed) {
    unit.stunned = true;
    unit.stopAnimate();
    windUpAndVanish(unit, 0.16f / speed);
    // Passing true makes the end of the spin call sorbEndAll for the unit's side.
    spin(unit, look, DarkTurns, speed, true);
}

void swingHammer(VU5UnitLayer& unit, const std::string& name, int frames, float speed) {
    unit.stopAnimate();
    const auto finish = [&unit] {
        unit.attackInProgress = false;
        unit.idleAnimate();
    };
    // The Pose tag marks this as the unit's current pose; attackInProgress is cleared only when
    // the last frame has played.
    unit.image->runAction(act::sequence(playFrames(name, frames, 0.2f / speed), finish)->setTag(unitTag::Pose));
}

} // namespace

void VU5UnitLayer::meleeAnimate(float speed) {
    stopAnimate();
    // Four frames, the last being the idle picture, so a swing at speed 1 takes 0.4 seconds and
    // ends at rest.
    Animation swing{.delayPerFrame = 0.1f / speed};
    for (const char* pose : {"_melee1.png", "_melee2.png", "_melee3.png", "_idle1.png"})
        swing.addFrame(getImageName() + pose);
    image->runAction(act::sequence(act::animate(swing), [this] { doAnimateAfterAttack(); })->setTag(unitTag::Pose));
}

void VU5UnitLayer::pushAnimate(float speed) {
    swingHammer(*this, "hammerman_push", 5, speed);
}

void VU5UnitLayer::slamAnimate(float speed) {
    swingHammer(*this, "hammerman_slam", 8, speed);
}

float VU5UnitLayer::wheelAnimate(float speed) {
    return spinPlain(*this, PlainWheel, speed);
}

float VU5UnitLayer::roseWheelAnimate(float speed) {
    return spinPlain(*this, RoseWheel, speed);
}

float VU5UnitLayer::guanyuWheelAnimate(float speed) {
    return spinPlain(*this, GuanyuWheel, speed);
}

void VU5UnitLayer::darkWheelAnimate(float speed) {
    spinDark(*this, DarkWheel, speed);
}

void VU5UnitLayer::evolWheelAnimate(float speed) {
    spinDark(*this, EvolvedWheel, speed);
    // Must follow spinDark, which makes sure that wheelSprite exists. As a child of the wheel the
    // thunder shares its place, and it is removed afterwards because each spin attaches a new one.
    Sprite* thunder = attachSprite(*wheelSprite, "evolWheelThunder1.png", wheelSprite->getContentSize().centre(), 0);
    thunder->setVisible(false);
    thunder->runAction(act::sequence(turning("evolWheelThunder", 6, DarkTurns, speed), act::removeSelf()));
}

void VU5UnitLayer::darkWheelAnimate2() {
    if (!isType(unit::LightBlade))
        return;
    stopAnimate();
    windUpAndVanish(*this, 0.3f);
    if (!displayWheelSprite)
        displayWheelSprite = attachSprite(*this, "darkWheel1.png", {}, mapOrder::Effect);
    displayWheelSprite->setScale(image->getScale());
    // Shifts the wheel as the picture's scale departs from 0.9: at scale 1.2 and a picture 100
    // wide it moves 0.3 × 50 = 15 to the right.
    displayWheelSprite->setPosition(bodyMiddle(*this) + image->getContentSize().centre() * (image->getScale() - 0.9f));
    displayWheelSprite->setVisible(false);
    displayWheelSprite->setFlippedX(isFlipped());
    // Waits 0.38 seconds, just past the 0.3 of the wind-up, then turns three times and ends after
    // 1.13. This wheel is the unit's child, so a plain this is captured.
    displayWheelSprite->runAction(
        act::sequence(turning(DarkWheel.name, DarkWheel.frames, {3, 0.25f}, 1, 0.38f), [this] { endWheel(1); }));
}

void VU5UnitLayer::endWheel(float speed) {
    stunned = false;
    soundStop();
    // Done before the early return, so that a tired or dead unit gets its picture back too.
    image->setVisible(true);
    if (tired || isDead())
        return;
    stopAnimate();
    if (isType(unit::LightBlade))
        image->runAction(
            act::sequence(playFrames(getImageName() + "_endWheel", 4, 0.2f / speed), [this] { idleAnimate(); }));
}

void VU5UnitLayer::NextWheelThread() {
    nextWheel = true;
}

void VU5UnitLayer::chargeAnimate() {
    stopAnimate();
    image->runAction(loopFrames(getImageName() + "_charge", 4, 0.2f)->setTag(unitTag::Pose));
}

void VU5UnitLayer::dodgeAnimate() {
    if (!isType(unit::Bard, unit::Singer))
        return;
    dodgeAnimateOnce();
    // The second pair of blurs starts just as the first, which also lasts 0.12 seconds, is
    // removed.
    after(0.12f, [this] { dodgeAnimateOnce(); });
}

void VU5UnitLayer::dodgeAnimateOnce() {
    // Asked here and not in dodgeAnimate, because the second call comes later and the battle may
    // be gone by then.
    if (!battle())
        return;
    // One blur slides right and one left, both just behind the unit on the map.
    for (const float drift : {16.0f, -16.0f}) {
        Sprite* blur = attachSprite(*battle()->mapNode, getImageName() + "_attack1.png", getPosition(),
                                    getLocalZOrder() - 1, BottomAnchor);
        blur->setScale(image->getScale());
        blur->setFlippedX(isFlipped());
        // Follows the picture's own opacity: 255 gives 204, and a half-faded unit leaves fainter
        // blurs.
        blur->setOpacity(static_cast<int>(0.8f * image->getOpacity()));
        blur->runAction(act::sequence(act::moveBy(0.12f, {drift, 0}), act::removeSelf()));
    }
}
