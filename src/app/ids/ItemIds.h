#pragma once

/// Items that rules refer to by name. The id alone tells the kind of an item: see VU5ItemInfo.
namespace item {

// Currencies
constexpr int Gold = -10000;
constexpr int Diamond = -20000;
constexpr int TechPoint = -30000;
constexpr int PvpCoin = -40000;
constexpr int Food = -50000;
constexpr int Key = -60000;
constexpr int ShopCoin = -70000;
constexpr int TableCoin = -80000;
constexpr int LostPage = -90000;
constexpr int ResearchCoin = -100000;
constexpr int WorldCoin = -110000;

// Legend equipment; the awakened form is the next id
constexpr int WarFire = 200;            // 战火重燃
constexpr int GhostFire = 205;          // 鬼火
constexpr int SwordGuard = 210;         // 剑卫
constexpr int CondemningLight = 215;    // 断罪神光
constexpr int MirrorLance = 700;        // 镜影双锋
constexpr int BloodRageAxe = 1200;      // 血怒
constexpr int BloodCurseAxe = 1205;     // 血咒
constexpr int StormHand = 1700;         // 风暴之手
constexpr int ForgeHammer = 1705;       // 斯坦提的锻造锤
constexpr int FeatherBow = 2200;        // 克兰之羽
constexpr int WindForce = 2205;         // 风之力
constexpr int FangStaff = 2700;         // 牙刺
constexpr int AngelsGift = 2710;        // 天使之施
constexpr int HolySoulStaff = 2715;     // 吉姆的圣魂咒杖
constexpr int StarGrip = 2720;          // 星辰之握
constexpr int HolyBeastStaff = 2725;    // 圣兽之赐
constexpr int JudgementStaff = 2730;    // 弥达拉的裁决
constexpr int SandShadow = 3200;        // 含沙射影
constexpr int TwinShadows = 3205;       // 暗影双生
constexpr int DeepFang = 3210;          // 渊水獠牙
constexpr int CloudBreaker = 3700;      // 碎云裂片
constexpr int PracticeLute = 4200;      // 斯塔文的练习琴
constexpr int TirelessArmour = 4700;    // 冈林的不懈斗志
constexpr int DeathWatch = 4705;        // 必死守望
constexpr int ShadowCreed = 5200;       // 影子信条
constexpr int NineLives = 5205;         // 九命猫
constexpr int BladeFeatherCloak = 5210; // 千刃羽披
constexpr int ForesightRobe = 5700;     // 先觉者
constexpr int MercyRobe = 5705;         // 慈悲
constexpr int Midnight = 6700;          // 午夜
constexpr int RedHare = 6705;           // 赤兔
constexpr int DuelShield = 7200;        // 乔拉的斗盾
constexpr int DemonBloodArrow = 7700;   // 魔血矢
constexpr int BambooViper = 7705;       // 竹叶青
constexpr int DeathEye = 8200;          // 直死之眼
constexpr int RocFeather = 8700;        // 鹏毛令箭
constexpr int Spark = 9200;             // 火种
constexpr int GoldenGoose = 9700;       // 金鹅
constexpr int ShadowScroll = 9705;      // 影之忍法帖
constexpr int ThiefGodBracer = 9710;    // 法瑞斯之腕
constexpr int Phylactery = 10700;       // 沃瑟的假命匣
constexpr int FlameHair = 10705;        // 弗雷姆的火焰长发
constexpr int ThunderSeal = 11200;      // 雷光封印
constexpr int NecessaryEvil = 11205;    // 必要之恶
constexpr int Salvation = 15200;        // 欧塔丝的救恩
constexpr int ButterflyMirror = 15205;  // 瑞雅的蝴蝶镜
constexpr int EternalFire = 15210;      // 永恒之火
constexpr int LuckyBeastCharm = 15215;  // 瑞兽之护佑
constexpr int NightHunt = 15220;        // 暗夜狩猎
constexpr int MoonBlessing = 15225;     // 月神的祝福
constexpr int HopeLantern = 15230;      // 希望的灯火
constexpr int NoviceRing = 15235;       // 初心者之戒
constexpr int SafetyHelmet = 15240;     // 安全帽
constexpr int NetherPact = 15245;       // 冥界的束约

// God equipment
constexpr int PrimalBlade = 400;   // 原初之刃
constexpr int Longinus = 900;      // 郎基努斯长枪
constexpr int StarChaser = 2400;   // 逐星
constexpr int GlacierStaff = 2900; // 冰河之寒
constexpr int RavenFeather = 3400; // 渡鸦之羽
constexpr int LastStand = 4900;    // 末路反击
constexpr int DragonRobe = 5900;   // 龙语者长袍
constexpr int MoonChaser = 7900;   // 追月
constexpr int NetherFruit = 19000; // 幽冥果实
constexpr int AbyssGaze = 19050;   // 深渊凝视

// Other equipment
constexpr int FireSong = 10000;       // 火焰赞歌
constexpr int NatureSong = 10001;     // 自然交响曲
constexpr int RhapsodySong = 10002;   // 狂想曲
constexpr int ElfSong = 10003;        // 精灵之歌
constexpr int DreamSong = 10004;      // 梦幻曲
constexpr int JoySong = 10005;        // 欢乐颂
constexpr int NightSong = 10006;      // 小夜曲
constexpr int WhiteContract = 12000;  // 纯白契约
constexpr int FrostContract = 12001;  // 霜之契约
constexpr int ShadowContract = 12002; // 影之契约
constexpr int FireContract = 12003;   // 炎之契约
constexpr int MagicContract = 12004;  // 奥法契约
constexpr int PoisonArrow = 7503;     // 淬毒箭

// Goods
constexpr int SoulDiamond = 40000;       // 灵魂宝钻
constexpr int DreamBottle = 40001;       // 梦境之瓶
constexpr int HonorMedal = 40002;        // 荣誉勋章
constexpr int SoulDiamondShard = 40003;  // 灵魂宝钻碎片
constexpr int LargeEssence = 40004;      // 大精华
constexpr int SmallEssence = 40005;      // 小精华
constexpr int BlazingSoul = 40007;       // 炽热之魂
constexpr int TrainingBook = 40008;      // 训练之书
constexpr int GoldScroll = 40009;        // 点金卷轴
constexpr int MoonStone = 40010;         // 月亮石
constexpr int EternalIce = 40011;        // 永冻冰
constexpr int BloodTotem = 40012;        // 嗜血图腾
constexpr int GoblinBomb = 40013;        // 地精核弹
constexpr int HealingTome = 40014;       // 治愈圣典
constexpr int ReviveGlyph = 40015;       // 复活雕文
constexpr int Pearl = 40016;             // 珍珠
constexpr int VoidDust = 40017;          // 虚空之尘
constexpr int VoidEssence = 40018;       // 虚空精华
constexpr int VoidShard = 40019;         // 虚空碎片
constexpr int ArtisanKey = 40020;        // 工匠钥匙
constexpr int LegendPouch = 40021;       // 传说百宝袋
constexpr int SoulStonePouch = 40022;    // 灵魂石百宝袋
constexpr int RelicShard = 40023;        // 圣物碎片
constexpr int WhiteEgg = 40024;          // 神秘龙蛋
constexpr int FireEgg = 40025;           // 灼炎龙蛋
constexpr int FrostEgg = 40026;          // 寒霜龙蛋
constexpr int PoisonEgg = 40027;         // 毒龙蛋
constexpr int ShadowEgg = 40028;         // 幻影龙蛋
constexpr int MagicEgg = 40029;          // 奥秘龙蛋
constexpr int LegendPouchPiece = 140021; // 传说百宝袋碎片

// Stuffs
constexpr int FighterStuff = 50005;  // 纹花的头巾
constexpr int ArcherStuff = 50006;   // 抛光的箭头
constexpr int MageStuff = 50007;     // 剔透的水晶球
constexpr int PriestStuff = 50008;   // 防腐的羊皮纸
constexpr int RogueStuff = 50009;    // 伪造的通行证
constexpr int GluttonEye = 50010;    // 贪食魔的眼球
constexpr int RaptorFur = 50011;     // 迅猛兽的毛皮
constexpr int Amber = 50012;         // 古昆虫的琥珀
constexpr int MagicPea = 50013;      // 魔豌豆的种子
constexpr int FaerieEgg = 50014;     // 精灵龙的卵
constexpr int SilkScarf = 50015;     // 华美的丝巾
constexpr int FalconClaw = 50016;    // 隼鹰的后爪
constexpr int GlassBead = 50017;     // 精致的琉璃珠
constexpr int ProphecyStone = 50018; // 预言的石刻
constexpr int TreasureMap = 50019;   // 神秘的藏宝图
constexpr int GhostBone = 50045;     // 幽灵的骨骼

constexpr int None = -1;
constexpr int SoulStoneBase = 20000; ///< Plus a unit id: the soul stone of that unit.
constexpr int FirstStuff = 50000;
constexpr int FirstClassToken = 50020; ///< One stuff for each of the 25 classes starts here.
constexpr int PieceBase = 100000;      ///< Plus an item id: a piece of that item.

constexpr int soulStoneOf(int unitType) {
    return SoulStoneBase + unitType;
}
constexpr int pieceOf(int itemId) {
    return PieceBase + itemId;
}
constexpr int awakened(int legendId) {
    return legendId + 1;
}

} // namespace item
