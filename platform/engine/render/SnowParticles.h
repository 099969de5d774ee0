#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

#include <random>

namespace engine {

/// Snow that falls from a line as wide as the screen, centred on the node. It has a random source of its own, so the
/// game's rolls are the same with and without it.
class SnowParticles : public Node {
public:
    /// It snows from the start.
    explicit SnowParticles(const std::string& pictureName);

    void setGravity(Point value) { gravity = value; }
    /// The mean width of a flake.
    void setStartSize(float value) { startSize = value; }
    /// Lets no more flakes appear; those in the air fall on.
    void stopSystem() { active = false; }
    /// Clears the air and starts snowing again.
    void resetSystem();
    bool isActive() const { return active; }
    int getParticleCount() const { return int(flakes.size()); }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    struct Flake {
        Point position;
        Point velocity;
        float size = 0;
        float age = 0;
    };

    void fall(float seconds);
    Flake newFlake();

    Strong<Texture> texture;
    Point gravity{0, -1};
    float startSize = 10;
    bool active = true;
    float flakesDue = 0;
    std::vector<Flake> flakes;
    std::minstd_rand random;
};

} // namespace engine
