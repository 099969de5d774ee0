/*
 * Holds the table of hero skins and hands out a read-only view of it. Each row ties a skin to a
 * hero and to the job that goes with it, both by id. Two skins may share such a pair: 1 and 9 both
 * belong to LightBlade as LightBladeMaster.
 */
#include "tables/data/SkinRecords.h"

#include "app/ids/JobIds.h"
#include "app/ids/UnitIds.h"

namespace {

// clang-format off
constexpr SkinRecord skins[] = {
    // id, hero, job, image, title, description
    {1, unit::LightBlade, job::LightBladeMaster, "dragonRose", "龙炎玫瑰-光辉之刃", "获得炎龙血的艾尔竟然变成了少女！？"},
    {2, unit::WindWalker, job::PoisonWalker, "littleDemon", "黄昏魅魔-药剂大师", "不给糖果就捣蛋！"},
    {3, unit::LightBlade, job::DarkBlade, "evolSword", "进化之刃-幽暗之刃", "虫洞跳跃系统启动！"},
    {4, unit::HolyKnight, job::GoldenKnight, "nightElf", "圣夜精灵-黄金圣骑", "只在圣夜伴随铃铛声出现的小仙子"},
    {5, unit::SoulMage, job::EvilMageMaster, "mistyFairy", "蓬莱玉枝-灵能魔尊", "墨溅笔尖，蓬莱雾开"},
    {6, unit::DwarfCreater, job::DwarfDestroyer, "Stormstout", "机关宗师-深渊之锤", "来自东方大陆的机关大师，追寻年兽而来"},
    {7, unit::DragonKnight, job::DragonLord, "whiteQueen", "白皇后-龙之领主", "仙境女王正在寻找她的独角兽"},
    {8, unit::SoulMage, job::SoulMageMaster, "alice", "爱丽丝-灵能至尊", "穿越梦境而来的神秘女孩"},
    {9, unit::LightBlade, job::LightBladeMaster, "guanyu", "关羽-光辉之刃", "过五关斩六将的神将关羽，在这片大陆会留下怎么样的传说呢"},
    {10, unit::PhantomBlade, job::ShadowBlade, "Sunshangxiang", "孙尚香-影舞之刃", "来自异世界的英豪女杰。"},
    {11, unit::HolyKnight, job::SkyKnight, "lvbu", "吕布-幻影圣骑", "无双战神吕布，参上！"},
    {12, unit::WindWalker, job::PlagueWalker, "Traxex", "黑暗游侠-瘟疫大师", "堕入黑暗的游侠，拥有不死之躯"},
    {13, unit::PhantomBlade, job::NightApostle, "violetAssassin", "红莲刺客-夜之使徒", "手中盛开的花朵却是夺命红莲"},
    {14, unit::DwarfCreater, job::TitanCreater, "Zeus", "神王之雷-上帝之锤", "从万神殿降下的裁决之雷，为了对抗魔王而来"},
};
// clang-format on

} // namespace

// Add new skins at the end with a higher id, because the order here is also the order within a
// hero's list, such as 1, 3 and 9 for LightBlade.
std::span<const SkinRecord> skinRecords() {
    return skins;
}
