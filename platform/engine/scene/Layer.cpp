/*
 * Sizes a node to the design area at construction and forwards touches through one listener to
 * virtual methods that subclasses can override.
 */
#include "engine/scene/Layer.h"

#include "engine/scene/Director.h"

namespace engine {

Layer::Layer() {
    setAnchorPoint(CentreAnchor);
    setIgnoreAnchorPointForPosition(true);
    setContentSize(winSize());
}

InputListener* Layer::listenForTouches(bool swallow) {
    // Without this the earlier listener would stay in the node's list and go on hearing touches.
    stopListeningForTouches();
    touchListener = make<InputListener>();
    touchListener->swallowsTouches = swallow;
    touchListener->onTouchBegan = [this](const Touch& touch) { return onTouchBegan(touch); };
    touchListener->onTouchMoved = [this](const Touch& touch) { onTouchMoved(touch); };
    touchListener->onTouchEnded = [this](const Touch& touch) { onTouchEnded(touch); };
    touchListener->onTouchCancelled = [this](const Touch& touch) { onTouchCancelled(touch); };
    addListener(touchListener);
    return touchListener;
}

void Layer::stopListeningForTouches() {
    // Null before the first listenForTouches, which removeListener accepts.
    input().removeListener(touchListener);
}

} // namespace engine
