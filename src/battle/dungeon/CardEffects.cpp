// Playing a card: enhancements and skills write properties into units, spells act on the whole battle.

#include "app/ids/CardIds.h"
#include "battle/VU5BattleLayer.h"
#include "battle/ball/VU5Aoe.h"
#include "battle/ball/VU5Ball.h"
#include "battle/combat/Combat.h"
#include "battle/dungeon/Dungeon.h"
#include "battle/field/VU5Field.h"
#include "battle/unit/VU5UnitLayer.h"
#include "card/QDCard.h"
#include "tables/data/Lookup.h"

namespace {

using enum CardStat;

// One row of the tables below: a value printed on a card and the unit property that receives it.
struct Gift {
    CardStat stat;
    int proper;
};

/// These add up when cards are played again.
constexpr Gift addedGifts[] = {
    {Demage, dproper::Damage},
    {Range, dproper::Range},
    {CardStat::Action, dproper::Haste},
    {Str, dproper::Strength},
    {Inte, dproper::Intelligence},
    {Dex, dproper::Dexterity},
    {HpMax, dproper::MaxHp},
    {DemagePercent, dproper::DamagePercent},
    {RangePercent, dproper::RangePercent},
    {ActionPercent, dproper::HastePercent},
    {StrPercent, dproper::StrengthPercent},
    {IntePercent, dproper::IntelligencePercent},
    {DexPercent, dproper::DexterityPercent},
    {ContinueBloodPercentLoss, dproper::HpLossPercent},
    {AttackMissRate, dproper::MissChance},
};

/// These take the place of what was there.
constexpr Gift setGifts[] = {
    {CritExtraAttack, dproper::CritExtraActions},
    {ExtraInteDemage, dproper::MagicDamage},
    {BloodActionRate, dproper::LowHpHaste},
    {LightningChainRate, dproper::ChainLightningChance},
    {AttackType, dproper::Element},
    {LuckyCrit, dproper::LuckyCrit},
    {BlizzardRate, dproper::BlizzardChance},
    {MultiRate, dproper::ScatterChance},
    {Jinshenquan, dproper::CloseFist},
    {Reflect, dproper::Ricochet},
    {ExtraTarget, dproper::ExtraTargets},
    {Faint, dproper::StunChance},
    {WheelRate, dproper::WhirlwindChance},
    {BombDemageRate, dproper::BlastPercent},
    {BanaDemageRate, dproper::NirvanaDamage},
    {HandSword, dproper::Darts},
    {HolyDemage, dproper::HolyField},
    {ActionDisable, dproper::RebirthCooldown},
    {SuckBloodRate, dproper::LifeSteal},
    {AddDexDemageRate, dproper::DexDamagePercent},
    {AddIntDemageRate, dproper::IntDamagePercent},
    {Fennuyuhe, dproper::HealedHaste},
    {Zhisibuxiu, dproper::Undying},
    {Dunqiang, dproper::ShieldWall},
    {ZhanshaHpRate, dproper::ExecuteHpPercent},
    {ZhanshaRate, dproper::ExecuteChance},
    {WuJiZhan, dproper::EndlessSlash},
    {Juzu, dproper::Hamstring},
    {Jinqianshili, dproper::GoldPower},
    {Beiliezhuiji, dproper::MeanPursuit},
    {Ruodianmiaozhun, dproper::WeakSpot},
    {RuodianmiaozhunMax, dproper::WeakSpotLimit},
    {Zidanyanmu, dproper::BulletSmoke},
    {Huodun, dproper::FireEscape},
    {Erdaoliu, dproper::TwinBlades},
    {Lianjinkuangre, dproper::AlchemyFrenzy},
    {AoshuZongshi, dproper::ArcaneMaster},
    {Huidang, dproper::Sunder},
    {Jueduilingdu, dproper::AbsoluteZero},
    {Kuangrezhiguang, dproper::ZealAura},
    {Jijiu, dproper::FirstAid},
    {Yiduanshenpan, dproper::Inquisition},
    {Shenfengyin, dproper::DivineSeal},
    {JufengzhuijiAdd, dproper::HurricaneHaste},
    {JufengzhuijiMax, dproper::HurricaneLimit},
    {FenzhengzhishiAction, dproper::StrifeHaste},
    {Kutongganran, dproper::PainInfection},
    {CritIgnoreDefence, dproper::CritIgnoresDefense},
    {Xianxuedaji, dproper::BloodStrike},
    {PoisonBall, dproper::PoisonBullets},
    {Juduzhangqi, dproper::ToxicMiasma},
    {GiveInte, dproper::SharedIntelligence},
    {Beishuiyizhan, dproper::LastStand},
    {Ruodiantouxi, dproper::WeakSpotAmbush},
    {Zhiyuzhifeng, dproper::HealingWind},
    {Huiguangzhidun, dproper::GlowShieldDamage},
    {Anyingdoupeng, dproper::ShadowMantle},
    {Linghunshouge, dproper::SoulHarvest},
    {Baozhajian, dproper::ExplosiveArrow},
    {Liedimengji, dproper::EarthSlam},
    {Huoxingzhadan, dproper::ActiveBomb},
    {Bimieyishi, dproper::DoomArrow},
};

// Decides which units cards and strongTowers() can touch. They must stand on a field, alive and
// touchable, and be neither device, ghost nor copy. Summoned pets are left out, except a Bear.
bool takesCards(const VU5UnitLayer* unit) {
    return unit->currentField && !unit->isDead() && !unit->untouchable && !unit->isDevice() && !unit->isGhostOrCopy() &&
           (!unit->isSummonedPet || unit->isType(unit::Bear));
}

/// For good, or for one wave only.
void addToUnit(VU5UnitLayer& unit, int proper, float value, std::optional<int> wave) {
    // Temporary values are kept apart from lasting ones. The sum is stored again with the given
    // wave, so a temporary 10 plus a card's 5 becomes 15 for that wave.
    if (wave)
        unit.resetDproperTemporary(proper, unit.getDProperTemporary(proper).value + value, *wave);
    else
        unit.resetDProper(proper, unit.getDProper(proper) + value);
}

// Copies the card's values into the unit by way of the two tables. With 20 already present, a card
// value of 15 makes 35 in an added property but 15 in a replaced one.
void writeValues(VU5BattleLayer& battle, const QDCard& card, VU5UnitLayer& unit) {
    const bool thisWaveOnly = card.getValue(Contin) > 0 || card.getCardIndex() == card::LastRoadOfBattle;
    // Any value but 0 counts here, so a card can also lower a property. The second table takes
    // only values above 0; a stat the card lacks must not wipe out what an earlier card set.
    for (const auto& [stat, proper] : addedGifts)
        if (const float value = card.getValue(stat); value != 0)
            addToUnit(unit, proper, value, thisWaveOnly ? std::optional{battle.getWave()} : std::nullopt);
    for (const auto& [stat, proper] : setGifts)
        if (const float value = card.getValue(stat); value > 0)
            unit.resetDProper(proper, value);

    // The health display depends on maximum health, so it is refreshed after the change.
    if (card.getValue(HpMax) != 0)
        unit.updateProgress();
    // The property alone is not enough: the unit's own extraActions must be set as well.
    if (const float extra = card.getValue(CritExtraAttack); extra > 0)
        unit.extraActions = extra;
    // The table stores only the shield's damage; this switches the shield on.
    if (card.getValue(Huiguangzhidun) > 0)
        unit.resetDProper(dproper::GlowShield, 1);
    if (const float damage = card.getValue(GhostCopy); damage > 0)
        battle.createCopy(&unit, 1, damage, 500);
}

void playOnUnit(VU5BattleLayer& battle, const QDCard& card, VU5UnitLayer& unit) {
    // Each skill card is listed once on the unit, even if it is played again.
    if (card.getCardType() == cardType::Skill && !listHas(unit.skillCards, card.getCardIndex()))
        unit.skillCards.push_back(card.getCardIndex());
    switch (card.getCardIndex()) {
    // The price of the card: its bonuses are tied to the current wave, and the unit cannot act in
    // the one after. Played in wave 5, it stops the unit in wave 6.
    case card::LastRoadOfBattle: unit.resetDproperTemporary(dproper::CannotAct, 1, battle.getWave() + 1); break;
    case card::HolyCure:
        unit.hp = static_cast<int>(unit.getHpMax());
        unit.healed(unit.hp);
        unit.updateProgress();
        battle.rebornEffect(unit.getPosition());
        break;
    // Any value above 0 makes Turn::strikesCloseInstead() refuse the close strike, so the unit
    // goes on shooting at adjacent enemies.
    case card::PointBlankShot: unit.resetDProper(dproper::ShootAdjacent, 1); break;
    case card::SwordWind: unit.resetDProper(dproper::HitsFlying, 1); break;
    default: break;
    }
    writeValues(battle, card, unit);
}

/// One casting of a spell card.
class Spell {
public:
    // Keeps references to the battle and the card, so a Spell must not outlive either. useCard()
    // creates a fresh one for each casting.
    Spell(VU5BattleLayer& battle, const QDCard& card) : battle{battle}, card{card}, side{*battle.ownSide} {}

