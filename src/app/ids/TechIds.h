#pragma once

/// Technologies. An id divided by 1000 is the index of its page.
namespace tech {

// Conveniences
constexpr int BagSize1 = 11;      // 背包扩容1
constexpr int BagSize2 = 12;      // 背包扩容2
constexpr int BagSize3 = 13;      // 背包扩容3
constexpr int DungeonGold = 21;   // 地城勇士
constexpr int EliteAttempts = 31; // 精益求精
constexpr int SpeedGear = 41;     // 加速齿轮
constexpr int TaskExpert = 51;    // 任务达人
constexpr int LegendPieces = 61;  // 传说重现
constexpr int Shoplifting = 71;   // 顺手牵羊
constexpr int ShopMember = 81;    // 商店会员
constexpr int SoulDiamond = 91;   // 灵魂宝钻

// Loot and income
constexpr int TreasureHunter = 1011;  // 宝物猎人
constexpr int TreasureRaider = 1012;  // 夺宝奇兵
constexpr int FreeChests = 1021;      // 免费宝箱
constexpr int ChallengeReward = 1031; // 挑战极限
constexpr int ArenaMedals = 1041;     // 功勋卓著
constexpr int StageGold = 1051;       // 财源广进
constexpr int SignInGold = 1061;      // 日进斗金
constexpr int GoldExchange = 1071;    // 点石成金
constexpr int SignInDiamonds = 1081;  // 天降横财

// Stamina
constexpr int BuyStamina1 = 2011;  // 购买体力1
constexpr int BuyStamina2 = 2012;  // 购买体力2
constexpr int BuyStamina3 = 2013;  // 购买体力3
constexpr int Supplies1 = 2021;    // 军需补给1
constexpr int Supplies2 = 2022;    // 军需补给2
constexpr int Supplies3 = 2023;    // 军需补给3
constexpr int StaminaRegen = 2031; // 回复体力
constexpr int StaminaGifts = 2041; // 赠送体力
constexpr int StaminaCap = 2051;   // 体力上限

// Battle
constexpr int UndeadBane = 3011;       // 亡灵克星
constexpr int GoblinBane = 3012;       // 地精克星
constexpr int TreeManBane = 3013;      // 树精克星
constexpr int FogDemonBane = 3014;     // 雾魔克星
constexpr int PirateBane = 3015;       // 海盗克星
constexpr int NagaBane = 3016;         // 娜迦克星
constexpr int WolfBane = 3017;         // 狼人克星
constexpr int SpiderBane = 3018;       // 蜘蛛克星
constexpr int SnowManBane = 3019;      // 雪人猎手
constexpr int DemonBane = 3020;        // 恶魔克星
constexpr int ExtraGoldScroll = 3021;  // 点金卷轴
constexpr int ExtraReviveGlyph = 3022; // 复活雕文
constexpr int BossBane = 3031;         // 遇强则强
constexpr int OpeningGold = 3041;      // 有钱有势
constexpr int HonourableDefeat = 3051; // 虽败犹荣

// Awakened jobs
constexpr int AwakenDarkBlade = 4011;      // 幽暗之刃
constexpr int AwakenSkyKnight = 4012;      // 幻影圣骑
constexpr int AwakenPlagueWalker = 4013;   // 瘟疫大师
constexpr int AwakenEvilMageMaster = 4014; // 灵能魔尊
constexpr int AwakenDwarfDestroyer = 4015; // 深渊之锤
constexpr int AwakenNightApostle = 4016;   // 夜之使徒

// The key exchange
constexpr int ArtisanKey = 5011; // 工匠钥匙

// Formulas of god equipment
constexpr int FormulaPrimalBlade = 6011;  // 原初降临
constexpr int FormulaLonginus = 6021;     // 圣枪临世
constexpr int FormulaLastStand = 6031;    // 末路曙光
constexpr int FormulaNetherFruit = 6041;  // 恶果熟成
constexpr int FormulaGlacierStaff = 6051; // 启源冰河
constexpr int FormulaAbyssGaze = 6061;    // 无名恐惧
constexpr int FormulaRavenFeather = 6071; // 凋零鸦羽
constexpr int FormulaDragonRobe = 6081;   // 龙之吟唱
constexpr int FormulaStarChaser = 6091;   // 无垠星河
constexpr int FormulaMoonChaser = 6101;   // 月轮高升

} // namespace tech
