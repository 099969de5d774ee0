/*
 * Holds the technologies with their place on a page, their points and the technologies they depend
 * on, and returns them as one flat read-only list. Pages have no field of their own: row and
 * column start again on a new page, so 1, 1 occurs several times, as for BagSize1, TreasureHunter
 * and UndeadBane, and a cell alone does not identify a technology. Prerequisites link rows by id
 * into chains, which can also join across pages, as ArtisanKey does with SoulDiamond and
 * TreasureRaider.
 */
#include "tables/data/TechRecords.h"

#include "app/ids/TechIds.h"

namespace {

using namespace tech;

// clang-format off
constexpr TechRecord technologies[] = {
    // id, row, column, points, prerequisites, name, description
    {BagSize1, 1, 1, 8, {}, "背包扩容1", "背包容量扩展至120格"},
    {BagSize2, 1, 2, 15, {BagSize1}, "背包扩容2", "背包容量扩展至200格"},
    {BagSize3, 1, 5, 50, {EliteAttempts}, "背包扩容3", "背包容量扩展至350格"},
    {DungeonGold, 1, 3, 30, {BagSize2}, "地城勇士", "地下城的金币产出增加10%"},
    {EliteAttempts, 1, 4, 90, {DungeonGold}, "精益求精", "精英关卡每日挑战次数增加至2次"},
    {SpeedGear, 2, 2, 15, {BagSize1}, "加速齿轮", "开启三倍加速功能"},
    {TaskExpert, 2, 3, 50, {SpeedGear}, "任务达人", "酒馆杀敌任务所需的怪物数量下降10%"},
    {LegendPieces, 2, 4, 120, {TaskExpert}, "传说重现", "合成传说装备所需的碎片减少10%"},
    {Shoplifting, 3, 1, 10, {}, "顺手牵羊", "开启顺手牵羊功能（有一定几率免费获取商店中的物品）"},
    {ShopMember, 3, 2, 15, {Shoplifting}, "商店会员", "每天可额外刷新3次商店"},
    {SoulDiamond, 3, 4, 200, {TaskExpert, ShopMember}, "灵魂宝钻", "合成灵魂宝钻所需的碎片数降低至8"},
    {TreasureHunter, 1, 1, 10, {}, "宝物猎人", "增加绿色、蓝色装备的掉落几率"},
    {TreasureRaider, 1, 4, 50, {TreasureHunter, ChallengeReward}, "夺宝奇兵", "增加紫色、橙色装备的掉落几率"},
    {FreeChests, 2, 2, 20, {TreasureHunter, StageGold}, "免费宝箱", "每天可免费开5次装备和素材宝箱"},
    {ChallengeReward, 2, 3, 50, {FreeChests}, "挑战极限", "挑战模式的上榜奖励额外增加100金和1钻石"},
    {ArenaMedals, 2, 4, 80, {ChallengeReward}, "功勋卓著", "竞技勋章的获取量增加10%"},
    {StageGold, 3, 1, 15, {}, "财源广进", "关卡中的金币掉落量提升10%"},
    {SignInGold, 3, 2, 50, {StageGold}, "日进斗金", "签到获得的金币数量加倍"},
    {GoldExchange, 3, 3, 30, {SignInGold}, "点石成金", "每天可使用钻石兑换3次金币"},
    {SignInDiamonds, 3, 4, 120, {GoldExchange}, "天降横财", "签到获得的钻石数量加倍"},
    {BuyStamina1, 2, 1, 8, {}, "购买体力1", "开启钻石购买体力功能"},
    {BuyStamina2, 1, 3, 20, {Supplies1}, "购买体力2", "每天可购买2次体力"},
    {BuyStamina3, 1, 4, 25, {BuyStamina2}, "购买体力3", "每天可购买3次体力"},
    {Supplies1, 1, 2, 15, {BuyStamina1}, "军需补给1", "军需补给可领取60点体力"},
    {Supplies2, 2, 3, 50, {Supplies1, BuyStamina1}, "军需补给2", "军需补给可领取75点体力"},
    {Supplies3, 2, 4, 100, {BuyStamina3, Supplies2, StaminaCap}, "军需补给3", "军需补给可领取100点体力"},
    {StaminaRegen, 3, 2, 15, {BuyStamina1}, "回复体力", "体力回复速度从6分钟/点提升至5分钟/点"},
    {StaminaGifts, 3, 3, 50, {StaminaRegen}, "赠送体力", "赠送体力次数不再有限制,且收取体力次数上限从10次提升至20次"},
    {StaminaCap, 3, 4, 70, {StaminaGifts}, "体力上限", "体力的自然回复上限提升至500"},
    {UndeadBane, 1, 1, 5, {}, "亡灵克星", "对所有亡灵（BOSS除外）的伤害提升10%"},
    {GoblinBane, 2, 1, 8, {UndeadBane}, "地精克星", "对所有地精（BOSS除外）的伤害提升10%"},
    {TreeManBane, 3, 1, 10, {GoblinBane}, "树精克星", "对所有树精（BOSS除外）的伤害提升10%"},
    {FogDemonBane, 3, 2, 12, {TreeManBane}, "雾魔克星", "对所有雾魔（BOSS除外）的伤害提升10%"},
    {PirateBane, 3, 3, 15, {FogDemonBane}, "海盗克星", "对所有海盗（BOSS除外）的伤害提升10%"},
    {NagaBane, 3, 4, 18, {PirateBane}, "娜迦克星", "对所有娜迦（BOSS除外）的伤害提升10%"},
    {WolfBane, 3, 5, 21, {NagaBane}, "狼人克星", "对所有狼人（BOSS除外）的伤害提升10%"},
    {SpiderBane, 3, 6, 25, {WolfBane}, "蜘蛛克星", "对所有蜘蛛（BOSS除外）的伤害提升10%"},
    {SnowManBane, 3, 7, 30, {SpiderBane}, "雪人猎手", "对所有雪人（BOSS除外）的伤害提升10%"},
    {DemonBane, 3, 8, 35, {SnowManBane}, "恶魔克星", "对所有恶魔（BOSS除外）的伤害提升10%"},
    {ExtraGoldScroll, 1, 2, 15, {UndeadBane}, "点金卷轴", "每局游戏可额外携带1个点金卷轴"},
    {ExtraReviveGlyph, 1, 3, 30, {ExtraGoldScroll}, "复活雕文", "每局游戏可额外携带1个复活雕文"},
    {BossBane, 1, 4, 40, {ExtraReviveGlyph}, "遇强则强", "对所有BOSS的伤害提升10%"},
    {OpeningGold, 2, 2, 30, {GoblinBane}, "有钱有势", "阵地战的开场金币增加10%"},
    {HonourableDefeat, 2, 3, 100, {OpeningGold}, "虽败犹荣", "竞技场作为防守方战败时,扣分减少1（扣分至少为1）"},
    {AwakenDarkBlade, 1, 1, 20, {}, "幽暗之刃", "允许将光辉剑士觉醒为幽暗之刃"},
    {AwakenSkyKnight, 1, 2, 20, {}, "幻影圣骑", "允许将圣骑士觉醒为幻影圣骑"},
    {AwakenPlagueWalker, 1, 3, 20, {}, "瘟疫大师", "允许将炼金游侠觉醒为瘟疫大师"},
    {AwakenEvilMageMaster, 1, 4, 20, {}, "灵能魔尊", "允许将灵能法师觉醒为灵能魔尊"},
    {AwakenDwarfDestroyer, 2, 1, 20, {}, "深渊之锤", "允许将创造之锤觉醒为深渊之锤"},
    {AwakenNightApostle, 2, 2, 20, {}, "夜之使徒", "允许将魅影之刃觉醒为夜之使徒"},
    {ArtisanKey, 1, 1, 50, {SoulDiamond, TreasureRaider}, "工匠钥匙", ""},
    {FormulaPrimalBlade, 1, 1, 30, {}, "原初降临", "解锁原初之刃的锻造公式"},
    {FormulaLonginus, 2, 1, 30, {}, "圣枪临世", "解锁郎基努斯长枪的锻造公式"},
    {FormulaLastStand, 3, 1, 30, {}, "末路曙光", "解锁末路反击的锻造公式"},
    {FormulaNetherFruit, 1, 2, 30, {}, "恶果熟成", "解锁幽冥果实的锻造公式"},
    {FormulaGlacierStaff, 2, 2, 30, {}, "启源冰河", "解锁冰河之寒的锻造公式"},
    {FormulaAbyssGaze, 3, 2, 30, {}, "无名恐惧", "解锁深渊凝视的锻造公式"},
    {FormulaRavenFeather, 1, 3, 30, {}, "凋零鸦羽", "解锁渡鸦之羽的锻造公式"},
    {FormulaDragonRobe, 2, 3, 30, {}, "龙之吟唱", "解锁龙语者长袍的锻造公式"},
    {FormulaStarChaser, 3, 3, 30, {}, "无垠星河", "解锁逐星的锻造公式"},
    {FormulaMoonChaser, 1, 4, 30, {}, "月轮高升", "解锁追月的锻造公式"},
};
// clang-format on

} // namespace

// The rows follow the ids, not the order of research, so code that walks the list cannot count on
// meeting a prerequisite before the technology that names it. BagSize3 stands third but rests on
// EliteAttempts, DungeonGold, BagSize2 and BagSize1 in turn, and the points of that whole chain
// add up to 50 + 90 + 30 + 15 + 8 = 193.
std::span<const TechRecord> techRecords() {
    // Places that a row leaves out of its prerequisites become 0, so readers have to skip 0, and
    // no technology with the id 0 could be named there. Supplies3 fills all three places; a fourth
    // prerequisite needs a larger array in the record. Effect figures, such as the 10% of
    // DungeonGold, stand only in the description text and have no field behind them.
    return technologies;
}
