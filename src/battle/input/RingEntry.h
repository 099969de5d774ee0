#pragma once

/// What a button of the ring does.
namespace ringKind {
constexpr int Build = 0; ///< or upgrade into the type
constexpr int Skill = 1;
constexpr int Sell = 2;
constexpr int HeroPage = 3;
constexpr int Unlock = 4;
constexpr int NextPage = 5;
constexpr int Picture = 6;
constexpr int Forbidden = 7;
constexpr int TeachConfirm = 8;
constexpr int Job = 9;
constexpr int SoulAbility = 10;
} // namespace ringKind

/// One offer of the ring: its kind, and the tower type, skill or job it is about.
struct RingEntry {
    int kind = ringKind::Build;
    int id = 0;

    bool operator==(const RingEntry&) const = default;
};
