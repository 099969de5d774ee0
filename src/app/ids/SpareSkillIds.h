#pragma once

/// Skills of heroes that are not on offer yet. The battle knows what they do, but the skill table has no rows for them.
namespace skill {
constexpr int Thorns = 199;
constexpr int LeaveTree = 200;
constexpr int DragonSky = 204;
constexpr int SwordSpace = 209;
constexpr int IceShield = 216;
constexpr int FrostNova = 217;
constexpr int Faith = 218;
constexpr int Resurrection = 223;
} // namespace skill
