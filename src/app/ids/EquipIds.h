#pragma once

/// What a piece of equipment adds to its wearer. Rates are in tenths of a percent.
namespace property {

constexpr int Attack = 0;          // 攻击
constexpr int Defense = 1;         // 防御
constexpr int Hp = 2;              // 生命
constexpr int Armour = 3;          // 护甲
constexpr int Remit = 4;           // 减伤
constexpr int Dodge = 5;           // 闪避
constexpr int AttackSpeed = 6;     // 攻速
constexpr int Range = 7;           // 范围
constexpr int LifeSteal = 8;       // 吸血
constexpr int HitCure = 9;         // 击中回复
constexpr int EnergyRate = 10;     // 能量回复
constexpr int Gold = 11;           // 金币
constexpr int IgnoreDefense = 12;  // 无视防御
constexpr int MagicPoint = 13;     // 法术强度
constexpr int DevoutPoint = 14;    // 虔诚
constexpr int CurePoint = 15;      // 治疗量
constexpr int Summoning = 16;      // 召唤强度
constexpr int SneakDamage = 17;    // 潜行伤害
constexpr int SneakChance = 18;    // 潜行几率
constexpr int CaromDamage = 19;    // 重击伤害
constexpr int ChargeDistance = 20; // 冲锋距离
constexpr int MountHp = 21;        // 坐骑生命
constexpr int PetDamage = 22;      // 宠物伤害
constexpr int CritRate = 23;       // 暴击率
constexpr int CritDamage = 24;     // 暴击伤害
constexpr int StealRate = 25;      // 偷窃几率
constexpr int Play = 26;           // 演奏
constexpr int FireDamage = 27;     // 火焰伤害
constexpr int IceDamage = 28;      // 冰霜伤害
constexpr int PoisonDamage = 29;   // 毒素伤害
constexpr int ThunderDamage = 30;  // 雷电伤害
constexpr int NatureDamage = 31;   // 自然伤害
constexpr int HolyDarkDamage = 32; // 光暗伤害
constexpr int Strength = 33;       // 力量
constexpr int Dexterity = 34;      // 敏捷
constexpr int Intelligence = 35;   // 智力
constexpr int GiantDamage = 36;    // 巨兽伤害

constexpr int Count = 38;

} // namespace property

