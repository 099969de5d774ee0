// The cards of the dungeon, one row a card, in the order of their indexes.

#include "tables/data/CardRecords.h"

namespace {

using namespace cardType;
using namespace cardJob;
using namespace cardQuality;
using namespace cardUse;
using enum CardStat;
// Gives a name to the bare true that closes some rows, such as jianrenfengbao; rows without it,
// such as chaoxinxing, leave that last field at its default. Rows are filled by position, so a
// card without stats still needs its empty braces when this flag follows, as in jingjizhaohuan.
// Left out, the flag would land in the place of the stats. The using lines above let the rows
// write Rare, Any or One without their namespaces, so names added to those namespaces must not
// clash with one another.
constexpr bool EventOnly = true;

// clang-format off
const CardDefinition cards[] = {
    {"quanmianqianghua", Enhance, Any, Rare, All, 2, {{Str, 30, 40}, {Dex, 30, 40}, {Inte, 30, 40}}}, // 全面强化
    {"jinrouhua", Enhance, Any, Normal, One, 2, {{HpMax, 1000, 1500}}}, // 筋肉化
    {"zhandoudemolu", Enhance, Any, Normal, One, 2, {{DemagePercent, 100, 150}}}, // 战斗的末路
    {"kutongzhili", Enhance, Any, Rare, One, 2, {{DemagePercent, 75, 100}, {ContinueBloodPercentLoss, 2, 1}}}, // 苦痛之力
    {"mangnu", Enhance, Any, Rare, One, 2, {{Action, 100, 130}, {AttackMissRate, 30, 20}, {Contin, 1, 1}}}, // 盲怒
    {"yemanzhuiji", Skill, Any, Normal, One, 2, {{CritExtraAttack, 1, 2}}}, // 野蛮追击
    {"mifadaji", Skill, Any, Normal, One, 2, {{ExtraInteDemage, 70, 80}}}, // 秘法打击
    {"xuezhikuangbao", Skill, Any, Normal, One, 2, {{BloodActionRate, 30, 50}}}, // 血之狂暴
    {"diannengdaji", Skill, Any, Normal, One, 2, {{LightningChainRate, 5, 8}}}, // 电能打击
    {"ronghuozhixin", Skill, Any, Rare, One, 1, {{AttackType, 1, 1}}}, // 熔火之心
    {"xingyunqihao", Skill, Any, Rare, One, 2, {{LuckyCrit, 2, 3}}}, // 幸运七号
    {"lindongdaji", Skill, Any, Rare, One, 2, {{BlizzardRate, 8, 10}}}, // 凛冬打击
    {"sanshejian", Skill, Archer, Normal, One, 2, {{MultiRate, 10, 15}}}, // 散射箭
    {"jinshenquan", Skill, Archer, Normal, One, 2, {{Jinshenquan, 200, 500}}}, // 近身拳
    {"fanshejian", Skill, Archer, Rare, One, 2, {{Reflect, 1, 2}}}, // 反射箭
    {"shunpizhan", Skill, Fighter, Normal, One, 2, {{ExtraTarget, 1, 2}}}, // 顺劈斩
    {"zhengmianqiangda", Skill, Fighter, Normal, One, 2, {{Faint, 20, 30}}}, // 正面强打
    {"jianrenfengbao", Skill, Fighter, Rare, One, 2, {{WheelRate, 8, 10}}, EventOnly}, // 剑刃风暴
    {"aoshuguanghui", Skill, Mage, Normal, One, 2, {{GiveInte, 50, 100}}}, // 奥术光辉
    {"huaxuefanying", Skill, Mage, Rare, One, 2, {{BombDemageRate, 40, 70}}, EventOnly}, // 化学反应
    {"chaoxinxing", Skill, Mage, Rare, One, 2, {{BanaDemageRate, 1000, 1500}}}, // 超新星
    {"daoshan", Skill, Rogue, Normal, One, 2, {{HandSword, 4, 6}}}, // 刀扇
    {"shenshenglingyu", Skill, Priest, Normal, One, 2, {{HolyDemage, 100, 200}}}, // 神圣领域
    {"tianyu", Skill, Priest, Rare, One, 2, {{ActionDisable, 200, 150}}, EventOnly}, // 天语
    {"shengliaoshu", Enhance, Any, Normal, All, 1, {}}, // 圣疗术
    {"liezhilianjinshu", Spell, Any, Normal, All, 2, {}}, // 劣质炼金术
    {"jinshensheji", Skill, Archer, Normal, One, 1, {}}, // 近身射击
    {"yuxue", Skill, Any, Normal, One, 2, {{SuckBloodRate, 300, 500}}}, // 欲血
    {"qianggonghaoling", Enhance, Any, Normal, All, 2, {{Demage, 40, 50}}}, // 强攻号令
    {"chongfenghaoling", Enhance, Any, Normal, All, 2, {{Action, 20, 30}}}, // 冲锋号令
    {"kuosanhaoling", Enhance, Any, Normal, All, 2, {{Range, 20, 30}}}, // 扩散号令
    {"yingfenshen", Enhance, Any, Normal, All, 2, {{GhostCopy, 30, 50}}}, // 影分身
    {"mominfujia", Skill, Fighter, Normal, One, 2, {{AddDexDemageRate, 50, 80}, {AddIntDemageRate, 50, 80}}}, // 魔敏附加
    {"fennuyuhe", Skill, Fighter, Normal, One, 2, {{Fennuyuhe, 20, 30}}}, // 愤怒愈合
    {"zhisibuxiu", Skill, Fighter, Normal, One, 2, {{Zhisibuxiu, 50, 80}}}, // 至死不休
    {"dunqiang", Skill, Fighter, Normal, One, 2, {{Dunqiang, 50, 60}}}, // 盾墙
    {"zhansha", Skill, Fighter, Rare, One, 2, {{ZhanshaHpRate, 20, 30}, {ZhanshaRate, 5, 10}}, EventOnly}, // 斩杀
    {"wujizhan", Skill, Fighter, Rare, One, 2, {{WuJiZhan, 6, 9}}, EventOnly}, // 无极斩
    {"juzu", Skill, Archer, Normal, One, 2, {{Juzu, 20, 30}}}, // 狙足
    {"jinqianshili", Skill, Rogue, Normal, One, 2, {{Jinqianshili, 20, 40}}}, // 金钱势力
    {"beiliezhuiji", Skill, Rogue, Normal, One, 2, {{Beiliezhuiji, 20, 50}}}, // 卑劣追击
    {"ruodianmiaozhun", Skill, Archer, Normal, One, 2, {{Ruodianmiaozhun, 2, 3}, {RuodianmiaozhunMax, 150, 200}}, EventOnly}, // 弱点瞄准
    {"zidanyanmu", Skill, Archer, Rare, One, 2, {{Zidanyanmu, 70, 100}}}, // 子弹烟幕
    {"huodun", Skill, Rogue, Normal, One, 2, {{Huodun, 15, 20}}}, // 火遁
    {"erdaoliu", Skill, Rogue, Rare, One, 2, {{Erdaoliu, 50, 80}}}, // 二刀流
    {"lianjinkuangre", Skill, Mage, Normal, One, 2, {{Lianjinkuangre, 10, 20}}}, // 炼金狂热
    {"aoshuzongshi", Skill, Mage, Normal, One, 2, {{AoshuZongshi, 40, 50}}}, // 奥术宗师
    {"huidang", Skill, Mage, Normal, One, 2, {{Huidang, 3, 5}}}, // 毁荡
    {"jueduilingdu", Skill, Mage, Rare, One, 2, {{Jueduilingdu, 3, 5}}}, // 绝对零度
    {"kuangrezhiguang", Skill, Priest, Normal, One, 2, {{Kuangrezhiguang, 15, 20}}}, // 狂热之光
    {"jijiu", Skill, Priest, Normal, One, 2, {{Jijiu, 200, 300}}}, // 急救
    {"yiduanshenpan", Skill, Priest, Rare, One, 2, {{Yiduanshenpan, 300, 200}}}, // 异端审判
    {"shenfengyin", Skill, Priest, Rare, One, 2, {{Shenfengyin, 50, 80}}}, // 神封印
    {"jingjizhaohuan", Spell, Any, Rare, All, 1, {}, EventOnly}, // 禁忌召唤
    {"xuwulichang", Spell, Any, Rare, All, 1, {}}, // 虚无立场
    {"haizeibaotu", Spell, Any, Rare, All, 2, {}, EventOnly}, // 海贼宝图
    {"anyingzhibi", Spell, Any, Normal, All, 1, {}}, // 暗影之庇
    {"mingyundeshaizi", Spell, Any, Normal, All, 1, {}}, // 命运的骰子
    {"ziranzhili", Spell, Any, Normal, One, 1, {}}, // 自然之力
    {"linliezhifeng", Spell, Any, Normal, All, 1, {}}, // 凛冽之风
    {"qiangjiatupo", Spell, Any, Normal, All, 1, {}}, // 强甲突破
    {"jingmolingyu", Spell, Any, Normal, All, 1, {}}, // 静默领域
    {"sanchongzaihuo", Spell, Any, Normal, All, 1, {}}, // 三重灾祸
    {"yunxinghebao", Spell, Any, Normal, All, 2, {{Yunxinghebao, 1000, 1500}}}, // 陨星核爆
    {"shengsanjiao", Spell, Any, Normal, All, 1, {}}, // 圣三角
    {"guangyuying", Spell, Any, Normal, All, 1, {}}, // 光与影
    {"mieshibaofa", Spell, Any, Rare, All, 1, {}}, // 灭世爆发
    {"siwanglunhui", Spell, Any, Normal, All, 1, {{Siwanglunhui, 500, 1000}}}, // 死亡轮回
    {"jufengzhuiji", Skill, Any, Normal, One, 2, {{JufengzhuijiAdd, 2, 3}, {JufengzhuijiMax, 20, 30}}}, // 飓风追击
    {"fenzhengzhishi", Skill, Any, Normal, One, 2, {{FenzhengzhishiAction, 15, 20}}}, // 纷争之诗
    {"jihanzhibing", Skill, Any, Normal, One, 1, {{AttackType, 2, 2}}, EventOnly}, // 极寒之冰
    {"tongkuganran", Skill, Any, Rare, One, 1, {{Kutongganran, 1, 2}}}, // 苦痛感染
    {"xianxuedaji", Skill, Any, Rare, One, 1, {{Xianxuedaji, 5, 8}}}, // 鲜血打击
    {"yuangushedu", Skill, Any, Normal, One, 2, {{PoisonBall, 15, 20}}, EventOnly}, // 远古蛇毒
    {"juduzhangqi", Skill, Archer, Rare, One, 2, {{Juduzhangqi, 5, 3}}, EventOnly}, // 剧毒瘴气
    {"jinghuahufu", Spell, Any, Rare, All, 1, {}, EventOnly}, // 净化护符
    {"yongmozhiquan", Spell, Any, Rare, All, 1, {}}, // 涌魔之泉
    {"jianjishouce", Spell, Any, Rare, All, 1, {}, EventOnly}, // 剑技手册
    {"jianfeng", Skill, Any, Normal, One, 1, {}}, // 剑风
    {"jingjizhixue", Spell, Any, Normal, One, 1, {}}, // 荆棘之血
    {"jingxiang", Spell, Any, Rare, All, 1, {}}, // 镜像
    {"qizhamoshu", Spell, Any, Normal, All, 1, {}}, // 欺诈魔术
    {"zhongyanyiji", Spell, Any, Normal, All, 1, {}}, // 终焉一击
    {"juduxinxing", Spell, Any, Normal, All, 1, {}}, // 剧毒新星
    {"kuangluanwenyi", Spell, Any, Normal, All, 1, {}}, // 狂乱瘟疫
    {"minghezhiyong", Spell, Any, Normal, All, 1, {}}, // 冥河之拥
    {"canyanyujin", Spell, Any, Normal, All, 2, {{Canyanyujin, 5, 10}}}, // 残焰余烬
    {"encijietuo", Spell, Any, Normal, All, 2, {{Encijietuo, 500, 1000}}}, // 恩赐解脱
    {"shixuekuangnu", Spell, Any, Rare, All, 1, {}}, // 嗜血狂怒
    {"bozang", Spell, Any, Rare, All, 1, {}}, // 薄葬
    {"beishuiyizhan", Skill, Fighter, Normal, One, 2, {{Beishuiyizhan, 5, 10}}}, // 背水一战
    {"ruodiantouxi", Skill, Rogue, Normal, One, 2, {{Ruodiantouxi, 10, 15}}}, // 弱点偷袭
    {"zhiyuzhifeng", Skill, Priest, Rare, One, 2, {{Zhiyuzhifeng, 20, 30}}}, // 治愈之风
    {"huiguangzhidun", Skill, Priest, Normal, One, 2, {{Huiguangzhidun, 30, 40}}}, // 辉光之盾
    {"anyingdoupeng", Skill, Rogue, Rare, One, 2, {{Anyingdoupeng, 70, 100}}}, // 暗影斗篷
    {"linghunshouge", Skill, Rogue, Rare, One, 2, {{Linghunshouge, 1000, 2000}}}, // 灵魂收割
    {"baozhajian", Skill, Archer, Normal, One, 2, {{Baozhajian, 10, 15}}}, // 爆炸箭
    {"liedimengji", Skill, Fighter, Rare, One, 2, {{Liedimengji, 3, 5}}}, // 裂地猛击
    {"huoxingzhadan", Skill, Mage, Normal, One, 2, {{Huoxingzhadan, 500, 800}}}, // 活性炸弹
    {"bimieyishi", Skill, Archer, Rare, One, 2, {{Bimieyishi, 300, 500}}}, // 必灭一矢
    {"zibaokuilei", Spell, Any, Normal, One, 1, {}}, // 自爆傀儡
};
// clang-format on

} // namespace

