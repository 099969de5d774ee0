#pragma once

#include "battle/VU5BattleLayer.h"
#include "util/VU5Sound.h"

/// The recipe of a passing sight on the battle map: a sprite that plays its numbered pictures, or shows a single one,
/// and removes itself. Unless told otherwise it is centred on its point, covers the units and keeps the game's pace.
///
///     Effect{battle, "blackSmoke", 6, 0.32f}.standing().scale(1.2f).sound(sound::HeavyDrop).play(point);
class Effect {
public:
    /// Pictures name1.png to name<last>.png.
    Effect(VU5BattleLayer& battle, std::string name, int last, float seconds)
        : battle(battle), name(std::move(name)), last(last), seconds(seconds) {}
    /// The single picture name.png.
    Effect(VU5BattleLayer& battle, std::string name) : Effect(battle, std::move(name), 0, 0) {}

    /// Whether the player wants to see the effects that can be done without.
    static bool areOptionalOnesShown();

    /// The pictures lie in a sheet, which by default has their name.
    Effect& sheet(const std::string& sheetName = {});
    Effect& from(int frame) { return with(first, frame); }
    /// As long at every game speed.
    Effect& realTime() { return with(followsSpeed, false); }
    /// Goes back to its first picture at the end.
    Effect& restoring() { return with(restores, true); }
    Effect& times(int count) { return with(rounds, count); }
    Effect& order(int value) { return with(zOrder, value); }
    Effect& anchor(Point value) { return with(anchorPoint, value); }
    /// Stands on its point.
    Effect& standing() { return anchor({0.5f, 0}); }
    Effect& scale(float value) { return with(size, value); }
    Effect& opacity(int value) { return with(alpha, value); }
    Effect& mirrored(bool value) { return with(flipped, value); }
    Effect& sound(int effect) { return with(soundId, effect); }
    /// Stays unseen and unheard for so many real seconds.
    Effect& delayed(float value) { return with(delay, value); }

    /// Shows it: the pictures, then what is to follow, and it is gone.
    Sprite* play(Point point, Action* following = nullptr) const;
    /// Shows it with an action in place of the plain run of its pictures.
    Sprite* perform(Point point, Action* action) const;
    /// Shows it and repeats its pictures until someone removes it.
    Sprite* loop(Point point) const;
    /// One run of its pictures; null for a single picture.
    Action* frames() const;

private:
    template <typename T>
    Effect& with(T& setting, T value) {
        setting = value;
        return *this;
    }
    Sprite* place(Point point) const;

    VU5BattleLayer& battle;
    std::string name;
    int first = 1;
    int last;
    float seconds;
    bool followsSpeed = true;
    bool restores = false;
    int rounds = 1;
    int zOrder = mapOrder::Effect;
    Point anchorPoint = CentreAnchor;
    float size = 1;
    int alpha = 255;
    bool flipped = false;
    int soundId = sound::Silent;
    float delay = 0;
};

/// Moves by an offset and back again, so many times.
Action* sway(float secondsEachWay, Point offset, int times);
/// Turns a picture that points right toward a point.
void pointAt(Node& picture, Point goal);
