/*
 * Keeps the balance table of the skills as compile-time constants and hands it out as a read-only
 * view. Each row joins a skill id to its image key, level count, cost and unlock numbers, and may
 * add formulas as text and a line for the player on what a level brings. Nothing here parses the
 * formulas: they are plain strings to the compiler, so a slip in one still compiles. The player's
 * line is separate text too, so a change to a formula's step has to be repeated there by hand.
 */
#include "tables/data/SkillRecords.h"

#include "app/ids/SkillIds.h"

namespace {

using namespace skill;

// clang-format off
// The numbers of the records marked as tunable are first estimates, open to balancing.
constexpr SkillRecord skills[] = {
    // id, image, levels, cost, usable, unlock base and step, formulas, what a level adds
    {ChopBlade, "ChopBlade", 10, 120, false, 0, 1, {"线性,135:35"}, "额外伤害+35"},
    {QuickBlade, "QuickBlade", 10, 150, false, 2, 1, {"线性,6:1"}, "触发几率+1%"}, // tunable
    {BreakBlade, "BreakBlade", 10, 100, false, 5, 1, {"线性,40:10"}, "额外伤害+10%"}, // tunable
    {DragonBlade, "DragonBlade", 10, 0, false, 0, 1, {"线性,1250:150"}, "总伤害+150%"},
    {SpeedCharge, "SpeedCharge", 10, 120, false, 0, 1, {"线性,14:4"}, "冲锋伤害+4"},
    {PowerCharge, "PowerCharge", 10, 80, false, 2, 1, {"线性,40:15"}, "冲锋距离+15"}, // tunable
    {Horse, "Horse", 10, 200, false, 2, 1, {"线性,300:100", "线性,13:3"}, "撞击伤害+100,坐骑加成+3%"},
    {TeamCharge, "TeamCharge", 10, 0, false, 0, 1, {"线性,220:30"}, "突击伤害+30%"}, // tunable
    {HealBerserk, "HealBerserk", 10, 120, false, 0, 1, {"线性,30:8"}, "狂暴值+8"}, // tunable
    {PowerBerserk, "PowerBerserk", 10, 100, false, 2, 1, {"线性,30:10"}, "持续时间+10%"}, // tunable
    {RoarBerserk, "RoarBerserk", 10, 200, false, 5, 1, {"线性,25:5"}, "怒吼效果+5%"}, // tunable
    {BloodBerserk, "BloodBerserk", 10, 0, false, 0, 1, {"离散,1:5|5:6|10:7", "线性,68:8"}, "攻击次数+1,伤害提升+8%"},
    {CrashHammer, "CrashHammer", 10, 120, false, 0, 1, {"线性,12:1", "线性,30:15"}, "击退几率+1%,额外伤害+15"}, // tunable
    {BoomHammer, "BoomHammer", 10, 150, false, 2, 1, {"线性,70:25"}, "爆炸伤害+25"}, // tunable
    {HeavyHammer, "HeavyHammer", 10, 100, false, 5, 1, {"线性,120:40"}, "猛砸伤害+40"}, // tunable
    {SoulHammer, "SoulHammer", 10, 0, false, 0, 1, {"线性,200:30", "线性,十进位,27:3"}, "伤害+30,持续时间+0.3"},
    {ShieldRaise, "ShieldRaise", 10, 0, true, 0, 1, {"线性,20:1"}, "减伤率+1%"},
    {ToughHealth, "ToughHealth", 10, 100, false, 2, 1, {"线性,15:3", "线性,10:5"}, "生命上限+3%,每秒回复+5"}, // tunable
    {BattleFlag, "BattleFlag", 10, 0, true, 0, 1, {"线性,1:1"}, "增加卫士位"},
    {ShieldWall, "ShieldWall", 10, 0, false, 0, 1, {"线性,20:5", "线性,十进位,50:5"}, "防御+5,持续时间+0.5秒"}, // tunable
    {SkyFire, "SkyFire", 10, 150, false, 0, 1, {"线性,10:2"}, "触发几率+2%"}, // tunable
    {CritEnhance, "CritEnhance", 10, 200, false, 5, 1, {"线性,120:8"}, "暴击伤害+8%"}, // tunable
    {ArrowRain, "ArrowRain", 10, 0, false, 0, 1, {"线性,8:1", "线性,110:10"}, "箭矢数量+1,伤害+10%"}, // tunable
    {EnhanceShoot, "EnhanceShoot", 10, 100, false, 0, 1, {"离散,1:1|5:2|10:3", "线性,5:3"}, "能量箭+1,每秒修复+3"}, // tunable
    {EnergyReflect, "EnergyReflect", 10, 180, false, 2, 1, {"线性,10:3", "离散,1:1|7:2"}, "伤害+3%,反弹次数+1"}, // tunable
    {EnergyNet, "EnergyNet", 10, 0, true, 5, 1, {"线性,40:12"}, "光栅伤害+12"}, // tunable
    {EnergyPara, "EnergyPara", 10, 0, false, 0, 1, {"线性,150:20"}, "光束伤害+20%"}, // tunable
    {PoisonEnhance, "PoisontEnhance", 10, 150, false, 0, 1, {"线性,6:3"}, "毒素伤害+3"}, // tunable
    {PoisonInfect, "PoisontInflect", 10, 200, false, 2, 1, {"线性,50:5", "离散,1:2|5:4|10:6"}, "毒雾范围+5,毒雾伤害提升"}, // tunable
    {PoisonMush, "PoisonMush", 10, 160, false, 5, 1, {"线性,40:8"}, "传播伤害+8%"}, // tunable
    {PoisonSwamp, "PoisonSwamp", 10, 0, false, 0, 1, {"线性,40:8", "线性,十进位,50:5"}, "毒素伤害+8%,持续时间+0.5秒"}, // tunable
    {Eagle, "Eagle", 10, 150, false, 0, 1, {"线性,25:8"}, "雷鹰攻击+8"}, // tunable
    {Hedgehog, "Hedgehog", 10, 160, false, 2, 1, {"线性,30:12"}, "翻滚伤害+12"}, // tunable
    {Bear, "Bear", 10, 200, true, 5, 1, {"线性,2000:500", "线性,80:20"}, "战熊生命+500,战熊攻击+20"},
    {ClawStrike, "ClawStrike", 10, 150, false, 0, 1, {"线性,20:20"}, "爪击伤害+20"},
    {ClawBack, "ClawBack", 10, 0, false, 0, 1, {"线性,30:0", "线性,70:3"}},
    {BeastBerserk, "BeastBerserk", 10, 0, false, 0, 1, {"线性,50:6", "线性,十进位,50:5"}, "攻速+6%,持续时间+0.5秒"}, // tunable
    {HeadShoot, "HeadShoot", 10, 150, false, 0, 1, {"线性,十进位,100:20", "线性,6:2"}, "暴击率+2‰,暴击伤害+2%"}, // tunable
    {DoubleShoot, "DoubleShoot", 10, 150, false, 2, 1, {"线性,12:2"}, "连射几率+2%"}, // tunable
    {HeadTag, "HeadTag", 10, 250, false, 5, 1, {"线性,十进位,15:3"}, "远程伤害+0.3%"}, // tunable
    {Sniper, "Sniper", 10, 0, false, 0, 1, {"线性,500:200"}, "狙击伤害+200"},
    {Blizzard, "Blizzard", 10, 150, false, 0, 1, {"线性,25:10"}, "暴风雪伤害+10"}, // tunable
    {IcePiece, "IcePiece", 10, 150, false, 2, 1, {"线性,40:15"}, "冰晶伤害+15"}, // tunable
    {SnowRange, "SnowRange", 10, 100, false, 5, 1, {"线性,15:4"}, "溅射范围+4%"}, // tunable
    {IceWorld, "IceWorld", 10, 0, false, 0, 1, {"线性,十进位,25:3"}, "冻结时间+0.3秒"}, // tunable
    {BigFireBall, "BigFireBall", 10, 150, false, 0, 1, {"线性,110:35"}, "火球伤害+35"}, // tunable
    {FlameEnhance, "FlameEnhance", 10, 150, false, 2, 1, {"线性,50:18"}, "魔柱伤害+18"}, // tunable
    {FlameDeadly, "FlameDeadly", 10, 150, false, 5, 1, {"线性,50:10"}, "斩杀生命+10"}, // tunable
    {Meteor, "Meteor", 10, 200, false, 0, 1, {"线性,300:60", "线性,300:30"}, "陨石伤害+60,智力加成+30%"}, // tunable
    {ArcaneLight, "ArcaneLight", 10, 0, true, 0, 1, {"线性,270:-12"}, "冷却时间-12秒"},
    {ArcaneQuick, "ArcaneQuick", 10, 150, false, 2, 1, {"线性,6:2"}, "智力+2"}, // tunable
    {ArcaneBarrage, "ArcaneBarrage", 10, 100, false, 2, 1, {"线性,8:1"}, "触发几率+1%"}, // tunable
    {ArcaneTime, "ArcaneTime", 10, 120, false, 5, 1, {"线性,十进位,15:2"}, "回溯时间+0.2秒"}, // tunable
    {Sheep, "Sheep", 10, 200, false, 0, 1, {"线性,十进位,40:4"}, "持续时间+0.4秒"}, // tunable
    {QuickCharge, "Charge", 10, 120, false, 0, 1, {"线性,150:10"}, "蓄能速度+10%"}, // tunable
    {Punish, "Punish", 10, 200, false, 2, 1, {"线性,30:12"}, "额外伤害+12"}, // tunable
    {Thunder, "Thunder", 10, 150, false, 5, 1, {"线性,30:6"}, "伤害上限+6%"}, // tunable
    {Transform, "Transform", 10, 200, false, 0, 1, {"线性,十进位,10:2"}, "转化效率+0.2"}, // tunable
    {SkeletonMage, "SkeletonMage", 10, 150, false, 0, 1, {"线性,20:3", "线性,10:5"}, "转化几率+3%,法师攻击+5"}, // tunable
    {SkeletonKnight, "SkeletonKnight", 10, 200, false, 2, 1, {"线性,20:8", "线性,600:150"}, "骑士攻击+8,骑士生命+150"}, // tunable
    {Sacrifice, "Sacrifice", 10, 180, false, 5, 1, {"线性,120:40"}, "自爆伤害+40"}, // tunable
    {SoulShake, "SoulShake", 10, 200, false, 0, 1, {"线性,120:30", "线性,2000:500"}, "骷髅王攻击+30,骷髅王生命+500"}, // tunable
    {Holy, "Holy", 10, 150, false, 0, 1, {"线性,10:2"}, "治疗效果+2%"}, // tunable
    {Clean, "Clean", 10, 120, false, 2, 1, {"线性,十进位,200:-12"}, "冷却时间-1.2秒"},
    {Confess, "Confess", 10, 150, false, 5, 1, {"线性,12:2"}, "伤害加深+2%"}, // tunable
    {HealAll, "HealAll", 10, 100, false, 0, 1, {"线性,400:100"}, "治疗量+100"}, // tunable
    {HolyQuick, "HolyQuick", 10, 150, false, 0, 1, {"线性,十进位,40:6", "线性,10:3"}, "攻速+0.6%,对亡灵攻速+3%"}, // tunable
    {HolyHeal, "HolyHeal", 10, 100, false, 2, 1, {"线性,15:3"}, "治疗转化+3%"}, // tunable
    {ReleaseUndead, "ReleaseUndead", 10, 160, false, 5, 1, {"线性,80:28"}, "赎罪伤害+28"}, // tunable
    {CrazyEye, "CrazyEye", 10, 200, false, 0, 1, {"线性,150:40", "线性,十进位,40:4"}, "伤害+40,持续时间+0.4秒"}, // tunable
    {CritalSword, "CritalSword", 10, 200, false, 0, 1, {"线性,十进位,50:15"}, "攻击力+1.5"}, // tunable
    {Abraham, "Abraham", 10, 50, false, 2, 1, {"线性,80:30"}, "护盾+30"}, // tunable
    {HeavenArmour, "HeavenArmour", 10, 80, false, 5, 1, {"线性,5:2"}, "防御+2"}, // tunable
    {HolyShine, "HolyShine", 10, 200, false, 0, 1, {"线性,250:70"}, "护盾+70"}, // tunable
    {ChainLightning, "ThunderTotem", 10, 150, false, 0, 1, {"线性,50:3", "离散,1:2|4:3|8:4"}, "保留伤害+3%,跳跃次数+1"}, // tunable
    {HealTotem, "HealTotem", 10, 80, false, 2, 1, {"线性,25:10"}, "治疗量+10"}, // tunable
    {FireTotem, "FireTotem", 10, 150, false, 5, 1, {"线性,25:9"}, "火球伤害+9"}, // tunable
    {BloodThirsty, "BloodThirsty", 10, 200, false, 0, 1, {"线性,25:3", "线性,十进位,50:5"}, "伤害+3%,持续时间+0.5秒"}, // tunable
    {PlantTree, "PlantTree", 10, 0, true, 0, 1, {"线性,600:-30"}, "所需养分-30"}, // tunable
    {Spring, "Spring", 10, 0, true, 2, 1, {"线性,100:20"}, "治疗效果+20"},
    {BigWind, "BigWind", 10, 300, false, 5, 1, {"线性,30:10", "线性,十进位,30:3"}, "飓风伤害+10,持续时间+0.3秒"}, // tunable
    {Peace, "Peace", 10, 200, false, 0, 1, {"线性,25:3", "线性,十进位,50:5"}, "削弱效果+3%,持续时间+0.5秒"}, // tunable
    {Interest, "Interest", 10, 150, false, 0, 1, {"线性,十进位,150:-5", "离散,1:5|3:6|6:7|10:8"}, "冷却时间-0.5秒,获得金币+1"},
    {Loan, "Loan", 10, 0, true, 2, 1, {"线性,200:30", "线性,260:30"}, "借得金币+30,偿还金币+30"}, // tunable
    {Shovel, "Shovel", 10, 0, true, 5, 1, {"线性,120:-6"}, "冷却时间-6秒"}, // tunable
    {Bombardment, "Bombardment", 10, 200, false, 0, 1, {"线性,24:-1", "线性,120:35"}, "所需金币-1,炸弹伤害+35"}, // tunable
    {BackstabEnhance, "BackstabEnhance", 10, 200, false, 0, 1, {"线性,140:8"}, "背刺伤害+8%"}, // tunable
    {BloodBurst, "BloodBurst", 10, 300, false, 2, 1, {"线性,十进位,30:2", "线性,20:3"}, "积蓄时间+0.2秒,爆发伤害+3%"}, // tunable
    {SneakStrike, "SneakStrike", 10, 200, false, 5, 1, {"线性,20:8"}, "攻击力+8"}, // tunable
    {SneakBackstab, "SneakBackstab", 10, 200, false, 0, 1, {"离散,1:3|4:4|7:5|10:6", "线性,80:25"}, "突袭次数+1,额外伤害+25"}, // tunable
    {ShadowMaster, "ShadowMaster", 10, 200, false, 0, 1, {"线性,15:3"}, "继承攻击+3%"}, // tunable
    {ShadowCopy, "ShadowCopy", 10, 150, false, 2, 1, {"线性,十进位,80:8", "线性,15:6"}, "持续时间+0.8秒,攻击力+6"}, // tunable
    {ShadowReflect, "ShadowReflect", 10, 150, false, 5, 1, {"线性,十进位,80:8", "线性,15:6"}, "持续时间+0.8秒,攻击力+6"}, // tunable
    {ShadowArmy, "ShadowArmy", 10, 200, false, 0, 1, {"线性,25:5", "线性,8:1"}, "继承攻击+5%,持续时间+1秒"}, // tunable
    {Spout, "Spout", 10, 0, true, 0, 1, {"线性,120:8"}, "合体成长+8%"}, // tunable
    {TideMap, "Map", 10, 0, true, 2, 1, {"线性,60:-3"}, "冷却时间-3秒"}, // tunable
    {Piranha, "Piranha", 10, 300, false, 5, 1, {"线性,25:9"}, "食人鱼伤害+9"}, // tunable
    {WaterBlade, "WaterBlade", 10, 200, false, 0, 1, {"线性,300:40"}, "水刃伤害+40%"}, // tunable
    {PoetCloud, "PoetCloud", 1, 0, true, 0, 1, {"线性,1:1"}, "移动乌云"},
    {PoetHoly, "PoetHoly", 5, 80, false, 0, 1, {"线性,十进位,15:15"}, "攻速提升+1.5%"},
    {PoetFire, "PoetFire", 5, 80, false, 0, 1, {"线性,2:2"}, "火焰伤害+2"}, // tunable
    {PoetWater, "PoetWater", 5, 80, false, 0, 1, {"线性,2:2"}, "毒素伤害+2%"}, // tunable
    {PoetHappy, "PoetHappy", 5, 80, false, 0, 1, {"线性,1:1"}, "力量+1"}, // tunable
    {PoetThunder, "PoetThunder", 5, 80, false, 0, 1, {"线性,1:1"}, "智力+1"}, // tunable
    {PoetShadow, "PoetShadow", 5, 80, false, 0, 1, {"线性,1:1"}, "敏捷+1"}, // tunable
    {PoetNight, "PoetNight", 5, 80, false, 0, 1, {"线性,2:2"}, "潜行攻击+2"}, // tunable
    {PoetCharm, "PoetCharm", 10, 100, false, 0, 1, {"线性,十进位,55:5"}, "持续时间+0.5秒"},
    {ChangeJob, "Request", 1, 0, true, 0, 1, {"线性,1:1"}, "伤害提升+1%"},
    {BladeWrath, "BladeWrath", 10, 200, false, 0, 1, {"线性,6:1"}, "伤害提高+1%"}, // tunable
    {BladeQuick, "BladeQuick", 10, 200, false, 1, 1, {"线性,8:1"}, "触发几率+1%"},
    {BladeZhen, "BladeZhen", 10, 200, false, 5, 1, {"线性,10:2"}, "伤害+2%"}, // tunable
    {BladeStorm, "BladeStorm", 10, 0, false, 0, 1, {"线性,120:15"}, "风暴伤害+15%"}, // tunable
    {Attendant, "Attendant", 10, 200, false, 0, 1, {"离散,1:1|3:2|7:3", "线性,12:2"}, "侍从数量+1,侍从攻击+2"},
    {HolyCharge, "HolyCharge", 10, 180, false, 2, 1, {"线性,8:2"}, "冲锋伤害+2%"}, // tunable
    {Horse2, "Horse2", 10, 200, false, 5, 1, {"线性,300:100", "线性,13:3"}, "撞击伤害+100,坐骑加成+3%"},
    {TeamCharge2, "TeamCharge2", 10, 0, false, 0, 1, {"线性,260:35"}, "冲锋伤害+35%"}, // tunable
    {GreenPotion, "GreenPotion", 10, 150, false, 0, 1, {"线性,100:15"}, "爆毒伤害+15%"}, // tunable
    {BluePotion, "BluePotion", 10, 180, false, 2, 1, {"线性,8:3"}, "毒素伤害+3"}, // tunable
    {GrapePotion, "GrapePotion", 10, 150, false, 5, 1, {"线性,10:2"}, "反馈伤害+2%"}, // tunable
    {PoisonAll, "PoisonAll", 10, 0, false, 0, 1, {"线性,150:20"}, "爆毒伤害+20%"}, // tunable
    {SoulSplit, "SoulSplit", 10, 150, false, 0, 1, {"线性,15:2"}, "分裂几率+2%"}, // tunable
    {SoulAbility, "SoulAbility", 10, 0, true, 0, 1, {"线性,15:2"}, "法术强度提升"},
    {SoulBomb, "SoulBomb", 10, 0, false, 0, 1, {"线性,300:10", "线性,500:20"}, "造成伤害+10,智力加成+20%"},
    {SoulSiphon, "SortRange", 10, 0, false, 0, 1, {"线性,1:1"}, "灵魂能力强化"}, // tunable
    {SoulGrow, "SoulGrow", 10, 150, false, 0, 1, {"线性,20:4"}, "灵魂经验+4%"}, // tunable
    {SoulWave, "SoulWave", 10, 150, false, 0, 1, {"线性,15:2"}, "触发几率+2%"}, // tunable
    {SoulLevel, "SoulLevel", 10, 150, false, 0, 1, {"线性,3:1"}, "灵魂等级+1"}, // tunable
    {SoulTriple, "SoulTriple", 10, 150, false, 0, 1, {"线性,1:1"}, "灭魂波强化"}, // tunable
    {SoulDemage, "SoulDemage", 10, 150, false, 0, 1, {"线性,20:4"}, "灭魂波强化"}, // tunable
    {SoulGift, "SoulGift", 10, 150, false, 0, 1, {"线性,20:4"}, "亡灵攻速+4%"}, // tunable
    {SoulCall, "SoulCall", 10, 150, false, 0, 1, {"线性,10:3"}, "亡灵攻击+3"}, // tunable
    {Morte, "Morte", 10, 150, false, 0, 1, {"线性,1:1"}, "灵魂能力强化"}, // tunable
    {SoulLine, "SoulLine", 10, 150, false, 0, 1, {"线性,20:4"}, "灵魂能力强化"}, // tunable
    {ForgeTable, "ForgeTable", 10, 100, true, 0, 1, {"线性,1:1"}, "铸造效果提升"}, // tunable
    {Battery, "Battery", 10, 120, true, 2, 1, {"线性,60:6"}, "炮台攻击+6%"}, // tunable
    {Furnace, "Furnace", 10, 150, true, 5, 1, {"线性,85:5", "线性,55:5", "线性,29:-1"}, "伤害提升5%"},
    {ArmedForces, "ArmedForces", 10, 0, false, 0, 1, {"线性,300:100"}, "设施生命+100"}, // tunable
    {UpFighter, "UpFighter", 10, 300, true, 0, 1, {"线性,3:1"}, "攻击力提升"}, // tunable
    {UpArcher, "UpArcher", 10, 300, true, 0, 1, {"线性,6:1"}, "攻击力提升"}, // tunable
    {UpMage, "UpMage", 10, 300, true, 0, 1, {"线性,3:1"}, "攻击力提升"}, // tunable
    {UpPriest, "UpPriest", 10, 300, true, 0, 1, {"线性,4:1"}, "攻击力提升"}, // tunable
    {BatteryUpgrade, "Battery", 10, 300, false, 0, 1, {"线性,30:0"}, "攻击力提升"},
    {Chakram, "Chakram", 10, 300, false, 0, 1, {"线性,15:3", "线性,15:6"}, "范围+3%,额外伤害+6"}, // tunable
    {HuntInstinct, "HuntInstinct", 10, 230, false, 2, 1, {"离散,1:10|3:9|6:8|9:7", "线性,百进位,100:15"}, "击败数量-1,伤害提高0.15%"},
    {Avenge, "Avenge", 10, 300, false, 2, 1, {"线性,20:-1", "线性,十进位,80:5"}, "魂灵数量-1,持续时间+0.5秒"},
    {Sweep, "Sweep", 10, 0, false, 0, 1, {"线性,20:4"}, "横扫伤害+4"}, // tunable
    {DragonContract, "DragonContract", 10, 220, false, 2, 1, {"线性,10:2"}, "召唤几率+2%"}, // tunable
    {DragonBlood, "DragonBlood", 10, 310, false, 5, 1, {"线性,60:-2"}, "冷却时间-2秒"},
    {DragonWhistle, "DragonWhistle", 10, 0, false, 0, 1, {"线性,55:5"}, "召唤几率+5%"}, // tunable
    {WhiteGrow, "WhiteGrow", 1, 0, false, 0, 0},
    {WhitePressure, "WhitePressure", 1, 0, false, 0, 0},
    {WhiteAir, "WhiteAir", 1, 0, false, 0, 0},
    {WhiteAirflow, "WhiteAirflow", 1, 0, false, 1, 0},
    {SorbIce, "SorbIce", 1, 0, false, 0, 0},
    {FrostBall, "FrostBall", 1, 0, false, 0, 0},
    {FrostBreath, "FrostBreath", 1, 0, false, 0, 0},
    {FrostBlood, "FrostBlood", 1, 0, false, 0, 0},
    {FrostTooth, "FrostTooth", 1, 0, false, 1, 0},
    {FrostCoffin, "FrostCoffin", 1, 0, false, 3, 0},
    {Flutter, "Flutter", 1, 0, false, 0, 0},
    {WindDragon, "WindDragon", 1, 0, false, 0, 0},
    {IronBreath, "Ironbreath", 1, 0, false, 0, 0},
    {ShadowWill, "ShadowWill", 1, 0, false, 0, 0},
    {WindShadow, "WindShadow", 1, 0, false, 1, 0},
    {FearShadow, "FearShadow", 1, 0, false, 3, 0},
    {QiRun, "QiRun", 10, 150, false, 0, 0, {"线性,1:1"}},
    {QiDefense, "QiDefense", 10, 200, false, 0, 0, {"线性,1:1"}},
    {QiRecover, "QiRecover", 10, 100, false, 0, 0, {"线性,1:1"}},
    {QiMaster, "QiMaster", 10, 200, false},
    {Key, "Key", 1, 150, true},
    {Key2, "Key2", 1, 1500, true},
    {StormSmall, "StormSmall", 1, 300, true},
    {StormBig, "StormBig", 1, 1000, true},
    {TrapStone, "TrapStone", 1, 0, true},
    {TrapChain, "TrapChain", 1, 0, true},
    {TrapSpine, "TrapSpine", 1, 0, true},
    {TrapCave, "TrapCave", 1, 0, true},
    {TrapFire, "TrapFire", 1, 0, true},
    {TrapTar, "TrapTar", 1, 0, true},
    {Embers, "Embers", 1, 0, false, 0, 0},
    {FireBall, "FireBall", 1, 0, false, 0, 0},
    {FlameBreath, "FlameBreath", 1, 0, false, 0, 0},
    {FrozenFlame, "FronzeFlame", 1, 0, false, 0, 0},
    {FlameClaw, "FlameClaw", 1, 0, false, 1, 0},
    {FlameRoad, "FlameRoad", 1, 0, false, 3, 0},
    {DevilStone, "DevilStone", 1, 0, false, 0, 0},
    {ArcaneBall, "ArcaneBall", 1, 0, false, 0, 0},
    {ArcaneFlood, "ArcaneFlood", 1, 0, false, 0, 0},
    {ImageEsse, "ImageEsse", 1, 0, false, 1, 0},
    {TwistedNether, "TwisteNether", 1, 0, false, 3, 0},
    {MagicPool, "MagicPoor", 1, 0, false, 0, 0},
    {KnifeFan, "KnifeFan", 10, 170, false, 0, 1, {"线性,50:6"}, "飞刀伤害+6%"}, // tunable
    {StiflingDagger, "StiflingDagger", 10, 200, false, 2, 1, {"线性,30:8"}, "范围+8"}, // tunable
    {Grace, "Grace", 10, 150, false, 5, 1, {"线性,60:10"}, "暴击伤害+10%"}, // tunable
    {KnifeSky, "KnifeSky", 10, 0, false, 0, 1, {"线性,15:2"}, "暴击率+2%"}, // tunable
    {SpeedChargeGift, "SpeedCharge", 10, 120, false, 0, 1, {"线性,11:1"}, "冲锋伤害+1%"},
    {SniperGift, "Sniper", 10, 0, false, 0, 1, {"线性,550:50"}, "狙击伤害+50%"},
    {SpringGift, "Spring", 10, 0, true, 2, 1, {"线性,十进位,15:5"}, "治疗效果+0.5%"},
    {SeaBlessing, "KeyFit", 1, 0, true},
};
// clang-format on

} // namespace

// In a linear formula the number after the colon is the change per level, and it may be negative:
// ArcaneLight has 270:-12 and tells the player 12 seconds less cooldown. The mark 十进位 means the
// numbers are in tenths and 百进位 in hundredths, so SoulHammer's 27:3 shows as +0.3 and
// HuntInstinct's 100:15 as 0.15%. A discrete formula lists level:value pairs in rising order of
// level, beginning at level 1: BloodBerserk's 1:5|5:6|10:7 names 5 for level 1, 6 for level 5 and
// 7 for level 10.
std::span<const SkillRecord> skillRecords() {
    // The array converts to a span that takes its length from the array, so a new row needs no
    // count changed elsewhere. The array has static storage, so the view never dangles. Rows come
    // in the order written, and shorter rows such as Key leave their last fields at the record's
    // defaults, so a reader must cope with a skill that has no formulas or text. Rows are told
    // apart by id, not by image key: SpeedCharge and SpeedChargeGift share one image, and
    // TideMap's key is "Map".
    return skills;
}