// The way into the table from outside, since the array itself is local to this source file. A
// card's index is its row's position: 0 is quanmianqianghua, 1 is jinrouhua, and the 101 rows end
// with zibaokuilei at 100. Putting a row in the middle, removing one or sorting them would give
// every later card another index, so new cards belong at the end. The span's own indexing does not
// check its range, so a caller has to compare an index from elsewhere with size() first.
std::span<const CardDefinition> cardRecords() {
    // The span takes its length from the array, so a new row needs no count changed here. Nothing
    // is copied: it points at static, constant data that lives as long as the program, and callers
    // may keep it.
    return cards;
}

// The gold for one upgrade depends on the quality alone. No level is passed in, so a caller that
// wants a price rising with the level has to work that out itself. Nor does the function look at
// the table or tell whether a card can be upgraded at all; that has to be settled before the price
// is used.
int cardUpgradeGold(int quality) {
    // Normal costs 2000 and Rare 4000. Whatever else comes in, an unknown number included, falls
    // through to 10000 and is not reported as an error. The rows above use only the first two
    // qualities, so the last price does not arise from them.
    return quality == cardQuality::Normal ? 2000 : quality == cardQuality::Rare ? 4000 : 10000;
}

// The pages that go with the gold of cardUpgradeGold for the same quality: a Rare card takes 4000
// gold and 25 pages. The two functions repeat the same choice separately, so a quality with a
// price of its own has to be added to both, or it gets its own gold with the highest page count,
// or the other way round.
int cardUpgradePages(int quality) {
    // Normal takes 15 and Rare 25; any other value gives 100, in line with the gold. The steps are
    // not in proportion: from Rare to the last case the pages grow fourfold and the gold two and a
    // half times, so neither can be worked out from the other.
    return quality == cardQuality::Normal ? 15 : quality == cardQuality::Rare ? 25 : 100;
}
