/*
 * Passes host input to listeners in front-to-back order, and typed text to one focused receiver. A
 * touch is offered once, when it begins; those that claim it are kept until it ends or is
 * cancelled and alone hear the rest. Listeners and receivers count only while their owners live,
 * so removal just clears the owner and leaves the list entry for later.
 */
#include "engine/scene/Input.h"

#include "engine/core/Singletons.h"
#include "engine/scene/Director.h"

namespace engine {

// Handlers are copied before each call, because one may replace itself.

void Input::addListener(InputListener* listener, Ref* owner, int priority) {
    // Also drops entries whose owner is gone; a listener added twice moves to its new place.
    std::erase_if(fixedListeners, [&](const auto& known) { return known == listener || !known->owner; });
    listener->owner = owner;
    listener->priority = priority;
    const auto byPriority = [](const auto& known) { return known->priority; };
    // The upper bound puts equal priorities in the order of adding.
    fixedListeners.emplace(std::ranges::upper_bound(fixedListeners, priority, {}, byPriority), listener);
}

void Input::removeListener(InputListener* listener) {
    if (listener)
        listener->owner = nullptr;
}

std::vector<InputListener*> Input::listenersInOrder() {
    const auto afterScene =
        std::ranges::find_if(fixedListeners, [](const auto& known) { return known->priority >= 0; });
    std::vector<InputListener*> listeners(fixedListeners.begin(), afterScene);
    if (Scene* scene = director().getRunningScene())
        scene->collectListeners(listeners);
    listeners.insert(listeners.end(), afterScene, fixedListeners.end());
    return listeners;
}

bool Input::isListening(const InputListener& listener) {
    if (!listener.owner || !listener.enabled)
        return false;
    // An owner that is no node has no stage to be on, so its listener counts at once.
    const auto* node = dynamic_cast<const Node*>(listener.owner.get());
    return !node || node->isRunning();
}

bool Input::hasClaimed(const InputListener& listener) const {
    return touch && std::ranges::find(claimants, &listener, &Strong<InputListener>::get) != claimants.end();
}

void Input::touchBegan(Point location) {
    // An unfinished touch is cancelled first, so its claimants do not carry over into the new one.
    touchCancelled();
    const Touch began{location, location, location};
    touch = began;
    for (InputListener* listener : listenersInOrder()) {
        const auto handler = listener->onTouchBegan;
        if (!handler || !isListening(*listener) || !handler(began))
            continue;
        claimants.emplace_back(listener);
        if (listener->swallowsTouches)
            break;
    }
}

void Input::touchMoved(Point location) {
    if (!touch)
        return;
    // Moving from x 10 to 15 leaves 10 as the previous location, so delta gives 5.
    touch->previousLocation = std::exchange(touch->location, location);
    tellClaimants(&InputListener::onTouchMoved);
}

void Input::touchEnded(Point location) {
    if (touch)
        touch->previousLocation = std::exchange(touch->location, location);
    finishTouch(&InputListener::onTouchEnded);
}

void Input::touchCancelled() {
    finishTouch(&InputListener::onTouchCancelled);
}

void Input::tellClaimants(TouchHandler which) {
    const Touch current = *touch;
    // Touch and claimants are copied, since a handler may cancel the touch, which clears both.
    for (const auto& listener : std::vector{claimants})
        if (const auto handler = (*listener).*which; handler && isListening(*listener))
            handler(current);
}

void Input::finishTouch(TouchHandler which) {
    if (touch)
        tellClaimants(which);
    // Cleared after the telling, so hasClaimed still holds inside the final handlers.
    touch.reset();
    claimants.clear();
}

void Input::wheel(Point location, float notches) {
    for (InputListener* listener : listenersInOrder())
        if (const auto handler = listener->onWheel; handler && isListening(*listener) && handler(location, notches))
            return;
}

void Input::pressKey(Key key) {
    if (key != Key::Back) {
        if (TextReceiver* receiver = textFocus())
            receiver->pressKey(key);
        return;
    }
    // Unlike the wheel, no listener can use this up.
    for (InputListener* listener : listenersInOrder())
        if (const auto handler = listener->onKeyReleased; handler && isListening(*listener))
            handler(key);
}

void Input::setTextFocus(TextReceiver* receiver, Ref* owner) {
    // Null if the old owner is gone, so a destroyed receiver is not called.
    TextReceiver* previous = textFocus();
    focus = receiver;
    focusOwner = owner;
    // The new focus is already set when the old receiver hears of it.
    if (previous && previous != receiver)
        previous->onFocusLost();
}

void Input::typeText(std::string_view utf8) {
    if (TextReceiver* receiver = textFocus())
        receiver->insertText(utf8);
}

void Input::composeText(std::string_view utf8) {
    if (TextReceiver* receiver = textFocus())
        receiver->setComposition(utf8);
}

Input& input() {
    return singleton<Input>();
}

} // namespace engine
