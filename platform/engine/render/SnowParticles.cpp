/*
 * Simulates snow in the node's own coordinates. Each frame `fall` adds the flakes that are due,
 * moves them all and removes the old or fallen ones; `draw` then shows the rest as squares around
 * their positions.
 */
#include "engine/render/SnowParticles.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

constexpr float FlakesPerSecond = 30;
constexpr float FlakeSeconds = 45;

} // namespace

SnowParticles::SnowParticles(const std::string& pictureName) : texture(textureCache().addImage(pictureName)) {
    // The line lies 10 units above the screen. Flakes are at most 15 wide at the default size, so
    // they appear out of sight.
    setPosition({winSize().width / 2, winSize().height + startSize});
    scheduleEveryFrame(&SnowParticles::fall);
}

void SnowParticles::resetSystem() {
    flakes.clear();
    active = true;
}

SnowParticles::Flake SnowParticles::newFlake() {
    const auto between = [this](float low, float high) { return std::uniform_real_distribution{low, high}(random); };
    return {.position = {between(-0.5f, 0.5f) * winSize().width, 0},
            .velocity = {between(-12, 12), between(-6, -4)},
            .size = startSize * between(0.5f, 1.5f)};
}

void SnowParticles::fall(float seconds) {
    // The fraction left over is carried on: at 60 frames a second 0.5 falls due per frame, which
    // makes one flake every second frame.
    for (flakesDue += active ? FlakesPerSecond * seconds : 0; flakesDue >= 1; --flakesDue)
        flakes.push_back(newFlake());
    for (Flake& flake : flakes) {
        flake.velocity += gravity * seconds;
        flake.position += flake.velocity * seconds;
        flake.age += seconds;
    }
    std::erase_if(flakes, [ground = -2 * winSize().height](const Flake& flake) {
        return flake.age > FlakeSeconds || flake.position.y < ground;
    });
}

void SnowParticles::draw(Renderer& renderer, const DrawState& state) {
    for (const Flake& flake : flakes)
        renderer.drawBitmap(state, texture->bitmap(), {{}, texture->getContentSize()},
                            Rect::around(flake.position, {flake.size, flake.size}));
}

} // namespace engine
