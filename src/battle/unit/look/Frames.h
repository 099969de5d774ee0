#pragma once

#include "battle/unit/UnitWorld.h"
#include "framework/VU5Animate.h"

// What the unit's pictures are made with.

inline constexpr Point BottomAnchor{0.5f, 0};

/// Plays name1.png to name<last>.png once, at the pace of VU5Animate.
inline Action* playFrames(const std::string& name, int last, float seconds, bool restore = false) {
    if (last == 1) {
        Animation still{.delayPerFrame = seconds, .restoreOriginalFrame = restore};
        still.addFrame(name + "1.png");
        return act::animate(still);
    }
    return VU5Animate::animateWithSprite(name, 1, last, seconds, restore);
}

inline Action* loopFrames(const std::string& name, int last, float seconds, bool restore = false) {
    Action* once = playFrames(name, last, seconds, restore);
    return once ? act::repeatForever(once) : nullptr;
}

/// Rises and sinks for ever.
inline Action* bobbing(float height, float secondsEachWay) {
    return act::repeatForever(
        act::sequence(act::moveBy(secondsEachWay, {0, height}), act::moveBy(secondsEachWay, {0, -height})));
}

inline void loadSheet(const std::string& name) {
    spriteFrameCache().addSpriteFramesWithFile(name + ".plist");
}

/// Shows or hides a node that may not have been made.
inline void setShown(Node* node, bool shown) {
    if (node)
        node->setVisible(shown);
}

/// Takes a node off its parent and forgets it.
template <typename T>
void discard(Strong<T>& node) {
    if (node)
        node->removeFromParent();
    node = nullptr;
}

template <typename T>
T* attachNode(Node& parent, T* node, Point place, int zOrder, Point anchor = CentreAnchor) {
    node->setAnchorPoint(anchor);
    node->setPosition(place);
    parent.addChild(node, zOrder);
    return node;
}

inline Sprite* attachSprite(Node& parent, const std::string& picture, Point place, int zOrder,
                            Point anchor = CentreAnchor) {
    return attachNode(parent, make<Sprite>(picture), place, zOrder, anchor);
}

/// A sprite that loops its numbered pictures from now on.
inline Sprite* attachLoop(Node& parent, const std::string& name, int last, float seconds, Point place, int zOrder,
                          Point anchor = CentreAnchor) {
    Sprite* sprite = attachSprite(parent, name + "1.png", place, zOrder, anchor);
    sprite->runAction(loopFrames(name, last, seconds));
    return sprite;
}

/// A sprite that plays its numbered pictures and is gone.
inline Sprite* attachOnce(Node& parent, const std::string& name, int last, float seconds, Point place, int zOrder,
                          Point anchor = CentreAnchor) {
    Sprite* sprite = attachSprite(parent, name + "1.png", place, zOrder, anchor);
    sprite->runAction(act::sequence(playFrames(name, last, seconds), act::removeSelf()));
    return sprite;
}

/// A point on the unit's vertical axis, in its own space.
inline Point onAxis(const VU5UnitLayer& unit, float height) {
    return {unit.getContentSize().width / 2, height};
}

/// The middle of the body, in the unit's own space.
inline Point bodyMiddle(const VU5UnitLayer& unit) {
    return onAxis(unit, unit.getUnitHeight() / 2);
}

/// A drawing order counted from that of the body.
inline int overBody(const VU5UnitLayer& unit, int steps) {
    return unit.image->getLocalZOrder() + steps;
}

/// A pet in its frenzy is red and enlarged, whatever else happens to it.
inline bool isFrenziedPet(const VU5UnitLayer& unit) {
    return unit.bursting && isBetween(unit.getType(), unit::Hedgehog, unit::Bear);
}
