#pragma once

#include "app/Engine.h"

/// How a tip goes away.
namespace tipLeave {
constexpr int Fade = 0;
constexpr int Rise = 1;
constexpr int Stay = 2;
} // namespace tipLeave

/// A line of a golden title and a white text that shows for a moment and removes itself.
class VU5BattleTip : public Node {
public:
    VU5BattleTip();
    static VU5BattleTip* create() { return make<VU5BattleTip>(); }
    /// On a strip.
    void show2(const std::string& title, const std::string& text, Node* owner, Point place, int leave, bool titleFirst);
    /// Without the strip.
    void show3(const std::string& title, const std::string& text, Node* owner, Point place, int leave, bool titleFirst);
    /// Compact.
    void show4(const std::string& title, const std::string& text, Node* owner, Point place, int leave, bool titleFirst);

private:
    struct Rise {
        float height;
        float seconds;
    };

    void show(const std::string& title, const std::string& text, Node* owner, Point place, bool titleFirst);
    void goAway(int leave, Rise rise);

    Strong<Sprite> background;
    Strong<Label> textLabel;
    Strong<Label> titleLabel;
};
