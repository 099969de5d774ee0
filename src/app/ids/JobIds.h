#pragma once

/// The stronger forms a hero can change into during a battle.
namespace job {

constexpr int LightBladeMaster = 0; // 光辉之刃
constexpr int DarkBlade = 1;        // 幽暗之刃
constexpr int GoldenKnight = 2;     // 黄金圣骑
constexpr int SkyKnight = 3;        // 幻影圣骑
constexpr int PoisonWalker = 4;     // 药剂大师
constexpr int PlagueWalker = 5;     // 瘟疫大师
constexpr int SoulMageMaster = 6;   // 灵能至尊
constexpr int EvilMageMaster = 7;   // 灵能魔尊
constexpr int TitanCreater = 8;     // 上帝之锤
constexpr int DwarfDestroyer = 9;   // 深渊之锤
constexpr int DragonLord = 10;      // 龙之领主
constexpr int ShadowBlade = 11;     // 影舞之刃
constexpr int NightApostle = 12;    // 夜之使徒

constexpr int None = -1;
constexpr int Count = 13;

} // namespace job
