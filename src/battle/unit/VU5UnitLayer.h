#pragma once

#include "app/ids/ActionModes.h"
#include "app/ids/UnitIds.h"
#include "battle/unit/state/CoreState.h"
#include "battle/unit/state/LookState.h"
#include "battle/unit/state/MonsterState.h"
#include "battle/unit/state/StatusState.h"
#include "battle/unit/state/TowerState.h"
#include "model/skill/SkillLevels.h"

/// Every combatant of a battle: towers, heroes, monsters, bosses, summons and devices, and the figures shown in panels.
/// There are no subclasses; the type id of the unit's model selects its behaviour. A unit keeps its own stats, statuses
/// and timers, while the battle decides when it acts and works out what its attacks do.
///
/// The node is 100 x 100 pixels whatever its picture, and its position is the middle of its foot line. Counters gain
/// the game speed on every tick of the timer that drives them. The data lies in the structs of state/; each section
/// below is the source file that its heading names.
class VU5UnitLayer : public Node,
                     public IdentityState,
                     public LifeState,
                     public TieState,
                     public ExposureState,
                     public ImmunityState,
                     public ActionState,
                     public EnergyState,
                     public MarchState,
                     public KinState,
                     public DungeonState,
                     public SlowState,
                     public HoldState,
                     public DominanceState,
                     public PoisonState,
                     public AfflictionState,
                     public BoostState,
                     public StealthState,
                     public LearnedSkills,
                     public PlacedTowerState,
                     public FighterState,
                     public ArcherState,
                     public MageState,
                     public PriestState,
                     public RogueState,
                     public DeviceState,
                     public DragonState,
                     public WaveMemberState,
                     public SceneryState,
                     public UndeadState,
                     public GoblinState,
                     public ForestState,
                     public FogState,
                     public PirateCrewState,
                     public SeaState,
                     public WolfState,
                     public WildState,
                     public DemonState,
                     public WorldBossState,
                     public BodyNodes,
                     public StatusOverlays,
                     public KindOverlays {
public:
    // ---- Creation and core values: VU5UnitLayer.cpp

    VU5UnitLayer();
    /// A new unit, initialised; its maker places it, lists it with its side and starts its timers.
    static VU5UnitLayer* create(int type, int level, int power, bool side, bool isMonster,
                                const ItemRecords& equips = {});
    /// A figure for a panel, which needs no battle.
    static VU5UnitLayer* createForDisplay(int type, int level = 1, int power = 1, const ItemRecords& equips = {});
    /// Makes the unit one of a kind, with its pictures, bars and properties; false for an unknown kind.
    bool initWithType(int type, int level, int power, const ItemRecords& equips, bool side, bool isMonster);
    /// Full hit points and armour.
    void reset();
    int getType() const { return model.type; }
    int getOriginType() const { return originType != -1 ? originType : getType(); }
    /// Whether the unit is of one of these kinds.
    template <typename... Types>
    bool isType(Types... types) const {
        return isOneOf(getType(), types...);
    }
    int getLevel() const { return level; }
    void setLevel(int value) { level = value; }
    int getPower() const { return power; }
    void setPower(int value) { power = value; }
    int getMaxGrade() const { return maxGrade; }
    void setMaxGrade(int value) { maxGrade = value; }
    /// How many of its kind's gifts the unit has.
    int getGiftLevel() const;
    /// Whether the unit is of this kind and its gift level is at least this.
    bool hasGift(int type, int giftLevel) const { return getType() == type && getGiftLevel() >= giftLevel; }
    /// The gift level of any tower kind, as this unit's side knows it.
    int getLevelFromData(int type) const;
    /// The build price of a kind.
    static int getCost(int type);
    int getCoinCost() const { return coinCost; }
    void setCoinCost(int value) { coinCost = value; }
    int getFireHeat() const { return fireHeat; }
    void setFireHeat(int value) { fireHeat = value; }
    /// How high a bonfire burns, 0 to 3.
    int getBonfireType() const;
    int getFirmHpBasic() const { return firmHpBasic; }
    void setFirmHpBasic(int value) { firmHpBasic = value; }
    int getFirmDemageBaisc() const { return firmDemageBasic; }
    void setFirmDemageBasic(int value) { firmDemageBasic = value; }
    VU5UnitLayer* getMaster() const { return hasMaster ? master.get() : nullptr; }
    /// The unit that takes the hits aimed at this one.
    VU5UnitLayer* getRealUnit();
    bool hasHeavnArmour() const { return armour > 0; }
    /// Sums up the equipment anew.
    void initExValue() { equipManager.setValue(); }
    /// Shows or hides the turning mark under a target.
    void setOffensive(bool shown);
    bool isOffensive() const;
    /// The record of its side and of the other one; null for a display unit and outside a battle.
    VU5BattleData* ownData() const;
    VU5BattleData* enemyData() const;
    /// The units of its side and of the other one; empty where there is no record.
    const UnitList& friends() const;
    const UnitList& enemies() const;
    /// The battle the unit fights in; null for a display unit and outside a battle.
    VU5BattleLayer* battle() const;
    /// The battle's game speed; 1 without one.
    float gameSpeed() const;
    bool inPvp() const;
    bool inDungeon() const;
    bool isGhostOrCopy() const { return phantom || isCopy; }
    /// A rider that has really lost its horse.
    bool isOnFoot() const { return dismounted && !remountOnFullHeal; }
    bool wearsSkin(int skin) const { return hasSkin && skinId == skin; }
    /// Whether its picture is mirrored, which is to say that it looks left.
    bool isFlipped() const;
    /// Waits in place for this many hundredths of a second.
    void holdFor(float ticks) {
        casting = true;
        castTime = ticks;
    }
    /// Stops its own actions and its picture's.
    void stopActionsAndAnimation();
    void logicThreadStart();
    void logicThreadStop();
    /// Ends the timers that single kinds run.
    void stopAllThread();

    // Equipment effects

    /// Whether the worn equipment has an effect.
    bool hasEffect(int effectId) const { return equipManager.hasEffect(effectId); }
    /// Whether an effect was switched on when the tower was placed.
    bool effectOn(int effectId) const { return equipEffectFlags[effectId]; }
    /// One gift more than its level gives.
    bool giftBonus() const { return effectOn(equipEffect::FirstOath); }
    /// One hit takes at most a tenth of its hit points.
    bool hitCap() const { return effectOn(equipEffect::LifeGuard); }
    bool hornOnHeavyLoss() const { return effectOn(equipEffect::BoundLife); }
    bool passHitToNeighbour() const { return effectOn(equipEffect::SneakDefense); }
    bool guardsNeighbours() const { return effectOn(equipEffect::ShareDamage); }
    /// Gets up again with any hit points at all.
    bool reviveAtOne() const { return effectOn(equipEffect::Tireless); }
    bool healableMachine() const { return effectOn(equipEffect::MachineHeal); }
    bool fullHpCrit() const { return effectOn(equipEffect::FullLifeCrit); }
    bool reflectsHits() const { return effectOn(equipEffect::Thorns); }
    bool critSwamp() const { return effectOn(equipEffect::PoisonPool); }
    bool xingHui() const { return effectOn(equipEffect::StarShine); }
    bool xingHuiStrike() const { return effectOn(equipEffect::MoonShine); }

    // ---- Kinds: logic/UnitKinds.cpp

    bool isFighter() const;
    bool isArcher() const { return model.isArcher(); }
    bool isRange() const { return model.isRange(); }
    bool isMage() const { return model.isMage(); }
    bool isPriest() const { return model.isPriest(); }
    bool isRogue() const { return model.isRogue(); }
    bool isHero() const { return VU5UnitModel::isHero(getType()); }
    bool isKnight() const { return model.isKnight(); }
    bool isHeal() const { return model.isHeal(); }
    bool isSoulSorb() const { return model.isSoulSorb(); }
    bool isStrDemage() const { return model.isStrDemage(); }
    bool isDexDemage() const { return model.isDexDemage(); }
    bool isIntDemage() const { return model.isIntDemage(); }
    bool isSkeleton() const { return model.isSkeleton(); }
    bool isFly() const { return model.isFly(); }
    bool isHumanShape() const { return model.isHumanShape(); }
    bool isTreeMan() const { return model.isTreeMan(); }
    bool isFogDemon() const { return model.isFogDemon(); }
    bool isDevice() const { return model.isForgeTableDevice(); }
    bool isWolf() const { return model.isWolf(); }
    bool isSpider() const { return model.isSpider(); }
    bool isWatcher() const { return model.isWatcher(); }
    bool isDragon() const { return model.isDragon(); }
    bool isSnowMan() const { return model.isSnowMan(); }
    bool isDemon() const { return model.isDemon(); }
    bool isGhostMonster() const { return model.isGhostMonster(); }
    bool isNoSoul() const { return model.isNoSoul(); }
    bool isUndead() const { return skeletonTime > 0 || model.isUndead(); }
    bool isBeast() const { return sheepForm || model.isBeast(); }
    bool isMachine() const;
    bool isMelee() const;
    bool isCloseMelee() const;
    bool isCrash() const { return false; }
    /// Every few blows are a heavy one.
    bool isCarom() const;
    /// Gains from connected fighters.
    bool isUnite() const;
    bool canSneak() const;
    /// Breaks armour.
    bool isBreak() const;
    /// Has armour that can be broken.
    bool canBreak() const;
    bool canBeInflame() const;
    /// Stands on a tree or on high ground.
    bool isHigh() const;
    bool isThrowHammer() const;
    /// Whether its effects on its surroundings must be taken along when it moves.
    bool isChangeSthWhenMoving() const;
    bool hasAbi(int abilityId) const { return abilityKind >= 0 && abilityKind == abilityId; }
    bool isPoisonAttack() const { return poisonAttackFlag || hasAbi(ability::Poison); }
    bool isHealSelf() const { return healSelfFlag || hasAbi(ability::SelfHeal); }
    bool isBlinker() const { return blinkerFlag || hasAbi(ability::Blink); }
    /// Gives an aura.
    bool hasBuff() const;
    /// Its monsterFamily.
    int getMonsterType() const;
    int getStealLevel() const;
    int getBodySize() const;
    /// How much a taunter wants it.
    int getDangerCoefficient() const;
    /// Whether skills that pick a tower pass it over.
    bool isInvalidUnit() const;
    /// The projectile of its next shot, 0 for none. The warlock rolls for its big fireball here.
    int getBallType();

    // ---- Properties of the kinds: logic/UnitProperties.cpp

    /// Sets the immunities, marks, counters and timers of its kind.
    void initProper();
    void initMonsterProper();
    /// Takes them back before a change of kind.
    void clearProper();
    void initTechProper();
    void initBuff();
    /// Works out what the tower may be upgraded to in this battle.
    void initUpInfo();
    void resetUpListForBasic();
    /// What the player's grade of a hero adds to an equipment property.
    float getExtraProperByGrade(int propertyId) const;

    // ---- Skills: logic/UnitSkills.cpp

    /// Applies a side's level, grade, skin, skills and equipment for this kind.
    void formate(int level, int power, int skinIndex, const SkillLevels& slots, const ItemRecords& equips);
    /// Builds the skills from slots and levels: for a formation, for the hero panel, for a tower forced onto the map.
    void setSkills(const SkillLevels& slots);
    void setSkills2(const SkillLevels& slots);
    void setSkills3(const SkillLevels& slots);
    /// Builds a device's skills from its maker's.
    void setSmithySkills(const VU5UnitLayer* maker);
    /// Builds the skills of a copy or ghost.
    void initSkill();
    /// Works out what the bard's scores give.
    void initPoetSkill();
    /// Appends a learned skill; null for an unknown one.
    VU5Skill* addSkill(int skillId, int level);
    void learnAllSkills();
    void clearSkill();
    VU5Skill* getSkill(int skillId) const;
    VU5Skill* getLearnSkill(int skillId) const;
    bool isSkillReady(int skillId) const;
    bool ishaveSkill(int skillId) const { return getSkill(skillId); }
    /// Has the skill above level 0.
    bool isTakeSkill(int skillId) const;
    bool haveNoSkill() const;
    int getSkillLevel(int skillId) const;
    /// -1 without the skill.
    int getSkillMax(int skillId) const;
    bool isSkillLevelMax(int skillId) const;
    std::vector<int> getSkillList() const;
    /// The score that carries a bard's skill; 0 for other skills.
    static int getPoetItemIndex(int skillId);
    /// How long a berserk lasts.
    int getBerserkCount() const;
    float getLightingMax() const;
    float getLightRate() const;
    float getLightingCost() const;
    /// The length of a combo.
    int getCaromMax() const;
    void unCarom();
    float getQiMax() const { return 0; }
    int getQiNumber() const { return 3; }
    float getSoulMageAttackGrow() const;
    float getCraftConnectAdvance() const;

    // ---- Levels won in battle, and dungeon properties: logic/UnitLevels.cpp

    int getSoulLevel() const { return soulLevel; }
    void setSoulLevel(int value) { soulLevel = value; }
    int getSoulLevelMax() const { return 1000; }
    float getSoulExpNeed(int atSoulLevel) const;
    /// What its own death gives a soul mage.
    float getSoulExp() const;
    float getSoulTimeMax() const;
    /// Adds soul experience.
    void getExp(float amount);
    void soulLevel5();
    int getSoulAbiLearn() const;
    int getSoulAbiRemaining() const;
    /// How many abilities its soul level entitles it to.
    int getSoulAbiNumber() const;
    bool canGetSoulAbi() const;
    /// Draws the abilities to choose from.
    void setRandomSoulAbi();
    int getPirateLevel() const { return pirateLevel; }
    void setPirateLevel(int value) { pirateLevel = value; }
    int getPirateLevelMax() const;
    bool canPirateUp() const;
    /// How many more pirates it takes to reach the top level.
    int getPirateFitNumber() const;
    int getPirateBuildCost(int piratesBuilt) const;
    int getPirateFitCost() const;
    int getBatteryLevel() const { return batteryLevel; }
    void setBatteryLevel(int value) { batteryLevel = value; }
    int getBatteryLevelMAX() const;
    int getStampLevel() const;
    float getDProper(int index) const;
    void resetDProper(int index, float value);
    WaveProperty getDProperTemporary(int index) const;
    /// A one-wave property if this is its wave, else 0.
    float getDProperOfWave(int index) const;
    void resetDproperTemporary(int index, float value, int wave);
    void resetTemporaryProper();
    /// Drops the one-wave properties whose wave is over.
    void updateContin();

    // ---- The action cycle: logic/UnitActions.cpp

    void actionCountAdd(float step);
    bool isReadyToAction() const;
    /// What its action does, by kind and state. Some kinds roll for it.
    int actionMode() const;
    /// The same with the overrides of equipment and the moment.
    int realActionMode() const;
    /// Plays its attack and waits until it is over.
    void castAction();
    bool hasPvPAction() const;
    void doPvPActionThread();
    /// Lets it act again after a scripted move.
    void actionAfterTime();
    void loseHealthThread();

    // ---- Energy: logic/UnitEnergy.cpp

    /// Only counts against other players and in the arena.
    void addEnergy(float amount);
    void dodgeEnergy(float amount) { addEnergy(amount); }
    void reduceEnergy(float amount);
    /// Empties the gauge after an ultra.
    void cleanEnergy();
    bool energyFull() const { return energy >= 100; }
    bool hasUltra() const;
    bool canUseUltra() const;
    void startUltraThread();
    void stopUltraThread();
    void ultraThread();
    /// Ends the energy lock of an ultra.
    void canEnergy();
    void updateEnergyProgress();
    void shineEnergyBar();
    /// Stops the shine of a full gauge.
    void hideEnergyShine();
    /// A lightning mage's quick charge.
    void chargeEnergy();
    void chargeEnergyAnimate();
    void chargeEnergyEnd();
    float getEnergyAttack() const;
    float getEnergyHeal() const;
    float getEnergyTime() const;
    float getEnergyHurt(float shareOfHp) const;
    float getEnergyCrit() const;
    float getEnergyRateBasic() const;
    float getEnergyRate() const;
    /// The arrows of a volley.
    int getEnergyNumber() const;
    Point getEnergyPoint() const;

    // ---- The tick of every second: ticks/UnitSecondTick.cpp

    void logicThread();

    // ---- The tick of every tenth: ticks/UnitTenthTick.cpp, with its steps in the files beside it

    void logicThreadTen();
    bool isReadyToTaunt() const;
    bool isReadyToClean() const;
    bool isReadyToReborn() const;
    bool isReadyToRebornAll() const;
    bool isReadyToRepair() const;
    bool isReadyToBlink() const;

    // ---- The tick of every hundredth: ticks/UnitHundredthTick.cpp

    void logicThreadHundred();

    // ---- The dungeon's tick: ticks/UnitDungeonTick.cpp

    void logicThreadTenForDungeon();
    bool isConjurerDungeonLogicReady() const;

    // ---- Damage: stats/UnitDamageStats.cpp

    // Each basic value is what the unit owns by itself; its partner adds statuses, auras and the battle's terms.
    int getFirmDemage() const;
    float getDemageBasic() const;
    float getDemage() const;

    // ---- Hit points, armour and defence: stats/UnitToughnessStats.cpp

    int getFirmHp() const;
    float getHpMaxBasic() const;
    float getHpMax() const;
    /// What a sapling must be healed to before it grows.
    int getDruidTreeHp() const;
    float getApMaxBasic() const;
    float getApMax() const;
    float getTotalApMax() const;
    /// Damage reduction, per mille.
    float getRemitBasic() const;
    float getRemit() const;
    float getDefenseBasic() const;
    float getDefense() const;
    /// Per mille.
    float getDodgeBasic() const;
    float getDodge() const;

    // ---- Interval and range: stats/UnitPaceStats.cpp

    /// Hundredths of a second between two actions.
    float getActionMaxBasic() const;
    int getActionMax() const;
    float getAttackRangeBasic() const;
    float getAttackRange() const;

    // ---- Attributes and the lesser stats: stats/UnitLesserStats.cpp

    float getStrBasic() const;
    float getStr() const;
    float getDexBasic() const;
    float getDex() const;
    float getIntBasic() const;
    /// With friends, it includes the shares that they lend in the dungeon.
    float getInt(bool withFriends = true) const;
    /// Rates, and the extra damage of a critical hit, are per mille.
    float getCritRateBasic() const;
    float getCritRate() const;
    float getCritDemageBasic() const;
    float getCritDemage() const;
    float getHealCrit() const;
    float getSneakBasic() const;
    float getSneak() const { return getSneakBasic(); }
    float getSneakRate() const;
    float getCaromRateBasic() const { return 0; }
    float getCaromRate() const;
    float getCaromDemageBasic() const;
    float getCaromDemage() const;
    float getFireDemageBasic() const { return equipValue(property::FireDamage); }
    float getFireDemage() const;
    float getIceDemageBasic() const { return equipValue(property::IceDamage); }
    float getIceDemage() const;
    float getHolyDemageBasic() const { return equipValue(property::HolyDarkDamage); }
    float getHolyDemage() const { return getHolyDemageBasic(); }
    float getDarkDemageBasic() const { return equipValue(property::HolyDarkDamage); }
    float getDarkDemage() const { return getDarkDemageBasic(); }
    float getThunderDemageBasic() const { return equipValue(property::ThunderDamage); }
    float getThunderDemage() const { return getThunderDemageBasic(); }
    float getStealRateBasic() const;
    float getStealRate() const;
    float getGoldBasic() const { return equipValue(property::Gold); }
    float getIgnoreBasic() const { return equipValue(property::IgnoreDefense); }
    float getHideDemageBasic() const { return equipValue(property::SneakDamage); }
    float getHideDemage() const { return getHideDemageBasic(); }
    float getChargeBasic() const { return equipValue(property::ChargeDistance); }
    float getCharge() const { return getChargeBasic(); }
    float getTrainBasic() const;
    float getTrain() const { return getTrainBasic(); }
    float getPlayBasic() const;
    float getPlay() const { return getPlayBasic(); }
    float getWorldRateBasic() const { return equipValue(property::GiantDamage); }
    float getWorldRate() const { return getWorldRateBasic(); }
    float getCurePointBasic() const;
    float getCurePoint() const { return getCurePointBasic(); }
    float getBloodRateBasic() const { return equipValue(property::LifeSteal); }
    float getBloodRate() const;
    float getHitCureBasic() const { return equipValue(property::HitCure); }
    float getHitCure() const { return getHitCureBasic(); }
    float getMagicPointBasic() const { return equipValue(property::MagicPoint); }
    float getMagicPoint() const { return getMagicPointBasic() + buff.magicPoint; }
    float getDevoutPointBasic() const { return equipValue(property::DevoutPoint); }
    float getDevoutPoint() const;
    float getMeleeDemage() const { return meleeDemage; }
    float getRangeDemage() const { return 0; }
    /// What a seer's auras and shield give.
    float getBattleRate() const { return rateAuraValue / 100; }
    float getDefenseBuffPoint() const { return defenseAuraValue; }
    float getShieldPoint() const { return shieldPoint; }
    float getCircleTime() const { return 2.4f; }
    float getSpyRate() const { return 0; }
    float getFaintTime() const { return 50; }
    float getMagicRingRate() const { return 0.1f; }
    float getCleanCountMax() const { return cleanCountMax; }
    /// The sum of one property over the worn equipment.
    float equipValue(int propertyId) const { return equipManager.getValue(propertyId); }

    // ---- Growth and moods of dragons: stats/UnitDragonStats.cpp

    float getDragonDemageGrow() const;
    float getDragonHpGrow() const;
    int getDragonOriginDemage() const;
    int getDragonOriginHp() const;
    float getDragonSkyRange() const { return 250; }
    float getFrostDragonBloodRange() const { return 200; }
    int getUpgradeCostFrostPiece() const;
    int getDragonChargeBall() const;
    float getDragonChargeHeight() const;
    int getShadowGhostLimit() const;
    float getLaserContinueTime() const;
    float getDragonLaserCountMax() const;

    // ---- Ranges, grids and hit boxes: targeting/UnitRanges.cpp

    Rect getRect() const;
    Rect getDetectRect() const;
    bool isInRange(const VU5UnitLayer* target, int mode) const;
    bool isInSoulRange(const VU5UnitLayer* target) const;
    bool isCloseTo(const VU5UnitLayer* other) const;
    bool isInBlindRange(const VU5UnitLayer* other) const;
    std::array<Point, 4> getTauntPoint() const;
    bool isInTauntPoint(const VU5UnitLayer* other) const;
    /// The cell under its centre; null outside the grid.
    VU5Field* getCurrentField() const;
    /// The cell at an offset from the one it owns; null without either.
    VU5Field* getFieldBeside(GridPos offset) const;
    /// The towers of its side to the right, to the left, below and above.
    UnitList getAdjacentFriends() const;
    float getSearchRange() const;
    float getQiRange() const;
    float getBlindRange() const;
    float getBuffRange() const;
    float getHealRange() const;
    int getGridNumber() const;
    /// Cell offsets of an area around the unit.
    static std::vector<GridPos> getGrids(float range);
    std::vector<GridPos> getHealGrids() const;
    std::vector<GridPos> getGuardGrids() const;
    FieldList getFieldNearTree() const;
    /// Two cells whose pirates complete a combination with this one, or none.
    FieldList getCombineGrids() const;
    void setCombineAllGrids();

    // ---- Target choice: targeting/UnitTargets.cpp

    /// Whether attackers ignore it.
    bool isDisregard() const;
    /// How much an attacker wants this unit.
    int getThreatPoint(const VU5UnitLayer* attacker) const;
    VU5UnitLayer* getTarget(const UnitList& candidates, int mode);
    /// The targets of a mode that hits several. The water attack leaves its cell in tideTargetField.
    UnitList getTargets(const UnitList& candidates, int mode);
    /// The targets of actionMode::BothSides.
    struct SideTargets {
        UnitList all, left, right;
    };
    SideTargets getSideTargets(const UnitList& candidates);
    VU5UnitLayer* getTauntTarget(const UnitList& candidates);
    /// Whether a monster attacks although nobody taunts it.
    bool isNoAttackLimit();
    VU5UnitLayer* getFocus() const { return nullptr; }

    // ---- Targets of single skills: targeting/UnitSkillTargets.cpp

    VU5UnitLayer* getHealTarget();
    UnitList getHealTargets(int count);
    VU5UnitLayer* getRepairTarget();
    VU5UnitLayer* getCleanTarget();
    VU5UnitLayer* getRebornTarget() const;
    VU5UnitLayer* getAvatarTarget() const;
    UnitList getMindControlFriends(const UnitList& candidates, int count) const;
    UnitList getMissileTargets(int count) const;
    VU5UnitLayer* getGrenadeTarget() const;
    UnitList getLightAllTargets(const UnitList& candidates);
    UnitList getLightAll2Targets(const UnitList& candidates);
    VU5UnitLayer* getTargetNoSlow(const UnitList& candidates);
    VU5UnitLayer* getTargetNoSteal(const UnitList& candidates);
    int getKillStrikeEnermys();
    /// The visible enemies in reach.
    int getRangeEnemys() const;
    /// The first tide cell with a candidate on it.
    VU5Field* gettargetField(const UnitList& candidates) const;
    VU5UnitLayer* getCrashTarget(const UnitList& candidates) const;
    int getChargeTargetIndex(Point point) const;
    /// The cell direction with the most enemies; (0, 0) for none.
    Point getChargeDirection(const UnitList& candidates, int mode);
    Point getChargeDirectionPvp(const UnitList& candidates) const;
    float getChargetDistance() const;
    float getChargeCount() const;
    bool canBeCrashInPvP() const;
    VU5Field* getCrashPointInPvp(bool forward) const;

    // ---- Marching: movement/UnitMarch.cpp

    void march(bool noAnimation = false);
    void marchTo(Point point);
    /// Brings the pace of the running walk in line with game speed, slows and boosts.
    void marchSet();
    void continueMarch();
    void continueMarchAfterTime();
    /// Pixels per second at game speed 1, before slows.
    float getSpeed() const;
    float getMoveSpeed() const;
    Point getEndPoint() const;
    int getRemainingDistance() const;
    Point getPositionAfterTime(float seconds) const;
    Point getUnitCenterAfterTime(float seconds) const;
    /// Takes up the path at its nearest way point.
    void setNearPoint();
    void adjustRotation(Point from, Point to);
    void adjustToEnd();
    void autoAStarPathBegin(const GridPath& cells);
    /// Walks to the next cell of a route.
    void processGroundPath(const GridPath& route);
    void processGroundPath2(const GridPath& cells);
    void moveToTree(VU5Field* tree);
    bool cantMoveForward() const;
    /// Lets an enemy arcanist rewind it after a blink.
    void turnBackWhenBlink();

    // ---- Moving between cells and standing places: movement/UnitMoves.cpp

    void moveToField(VU5Field* cell);
    /// Takes the cell at once and walks there.
    void moveTo2(VU5Field* cell);
    void moveTo(Point point);
    /// Starts the walk to moveTargetField.
    void beginMove();
    void movingThread();
    bool reachTargetField() const;
    /// Runs to runPoint.
    void run();
    /// Ends an errand at reachPoint.
    void reachThread();
    void moveToAround(Point point);
    bool isAroundTaken(int slot) const;
    int getAroundCount() const;
    bool isAroundFree() const;
    Point getAroundPosition(int slot, Point centre) const;
    /// The free standing place nearest to a point, or -1.
    int getNearAround(Point point) const;
    void takeAround(int slot);
    void freeAround(int slot);
    void freeAllAround();
    Point getRandAroundPosition() const;
    bool canReturnOriginField() const;
    void returnOriginFieldAfterTime();
    /// A dragon's new place beside its target.
    Point getChangePlace(const VU5UnitLayer* target) const;
    void changePlace();

    // ---- Loading projectiles: life/UnitProjectiles.cpp

    /// A projectile loaded with all that the shooter contributes; the caller places and lists it.
    VU5Ball* createBallWithType(int ballType);
    VU5Ball* createBall();
    /// An area attack of kind 5, 6 or 7; null for others.
    VU5Aoe* createAoe(int kind);
    void processBallSlow(VU5Ball* ball);
    void processBallScaleRange(VU5Ball* ball);
    void processBallPoison(VU5Ball* ball);
    void processBallCrit(VU5Ball* ball);
    void processBallHitSound(VU5Ball* ball);
    void processBallHealSteal(VU5Ball* ball);
    /// Seconds from the start of its attack to the hit.
    float getAttackTime() const;
    Point getBallOriginPosition() const;
    /// Shows the arcane marker at a point.
    void arcaneShoot(Point point);
    int getFlameBallDemage() const;
    static float getPoisonDemageRate(int stacks);
    static float getMonsterDemageBasic(float growth, int level);

    // ---- Taking damage: life/UnitHits.cpp, with life/HitReactions.cpp

    /// Every hit ends here, with an amount that the battle has worked out. An indirect one was passed on by a friend.
    void demage(int amount, bool indirect = false, float goldArmorHits = 0, bool ignoreInvincible = false,
                VU5Ball* ball = nullptr);

    // ---- Death and remains: life/UnitDeath.cpp

    bool isDead() const;
    /// Leaves its corpse.
    void fadeOut();
    void dieSound();
    int getDeadEffectType() const;
    /// The nearest corpse in reach.
    VU5Corpse* getCorpse() const;
    void processMonsterGem(int kind);
    void AddDevour(int stacks);
    void armoured(int points);
    void shellDemageAfter();
    void updateDemageLabel();

    // ---- Healing, repair and rebirth: life/UnitHealing.cpp

    /// Every gain of hit points or armour goes through here. The chance is per mille; returns what was restored.
    int healed(int amount, int critChance = 0, int critMultiplier = 2, VU5UnitLayer* healer = nullptr);
    void heal(VU5UnitLayer* target, float factor = 1);
    void massHeal(float amount);
    int chainHealed(float delay, int amount, int critChance);
    void trueQiRecover();
    void recover();
    void repairBegin();
    void repairThread();
    int getRepairPoint() const;
    void repair(VU5UnitLayer* target);
    float repairAnimate();
    /// Heals a share of its hit points a number of times.
    void healThreadStart(int count, float interval, float share);
    void healThreadEnd();
    void healLowBegin(float rate, float time);
    void healLowEnd();
    void nohurtHealThead();
    void triggerHealThread();
    void headRecoverThread();
    void invincibleThread();
    void rebornBegin();
    void rebornThread();
    /// How many skeletons it may keep, and has.
    int getRebornMax() const;
    int getRebornPetCount() const;
    float getHealthRate() const;
    bool canBeHealed() const;
    float getSpringHealPoint() const;
    float getSpringHighHealRate() const;

    // ---- Stealth and backstab: status/UnitStealth.cpp

    void sneak();
    void unSneak();
    /// Whether it is of a kind that can hide.
    bool isSneak() const;
    float getSneakTime() const;
    /// A detector's light has found it.
    void found();
    void sneakBomb(bool timed);
    bool canBackstab(const VU5UnitLayer* target) const;
    void prepareBackStab();
    float backstab(float speed);

    // ---- Avatars, copies and changes of kind: status/UnitShapes.cpp

    /// Takes another kind's shape for a time, or for good. The skills are given by id, not by slot.
    void avatar(float time, float fixedDamage, int type, int level, int power, const SkillLevels& skillsById,
                const ItemRecords& equips, bool permanent);
    void avatarEnd();
    /// A unit of a side to imitate.
    VU5UnitLayer* getAvatarUnit(bool ofSide, bool anyKind);
    void copyBegin(float damageRate);
    void copyEnd();
    bool canBeCopy() const;
    /// Upgrades or transforms a tower, keeping its share of hit points.
    void turnTo(int type);
    void turnToMonster(int type);

    // ---- Slows, freezing and stuns: status/UnitHolds.cpp

    void slowBy(int strength, int time, int actionPercent = 0);
    void slowBy(const VU5Ball* ball);
    void meleeSlowBy(int strength, int time);
    void purifySlowBy(int strength, int time);
    void unSlow();
    void unMeleeSlow();
    void unPurifySlow();
    bool isSlow() const { return slowTime > 0 || meleeSlowTime > 0 || purifySlowTime > 0; }
    float getTotalSlowRate() const;
    void actionSlowBegin(float rate, float time);
    void actionSlowEnd();
    void swampBegin(float time, float poisonRate);
    void wetTarStart(float time);
    void wetTarEnd();
    /// A full freeze always lasts its whole time; others halve with each one taken.
    void frozenWithTime(int time, bool full = false);
    void frozenBy(const VU5Ball* ball);
    void unFrozen();
    bool isFrozen() const { return frozenTime > 0; }
    void frozenIceLifeThread();
    void faint(float time, bool force = false, bool once = false);
    void unFaint();
    void sleep(float time);
    void unSleep();
    /// Holds a target in stone, and lets it go.
    void stone(VU5UnitLayer* target);
    void unStone(VU5UnitLayer* target);
    void unStoneAll();
    void stoned();
    void unStoned();
    /// Ends the arc demon's own stone form.
    void unStoneThread();
    void sheep(float seconds);
    void unSheep();
    /// A frenzy that halves its interval; the second form shows no overlay and keeps its pace.
    void blast(float time, float rate, bool noEffect = false);
    void blast2(float time, float rate);
    void unBlast();
    void drunkByTime(float time);
    void drunkAfterTime(float delay);
    void drunkThread();
    void dodgeBegin();
    void dodgeEnd();
    bool isInDodge() const;
    bool canDodge() const;
    void unBind();
    /// Whether anything keeps it from acting.
    bool cantAction() const;

    // ---- Damage over time, weakening and cleansing: status/UnitAfflictions.cpp

    /// Adds a stack; returns how many it has.
    int poisonedBy(int maxStacks, int time, int damage, float armourRate = 0, bool force = false);
    void poisonedBy(VU5Ball* ball);
    void poisonedMaxAfter(int stacks, int time, int damage, float delay);
    void unPoison();
    int getPoisonMax() const;
    float getPoisonDemageBasic() const;
    float getPoisonDemage() const;
    void bleedBy(float time, float strength);
    void unBleed();
    void inflameBy(float damage, float time);
    void unInflame();
    /// The minister's mark, which makes every hit count more.
    void deathBy(float rate, float time);
    void unDeath();
    void curelessBy(float rate, float time);
    void uncureless();
    void fragileBy(float amount, float time);
    void unFragile();
    void goatCurseBegin(float time);
    void goatCurseEnd();
    void unAim();
    void clean(VU5UnitLayer* target);
    bool canBeCleaned() const;
    bool isSteal() const;
    bool canBeStolen() const;

    // ---- Taunt, charm, fear and mind control: status/UnitDominance.cpp

    /// Whether it taunts.
    bool isTaunt() const;
    bool isFullTaunt() const;
    bool canBeTaunted() const;
    int tauntMax() const;
    float getTauntRange() const;
    void taunt(VU5UnitLayer* target);
    /// Taunts a target that stays where it is.
    void tauntTower(VU5UnitLayer* target);
    /// Makes itself the towers' chosen target.
    void monsterTaunt();
    void groupTauntBegin();
    void groupTauntEnd();
    void freeTaunted(VU5UnitLayer* target);
    /// Is no longer taunted, and walks on.
    void endTaunted();
    void freeAllTaunted();
    /// Forgets the taunted units without releasing them.
    void clearTaunt();
    bool canCharm() const;
    void charmBy(VU5UnitLayer* caster);
    void ultraCharmBy(VU5UnitLayer* caster);
    void charmBySuccubus(VU5UnitLayer* caster, float time);
    /// Returns how many it still holds.
    int freeCharm(VU5UnitLayer* held);
    void freeAllCharm();
    void fear();
    void unFear();
    void stayAndFear();
    void fearEndAfterTime();
    void mindControlBegin();
    void mindControlEnd();
    /// Changes sides, or goes back to its own.
    void changeMine(bool back);
    void guardedBy(VU5UnitLayer* guard) { guarders.add(guard); }
    VU5UnitLayer* getGuarder() const { return guarders.front(); }
    bool isGuard() const { return false; }

    // ---- Bars, labels, tips and speech: look/UnitBars.cpp

    /// Redraws the bars after a change of hit points or armour.
    void updateProgress();
    void hideProgress();
    void showLevel();
    void updateSoulLabel();
    void hideSoulLevel();
    /// The sniper's tag.
    void showTab();
    void hideTab();
    void showCancel(const std::string& text);
    void hideCancel();
    void showCanUpTips();
    void hideCanUpTips();
    void showSkillColdTips();
    void hideSkillColdTips();
    /// The player's selection marker.
    void choose();
    void unChoose();
    static std::string getIntervalString(int interval);
    static std::string getAbiName(int abilityId);
    /// A line for its talking skull.
    std::string getMorteSpeak() const;
    void showTipTalk(const std::string& text);
    void hideTipTalkThread();
    void hideTipTalk();
    void expressionNice();
    void expressionBad();
    void expressionAngry();

    // ---- The body and its geometry: look/UnitBody.cpp

    std::string getImageName() const;
    void initImage();
    /// Changes a bandit's kind when its armour is lost.
    void changeModel();
    void adjustImagePosition();
    void adjustImageScale();
    Point initShadowPosition();
    int getUnitHeight() const;
    /// The middle of the body, on the map.
    Point getUnitCenter() const;
    /// The middle of the node, on the map.
    Point getCenter() const;
    /// The offset of its head from its position.
    Point getHeadPosition(bool mirror) const;
    Point getFaceCenter() const;
    Point getBackPosition() const;
    Point getFaceUpDownCenter(bool up) const;
    /// What a touch hits.
    Rect getFullRect() const;
    Point getProgressPosition() const;
    static Point getEaglePosition(int slot);
    void face(Point point);
    void zOrderThread();
    void imageFadeInAfterTime(float delay);
    void imageFadeInThread();
    void scaleBigThread();
    /// The flash of a hit.
    void goRed();
    void ghostColor(bool on);
    void stopAnimate();
    void soundStop();

    // ---- Status overlays: look/UnitOverlays.cpp and look/UnitStandingOverlays.cpp

    void initEffect();
    void showCharmEffect();
    void hideCharmEffect();
    void showHolyShieldEffect();
    void hideHolyShieldEffect();
    void holyShieldBreakEffect();
    void fragileEffect();
    void showLostTargetEffect();
    void blockEffect();
    void showDrunkEffect();
    void hideDrunkEffect();
    void showPurifyEffect(bool shown);
    void showSneakEffect();
    void hideSneakEffect();
    void showWallShieldEffect();
    void hideWallShieldEffect();
    void showBloodthirstyEffect();
    void hideBloodthirstyEffect();
    void showPlague();
    void hidePlague();
    void showCurseEffect();
    void hideCurseEffect();
    void showProtectEgg();
    void hideProtectEgg();
    void showActionFlame();
    void hideActionFlame();
    void showEncijietuoEffect();
    void hideEncijietuoEffect();
    void showBuryEffect();
    void hideBuryEffect();
    void showShadowMantleEffect();
    void hideShadowMantleEffect();
    void showBloodBurstEffect();
    void hideBloodBurstEffect();
    void showPoisonUltra();
    /// Pops up the size of its group of connected fighters.
    void connectEffect(int count);
    /// Hides what a unit that leaves play must not show any more.
    void hideEffectAnimate();

    // ---- Overlays of single kinds: look/UnitKindOverlays.cpp

    /// Makes the pictures that its kind always carries.
    void initAttach();
    /// Removes those that a new kind does not take over.
    void clearAttach();
    /// Lets a seer's circle of light grow to its range.
    void spreadLightCircle();
    void showChainsEffect();
    void hideChainsEffect();
    /// The thorns of the tree skin.
    void showSkinEffect();
    void hideSkinEffect();
    void showSpeedLine();
    void showSpeedLine2();
    void hideSpeedLine();
    void showBounceEffect();
    void showForceEffect();
    void showSoulRound();
    void hideSoulRound();
    void showSoulSplite();
    void hideSoulSplite();
    void showSuckBloodEffect();
    void showSpliteEffect();
    void resetEyeEffectPosition();
    void showQuintaFire();
    void showQuintaWave(float radius);
    void showBillyFire();
    void showDemonSkinEffect();
    void hideDemonSkinEffect();

    // ---- States that come with an overlay: status/UnitMarkedStates.cpp

    void startBloodthirsty(float time, float factor, float lifeSteal);
    void endBloodthirsty();
    void protectEggStart();
    void protectEggEnd();
    void shadowMantleBegin();
    void shadowMantleEnd();
    void bloodBurstBegin(float rate, float time);
    void feedBackBegin(float time);
    void feedBackEnd();
    void feedBackThread();
    bool isReadyFeedBack() const;
    /// Dooms it to die in this many seconds.
    void ExertCountdownDead(float seconds);
    void CountdownDeadEnd();
    void showDeadCountDownText();
    void hideDeadCountDownText();
    void showDeadCountEffect();
    void hideDeadCountEffect();
    /// Takes the parts of a big monster out of play.
    void removeComponents();

    // ---- The animation cycle: look/UnitAnimations.cpp

    void idleAnimate();
    void walkAnimate();
    /// Plays one attack, by default over its attack time. Returns the moment of the strike before speed scaling.
    float attackAnimate(float speed = 1, float time = 0);
    void doAnimateAfterAttack();
    /// Returns its length in seconds.
    float dieAnimate(float speed);
    void tiredAnimate();
    /// Knocks it out.
    void tire();
    /// Stops whatever it does and idles.
    void stand();
    void skillAnimate();
    void shadowCastAnimate();
    void shieldAnimate(float speed);
    void chopAnimate(float speed, bool leap);
    void callerAnimate();
    void fixAnimate();
    void appearAnimate();
    /// Idles and attacks in turn, for ever.
    void showAnimate();
    void testAnimate();
    /// Fades between its body and a skeleton, as a preview.
    void test();

    // ---- Swings, wheels and dodges: look/UnitSwings.cpp

    void meleeAnimate(float speed);
    void pushAnimate(float speed);
    void slamAnimate(float speed);
    /// These three return the spin's time before speed scaling.
    float wheelAnimate(float speed);
    float roseWheelAnimate(float speed);
    float guanyuWheelAnimate(float speed);
    void darkWheelAnimate(float speed);
    void evolWheelAnimate(float speed);
    /// The spin of a display unit.
    void darkWheelAnimate2();
    void endWheel(float speed);
    void NextWheelThread();
    void chargeAnimate();
    void dodgeAnimate();
    void dodgeAnimateOnce();

    // ---- Ultras: kinds/UnitUltras.cpp

    void doUltra();
    void arrowMeteorAnimate();

    // ---- Berserk, burst and peace: kinds/UnitFrenzies.cpp

    /// Starts or prolongs a berserk; a forced one roars again.
    void berserk(bool force);
    void berserkAnimate();
    void berserkThread();
    void unBerserk();
    void cantBerserkThread();
    void berserkFlameAnimateAngry(float delay, float frameTime);
    void berserkFlameAnimateIdle();
    void berserkFlameAnimateAttack(bool left);
    void berserkRoar();
    /// The haste that a berserker's roar gives.
    void berserkBlast(float time, float share);
    void unBerserkBlast();
    void startBurst();
    void endBurst();
    void startPeace(float time, float value);
    void endPeace();
    void killingBegin();
    void killingEnd();

    // ---- Tricks and states of heroes: kinds/UnitHeroStates.cpp

    void setTricks();
    /// The next skill of the rose sword's series, or -1.
    int getNextTrick();
    void rose(float speed);
    void stramonium(float speed);
    void Laurel(float speed);
    void violet(float speed);
    int getComber() const { return comber; }
    void setComber(int value) { comber = value; }
    void critActionBegin(float time, float rate);
    void critActionEnd();
    void phantomBladeUltraBegin();
    void phantomBladeUltraEnd();
    void MustKnifeFanStart();
    void MustKnifeFanEnd();
    void crazyEyeBuffBegin(float time);
    void crazyEyeBuffEnd();
    void flameDeadlyBuffBegin();
    void flameDeadlyBuffEnd();
    void dragonWhistleBegin(float time);
    void dragonWhistleEnd();
    void xingHuiAdd(float amount);
    void yueYaoActionBegin(float rate, float time);
    void yueYaoActionEnd();
    void avengeAvatarBegin();
    void avengeAvatarEnd();

    // ---- Spells: kinds/UnitSpells.cpp

    void springStart();
    void springEnd();
    /// Takes an ice piece with a slow.
    void getIcePiece(int index, int value);
    /// Returns a new wait for the wizard's next ice piece.
    int resetIcePiece();
    bool isReadyToBlizzard() const;
    /// Adds frost crystals.
    void addFrost(int count);
    void aeroliteAttack(VU5UnitLayer* target);
    void createAeroliteBall(float damage, VU5UnitLayer* target);
    void eStarsAttack(VU5UnitLayer* target);
    void eXingHuiAttack(VU5UnitLayer* target);
    void fireTotemsAttack(VU5UnitLayer* target);
    void cureTotemsAttackAnimate();
    /// Sends a target back along its trail.
    void arcaneTimeUsed(VU5UnitLayer* target);
    void arcaneTimeAnimate(Point point);
    void processFishManPricePathWhenArcaneTime(const FieldList& cells);
    bool isReadyPoisonBurst() const;
    bool isReadyPoisonToxic() const;
    UnitList getToxicTargets(const UnitList& candidates, int count);
    UnitList getPoisonBurstTargets(const UnitList& candidates, int limit);
    void poisonBurstScheduce();
    void poisonBurst();
    void unPoisonBurst();

    // ---- Lightning and qi: kinds/UnitLightning.cpp

    /// Reveals it.
    void lit();
    void unLit();
    void thunder();
    void bigThunder();
    void initLightBalls();
    void updateLightingPoint();
    void setLightBallVisible(bool shown);
    void addLightingPoint(float points);
    /// Takes a chain lightning, to hand it on with its next tick.
    void getLight(const VU5Light& light);
    void processLights();
    void lightTo(const VU5Light& light, VU5UnitLayer* target);
    /// A ring of light that finds hidden enemies.
    void lightThread();
    void QiAdd(float amount);
    void adjustQiBalls();

    // ---- Shields, boosts and rebirths: kinds/UnitShields.cpp

    void defenseUp();
    void defenseDown();
    void dismissShield();
    void heavenArmour();
    void heavenArmourAll();
    void holyUp(float value);
    void holyEnd();
    void holySoulStartAfterTime();
    /// Pops up the mark of a strengthened tower, now or after a delay.
    void battleUp();
    void battleUp2(float delay);
    void actionAdvanceAfterTime(float delay);
    void actionAdvanceAnimateThread();
    /// Shares the guard's wall with its column.
    void fireShiledWall();
    void StopShiledWall();
    void ShiledWallStart(float remit);
    void ShiledWallEnd();
    bool isReadyToGlowShield() const;
    void showGlowShieldEffect();
    void hideGlowShieldEffect();
    void hornEffect(int amount);
    void addHornEnergy(int amount, Point point);
    /// Deals the stored damage of a blood burst.
    void blooadBurstEnd();
    bool isReadyToRebornTeamMate() const;
    void RebornRandomTeamMate();
    /// Lets a friend grant it a rebirth in the dungeon.
    void tianyuLogic();
    bool isReadyToPlumeDemageAddition() const;

    // ---- Dragons: kinds/UnitDragons.cpp

    void callDragons();
    static Point getDragonOriginPosition(int count, int index, Point centre);
    VU5UnitLayer* getDragon(int type) const;
    void dragonMoveTo(Point point);
    void dragonBreathAnimate(float speed);
    void dragonCharge();
    void dragonChargeAnimate(float length, bool facingRight, float speed);
    void dragonLaser();
    /// The dragon sword's rise and landing strike.
    void dragonUp();
    void dragonDown();
    bool isReadyToAirBomb() const;
    bool isReadyToFrostCoffin() const;
    bool isReadyToFireShadowFear() const;
    bool isReadyToLavaRoad() const;
    bool isReadyToDragonBlood() const;
    bool isLearnMagic(int magic) const;
    bool isReadyToMagicRune() const;
    bool isReadyToMagicRiot() const;
    bool isReadyToMagicStorm() const;
    bool isReadyToMagicBlink() const;
    bool isReadyToTwisteNether() const;
    void sorbDevilStone();
    void magicRiotBegin(float time);
    void magicRiotEnd();
    void magicBlinkThread();

    // ---- Pets and mounts: kinds/UnitPets.cpp

    /// A pet listed with its side; the caller places it.
    VU5UnitLayer* createPetWithType(int type);
    void bearTauntAnimateBegin();
    void bearTauntAnimating();
    void bearTauntAnimateEnd();
    void fireBearClaw(Point point);
    void hedgedogRollAnimate();
    /// Whether it is of a kind that rides.
    bool rideHorse() const { return isType(unit::Cavalry, unit::HolyKnight); }
    bool needChangeModelWhenBreak() const;
    void beginMount();
    void mount();
    void dismount();
    void createHorseBall();

    // ---- Ghosts, marks and soul lines: kinds/UnitGhosts.cpp

    void ghostBegin();
    void realGhostBegin();
    void armyGhostBegin();
    void createGhost(VU5Field* cell);
    void ghostEnd();
    static bool cantAvatar(int type);
    void setStampTarget(VU5UnitLayer* target);
    void cleanStampTarget();
    bool isReadyToFinishAim() const;
    /// Whether a map event has changed it already.
    bool hasAlreadyChange(int changeId) const;
    void soulLineBegin(VU5UnitLayer* partner);
    void soulLineEnd();
    void drawGreenLine();
    void drawPurpleLine();
    void clearPurpleLine();
    /// Is dragged to a point.
    void sorbBegin(Point point);
    void sorbEnd();

    // ---- Rogues' errands and bombs: kinds/UnitErrands.cpp

    void dive();
    void diveAndUnwater();
    void unDive();
    void diveAfter();
    void fireStealOver();
    void enemyTeamAttackEnd();
    void throwBomb();
    void throwBombThread();
    /// Shows a bomb planted on it.
    void bombEffect(bool timed);
    void bombTimeThread();
    void stopBombThread();
    void showActiveBomb();
    void hideActiveBomb();
    void linkMaskDancerAfterTime();
    void resetMaskDancerAfterTime();

    // ---- Devices and machines: kinds/UnitMachines.cpp

    bool isFurnaceReadyToBurn() const;
    bool isReadyToFurnaceDrop() const;
    void fireFurnaceDrop();
    void gotoFurnace();
    void outFromFurnace();
    void openFurnaceDoor();
    void closeFurnaceDoor();
    void shineSpark();
    void createSparkAnimate(Point point, bool flipped);
    UnitList getBatteryTargets(const UnitList& candidates);
    void machineReadyBegin();
    void machineReadyEnd();
    void machineReadyThread();
    bool isReadyToIceAttack() const;
    bool isReadytoFireAttack() const;
    bool isReadytoMissileAttack() const;
    bool isReadyToFlyGear() const;
    bool isReadyToFireGrenade() const;
    void iceMachineAnimate(VU5UnitLayer* target, float speed);
    void fireMachineAnimate(VU5UnitLayer* target, float speed);
    void grenadeThread();
    void tramCarMove();
    void tramCarBallThread();
    void rollStoneBallThread();
    void reProcessBuildAfterTime(float delay);
    void reProcessBuildThread();

    // ---- Trees and nets: kinds/UnitTrees.cpp

    bool isTreeRedReadytoHeal() const;
    bool isTreeBlueReadytoBind() const;
    bool isTreeYellowReadytoMagic() const;
    bool isTreeElderReadytoMagic() const;
    bool isShadowSeedReadytoMagic() const;
    bool isMushRoomReadytoAttack() const;
    bool isWaterDragonReadytoMove() const;
    bool isTreeAncientReadytoMagic() const;
    bool isTreeVinesReadytoMagic() const;
    VU5Field* getFieldTreeToTransform() const;
    void transformTree();
    void treeElderAnimate();
    void shadowSeedThread();
    void mushRoomMagicAnimate();
    void treeSkinBegin(int points);
    void treeSkinEnd();
    void treeGrowUpAnimate();
    void treeGrowThread();
    /// The druid's change into a tree man, and back into a tree. Both return their time.
    float shapeAnimate(float speed);
    float opShapeAnimate(float speed);
    void hideTreeBranch();
    void showTreeBranch(float time);
    void treeAncientShowBarchs();
    void treeHeartBomb();
    /// The heart gives way once the tree has no hit points left, whatever took the last of them.
    void breakTreeHeart();
    void treeHeartBombAfterTime();
    void treeBossDieWhenForeverStage();
    void monsterBeNet(float speed);
    void monsterNetThread();
    void monsterReadyFly();

    // ---- The worm: kinds/UnitWorm.cpp

    void wormBegin();
    void wormThread();
    void wormMove(Point point);
    Point getNextWormPoint();
    void wormBallThread();
    void wormBallUpgrade();
    void wormDie();

    // ---- Bandits and the undead: kinds/UnitUndead.cpp

    /// Jumps forward along its path.
    void blink();
    bool isReadyToClaw() const;
    void gangFogThread();
    void gangChange();
    void gangChangeAfterAngry();
    void black();
    /// The skeleton that a cursed tower looks like.
    int getSkeletonType() const;
    void skeletonBegin(float time, float damage);
    void skeletonThread();
    void skeletonEnd();
    void skeletonChargeBegin();
    void skeletonChargeEnd();
    void skeletonChainBroken();
    void skeletonSoulMoveToBomb(VU5UnitLayer* target);
    void skeletonKingRebornAfterTime();
    void skeletonKingRebornAfterTime2();
    bool isReadyToBonePrison() const;
    void bonePrisonAfterTime();
    void bonePrisonAnimate();
    UnitList getTargetsWillBeBonePrison() const;
    /// Locks this unit into a prison.
    void createBonePrison();
    void unBonePrison();
    void bonePrisonDieAnimate();
    bool isReadyToRebornKnight() const;
    void psykerGhostBegin();
    void psykerGhostEnd();
    bool isReadyToRake() const;
    void rakeBigin();
    void rakeEnd();
    void ghostMateChenge();

    // ---- Spiders, slimes and watchers: kinds/UnitBroods.cpp

    /// One child for each point, which walks on along the parent's path.
    void createBirth(const std::vector<Point>& points, int type, int power);
    void initSpiderBirthCount();
    void resetSpiderHatchCount();
    bool isReadyToSpiderBirth() const;
    bool isReadyToHatch() const;
    void setQueenEffectVisible(bool shown);
    void queenEffectAnimate();
    bool isReadyToSlimeHeal() const;
    void slimeHealBegin();
    void slimeHealEnd();
    void forSlimeKingThread();
    void resetMonsterCharkramCount();
    bool isReadyToMonsterCharkram() const;
    void resetBindControlCount();
    bool isReadyToBindControl() const;
    UnitList getWatcherGuardTauntTargets(const UnitList& candidates, int count);
    GridPath getSneakMasterPath() const;

    // ---- Fog: kinds/UnitFogs.cpp

    void fogThread();
    bool isReadyToCreateFog() const;
    bool isReadyToCreateGreenFog() const;
    bool isReadyToFogHeal() const;
    bool isReadyToFear() const;
    void fogToField(VU5Field* cell);
    VU5Field* getGreenField() const;
    void greenFogToField(VU5Field* cell);
    void greenFogToField2(VU5Field* cell);
    void MiasmaFogToField(VU5Field* cell);
    VU5Field* getFearField() const;
    void blinkAndFear(VU5Field* cell);
    void blackFogToField(VU5Field* cell);
    void blackFogToFieldOnce(VU5Field* cell);
    void blackFogToField2();
    void fogCallerBlinkAfterTime();
    void arcDemonThread();
    void arcDemonStone();
    void castRedFogs();
    void cancelRedFogs();

    // ---- Pirates and the octopus: kinds/UnitPirates.cpp

    /// Ends the wait of a cast, once it is free to walk.
    void unSailorRising();
    bool isReadyToBucket() const;
    void goBuckets();
    void bucketThread();
    bool canGetOnBucket() const;
    void getOnBucket(int power, float hpShare);
    void getDownBucket();
    bool isReadyToGetConnon() const;
    void getCannon();
    void offCannon();
    bool isReadyToSummonSailor() const;
    void summonSailor();
    bool isReadyToRum() const;
    void rum();
    void rumHeal();
    void fixThread();
    void fix(VU5Field* cell);
    void unFix();
    void captainLaugh();
    void captainDoubt();
    void captainWander();
    bool isReadyToOcopusAction() const;
    void roarAll();
    void ink();
    bool isReadyToInk() const;
    void inkAfterTime(float delay);
    void inkThread();
    void inked(float time);
    void unInked();

    // ---- The fish people: kinds/UnitFishmen.cpp

    void fishmanTauntAnimate();
    void processFishManPrinceMagicField();
    UnitList getTridentTargets() const;
    void tridentAnimateAfterTime(float delay);
    void tridentAnimateThread();
    void tridentFlyThread();
    void tridentAnimate();
    void processFishKingPath();
    bool isReadyToHorn() const;
    UnitList getFishManKingBlowTargets() const;
    void blowAnimateAfterTime(float delay);
    void blowThread();
    void SirenSleepBegin();
    void SirenSleepEnd();
    void MurlocChargeBegin();
    void MurlocChargeEnd();
    void addPiranha();
    void cleanPiranhas();
    void cleanEvolves();

    // ---- Guards and wolves: kinds/UnitWolves.cpp

    bool isNoGoldArmor() const;
    /// Rolls what a guard turns into when its gold armour breaks.
    int getWolfType() const;
    void showGoldArmorEffect(bool force);
    void playGoldArmorBreakEffect();
    void AddGoldArmorTime(int charges);
    void wolfTypeChangeAnimate(int newType);
    void changeWolfTypeAfterTime();
    void wolfChangeAfterTime(float delay);
    void wolfChangeThread();
    bool isGuardFeteReadyToAction() const;
    void fireWolfFeteHeal(const UnitList& wounded, int amount);
    bool isReadyToWolfAction() const;
    bool isReadyToWolfHitAll() const;
    void wolfHitAllBeBreak();
    void wolfClawAnimteStart();
    void wolfClawAnimateEnd();
    void showClaw();
    void hideClaw();
    /// Whether the marquis orders a tear now; a yes is counted.
    bool isReadyToTear();
    void isBeTearStart(float time);
    void isBeTearEnd();
    void wolfTearEnd();
    void showTearEffect();
    void showTearEffectAfterTime();
    void hideTearEffect();
    void showTearFocusEffect();
    void fireTearFocusSmokeAnimate(float delay);
    void showScaryEffect();
    void hideScaryEffect();
    float marquipsFireScaryAnimate();
    bool isReadyToIronSmith() const;

    // ---- Demons and the creatures of the snow: kinds/UnitDemons.cpp

    bool isReadyToFrostRing() const;
    bool isReadyToTransMonster() const;
    bool isReadyToFireSnowBall() const;
    bool isReadyToIceSeal() const;
    bool isReadyToIceStorm() const;
    bool isReadyToDemonSkin() const;
    bool isReadyToSuccubus() const;
    bool isReadyToHellFireAside() const;
    bool isReadyToQuitaWave() const;
    bool isReadyToCallSoldier() const;
    bool isReadyToCallDemon() const;
    bool isReadyToFireCountdownDead() const;
    bool isReadyToFireMiasma() const;
    bool isReadyToFireHotWar() const;
    bool isReadyToHotWave() const;
    bool isReadyToBurningEarth() const;
    bool isReadyToDevilMeteor() const;
    void quintaChangeType();
    void quintaChangeThread();
    void iceGhostBegin(float rate, float seconds);
    void iceGhostEnd();
    void conveyPointAfterTime();
    void voidTerrorBlinkThreadAfterTime();
    void billyAppearAfterTime();
    void billyConveyAfterTime();

    // ---- The chimera and Fenrir: kinds/UnitWorldBosses.cpp

    void worldBossUltraAnimate();
    bool isChimeraHeadInUltra() const;
    void chimeraHeadUltraBegin();
    void chimeraHeadUltraEnd();
    void chimeraAttackAnimate(float speed);
    void ResetChimeraPosition();
    bool isReadyToDragonCurse() const;
    bool isReadyToDragonRing() const;
    bool isReadyToSnakeSleep() const;
    bool isReadyToChimeraInvincible() const;
    void fenrirThread();
    void fenrirBallThread();
    void fenrirDashToRandField();
};
