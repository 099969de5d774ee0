#pragma once

/// What is shown where a projectile hits. Ring, Unseen and ShieldBurst show nothing.
namespace hitEffects {
constexpr int Beat = 0;
constexpr int Holy = 1;
constexpr int Arcane = 2;
constexpr int Ice = 3;
constexpr int IceBurst = 4;
constexpr int Fire = 5;
constexpr int BlueFire = 6;
constexpr int Poison = 7;
constexpr int Bleed = 8;
constexpr int Undead = 9;
constexpr int TrueQi = 10;
constexpr int Thunder = 11;
constexpr int Evil = 12;
constexpr int WingEvil = 13;
constexpr int Water = 14;
constexpr int Rose = 15;
constexpr int HeartBlade = 16;
constexpr int Laser = 17;
constexpr int Energy = 18;
constexpr int Blood = 19;
constexpr int AeroliteFire = 20;
constexpr int Dark = 21;
constexpr int Burn = 22;
constexpr int Soul = 23;
constexpr int Soul2 = 24;
constexpr int SoulTreble = 25;
constexpr int SoulTreble2 = 26;
constexpr int Ring = 27;
constexpr int Unseen = 28;
constexpr int Poker = 29;
constexpr int ZeusThunder = 30;
constexpr int Burn2 = 31;
constexpr int Flame = 32;
constexpr int ShieldBurst = 33;
} // namespace hitEffects

/// The words that pop up over a unit.
namespace statusLabel {
constexpr int Crit = 0;
constexpr int HeadShot = 1;
constexpr int Backstab = 2;
constexpr int Immune = 3;
constexpr int Sneak = 4;
constexpr int Taunt = 5;
constexpr int TripleHit = 6;
constexpr int FourHits = 7;
constexpr int FiveHits = 8;
constexpr int HealCrit = 9;
constexpr int Found = 10;
constexpr int Dodge = 11;
constexpr int LevelUp = 12;
constexpr int Burn = 13;
constexpr int Fear = 14;
constexpr int Miss = 15;
constexpr int Neutralize = 16;
constexpr int Job = 17;
constexpr int Poison = 18;
} // namespace statusLabel

/// What a unit leaves as it dies.
namespace deathEffect {
constexpr int Bones = 1;
constexpr int Flesh = 2;
constexpr int Wood = 3;
constexpr int Machine = 4;
constexpr int Slime = 6;
} // namespace deathEffect
