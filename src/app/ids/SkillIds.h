#pragma once

/// Every skill, grouped by who holds it.
namespace skill {

// HeavySwordman
constexpr int ChopBlade = 0;   // 裂地斩
constexpr int QuickBlade = 1;  // 疾风斩
constexpr int BreakBlade = 2;  // 破冰斩
constexpr int DragonBlade = 3; // 龙破斩

// Cavalry
constexpr int SpeedCharge = 4; // 疾速冲锋
constexpr int PowerCharge = 5; // 优良战马
constexpr int Horse = 6;       // 下马威
constexpr int TeamCharge = 7;  // 全军突击

// Berserker
constexpr int HealBerserk = 8;   // 好斗
constexpr int PowerBerserk = 9;  // 狂暴强化
constexpr int RoarBerserk = 10;  // 战斗怒吼
constexpr int BloodBerserk = 11; // 血债血偿

// Hammerman
constexpr int CrashHammer = 12; // 击退之锤
constexpr int BoomHammer = 13;  // 爆炸之锤
constexpr int HeavyHammer = 14; // 泰山压顶
constexpr int SoulHammer = 15;  // 先祖之锤

// Guard
constexpr int ShieldRaise = 16; // 举盾
constexpr int ToughHealth = 17; // 坚韧
constexpr int BattleFlag = 18;  // 战旗
constexpr int ShieldWall = 19;  // 盾墙

// LoyalBow
constexpr int SkyFire = 20;     // 天怒圣火
constexpr int CritEnhance = 21; // 暴击强化
constexpr int ArrowRain = 22;   // 流星箭雨

// GundamBow
constexpr int EnhanceShoot = 23;  // 能量增幅
constexpr int EnergyReflect = 24; // 镜面反射
constexpr int EnergyNet = 25;     // 能量光栅
constexpr int EnergyPara = 26;    // 高能射击

// Ranger
constexpr int PoisonEnhance = 27; // 烈性毒药
constexpr int PoisonInfect = 28;  // 传染毒药
constexpr int PoisonMush = 29;    // 孢子毒药
constexpr int PoisonSwamp = 30;   // 毒液沼泽

// Trainer
constexpr int Eagle = 31;        // 召唤雷鹰
constexpr int Hedgehog = 32;     // 豪猪翻滚
constexpr int Bear = 33;         // 召唤战熊
constexpr int ClawStrike = 34;   // 爪击
constexpr int ClawBack = 35;     // 巨爪反击
constexpr int BeastBerserk = 36; // 狂野怒火

// Sniper
constexpr int HeadShoot = 37;   // 爆头射击
constexpr int DoubleShoot = 38; // 双管火枪
constexpr int HeadTag = 39;     // 强化标记
constexpr int Sniper = 40;      // 狙击

// Wizard
constexpr int Blizzard = 41;  // 法术:暴风雪
constexpr int IcePiece = 42;  // 法术:冰晶裂片
constexpr int SnowRange = 43; // 极寒延伸
constexpr int IceWorld = 44;  // 冰雪世界

// Warlock
constexpr int BigFireBall = 45;  // 法术:大火球
constexpr int FlameEnhance = 46; // 法术:烈火魔柱
constexpr int FlameDeadly = 47;  // 致命灼烧
constexpr int Meteor = 48;       // 陨石术

// Arcanist
constexpr int ArcaneLight = 49;   // 奥术光辉
constexpr int ArcaneQuick = 50;   // 奥术智慧
constexpr int ArcaneBarrage = 51; // 法术:奥术弹幕
constexpr int ArcaneTime = 52;    // 时光回溯
constexpr int Sheep = 53;         // 变羊术

// Conjurer
constexpr int QuickCharge = 54; // 快速充能
constexpr int Punish = 55;      // 法术:连环冲击
constexpr int Thunder = 56;     // 天谴
constexpr int Transform = 57;   // 澎湃

// Necromancer
constexpr int SkeletonMage = 58;   // 骷髅法师
constexpr int SkeletonKnight = 59; // 骷髅骑士
constexpr int Sacrifice = 60;      // 法术:献祭
constexpr int SoulShake = 61;      // 死亡契约

// Minister
constexpr int Holy = 62;    // 祝福
constexpr int Clean = 63;   // 驱散
constexpr int Confess = 64; // 忏悔
constexpr int HealAll = 65; // 群体治疗

// Bishop
constexpr int HolyQuick = 66;     // 神圣迅捷
constexpr int HolyHeal = 67;      // 光耀愈合
constexpr int ReleaseUndead = 68; // 赎罪
constexpr int CrazyEye = 69;      // 狂热之眼

// Seer
constexpr int CritalSword = 70;  // 克里托之剑
constexpr int Abraham = 71;      // 亚伯拉之盾
constexpr int HeavenArmour = 72; // 德尔西尼之铠
constexpr int HolyShine = 73;    // 圣光普照

// Shaman
constexpr int ChainLightning = 74; // 闪电链
constexpr int HealTotem = 75;      // 治疗图腾
constexpr int FireTotem = 76;      // 灼热图腾
constexpr int BloodThirsty = 77;   // 嗜血术

// Druid
constexpr int PlantTree = 78; // 种植术
constexpr int Spring = 79;    // 回春术
constexpr int BigWind = 80;   // 飓风术
constexpr int Peace = 81;     // 宁静

// Stalker
constexpr int Interest = 82;    // 理财
constexpr int Loan = 83;        // 透支
constexpr int Shovel = 84;      // 寻宝
constexpr int Bombardment = 85; // 狂轰滥炸

// Assassin
constexpr int BackstabEnhance = 86; // 背刺
constexpr int BloodBurst = 87;      // 血暴
constexpr int SneakStrike = 88;     // 杀戮
constexpr int SneakBackstab = 89;   // 暗影突袭

// Shadower
constexpr int ShadowMaster = 90;  // 影子支配
constexpr int ShadowCopy = 91;    // 化身
constexpr int ShadowReflect = 92; // 倒影
constexpr int ShadowArmy = 93;    // 鬼影重重

// Pirate
constexpr int Spout = 94;      // 潮汐淬炼
constexpr int TideMap = 95;    // 潮汐海图
constexpr int Piranha = 96;    // 食人波涛
constexpr int WaterBlade = 97; // 潮汐水刃

// Bard
constexpr int PoetCloud = 98;    // 云之遥
constexpr int PoetHoly = 99;     // 欢乐颂
constexpr int PoetFire = 100;    // 火焰赞歌
constexpr int PoetWater = 101;   // 自然交响曲
constexpr int PoetHappy = 102;   // 狂想曲
constexpr int PoetThunder = 103; // 精灵之歌
constexpr int PoetShadow = 104;  // 梦幻曲
constexpr int PoetNight = 105;   // 小夜曲
constexpr int PoetCharm = 106;   // 靡靡之音

// Any hero without a job
constexpr int ChangeJob = 107; // 转职

// LightBlade
constexpr int BladeWrath = 108; // 旋风狂舞
constexpr int BladeQuick = 109; // 疾风斩
constexpr int BladeZhen = 110;  // 光辉剑阵
constexpr int BladeStorm = 111; // 剑刃风暴

// HolyKnight
constexpr int Attendant = 112;   // 圣骑士团
constexpr int HolyCharge = 113;  // 神圣冲锋
constexpr int Horse2 = 114;      // 下马威
constexpr int TeamCharge2 = 115; // 圣军之阵

// WindWalker
constexpr int GreenPotion = 116; // 爆毒药剂
constexpr int BluePotion = 117;  // 剧毒药剂
constexpr int GrapePotion = 118; // 反馈药剂
constexpr int PoisonAll = 119;   // 群体爆毒

// SoulMage
constexpr int SoulSplit = 120;   // 灵能异裂
constexpr int SoulAbility = 121; // 死灵术
constexpr int SoulBomb = 122;    // 魂之挽歌

// Necromancy spells
constexpr int SoulSiphon = 123; // 灵魂虹吸
constexpr int SoulGrow = 124;   // 灵能增长
constexpr int SoulWave = 125;   // 法术:灭魂波
constexpr int SoulLevel = 126;  // 魂之力
constexpr int SoulTriple = 127; // 强化灭魂波
constexpr int SoulDemage = 128; // 灵魂契约
constexpr int SoulGift = 129;   // 法术:赋灵术
constexpr int SoulCall = 130;   // 召唤大师
constexpr int Morte = 131;      // 聒噪的摩尔
constexpr int SoulLine = 132;   // 灵魂链接

// DwarfCreater and his devices
constexpr int ForgeTable = 133;     // 创造:锻造台
constexpr int Battery = 134;        // 创造:天才炮台
constexpr int Furnace = 135;        // 创造:烈焰熔炉
constexpr int ArmedForces = 136;    // 全副武装
constexpr int UpFighter = 137;      // 铸造:利刃
constexpr int UpArcher = 138;       // 铸造:魔矢
constexpr int UpMage = 139;         // 铸造:法杖
constexpr int UpPriest = 140;       // 铸造:圣冠
constexpr int BatteryUpgrade = 141; // 强化炮台

// ShadowSong
constexpr int Chakram = 142;      // 环刃
constexpr int HuntInstinct = 143; // 猎手本能
constexpr int Avenge = 144;       // 复仇之力

// DragonKnight
constexpr int Sweep = 145;          // 龙枪横扫
constexpr int DragonContract = 146; // 龙之契约
constexpr int DragonBlood = 147;    // 苍天龙血
constexpr int DragonWhistle = 148;  // 龙啸

// White, frost and shadow dragon
constexpr int WhiteGrow = 149;     // 成长之力
constexpr int WhitePressure = 150; // 高压气弹
constexpr int WhiteAir = 151;      // 大气爆发
constexpr int WhiteAirflow = 152;  // 气流爆破
constexpr int SorbIce = 153;       // 噬冰
constexpr int FrostBall = 154;     // 冰霜弹
constexpr int FrostBreath = 155;   // 霜之吐息
constexpr int FrostBlood = 156;    // 冰冷血脉
constexpr int FrostTooth = 157;    // 霜之牙
constexpr int FrostCoffin = 158;   // 白霜之棺
constexpr int Flutter = 159;       // 振翼
constexpr int WindDragon = 160;    // 刃风
constexpr int IronBreath = 161;    // 碎钢之息
constexpr int ShadowWill = 162;    // 影之意志
constexpr int WindShadow = 163;    // 袭影之风
constexpr int FearShadow = 164;    // 恐惧之影

// Qi beads
constexpr int QiRun = 165;     // 真气流转
constexpr int QiDefense = 166; // 真气护体
constexpr int QiRecover = 167; // 真气回复
constexpr int QiMaster = 168;  // 真气疾走

// Sold on the field
constexpr int Key = 169;        // 出售钥匙
constexpr int Key2 = 170;       // 出售钥匙
constexpr int StormSmall = 171; // 旋风
constexpr int StormBig = 172;   // 龙卷风

// Traps
constexpr int TrapStone = 173; // 滚石陷阱
constexpr int TrapChain = 174; // 锁链陷阱
constexpr int TrapSpine = 175; // 地刺陷阱
constexpr int TrapCave = 176;  // 落穴陷阱
constexpr int TrapFire = 177;  // 熔焰陷阱
constexpr int TrapTar = 178;   // 沥青陷阱

// Fire and crystal dragon
constexpr int Embers = 179;        // 余烬
constexpr int FireBall = 180;      // 火焰弹
constexpr int FlameBreath = 181;   // 炎之吐息
constexpr int FrozenFlame = 182;   // 永冻之炎
constexpr int FlameClaw = 183;     // 炎之爪
constexpr int FlameRoad = 184;     // 熔岩之径
constexpr int DevilStone = 185;    // 蕴魔
constexpr int ArcaneBall = 186;    // 奥术弹
constexpr int ArcaneFlood = 187;   // 奥法洪流
constexpr int ImageEsse = 188;     // 镜像实体
constexpr int TwistedNether = 189; // 扭曲虚空
constexpr int MagicPool = 190;     // 魔法池

// PhantomBlade
constexpr int KnifeFan = 191;       // 刀扇
constexpr int StiflingDagger = 192; // 窒息之刃
constexpr int Grace = 193;          // 恩赐解脱
constexpr int KnifeSky = 194;       // 漫天刃雨

// Replacements from gift level 8 on
constexpr int SpeedChargeGift = 195; // 疾速冲锋
constexpr int SniperGift = 196;      // 狙击
constexpr int SpringGift = 197;      // 回春术

// Pirate
constexpr int SeaBlessing = 198; // 海神祝福

constexpr int Count = 199;

} // namespace skill
