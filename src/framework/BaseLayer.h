#pragma once

#include "framework/NodeIndex.h"

/// The base of every screen's layer. It gives the screen a root widget for its layout, popups and alerts, hears the
/// keys, and tells the first time the screen comes on stage from later ones.
class BaseLayer : public Layer {
public:
    /// Overrides call this first. `data` is for the screens that need something to start from.
    virtual bool init(Ref* data = nullptr);
    void addElementToWidget(Node* element) { rootWidget->addChild(element); }

    /// For a panel that hands the tutorial back to its screen.
    void repeatFirstEnter() { onFirstEnter(); }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

    /// Always 1136 by 640, whatever the design resolution is. Made by `init`.
    Strong<Widget> rootWidget;

protected:
    virtual void onFirstEnter() {}
    virtual void onFirstEnterTransitionDidFinish() {}
    /// Keys are heard until the layer first leaves the stage.
    virtual void onKeyReleased(Key) {}

    /// Loads a layout onto the root widget and into `ui`, and returns its root.
    Layout* useLayout(const std::string& file) { return ui.load(file, rootWidget); }

    NodeIndex ui;

private:
    bool firstEnter = true;
    Weak<InputListener> keyboardListener;
};