    /// `target` is null for a spell that is not aimed.
    void cast(VU5UnitLayer* target) {
        const float major = battle.getDungeonMajorDemage();
        // From level 2 on, the gold cards use their higher range.
        const bool raised = card.getLevel() > 1;
        switch (card.getCardIndex()) {
        case card::CrudeAlchemy: return raised ? findGold(80, 500) : findGold(40, 300);
        case card::PirateTreasureMap: return raised ? findGold(200, 1000) : findGold(150, 800);
        case card::ForbiddenSummoning: return battle.unlockRandTowerInDungeon(cardJob::Any);
        case card::SwordsmanshipManual: return battle.unlockRandTowerInDungeon(cardJob::Fighter);
        case card::VoidField: return start(sideProper::VoidStanceTicks, 300);
        case card::ShadowsShelter: return start(sideProper::ShadowCover, 1);
        case card::DiceOfFate: return side.resetDungeonProper(sideProper::NextEventSucceeds, 1);
        case card::TrickstersMagic: return side.resetDungeonProper(sideProper::DoubleSpell, 1);
        // Written to the enemy side, unlike the other timed properties here.
        case card::SilentField: return battle.enemySide->resetDungeonProper(sideProper::StunnedTicks, 200);
        case card::FountainOfMagic: return battle.changeHp(1);
        case card::BitingWind: return onEnemies([](VU5UnitLayer& enemy) { enemy.frozenWithTime(50); });
        case card::ArmourBreak:
            // Damage equals each enemy's armour; those without armour are passed over by
            // hurtEnemies().
            return hurtEnemies([](const VU5UnitLayer& enemy) { return static_cast<float>(enemy.armour); });
        case card::TripleCalamity: return onEnemies(tripleCalamity);
        case card::MeteorBlast: return meteor();
        case card::HolyTriangle: return holyTriangle();
        case card::LightAndShadow: return lightAndShadow();
        case card::WorldEndingBurst: return worldEndingBurst(major);
        case card::CycleOfDeath:
            // useCard() counts the card only after the cast, so the first play has factor 1, the
            // second 1.2 and the third 1.4.
            return hurtAll(major * (1 + 0.2f * static_cast<float>(battle.cardUseNumber[card::CycleOfDeath])));
        // Cards already played in this wave raise the damage. As the first card it deals the major
        // damage once, and after two others three times.
        case card::FinalBlow: return hurtAll(major * static_cast<float>(battle.waveUsedCards.size() + 1));
        case card::PurifyingCharm: return purify();
        case card::ThornBlood: return thornBlood(target);
        case card::MirrorImage: return mirrorHand();
        case card::ToxicNova:
            // Poison is doubled only while it is still running; otherwise the factor 1 leaves it
            // unchanged.
            return onEnemies([](VU5UnitLayer& enemy) { enemy.poisonDemage *= enemy.poisonTime > 0 ? 2 : 1; });
        case card::FrenziedPlague: return battle.kuangluanwenyiLogic(battle.enemySide->units);
        case card::EmbraceOfTheUnderworld:
            return hurtEnemies([=](const VU5UnitLayer& enemy) {
                // Returning 0 spares an enemy that is neither frozen nor slowed.
                return enemy.isFrozen() || enemy.getTotalSlowRate() > 0 ? major : 0;
            });
        case card::DyingEmbers: return onEnemies([&](VU5UnitLayer& enemy) { dyingEmbers(enemy, major); });
        case card::MercifulRelease:
            side.resetDungeonProper(sideProper::CritBonus, card.getValue(Encijietuo));
            return startShort(side.critTimerOn, sideProper::CritTicks);
        case card::BloodthirstyFury: return startShort(side.frenzyTimerOn, sideProper::FrenzyTicks);
        case card::ShallowGrave: return startShort(side.lastBreathTimerOn, sideProper::LastBreathTicks);
        default: break;
        }
    }

private:
    // The list of enemies is drawn up once, before the first strike, so what a strike does to the
    // side's own list cannot upset the loop.
    void onEnemies(const std::function<void(VU5UnitLayer&)>& strike) {
        for (VU5UnitLayer* enemy : exposedEnemies(battle))
            strike(*enemy);
    }

