#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/paint/PictureCatalogue.h"
#include "support/TestEngine.h"

/// An engine with a design area of 100 x 100 and a few pictures in pure colours.
class RenderFixture : public testing::Test, public TestEngine {
protected:
    RenderFixture() {
        engine::director().setDesignResolutionSize({100, 100});
        engine::pictureCatalogue().addFile("fixture", R"(
testWhite 100x100 rect #ffffff
testFrame# 10x10 rect #ffffff
testQuarters 100x100 rect #0000ff
  rect #ff0000 size=50% at=25%,75%
  rect #00ff00 size=50% at=75%,75%
)");
    }

    /// The colour that a player sees at a design point.
    static engine::Color seenAt(int x, int y) {
        engine::Renderer renderer{100, 100};
        renderer.drawFrame();
        return renderer.readPixels().at(x, 99 - y);
    }

    /// Adds a node in the middle of the design area.
    template <class T, class... Args>
    T* addCentred(Args&&... args) {
        T* node = add<T>(std::forward<Args>(args)...);
        node->setPosition({50, 50});
        return node;
    }
};

/// Blending and filtering may be off by a few levels.
MATCHER_P(LooksLike, color, "") {
    *result_listener << fmt::format("is ({}, {}, {})", arg.r, arg.g, arg.b);
    return std::abs(arg.r - color.r) <= 4 && std::abs(arg.g - color.g) <= 4 && std::abs(arg.b - color.b) <= 4;
}
