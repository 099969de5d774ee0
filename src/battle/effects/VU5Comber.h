#pragma once

#include "app/Engine.h"

/// The combo counter of the blade hero, and the window of time in which a tap keeps a combo going.
/// It lies at the origin of the map node and shows its counts as children.
class VU5Comber : public Node {
public:
    VU5Comber();
    void showComber(int count, bool side, Point place);
    void startSpace(bool side);
    bool isInSpace(bool side) const;
    bool isHitInThisSecond(bool side) const;

    struct Window {
        bool open = false;
        float remaining = 0;
        bool hit = false;
    };
    Window& windowOf(bool side) { return windows[side]; }

private:
    struct Display {
        Strong<Node> panel;
        Strong<CharMapLabel> count;
    };

    void initPart();
    /// Runs the open windows down, and allows each side its next blade.
    void passSecond();

    std::array<Display, 2> displays;
    std::array<Window, 2> windows;
};
