#pragma once

#include "engine/scene/Input.h"
#include "engine/scene/Node.h"

namespace engine {

/// A node of the design size that is placed by its bottom-left corner and scales about its centre.
class Layer : public Node {
public:
    Layer();
    static Layer* create() { return make<Layer>(); }

    /// Routes touches to the four handlers below, in scene order. Calling it again replaces the listener.
    InputListener* listenForTouches(bool swallow);
    void stopListeningForTouches();

    /// Returns true to claim the touch.
    virtual bool onTouchBegan(const Touch&) { return true; }
    virtual void onTouchMoved(const Touch&) {}
    virtual void onTouchEnded(const Touch&) {}
    virtual void onTouchCancelled(const Touch&) {}

private:
    Weak<InputListener> touchListener;
};

/// The root of a screen.
class Scene : public Layer {
public:
    static Scene* create() { return make<Scene>(); }
};

} // namespace engine
