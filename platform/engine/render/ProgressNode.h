#pragma once

#include "engine/actions/Action.h"
#include "engine/render/Sprite.h"

namespace engine {

/// Shows a share of a sprite: as a bar, or as a sector that opens clockwise from the top. It starts radial and
/// empty, anchored at its centre, with the sprite's size.
class ProgressNode : public Node {
public:
    enum class Type { Radial, Bar };

    explicit ProgressNode(Sprite* sprite);
    explicit ProgressNode(const std::string& pictureName);

    void setSprite(Sprite* newSprite);
    Sprite* getSprite() const { return sprite.get(); }
    void setType(Type newType) { type = newType; }
    /// Kept within 0 to 100.
    void setPercentage(float value);
    float getPercentage() const { return percentage; }
    /// Where a bar grows from, or a sector's centre, in shares of the size.
    void setMidpoint(Point point) { midpoint = point; }
    /// (1, 0) lets only a bar's width follow the percentage, (0, 1) only its height.
    void setBarChangeRate(Point rate) { barChangeRate = rate; }
    /// Opens the sector counter-clockwise.
    void setReverseDirection(bool reverse) { reversed = reverse; }

    std::string pictureName() const override;

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    Rect barShare() const;
    std::vector<Point> sectorShare() const;

    Strong<Sprite> sprite;
    Type type = Type::Radial;
    float percentage = 0;
    Point midpoint{0.5f, 0.5f};
    Point barChangeRate{1, 1};
    bool reversed = false;
};

namespace act {

/// Takes a progress node from its present percentage to another.
Action* progressTo(float duration, float percentage);
Action* progressFromTo(float duration, float from, float to);

} // namespace act
} // namespace engine
