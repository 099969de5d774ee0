#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

class Node;

/// The finger, in design units of the scene.
struct Touch {
    Point location;
    Point previousLocation;
    Point startLocation;

    Point delta() const { return location - previousLocation; }
};

enum class Key { Back, Backspace, Delete, Enter, Left, Right, Home, End };

/// Hears touches, the wheel and keys for a node (Node::addListener) or at a fixed priority (Input::addListener).
/// Any handler may be left empty.
class InputListener : public Ref {
public:
    /// Returns true to claim the touch. Only a claimed touch goes on to the three handlers below.
    std::function<bool(const Touch&)> onTouchBegan;
    std::function<void(const Touch&)> onTouchMoved;
    std::function<void(const Touch&)> onTouchEnded;
    std::function<void(const Touch&)> onTouchCancelled;
    /// Notches are positive away from the user. Returns true when the turn is used up.
    std::function<bool(Point location, float notches)> onWheel;
    std::function<void(Key)> onKeyReleased;

    /// A claimed touch is not offered to the listeners behind this one.
    bool swallowsTouches = false;
    bool enabled = true;

private:
    friend class Input;
    friend class Node;
    /// Null once the listener is removed or its owner is gone.
    Weak<Ref> owner;
    int priority = 0;
};

/// Whatever takes typed text while it has the focus.
class TextReceiver {
public:
    virtual void insertText(std::string_view utf8) = 0;
    /// What the input method shows of a word that is not finished yet.
    virtual void setComposition(std::string_view utf8) = 0;
    virtual void pressKey(Key key) = 0;
    virtual void onFocusLost() = 0;

protected:
    ~TextReceiver() = default;
};

/// Hands the host's input to the listeners: negative priorities first, then the running scene's nodes in reverse
/// drawing order, then the other priorities. There is one finger.
class Input {
public:
    /// Adds a listener outside the scene order. It ends with its owner.
    void addListener(InputListener* listener, Ref* owner, int priority);
    /// Removes a listener of either kind; null is ignored.
    void removeListener(InputListener* listener);

    /// Gives the text focus to a receiver, for as long as `owner` lives.
    void setTextFocus(TextReceiver* receiver, Ref* owner);
    void clearTextFocus() { setTextFocus(nullptr, nullptr); }
    TextReceiver* textFocus() const { return focusOwner ? focus : nullptr; }

    /// Whether a finger is down and this listener has claimed its touch.
    bool hasClaimed(const InputListener& listener) const;

    void touchBegan(Point location);
    void touchMoved(Point location);
    void touchEnded(Point location);
    void touchCancelled();
    void wheel(Point location, float notches);
    /// The back key goes to every listener, an editing key to the text focus.
    void pressKey(Key key);
    void typeText(std::string_view utf8);
    void composeText(std::string_view utf8);

private:
    using TouchHandler = std::function<void(const Touch&)> InputListener::*;

    std::vector<InputListener*> listenersInOrder();
    static bool isListening(const InputListener& listener);
    void tellClaimants(TouchHandler handler);
    void finishTouch(TouchHandler handler);

    std::vector<Strong<InputListener>> fixedListeners;
    std::vector<Strong<InputListener>> claimants;
    std::optional<Touch> touch;
    TextReceiver* focus = nullptr;
    Weak<Ref> focusOwner;
};

Input& input();

} // namespace engine
