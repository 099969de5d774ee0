#pragma once

#include "app/ids/IdTests.h"

/// Every kind of combatant: towers, heroes, and from 1000 on enemies, summons, devices and dragons.
namespace unit {

// Base towers
constexpr int Fighter = 0; // 战士
constexpr int Archer = 1;  // 弓手
constexpr int Mage = 2;    // 学徒
constexpr int Priest = 3;  // 修女
constexpr int Rogue = 4;   // 小偷

// Second tier, which no upgrade leads to
constexpr int Warrior = 5;  // 勇士
constexpr int Maskman = 6;  // 射手
constexpr int Sorcerer = 7; // 魔导士
constexpr int Clergy = 8;   // 圣职者
constexpr int Bandit = 9;   // 盗匪

// Classes
constexpr int HeavySwordman = 10; // 大剑士
constexpr int Cavalry = 11;       // 重骑士
constexpr int Berserker = 12;     // 狂战士
constexpr int Guard = 13;         // 皇家卫士
constexpr int Hammerman = 14;     // 蛮锤勇士
constexpr int LoyalBow = 15;      // 神射手
constexpr int GundamBow = 16;     // 装甲尖兵
constexpr int Ranger = 17;        // 游侠
constexpr int Trainer = 18;       // 驯兽师
constexpr int Sniper = 19;        // 狙击手
constexpr int Wizard = 20;        // 大法师
constexpr int Warlock = 21;       // 炎术师
constexpr int Arcanist = 22;      // 奥术师
constexpr int Conjurer = 23;      // 占星师
constexpr int Necromancer = 24;   // 死灵法师
constexpr int Minister = 25;      // 祭司
constexpr int Bishop = 26;        // 神官
constexpr int Seer = 27;          // 先知
constexpr int Druid = 28;         // 德鲁伊
constexpr int Shaman = 29;        // 萨满
constexpr int Assassin = 30;      // 刺客
constexpr int Stalker = 31;       // 神偷
constexpr int Pirate = 32;        // 海盗
constexpr int Shadower = 33;      // 上忍
constexpr int Bard = 34;          // 吟游诗人

// Middle forms: each upgrades into the class 25 below it
constexpr int Swordman = 35;     // 剑士
constexpr int Knight = 36;       // 骑士
constexpr int Barbarian = 37;    // 野蛮人
constexpr int ShieldMan = 38;    // 护卫
constexpr int Dwarf = 39;        // 矮人战士
constexpr int Longbow = 40;      // 长弓手
constexpr int MachineBow = 41;   // 机械射手
constexpr int Scout = 42;        // 斥候
constexpr int Hunter = 43;       // 猎人
constexpr int Rifleman = 44;     // 火枪手
constexpr int Magician = 45;     // 法师
constexpr int Firecaster = 46;   // 术士
constexpr int Scholar = 47;      // 学者
constexpr int Caster = 48;       // 占卜士
constexpr int DeathEater = 49;   // 食死徒
constexpr int Cleric = 50;       // 牧师
constexpr int Preacher = 51;     // 教士
constexpr int Sage = 52;         // 贤者
constexpr int Recluse = 53;      // 隐士
constexpr int WitchDoctor = 54;  // 巫医
constexpr int Killer = 55;       // 杀手
constexpr int Thief = 56;        // 盗贼
constexpr int SecondPirate = 57; // 海盗
constexpr int Ninja = 58;        // 忍者
constexpr int Singer = 59;       // 诗人

// Heroes
constexpr int LightBlade = 60;   // 光辉剑士
constexpr int HolyKnight = 61;   // 圣骑士
constexpr int WindWalker = 62;   // 炼金游侠
constexpr int SoulMage = 63;     // 灵能法师
constexpr int DwarfCreater = 64; // 创造之锤
constexpr int DragonKnight = 65; // 龙骑士
constexpr int ShadowSong = 66;   // 守望之影
constexpr int PhantomBlade = 67; // 魅影之刃
constexpr int Lich = 68;         // 巫妖
constexpr int HeartSword = 69;   // 心剑师
constexpr int RoseSword = 70;    // 蔷薇剑姬
constexpr int Angel = 71;        // 天使祭司
constexpr int LionHeart = 72;    // 狮心王

// Bandits
constexpr int Cateran = 1000;       // 强盗
constexpr int Cutpurse = 1001;      // 扒手
constexpr int CateranArmour = 1002; // 钢甲强盗
constexpr int Apprentice = 1003;    // 法师学徒
constexpr int BlinkMage = 1004;     // 高阶法师
constexpr int Gang = 1005;          // 强盗头目
constexpr int GangArmour = 1006;    // 钢甲头目
constexpr int GangBoss = 1007;      // 强盗首领
constexpr int GangBossBlack = 1008; // 魔化首领

// The undead and their company
constexpr int SkeletonFighter = 1009;      // 骷髅战士
constexpr int SkeletonHelmeted = 1010;     // 铁盔骷髅
constexpr int SkeletonShielded = 1011;     // 重装骷髅
constexpr int SkeletonArcher = 1012;       // 骷髅弓箭手
constexpr int SkeletonMage = 1013;         // 骷髅法师
constexpr int SkeletonRogue = 1014;        // 骷髅盗贼
constexpr int LoneSkeletonPrisoner = 1015; // 骷髅暴徒(单)
constexpr int SkeletonPrisoner = 1016;     // 骷髅暴徒
constexpr int SkeletonKnight = 1017;       // 骷髅骑士
constexpr int SkeletonKing = 1018;         // 骷髅王
constexpr int Raptor = 1019;               // 迅猛兽
constexpr int Joker = 1020;                // 小丑
constexpr int Worm = 1021;                 // 石魔骨虫

// Goblins and their machines
constexpr int Exploder = 1022;       // 地精爆破手
constexpr int Bomber = 1023;         // 地精炸弹兵
constexpr int BarrowBomb = 1024;     // 推车爆破手
constexpr int Operator = 1025;       // 地精喽罗
constexpr int Repairer = 1026;       // 地精维修员
constexpr int Shopper = 1027;        // 地精走私贩
constexpr int TreasureGoblin = 1028; // 藏宝地精
constexpr int WoodMachine = 1029;
constexpr int ShakeMachine = 1030;   // Z-01
constexpr int IceMachine = 1031;
constexpr int FireMachine = 1032;
constexpr int T01Machine = 1033;     // T-01
constexpr int Tramcar = 1034;        // 矿车
constexpr int Gunner = 1035;         // 地精炮手
constexpr int Missile = 1036;        // 导弹

// The forest
constexpr int TreeGreen = 1037;     // 绿树精
constexpr int TreeRed = 1038;       // 红树精
constexpr int TreeBlue = 1039;      // 蓝树精
constexpr int TreeYellow = 1040;    // 黄树精
constexpr int TreePurple = 1041;    // 紫树精
constexpr int TreeElder = 1042;     // 树精长老
constexpr int TreeBoss = 1043;      // 树精之王
constexpr int Seed = 1044;          // 阴影
constexpr int Fishman = 1045;       // 鱼人
constexpr int FishmanYellow = 1046; // 黄鱼人
constexpr int Mushroom = 1047;      // 蘑菇人
constexpr int Puck = 1048;          // 精灵龙
constexpr int WaterDragon = 1049;   // 深水魔龙
constexpr int TreeFinalBoss = 1050; // 远古魔树
constexpr int TreeVines = 1051;     // 魔树藤蔓

// Fog demons
constexpr int FogDemon = 1052;       // 小雾魔
constexpr int FogDemonRed = 1053;    // 红雾魔
constexpr int FogCreater = 1054;     // 吐雾魔
constexpr int FogDemonGreen = 1055;  // 贪食魔
constexpr int Slime = 1056;          // 史莱姆
constexpr int SlimeKing = 1057;      // 史莱姆之王
constexpr int ShadowDemon = 1058;    // 颤栗魔
constexpr int ShadowDemonRed = 1059; // 摄魂魔
constexpr int ArcDemon = 1060;       // 末日使者

// Pirates and the sea
constexpr int Sailor = 1061;       // 黑水海盗
constexpr int Bucket = 1062;       // 木桶
constexpr int IronBucket = 1063;   // 铁桶
constexpr int FireBucket = 1064;   // 火药桶
constexpr int BlueSailor = 1065;   // 海盗舵手
constexpr int RedSailor = 1066;    // 海盗炮手
constexpr int SailorBoss = 1067;   // 海盗大副
constexpr int SailorRepair = 1068; // 海盗木工
constexpr int Barman = 1069;       // 海盗酒鬼
constexpr int BarmanRed = 1070;    // 海盗酒保
constexpr int Captain = 1071;      // 海盗船长
constexpr int Octopus = 1072;      // 北海巨妖
constexpr int CrabRed = 1073;      // 红宝石蟹
constexpr int CrabBlue = 1074;     // 蓝宝石蟹
constexpr int CrabGreen = 1075;    // 绿宝石蟹
constexpr int CrabYellow = 1076;   // 黄宝石蟹
constexpr int Naga = 1077;         // 娜迦刺客
constexpr int FishmanBig = 1078;   // 鱼人勇士
constexpr int Medusa = 1079;       // 美杜莎
constexpr int NagaPrince = 1080;   // 鱼人王子
constexpr int Sepia = 1081;        // 章鱼怪
constexpr int Turtle = 1082;       // 龙龟
constexpr int Shell = 1083;        // 食人蚌
constexpr int Trident = 1084;      // 三叉戟
constexpr int NagaKing = 1085;     // 娜迦之王
constexpr int Mermaid = 1086;      // 美人鱼

// The player's pets and devices
constexpr int Hedgehog = 1087;     // 豪猪
constexpr int Eagle = 1088;        // 鹰
constexpr int HugeHedgehog = 1089; // 岩皮豪猪
constexpr int Bear = 1090;         // 巨熊
constexpr int TreeBaby = 1091;     // 树苗
constexpr int DruidTreeMan = 1092; // 德鲁伊树人
constexpr int Morte = 1093;        // 摩尔
constexpr int ForgeTable = 1094;   // 锻造台
constexpr int Battery = 1095;      // 天才炮台
constexpr int Furnace = 1096;      // 烈焰熔炉
constexpr int Charger = 1097;      // 充能器

// The castle
constexpr int MatrixStone = 1098;     // 神秘石柱
constexpr int IceBlock = 1099;        // 冰
constexpr int GuardMan = 1100;        // 卫兵
constexpr int GuardManArmor = 1101;   // 魔铠卫兵
constexpr int Centurion = 1102;       // 百夫长
constexpr int CenturionArmor = 1103;  // 魔铠百夫长
constexpr int GuardFete = 1104;       // 祭祀
constexpr int GuardFeteArmor = 1105;  // 魔铠祭祀
constexpr int WizardWolf = 1106;      // 狼人祭祀
constexpr int ShadowWolf = 1107;      // 影狼
constexpr int Officer = 1108;         // 校尉
constexpr int OfficerArmor = 1109;    // 魔铠校尉
constexpr int Wolf = 1110;            // 狼人
constexpr int SlashWolf = 1111;       // 利爪狼人
constexpr int BloodWolf = 1112;       // 嗜血狼人
constexpr int SlimeYellow = 1113;     // 黄色史莱姆
constexpr int SlimeKingYellow = 1114; // 黄色史莱姆之王
constexpr int Marquis = 1115;         // 伯爵
constexpr int WolfMarquis = 1116;     // 狼人伯爵
constexpr int MaskDancer = 1117;      // 嘉宾
constexpr int BladeMaster = 1118;     // 剑圣
constexpr int GhostCaptain = 1119;    // 幽灵海盗船长

// The spider caves
constexpr int SpiderQueen = 1120;    // 蜘蛛女皇
constexpr int SpiderWeave = 1121;    // 编织女妖
constexpr int SpiderBanshee = 1122;  // 报丧女妖
constexpr int SpiderBreeder = 1123;  // 育母蜘蛛
constexpr int SpiderToxin = 1124;    // 毒母蜘蛛
constexpr int SpiderCaves = 1125;    // 地穴蜘蛛
constexpr int SpiderSapper = 1126;   // 工兵蜘蛛
constexpr int SpiderLittle = 1127;   // 小蜘蛛
constexpr int WatcherGuard = 1128;   // 守望者护卫
constexpr int WatcherHunt = 1129;    // 守望者猎手
constexpr int WatcherCaptain = 1130; // 守望者指挥官
constexpr int SpiderNet = 1131;      // 蛛网
constexpr int SpiderEgg = 1132;      // 蛛卵
constexpr int Trigger = 1133;        // 触发器
constexpr int RollingStone = 1134;   // 滚石

// Summons, dragons and world bosses
constexpr int AvengeSoul = 1135;      // 复仇之魂
constexpr int Puppet = 1136;          // 自爆傀儡
constexpr int InfernalWarrior = 1137; // 幽冥战士
constexpr int InfernalArcher = 1138;  // 幽冥猎手
constexpr int Nian = 1139;            // 年兽
constexpr int WhiteDragon = 1140;     // 白龙
constexpr int FrostDragon = 1141;     // 霜龙
constexpr int ShadowDragon = 1142;    // 影龙
constexpr int FireDragon = 1143;      // 炎龙
constexpr int Chimera = 1144;         // 奇美拉
constexpr int ChimeraWing = 1145;     // 奇美拉翅膀
constexpr int ChimeraDragon = 1146;   // 龙首
constexpr int ChimeraGoat = 1147;     // 羊首
constexpr int ChimeraLion = 1148;     // 狮首
constexpr int Fenrir = 1149;          // 噬日之狼
constexpr int GnomesChemist = 1150;   // 地精炼金士
constexpr int GnomesGrenadier = 1151; // 地精榴弹兵
constexpr int MagicDragon = 1152;     // 水晶龙

// The snow lands
constexpr int Bonfire = 1153;         // 篝火
constexpr int SnowGuy = 1154;         // 雪人
constexpr int SnowSoul = 1155;        // 雪幽魂
constexpr int IceMonster = 1156;      // 冰魔
constexpr int SnowMonster = 1157;     // 雪怪
constexpr int PolarBear = 1158;       // 冰熊
constexpr int IceElement = 1159;      // 冰元精
constexpr int IceWizard = 1160;       // 冰法师
constexpr int FrostWitch = 1161;      // 霜之女巫
constexpr int SnowMonsterKing = 1162; // 雪怪王
constexpr int FrostGoddess = 1163;    // 魔化-冰之女神
constexpr int SnowBall = 1164;        // 雪球

// Later bosses and demons
constexpr int Psyker = 1165;        // 噬魂者
constexpr int TreeDruid = 1166;     // 树精德鲁伊
constexpr int TreePriest = 1167;    // 树精祭司
constexpr int Overseer = 1168;      // 监工
constexpr int HellHound = 1169;     // 地狱犬
constexpr int LavaHound = 1170;     // 核熔犬
constexpr int SatanApostle = 1171;  // 恶魔使徒
constexpr int InferiorDevil = 1172; // 劣等魔
constexpr int ShadowDevil = 1173;   // 暗影魔
constexpr int Succubus = 1174;      // 魅魔
constexpr int AbyssTerror = 1175;   // 深渊恐魔
constexpr int VoidTerror = 1176;    // 虚空恐魔
constexpr int HellFire = 1177;      // 地狱火
constexpr int VoidGuard = 1178;     // 虚空卫士
constexpr int DreadLord = 1179;     // 恐惧魔王
constexpr int Quinta = 1180;        // 天灾昆塔
constexpr int BillyTheLord = 1181;  // 魔王比列
constexpr int DemonLord = 1182;     // 恶魔领主
constexpr int DemonCircle = 1183;   // 禁魔法阵
constexpr int CallGate = 1184;      // 召唤门
constexpr int ConveyGate = 1185;    // 传送门
constexpr int Leviathan = 1186;     // 利维坦

// Reinforcements of earlier families
constexpr int CrabCyan = 1187;     // 青宝石蟹
constexpr int FogEater = 1188;     // 嗜雾魔
constexpr int FogCaller = 1189;    // 唤雾魔
constexpr int PirateDoctor = 1190; // 海盗船医
constexpr int GhostSailor = 1191;  // 幽灵大副
constexpr int Murloc = 1192;       // 鱼人暴徒
constexpr int Siren = 1193;        // 歌姬娜迦

// The nether world
constexpr int GhostSoldier = 1194;  // 幽魂士兵
constexpr int GhostWizard = 1195;   // 幽魂法师
constexpr int GhostKnight = 1196;   // 幽魂骑士
constexpr int GhostRogue = 1197;    // 幽魂盗贼
constexpr int GhostGreat = 1198;    // 幽魂大帝
constexpr int Ghoul = 1199;         // 食尸鬼
constexpr int LifeStealer = 1200;   // 噬魂鬼
constexpr int GhostSummon = 1201;   // 唤灵恶魔
constexpr int Balrog = 1202;        // 炎魔
constexpr int GhostDemon = 1203;    // 幽魂
constexpr int Miasma = 1204;        // 瘴气
constexpr int Plague = 1205;        // 死亡骑士-瘟疫
constexpr int Warfare = 1206;       // 死亡骑士-战争
constexpr int Wardeath = 1207;      // 死亡骑士-死亡
constexpr int DevilLeftArm = 1208;  // 魔王-左臂
constexpr int DevilRightArm = 1209; // 魔王-右臂
constexpr int Devil = 1210;         // 魔王

// Others
constexpr int GuardWolf = 1211;     // 狼人盾卫
constexpr int IronsmithWolf = 1212; // 狼人铸甲师
constexpr int Blank = 1213;         // 空白

constexpr int None = -1;
constexpr int TowerCount = 73; ///< Towers and heroes have the ids below this.
constexpr int FirstHero = LightBlade;
constexpr int LastHero = LionHeart;
constexpr int FirstEnemy = Cateran;
constexpr int EnemyCount = 214;
constexpr int MiddleFormOffset = 25; ///< A class plus this is its middle form.

} // namespace unit