    void hurtEnemies(const std::function<float(const VU5UnitLayer&)>& damageTo) {
        onEnemies([&](VU5UnitLayer& enemy) {
            // Fractions are cut off before the test: 12.7 deals 12, and 0.9 deals nothing, not
            // even a hit of 0.
            if (const int damage = static_cast<int>(damageTo(enemy)); damage > 0)
                enemy.demage(damage);
        });
    }

    void hurtAll(float damage) {
        hurtEnemies([=](const VU5UnitLayer&) { return damage; });
    }

    // Tells whether the player's side has at least one unit of a class. It looks at all units of
    // the side, without the takesCards() filter.
    bool fields(bool (VU5UnitLayer::*isOfClass)() const) const { return side.units.findIf(std::mem_fn(isOfClass)); }

    void findGold(int least, int most) { battle.changeGold(randomSource().between(least, most)); }

    // Also refreshes the dungeon display, which startShort() does not do.
    void start(int proper, float value) {
        side.resetDungeonProper(proper, value);
        battle.updateDungeonInfo();
    }

    // `ticks` is the index of the property that holds the remaining time, not the time itself,
    // which is set to 100. The flag has to be turned on along with it.
    void startShort(bool& running, int ticks) {
        running = true;
        side.resetDungeonProper(ticks, 100);
    }