/// The special effects of legend and god equipment.
namespace equipEffect {

constexpr int FlameSlash = 0;        // 火焰斩
constexpr int DoubleCharge = 1;      // 双冲锋
constexpr int BloodRage = 2;         // 血怒
constexpr int FlyingHammer = 3;      // 飞锤
constexpr int PointBlank = 4;        // 近身射击
constexpr int SpellPierce = 5;       // 法术穿透
constexpr int Buckshot = 6;          // 霰弹
constexpr int DoubleCharm = 7;       // 双魅惑
constexpr int Tireless = 8;          // 不懈
constexpr int Unyielding = 9;        // 不屈
constexpr int IgnoreDefense = 10;    // 无视防御
constexpr int Foresight = 11;        // 先知
constexpr int LifeLink = 12;         // 生命连接
constexpr int ShieldBash = 13;       // 盾击
constexpr int FireArrow = 14;        // 火箭
constexpr int GreyEagle = 15;        // 灰鹰
constexpr int MachineHeal = 16;      // 机械治疗
constexpr int SneakGold = 17;        // 潜行加钱
constexpr int HalfLifeRevive = 18;   // 半血复活
constexpr int SummonTwice = 19;      // 召唤两次
constexpr int IcePoisonImmune = 20;  // 免疫冰毒
constexpr int SummonSkeleton = 21;   // 召唤骷髅
constexpr int CritIgnite = 22;       // 暴击点燃
constexpr int BloodBead = 23;        // 血珠子
constexpr int DarkPriest = 24;       // 暗牧
constexpr int Whirlwind = 25;        // 旋风
constexpr int BloodCurse = 26;       // 血咒
constexpr int BlueFire = 27;         // 蓝火
constexpr int StrongPoison = 28;     // 强毒
constexpr int SneakDefense = 29;     // 潜防
constexpr int LifeGuard = 30;        // 护命
constexpr int HealShare = 31;        // 治疗分享
constexpr int Angel = 32;            // 天使
constexpr int FullLifeCrit = 33;     // 满血暴击
constexpr int ShareDamage = 34;      // 分担
constexpr int HolySoul = 35;         // 圣魂
constexpr int Stars = 36;            // 星辰
constexpr int Thorns = 37;           // 反伤
constexpr int HeavyHit = 38;         // 重击
constexpr int PoisonPool = 39;       // 毒潭
constexpr int KillGrowth = 40;       // 击杀增强
constexpr int BlackFrost = 41;       // 黑霜
constexpr int Abyss = 42;            // 深渊
constexpr int HolyBeast = 43;        // 圣兽之威
constexpr int Warding = 44;          // 辟邪圣赐
constexpr int GiantSlayer = 45;      // 巨兽杀手
constexpr int MoonBlessing = 46;     // 月之祝福
constexpr int Judgement = 47;        // 审判
constexpr int TwinShadow = 48;       // 双之影
constexpr int ShadowArt = 49;        // 影奥义
constexpr int LightOfHope = 50;      // 希望之光
constexpr int FirstOath = 51;        // 誓约之始
constexpr int ThiefGodWrist = 52;    // 盗神之腕
constexpr int MoonRaven = 53;        // 月下鸦羽
constexpr int SafetyFirst = 54;      // 注意安全
constexpr int DragonTongue = 55;     // 龙语
constexpr int LongGallop = 56;       // 千里疾走
constexpr int TechCore = 57;         // 科技内核
constexpr int StarShine = 58;        // 星辉
constexpr int MoonShine = 59;        // 月耀
constexpr int Condemn = 60;          // 断罪
constexpr int DeepSea = 61;          // 深海之渊
constexpr int BoundLife = 62;        // 制约之命
constexpr int ThousandFeathers = 63; // 千羽之刃

constexpr int None = -1;
constexpr int Count = 65;

} // namespace equipEffect

/// The kinds of equipment, which decide who can wear a piece.
namespace equipKind {

constexpr int Sword = 0;        // 剑
constexpr int Spear = 1;        // 矛
constexpr int Axe = 2;          // 斧
constexpr int Hammer = 3;       // 锤
constexpr int Bow = 4;          // 弓
constexpr int Staff = 5;        // 法杖
constexpr int Dagger = 6;       // 匕首
constexpr int Gun = 7;          // 火枪
constexpr int Instrument = 8;   // 乐器
constexpr int HeavyArmour = 9;  // 重甲
constexpr int LightArmour = 10; // 轻甲
constexpr int Robe = 11;        // 法袍
constexpr int Shield = 12;      // 盾牌
constexpr int Mount = 13;       // 坐骑
constexpr int Coin = 14;        // 硬币
constexpr int Glove = 15;       // 手套
constexpr int Arrow = 16;       // 箭
constexpr int BeastGear = 17;   // 驯兽
constexpr int Tool = 18;        // 工具
constexpr int Scope = 19;       // 瞄准镜
constexpr int Core = 20;        // 核心
constexpr int Shrine = 21;      // 魂龛
constexpr int Accessory = 22;   // 饰品
constexpr int Score = 24;       // 曲谱
constexpr int Relic = 25;       // 法器
constexpr int Scripture = 26;   // 教典
constexpr int Contract = 27;    // 契约

} // namespace equipKind

/// Where a piece is worn.
namespace equipBody {

constexpr int Weapon = 0;  // 武器
constexpr int Armour = 1;  // 防具
constexpr int Special = 2; // 特殊

} // namespace equipBody

/// How good a piece is, by the colour of its frame.
namespace quality {

constexpr int White = 0;
constexpr int Green = 1;
constexpr int Blue = 2;
constexpr int Purple = 3;
constexpr int Legend = 4;
constexpr int God = 5;

} // namespace quality
