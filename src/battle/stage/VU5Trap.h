#pragma once

#include "battle/BattleFwd.h"

/// In the order of their skills.
namespace trapKind {
constexpr int None = -1;
constexpr int Stone = 0;
constexpr int Chain = 1;
constexpr int Spine = 2;
constexpr int Cave = 3;
constexpr int Fire = 4;
constexpr int Tar = 5;
} // namespace trapKind

/// A trap cell's mechanism, which fires when one of its triggers is knocked out.
class VU5Trap : public Node {
public:
    VU5Trap();
    /// Becomes a trap of a kind, whose tag drops onto it; with None the tag goes.
    void turnTo(int newKind);
    int getTrapHpBasic() const;
    /// The strength of the trap, which grows with the waves.
    float getTrapHpMax() const;
    /// A cave opens or tar wells up. The cell is ready to fire again when that is over.
    void trapEventAnimate(float seconds, float holdSeconds, float speed);
    /// Shows a chain to a unit for a while.
    void chain(VU5UnitLayer* unit, float seconds);

    int kind = trapKind::None;
    Weak<VU5Field> cell;

private:
    struct Chain {
        Weak<Sprite> picture;
        Weak<VU5UnitLayer> unit;
    };

    void chainsThread();
    void stopChainAfterTime();
    void cleanChains();

    Weak<Sprite> baseSprite;
    Weak<Sprite> tagSprite;
    std::vector<Chain> chains;
};
