#pragma once

/// Kinds of projectile, named after their pictures. The blank ones are unseen carriers of a hit.
namespace ballKind {
constexpr int Blank = 0;
constexpr int Arrow = 1;
constexpr int PoisonArrowLow = 2;
constexpr int PoisonArrow = 3;
constexpr int SkyFireArrow = 4;
constexpr int SilverArrow = 5;
constexpr int CrossArrow = 6;
constexpr int EnergyArrow = 7;
constexpr int GoldenArrow = 8;
constexpr int HolyBall = 9;
constexpr int HolyBallSmall = 10;
constexpr int HolyBallHigh = 11;
constexpr int Knight = 12;
constexpr int Cavalry = 13;
constexpr int SkeletonKnight = 14;
constexpr int HolyKnight = 15;
constexpr int Bodyguard = 16;
constexpr int BodyguardA = 17;
constexpr int GoldenKnight = 18;
constexpr int SkyKnightGhost = 19;
constexpr int NightElf = 20;
constexpr int HedgehogPin = 21;
constexpr int HugeHedgehogPin = 22;
constexpr int Eagle = 23;
constexpr int Flame = 24;
constexpr int FireBall = 25;
constexpr int BigFireBall = 26;
constexpr int ArcaneBall = 27;
constexpr int UndeadBall = 28;
constexpr int IceBallLow = 29;
constexpr int IceBallMid = 30;
constexpr int LichBall = 31;
constexpr int QiBall = 32;
constexpr int QiBallReal = 33;
constexpr int QiBallBlood = 34;
constexpr int Dart = 35;
constexpr int ReflectDart = 36;
constexpr int EvilBall = 37;
constexpr int WingEvilBall = 38;
constexpr int LichBall2 = 39;
constexpr int PoisonThroughArrow = 40;
constexpr int WhiteDragonBall = 41;
constexpr int Hammer = 42;
constexpr int GoldenHammer = 43;
constexpr int GoldenHammer2 = 44;
constexpr int Blank45 = 45;
constexpr int Blank46 = 46;
constexpr int FireArrow = 47;
constexpr int BigFireBall2 = 48;
constexpr int DragonFire = 49;
constexpr int DragonFire2 = 50;
constexpr int Horse = 51;
constexpr int HolyHorse = 52;
constexpr int NightElfHorse = 53;
constexpr int WaterDragonWave = 54;
constexpr int WaterDragonIce = 55;
constexpr int EnergyNet = 56;
constexpr int Storm = 57;
constexpr int Blank58 = 58;
constexpr int Spore = 59;
constexpr int MoonBall = 60;
constexpr int IcePiece = 61;
constexpr int IcePiece2 = 62;
constexpr int FireBallMid = 63;
constexpr int FirePillar = 64;
constexpr int Blank65 = 65;
constexpr int Wheel = 66;
constexpr int RoseWheel = 67;
constexpr int EvolvedWheel = 68;
constexpr int Piranha = 69;
constexpr int TreeThorn = 70;
constexpr int Trident = 71;
constexpr int SoulBomb = 72;
constexpr int FurnaceBall = 73;
constexpr int CreatorHammer = 74;
constexpr int Weight = 75;
constexpr int HandSword = 76;
constexpr int PoisonSwamp = 77;
constexpr int TrapSpine = 78;
constexpr int Blank79 = 79;
constexpr int Chakram = 80;
constexpr int BlackFrost = 81;
constexpr int WatcherArrow = 82;
constexpr int BlueSkeletonBall = 83;
constexpr int RollingStone = 84;
constexpr int TrapFire = 85;
constexpr int SnowMan = 86;
constexpr int Hook = 87;
constexpr int ThroughArrow = 88;
constexpr int BigStorm = 89;
constexpr int IceBallHigh = 90;
constexpr int WindBall = 91;
constexpr int BigWindBall = 92;
constexpr int DragonFire3 = 93;
constexpr int DragonFire4 = 94;
constexpr int DragonLaser = 95;
constexpr int BigDart = 96;
constexpr int LavaSwamp = 97;
constexpr int FlyGear = 98;
constexpr int MagicStorm = 99;
constexpr int TwistingNether = 100;
constexpr int SnowBall = 101;
constexpr int ElementBall = 102;
constexpr int FlyKnife = 103;
constexpr int FlyKnife2 = 104;
constexpr int Brick = 105;
constexpr int GuanyuWheel = 106;
constexpr int QiBall2 = 107;
constexpr int LvBuGhost = 108;
constexpr int LvBuHorse = 109;
constexpr int Soldier = 110;
constexpr int Tsunami = 111;
constexpr int DarkArrow = 112;
constexpr int ZeusHammer = 113;
constexpr int FireEarth = 114;
constexpr int Count = 115;
} // namespace ballKind

/// The element of a hit.
namespace damageKinds {
constexpr int Plain = 0;
constexpr int Ice = 1;
constexpr int Fire = 2;
constexpr int Poison = 3;
constexpr int Water = 4;
constexpr int Holy = 5;
constexpr int Arcane = 6;
constexpr int Dark = 7;
constexpr int Blast = 8;
constexpr int Blow = 9;
} // namespace damageKinds

/// The sound of a hit, for VU5Sound::hitSound.
namespace hitSounds {
constexpr int Beam = 1;
constexpr int Fire = 8;
constexpr int Arrow = 13;
} // namespace hitSounds

/// The hit area of a projectile.
namespace hitShapes {
constexpr int OfKind = 0;
constexpr int Box = 1;
constexpr int Circle = 2;
} // namespace hitShapes

/// The outline of an area of effect.
namespace areaShape {
constexpr int Circle = 0;
constexpr int Rectangle = 1;
} // namespace areaShape

/// Whom an area of effect hits, and how. A splash of a projectile raises an area of the same number.
namespace areaMode {
constexpr int Everyone = 0;
constexpr int Slow = 1;
constexpr int Rectangle = 2;
constexpr int Poison = 3;
constexpr int DamageOnly = 4;
} // namespace areaMode

/// The effect shown once an area has been applied.
namespace areaBlast {
constexpr int None = 0;
constexpr int SilentBomb = 1;
constexpr int Missile = 4;
constexpr int Skeleton = 5;
constexpr int MissileBlast = 6;
} // namespace areaBlast

/// The effect shown where a projectile ends.
namespace ballEnd {
constexpr int Explosion = 1;
constexpr int Spores = 2;
constexpr int HammerExplosion = 3;
} // namespace ballEnd
