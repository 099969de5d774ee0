#pragma once

/// The bonus ability that a wave gives its monsters.
namespace ability {
constexpr int None = -1;
constexpr int Sneak = 0;
constexpr int Blink = 1;
constexpr int Poison = 2;
constexpr int SelfHeal = 3;
constexpr int Swift = 4;
constexpr int Tough = 5;
constexpr int Assault = 6;
constexpr int Fury = 7;
constexpr int Explode = 7;
constexpr int Dodge = 8;
constexpr int MagicWard = 9;
constexpr int Unstoppable = 10;
constexpr int Count = 11;
} // namespace ability

/// The families that kill counts and the hunter's instinct tell apart.
namespace monsterFamily {
constexpr int Other = 0;
constexpr int Undead = 1;
constexpr int Goblin = 2;
constexpr int TreeMan = 3;
constexpr int FogDemon = 4;
constexpr int Pirate = 5;
constexpr int Beast = 6;
constexpr int Machine = 7;
constexpr int Bandit = 8;
constexpr int FishMan = 9;
constexpr int Wolf = 10;
constexpr int Spider = 11;
constexpr int Watcher = 12;
constexpr int Count = 13;
} // namespace monsterFamily

namespace bodySize {
constexpr int Small = 0;
constexpr int Large = 1;
constexpr int Huge = 2;
} // namespace bodySize

/// What the crystal dragon learns from devil stones.
namespace dragonMagic {
constexpr int Barrage = 0;
constexpr int Rune = 1;
constexpr int Blink = 2;
constexpr int Riot = 3;
constexpr int Storm = 4;
constexpr int Count = 5;
} // namespace dragonMagic

/// The colours of the naga king's horn, the crabs and their gems, by what the gem does to a monster.
namespace gemKind {
constexpr int Blast = 0;
constexpr int Heal = 1;
constexpr int Shield = 2;
constexpr int Copy = 3;
constexpr int Count = 4;
} // namespace gemKind

/// Tags of the actions and children by which a unit finds them again.
namespace unitTag {
constexpr int March = 0;       ///< on the unit: the speed wrapper of its walk
constexpr int Pose = 1;        ///< on the image: attack, walk, tired, skill and cast animations
constexpr int Idle = 2;        ///< on the image
constexpr int HitFlash = 3;    ///< on the image or a shield overlay
constexpr int ArcanePose = 4;  ///< on the image
constexpr int ShipLanding = 6; ///< on the unit: the speed wrapper of its jump ashore
constexpr int SpringChild = 199;
constexpr int MarkChild = 299;
constexpr int ArcaneMarkerChild = 399;
constexpr int BonfireGaugeChild = 400; ///< the bar frame and the fire of a bonfire
constexpr int PsykerBallChild = 401;   ///< each of the three balls round a psyker
constexpr int PoisonLoop = 586;
constexpr int SpeedLineLoop = 656;
constexpr int WormStep = 20170325;
} // namespace unitTag
