/*
 * Turns the settings gathered in an Effect into a sprite on the battle map. play() and loop() take
 * their animation from frames() and their sprite from place(), which also starts the sound. play()
 * goes by way of perform(), which adds the delay and the removal, while a sprite from loop() stays
 * until its caller removes it.
 */
#include "battle/effects/Effect.h"

#include "app/VU5Global.h"
#include "framework/VU5Animate.h"

bool Effect::areOptionalOnesShown() {
    return global().spriteEffectsOn;
}

Effect& Effect::sheet(const std::string& sheetName) {
    // Loads at once, so it has to come before play(), which asks for the first picture by name.
    spriteFrameCache().addSpriteFramesWithFile((sheetName.empty() ? name : sheetName) + ".plist");
    return *this;
}

Action* Effect::frames() const {
    if (last == 0)
        return nullptr;
    Action* once =
        VU5Animate::animateWithSprite(name, first, last, followsSpeed ? battle.scaled(seconds) : seconds, restores);
    return rounds > 1 ? act::repeat(once, rounds) : once;
}

Sprite* Effect::place(Point point) const {
    if (soundId != sound::Silent) {
        // Copies the id, because the Effect is usually a temporary that is gone before the delay
        // ends.
        if (delay > 0)
            battle.after(delay, [effect = soundId] { VU5Sound::playOtherEffect(effect); });
        else
            VU5Sound::playOtherEffect(soundId);
    }
    const std::string picture = name + (last == 0 ? "" : std::to_string(first)) + ".png";
    Sprite* sprite = battle.addMapSprite(picture, point, zOrder, anchorPoint);
    sprite->setScale(size);
    sprite->setOpacity(alpha);
    sprite->setFlippedX(flipped);
    return sprite;
}

Sprite* Effect::perform(Point point, Action* action) const {
    Sprite* sprite = place(point);
    sprite->setVisible(delay <= 0);
    Action* wait = delay > 0 ? act::sequence(act::delay(delay), act::show()) : nullptr;
    // wait is null without a delay and action may be null for a single picture, so this relies on
    // act::sequence passing over nulls.
    sprite->runAction(act::sequence(wait, action, act::removeSelf()));
    return sprite;
}

Sprite* Effect::play(Point point, Action* following) const {
    return perform(point, following ? act::sequence(frames(), following) : frames());
}

Sprite* Effect::loop(Point point) const {
    Sprite* sprite = place(point);
    sprite->runAction(act::repeatForever(frames()));
    return sprite;
}

Action* sway(float secondsEachWay, Point offset, int times) {
    return act::repeat(act::sequence(act::moveBy(secondsEachWay, offset), act::moveBy(secondsEachWay, -offset)), times);
}

void pointAt(Node& picture, Point goal) {
    // Node rotation runs clockwise but angle() counterclockwise: a goal straight above gives 90
    // degrees and a rotation of -90.
    picture.setRotation(-toDegrees((goal - picture.getPosition()).angle()));
}
