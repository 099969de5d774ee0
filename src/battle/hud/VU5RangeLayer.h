#pragma once

#include "app/Engine.h"

/// The circles that show how far a tower reaches. They are centred on the layer's position.
class VU5RangeLayer : public Node {
public:
    VU5RangeLayer();
    /// The radii of the green, the blue and the red circle; 0 hides one.
    void setRange(int main, int second, int third);
    void show() { setVisible(true); }
    void hide() { setVisible(false); }

    Strong<Sprite> greenCircle;
    Strong<Sprite> blueCircle;
    Strong<Sprite> redCircle;
};
