#pragma once

#include "app/ids/PanelName.h"
#include "framework/NodeIndex.h"

class BasePanel;

/// One call to be made when a panel closes.
struct BasePanelHideHandlerHolder {
    using Member = void (Ref::*)(BasePanel*);

    Weak<Ref> target;
    Member member;
    int priority;
};

/// The base of every feature screen; docs/screens.md shows how to write one.
///
/// A panel builds its layout when it is first shown, may stay invisible until its data has arrived, and is closed
/// through its hide handlers, one of which is the popup manager's.
class BasePanel : public Widget {
public:
    explicit BasePanel(PanelName name = PanelName::None);

    PanelName getPanelName() const { return panelName; }
    bool isInitialized() const { return initialized; }
    /// From `show` to `hide`, visible or not.
    bool isShowing() const { return state == State::Waiting || state == State::Shown; }
    /// Showing, but invisible until `time2Show`.
    bool isWaitingForData() const { return state == State::Waiting; }

    /// Puts the panel on a parent; false when it is showing already or refuses.
    bool show(Node* parent);
    /// Makes the panel visible. A panel that was closed meanwhile stays closed.
    void time2Show();
    /// Closes the panel by running its hide handlers, once.
    void beforeHide();
    /// Takes the panel off its parent without running the hide handlers.
    void hide();

    /// What a close button does: sounds, closes the panel and asks for fresh red dots.
    void onCloseBtnClicked(Widget* sender = nullptr, TouchType type = TouchType::Ended);
    void onHttpRequestFail(const std::string& /*message*/) { beforeHide(); }
    /// The panel has become visible, or `removed`, which lay above it, was closed.
    virtual void onShow(BasePanel* removed);

    /// Higher priorities run first. A handler that is already there stays as it is.
    template <class Target, class Owner>
    void addHideHandler(Target* target, void (Owner::*member)(BasePanel*), int priority) {
        addHideHandler({target, static_cast<HideMember>(member), priority});
    }
    template <class Owner>
    void removeHideHandler(const Ref* target, void (Owner::*member)(BasePanel*)) {
        const auto* holder = getHideHanlderHolder(target, static_cast<HideMember>(member));
        if (holder)
            hideHandlers.erase(hideHandlers.begin() + (holder - hideHandlers.data()));
    }

protected:
    /// Builds the panel, once, when it is first shown.
    virtual void initPanel() { initialized = true; }
    /// Runs at every `show`. A panel that asks the server here returns false and calls `time2Show` with the reply.
    virtual bool onBeforeShow() { return true; }
    virtual void onFirstShow() {}
    virtual bool canShowPanel() const { return true; }

    /// Loads a layout into the panel and into `ui`, and returns its root.
    Layout* useLayout(const std::string& file);
    /// Makes a node of the layout the panel's close button.
    void closeOnTap(std::string_view path);

    NodeIndex ui;

private:
    using HideMember = BasePanelHideHandlerHolder::Member;
    enum class State { New, Waiting, Shown, Closed };

    void addHideHandler(const BasePanelHideHandlerHolder& holder);
    const BasePanelHideHandlerHolder* getHideHanlderHolder(const Ref* target, HideMember member) const;

    PanelName panelName;
    State state = State::New;
    bool initialized = false;
    bool firstShowPending = true;
    std::vector<BasePanelHideHandlerHolder> hideHandlers;
};