    static void tripleCalamity(VU5UnitLayer& enemy) {
        enemy.frozenWithTime(100);
        enemy.inflameBy(50, 100);
        enemy.poisonedBy(1, 100, 50);
    }

    void meteor() {
        // With no exposed enemy there is no target, and the spell ends without effect.
        const VU5UnitLayer* target = exposedEnemies(battle).random();
        VU5Field* cell = target ? target->getCurrentField() : nullptr;
        if (!cell)
            return;
        battle.aeroliteBallEffect(target->getPosition() + Point{300, 300}, cell, 0.5f);
        // The centre is fixed at casting time, so the blast lands there even if the enemy has
        // moved on or died meanwhile.
        const combat::Blast blast{.centre = target->getPosition(),
                                  .radius = 300,
                                  .damage = card.getValue(Yunxinghebao),
                                  .damageKind = damageKinds::Fire};
        // The blast is captured by value and the battle by reference, but never `this`: the Spell
        // is a temporary in useCard() and is gone by the time the delay runs out.
        battle.after(battle.scaled(0.8f), [&battle = battle, blast] {
            combat::addBlast(battle, OwnSide, blast)->carriedBall->ignites = true;
        });
    }

    void holyTriangle() {
        // All three classes must be on the side, or the card does nothing.
        if (!fields(&VU5UnitLayer::isFighter) || !fields(&VU5UnitLayer::isMage) || !fields(&VU5UnitLayer::isPriest))
            return;
        battle.changeHp(5);
        // Passing false makes the bonus last, so casting the spell again adds another 50.
        battle.strongTowers(dproper::DamagePercent, 50, false, unit::None);
    }

    void lightAndShadow() {
        // Needs both a rogue and a priest. The damage is a fifth of each enemy's maximum health:
        // 250 gives 50.
        if (fields(&VU5UnitLayer::isRogue) && fields(&VU5UnitLayer::isPriest))
            hurtEnemies([](const VU5UnitLayer& enemy) { return enemy.getHpMax() * 0.2f; });
    }

    void worldEndingBurst(float major) {
        // The hand is counted before it is thrown away, since the damage depends on it. One card
        // gives factor 1, and four give 2.5.
        const int held = battle.hands.size();
        battle.loseCard(held);
        hurtAll(major * (1 + 0.5f * static_cast<float>(held - 1)));
    }

