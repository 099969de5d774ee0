#pragma once

/// The numbers that a card can carry.
enum class CardStat {
    Demage,                   ///< attack (flat)
    Range,                    ///< attack range (flat)
    Action,                   ///< attack speed
    Str,                      ///< strength
    Inte,                     ///< intelligence
    Dex,                      ///< dexterity
    HpMax,                    ///< maximum hit points
    DemagePercent,            ///< attack percent
    RangePercent,             ///< range percent
    ActionPercent,            ///< attack speed percent
    StrPercent,               ///< strength percent
    IntePercent,              ///< intelligence percent
    DexPercent,               ///< dexterity percent
    Contin,                   ///< lasting
    ContinueBloodPercentLoss, ///< lasting hit-point loss, percent of maximum per second
    AttackMissRate,           ///< attack miss chance
    CritExtraAttack,          ///< extra attacks after a critical hit
    ExtraInteDemage,          ///< extra damage from intelligence
    BloodActionRate,          ///< attack speed gained as hit points fall
    LightningChainRate,       ///< lightning-chain chance
    AttackType,               ///< attack element (1 fire, 2 ice)
    LuckyCrit,                ///< critical bonus from luck
    BlizzardRate,             ///< blizzard summon chance
    MultiRate,                ///< scatter-shot chance
    Jinshenquan,              ///< close-range punch
    Reflect,                  ///< arrow rebounds
    ExtraTarget,              ///< extra targets
    Faint,                    ///< stun
    WheelRate,                ///< whirlwind-slash chance
    GiveInte,                 ///< intelligence granted to all own units
    BombDemageRate,           ///< blast damage percent
    BanaDemageRate,           ///< rebirth blast damage
    HandSword,                ///< darts thrown in a fan
    HolyDemage,               ///< holy field damage
    ActionDisable,            ///< time unable to act
    SuckBloodRate,            ///< life steal
    GhostCopy,                ///< shadow copy
    AddDexDemageRate,         ///< dexterity added to attack, percent
    AddIntDemageRate,         ///< intelligence added to attack, percent
    Fennuyuhe,                ///< wrathful healing
    Zhisibuxiu,               ///< fight to the death
    Dunqiang,                 ///< shield wall
    ZhanshaHpRate,            ///< execute threshold, percent of hit points
    ZhanshaRate,              ///< execute chance
    WuJiZhan,                 ///< boundless slash
    Juzu,                     ///< crippling shot
    Jinqianshili,             ///< power of money
    Beiliezhuiji,             ///< vile pursuit
    Ruodianmiaozhun,          ///< weak-point aim
    RuodianmiaozhunMax,       ///< weak-point aim cap
    Zidanyanmu,               ///< bullet smoke screen
    Huodun,                   ///< fire escape
    Erdaoliu,                 ///< two-sword style
    Lianjinkuangre,           ///< alchemy frenzy
    AoshuZongshi,             ///< arcane master
    Huidang,                  ///< devastation
    Jueduilingdu,             ///< absolute zero
    Kuangrezhiguang,          ///< light of zeal
    Jijiu,                    ///< first aid
    Yiduanshenpan,            ///< heretic trial
    Shenfengyin,              ///< divine seal
    Yunxinghebao,             ///< meteor blast
    Siwanglunhui,             ///< cycle of death
    JufengzhuijiAdd,          ///< hurricane pursuit, attack speed per attack
    JufengzhuijiMax,          ///< hurricane pursuit cap
    FenzhengzhishiAction,     ///< poem of strife, attack speed
    Kutongganran,             ///< spreading pain
    CritIgnoreDefence,        ///< critical hits ignore defence
    Xianxuedaji,              ///< blood strike
    PoisonBall,               ///< poisoned shots
    Juduzhangqi,              ///< toxic miasma
    Canyanyujin,              ///< dying embers
    Encijietuo,               ///< merciful release
    Beishuiyizhan,            ///< last stand
    Ruodiantouxi,             ///< weak-point ambush
    Zhiyuzhifeng,             ///< healing wind
    Huiguangzhidun,           ///< radiant shield
    Anyingdoupeng,            ///< shadow cloak
    Linghunshouge,            ///< soul harvest
    Baozhajian,               ///< explosive arrow
    Liedimengji,              ///< earth-splitting strike
    Huoxingzhadan,            ///< living bomb
    Bimieyishi,               ///< arrow of doom
};