    void purify() {
        UnitList skeletons = exposedEnemies(battle).filter(
            [](const VU5UnitLayer* enemy) { return enemy->isSkeleton() && !enemy->isBoss; });
        // Ascending by current health, so the weakest two come first. Bosses were filtered out
        // above.
        skeletons.sort([](const VU5UnitLayer* a, const VU5UnitLayer* b) { return a->hp < b->hp; });
        for (VU5UnitLayer* skeleton : {skeletons[0], skeletons[1]})
            if (skeleton)
                burnAway(*skeleton);
    }

    static void burnAway(VU5UnitLayer& enemy) {
        enemy.hp = enemy.armour = 0;
        enemy.wasExecuted = true;
    }

    void thornBlood(VU5UnitLayer* giver) {
        if (!giver)
            return;
        // Reads the health and sets it to 0 in one step, so the amount is saved before the damage
        // below. A giver with 340 health deals 340 to each exposed enemy.
        const int blood = std::exchange(giver->hp, 0);
        giver->demage(static_cast<int>(giver->getHpMax()));
        hurtAll(static_cast<float>(blood));
    }

    void mirrorHand() {
        for (const QDCard* held : battle.hands)
            if (held->getCardIndex() != card::MirrorImage)
                battle.drawCards(held->getCardIndex());
    }

    void dyingEmbers(VU5UnitLayer& enemy, float major) {
        if (!enemy.inflamed)
            return;
        // The card value is a percentage of maximum health. At 20 and a maximum of 500, a burning
        // enemy with 101 health takes the major damage, and one with 100 is finished off.
        if (static_cast<float>(enemy.hp) > card.getValue(Canyanyujin) * 0.01f * enemy.getHpMax())
            return enemy.demage(static_cast<int>(major));
        enemy.demage(enemy.hp);
        burnAway(enemy);
    }

    VU5BattleLayer& battle;
    const QDCard& card;
    VU5BattleData& side;
};

} // namespace

// Plays a card in full. Effects triggered by any card come first, then a spell is cast on the
// battle or another card is written into its targets, and last the play is recorded.
void VU5BattleLayer::useCard(QDCard* card, const UnitList& targets) {
    if (ownSide->luckyPerCard)
        changeLucky(1);
    for (VU5UnitLayer* unit : ownSide->units) {
        if (unit->getDProper(dproper::StrifeHaste) > 0) {
            unit->showActionFlame();
            unit->actionFlameTime = 200;
        }
    }
    if (card->getCardType() == cardType::Spell) {
        // The doubling is spent by the next spell, whichever it is. It is cleared before casting
        // because TrickstersMagic sets it again; clearing it afterwards would undo that card at
        // once.
        const int castings = ownSide->getDungeonProper(sideProper::DoubleSpell) > 0 ? 2 : 1;
        ownSide->resetDungeonProper(sideProper::DoubleSpell, 0);
        for (int casting = 0; casting < castings; ++casting)
            Spell{*this, *card}.cast(targets.back());
    } else {
        // Targets that cannot take cards are dropped without notice, yet the card still counts as
        // played.
        for (VU5UnitLayer* unit : targets.filter(takesCards))
            playOnUnit(*this, *card, *unit);
    }
    // Recorded last, because CycleOfDeath and FinalBlow read these figures while being cast. A
    // doubled spell counts once.
    ++cardUseNumber[card->getCardIndex()];
    waveUsedCards.push_back(card->getCardIndex());
}

// Infects one random unit. Carriers are left out, so repeated calls spread the plague to new
// victims until nobody is left, after which nothing happens.
void VU5BattleLayer::kuangluanwenyiLogic(const UnitList& units) {
    if (VU5UnitLayer* victim =
            units.filter([](const VU5UnitLayer* unit) { return !unit->untouchable && !unit->plagueCarrier; })
                .random()) {
        victim->plagueCarrier = true;
        victim->poisonedBy(5, 200, 50);
    }
}

// The yardstick for damage spells, growing with the wave: a wave power of 12 gives 120.
float VU5BattleLayer::getDungeonMajorDemage() const {
    return 10 * getCurrentWavePower();
}

// A negative type means every unit that takes cards. A temporary bonus is tied to the next wave,
// not the current one, which suits events met between waves.
void VU5BattleLayer::strongTowers(int property, float value, bool temporary, int type) {
    for (VU5UnitLayer* unit : ownSide->units.filter(takesCards))
        if (type < 0 || unit->isType(type))
            addToUnit(*unit, property, value, temporary ? std::optional{getWave() + 1} : std::nullopt);
}
