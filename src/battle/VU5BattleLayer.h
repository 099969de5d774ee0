#pragma once

#include "battle/CurrentBattle.h"
#include "battle/field/VU5BattleData.h"
#include "battle/input/RingEntry.h"
#include "battle/results/BattlePromptType.h"
#include "battle/state/BattleState.h"
#include "battle/state/ControlState.h"
#include "battle/state/StageState.h"
#include "framework/BaseLayer.h"
#include "net/Reply.h"

class QDEventModel;
class VU5SkillModel;
class VU5TowerInfo;

/// The battle: the layer of the battle scene and the owner of all that is in it. One mode set-up turns a new layer
/// into a concrete battle, timers then drive it, and units, cells and panels reach it through currentBattle(). Its
/// data lies in battle/state/ by theme. Its operations are listed below in sections, each of which names the file
/// under battle/ that holds it. A side is OwnSide or EnemySide, points are on the map node, and an operation named
/// ...Thread is the body of a timer.
class VU5BattleLayer : public BaseLayer,
                       public BattleIdentity,
                       public BattleRun,
                       public BattleCounters,
                       public BattleWorld,
                       public BattleWaves,
                       public BattleRoster,
                       public BattleTallies,
                       public StageRules,
                       public StageProps,
                       public StageFrost,
                       public StageSecrets,
                       public StageBosses,
                       public StageFortress,
                       public StageShips,
                       public BattleInterface,
                       public BattleSelection,
                       public BattlePlacing,
                       public BattleTools,
                       public BattleTeaching,
                       public DungeonRun {
public:
    using BattleRun::paused;

    VU5BattleLayer();
    /// A new layer in a new battle scene, ready for the set-up of its mode.
    static VU5BattleLayer* createInScene();
    Scene* getBattleScene() const { return static_cast<Scene*>(getParent()); }
    bool init(Ref* data = nullptr) override;
    void onFirstEnter() override;
    /// Also ends what runs outside the scene tree.
    void cleanup() override;

    /// The game speed: timers add it to their counters, and durations are divided by it.
    float getShift() const { return static_cast<float>(speed); }
    /// The real length of so many seconds of game time.
    float scaled(float seconds) const { return seconds / getShift(); }
    /// Whether the timers are to skip their tick.
    bool isHalted() const { return paused || inDialogue; }
    bool isPvp() const { return mode == battleMode::Pvp; }
    /// Whether two teams fight by themselves, as in player-versus-player battles and on the arena stage.
    bool isAutoFight() const { return isPvp() || arenaStage; }
    /// Whether this is that stage of the story.
    bool isStage(int ofChapter, int ofStage, int ofDifficulty) const {
        return mode == battleMode::Story && chapter == ofChapter && stage == ofStage && difficulty == ofDifficulty;
    }
    /// The story stage whose last wave repeats.
    bool isForeverStage() const { return mode == battleMode::Story && chapter == chapters::Forest && stage == 9; }

    VU5BattleData* getBattleData(bool side) const { return side ? ownSide : enemySide; }
    UnitList& getFriendArray(bool side) const { return getBattleData(side)->units; }
    UnitList& getEnemyArray(bool side) const { return getBattleData(!side)->units; }
    VU5Field* getField(GridPos place) const { return getField(place.col, place.row); }
    /// The drawing order of something that stands at a point: what is lower covers what is higher.
    static int calZorder(Point position, bool behind = false) {
        return static_cast<int>(2000 - position.y - (behind ? 5 : 0));
    }

    /// A delayed step that concerns a unit or a projectile. It receives the object, and is skipped when that is gone.
    template <typename T, typename Step>
    void afterFor(float seconds, T* object, Step step) {
        after(seconds, [link = Weak<T>{object}, step = std::move(step)]() mutable {
            if (link)
                step(link.get());
        });
    }

    // Life cycle and counters (setup/BattleLayer.cpp)

    /// The base HP of the mode.
    void initHp();
    static int getHpMax(int difficulty);
    void initHeroLimit();
    /// Counts the heroes the player owns and finds the cheapest.
    void initHeroNum();
    /// Never below 0, and never above 30 in the dungeon.
    void setHP(int hp);
    /// Monsters that are still to be released.
    int getCurrentMonsterNumber() const;
    /// Monsters on the map that keep the wave from ending.
    int getRemainingNumber() const;
    bool isLastWave() const;
    /// Stops a unit and takes it off the map.
    void safeRelease(VU5UnitLayer* unit);
    /// Toggles the labels that show each tower's damage.
    void testDemage();

    // Steps that many rules share (setup/SharedSteps.cpp)

    /// Puts a unit on the map and into the list of its side, with the next serial number.
    void enlist(VU5UnitLayer* unit, int zOrder = 0);
    /// Puts a projectile's picture on the map and the projectile into play.
    void addBall(VU5Ball* ball, int zOrder = mapOrder::Ball);
    Sprite* addMapSprite(const std::string& picture, Point position, int zOrder = 0, Point anchor = {0.5f, 0.5f});
    /// Runs an action at the game speed. By the tag, a change of speed can find it again.
    Speed* runAtGameSpeed(Node* node, Action* action, int actionTag = NoTag);
    Point getMapCentre() const;
    /// Whether this is that stage on normal difficulty and the player has yet to pass it.
    bool isUnpassedStage(int chapter, int stage) const;
    /// Whether a secret has been found neither before nor in this battle.
    bool isSecretOpen(int secret) const;
    /// A tip that stands for a while and fades.
    void showCaption(const std::string& title, const std::string& text, Point position, bool titleFirst = false);
    /// A hint above the middle of the map.
    void showStageCaption(const std::string& title);
    /// Starts a lesson and stops the fight behind its picture.
    void holdForLesson(int teachId, int tipPicture, float pictureDelay = 0);
    /// True the first time this player comes to a stored mark, which it sets.
    bool claimOnce(const std::string& setting);

    // The battle modes. Exactly one set-up runs, right after init() (setup/Modes.cpp)

    void initModeStage(int mode, int difficulty, int chapter, int stage, VU5TowerInfo* towers);
    void initModePvp(int kind);
    /// With stageEndless set, the challenge of that stage; otherwise both numbers are -1.
    void initEndless(int chapter, int stage, VU5TowerInfo* towers);
    void initModeWorld(int type);
    /// Loads the waves of a story stage.
    void initDifferentMode(int mode, int difficulty);
    void initStageInfo();
    void initEndlessInfo();
    void initEndlessScene();
    int getMapId() const;
    static int worldBossMapId(int type);
    static int getEndlessMapId(int index);
    /// The starting gold.
    int stageC() const;
    void initStaff();

    // What every battle has (setup/CommonSetUp.cpp)

    /// Builds the map, the panels and the timers, and runs the stage script.
    void initCommon();
    void initBatchNodes();
    void initComber();
    /// Starts the ambient sound of the map.
    void sceneryMusic();
    /// Starts the timers that keep the sounds of many units from piling up.
    void initMusic();

    // The map (setup/MapPictures.cpp)

    /// Loads the layout and the pictures, whose size fixes the grid.
    void initMap();

    // The grid of cells (setup/Grid.cpp)

    void initFields();
    /// Plants the random trees.
    void initFieldItems();
    /// Null outside the grid.
    VU5Field* getField(int col, int row) const;
    /// The cells at those places, without the missing ones.
    FieldList getFields(const GridPath& places) const;
    bool isFieldAvailable(int index) const;
    void showRoadGrids();
    /// Whether two cells share a side.
    static bool isNext(const VU5Field* a, const VU5Field* b);

    // Water and tide (field/Water.cpp)

    /// Floods a cell. The caller starts its tile on the tide layer.
    void turnToWater(VU5Field* cell, bool byTower);
    /// Finds the regions of connected water.
    void calWaterSet();
    /// The flooded cells that are not water by nature, the nearest to the road's end first.
    FieldList getTideGrids() const;
    static VU5Field* getNextWaterBridgeField(const GridPath& path, const FieldList& candidates);
    /// Lets the water advance by one cell along each path.
    void waterBridge();

    // What each stage starts with (setup/StageScripts.cpp)

    void initScript();
    void initTalking();

    // The props and openings of the lessons (setup/Lessons.cpp)

    void initTeach();
    void initTeachSprites();
    /// Lays out the board of a teaching stage.
    void initGuide();
    /// Opens the tip of a stage that brings something new.
    void initTips();
    void showDemonGuideAfterTime();
    void showBillyGuideAfterTime();

    // The item bar and the two questions (setup/ToolBar.cpp)

    void initTool();
    void initRebornLayer();
    void initEndLayer();

    // The goblin fortress (stage/Fortress.cpp)

    void initChapter2Boss();
    /// The first opening of the door, in place of the machine's arrival.
    void ironDoorAnimate(int power);
    void ironDoorAnimateAgain(int power);
    void smallDoor();
    void ironDoorSoundBegin();
    void ironDoorSoundEnd();

    // Jails, bridge, tramcar and switched paths (stage/Mechanisms.cpp)

    void initJail();
    void tramcar();
    void bridgeRotate();
    /// Redirects the main path once a stele, the rock or the bridge has given way.
    void changeWay();

    // The special cells of each map (stage/SpecialFields.cpp)

    void initSpecialFields();

    // Chests and temples (stage/CellItems.cpp)

    void initChest();
    void initTemple();

    // Trees (stage/Trees.cpp)

    /// Removes every item and tree from the map.
    void cleanAllTrees();

    // Fog (stage/Fog.cpp)

    void initFog();
    void clearFogNear(VU5Field* cell);
    /// Lays light fog on one more cell along the paths.
    void addFog();

    // Clouds, brambles and night (stage/Clouds.cpp)

    void setCloud(VU5Field* cell, VU5UnitLayer* caster);
    void moveCloud(VU5Field* from, VU5Field* to, VU5UnitLayer* caster);
    void unCloud(VU5Field* cell, VU5UnitLayer* caster);
    void initBramble();
    void setNightMap();

    // Ice world, temperature and ground events (stage/IceWorld.cpp)

    void initIceWorld();
    void iceWorldBegin(float seconds, bool side);
    void iceWorldEnd();
    void iceWorldBeginNorthChapter();
    void iceWorldEndNorthChapter();
    void temperatureThread();
    void splitGround(VU5UnitLayer* unit);
    /// Checks the stone puzzle.
    void stoneThread();

    // Evolve circles, the statue, mask dancers and markers (stage/Landmarks.cpp)

    void addPirateArrow(VU5Field* cell);
    void cleanPirateArrow();
    /// The place of an escort in a charge, from its start.
    static Point getChargeStartPoint(int index);
    void createEndPoint(VU5Field* cell);
    FieldList getEvolveField() const;
    void initEvolveCircle();
    static int getEvolveType(int type);
    void initStatue(Point position);
    static int reachStatueDeamge(int value);
    void destroyStatue(float seconds);
    GridPath getStatueStagePath() const;
    static GridPath getMermaidHomeErrorPath();
    bool isMermaidHomeSuccess(VU5Field* start, VU5Field* home);
    FieldList getMaskDancerFields() const;
    std::vector<int> getMaskDancerType() const;
    void initMaskDancers();
    void initMaskDancerAfterTime();
    static int getMaskBuffRate(int type);
    void createFrostGoddess();

    // Secrets and notes (stage/Secrets.cpp)

    void initSecret();
    void initOperns();
    /// Plays note 1, 2 or 3 into the open tunes.
    void note(int note);
    Sprite* isTouchSecretItem(Point point);
    Sprite* isTouchDevilStone(Point point);

    // Triggers and traps (stage/Traps.cpp)

    void createTrigger(VU5Field* cell);
    /// Fires the traps of a knocked-out trigger.
    void triggerLogic(VU5UnitLayer* trigger);
    void createRollStone(VU5Field* cell);
    void trapFieldEvent(VU5Field* cell, VU5UnitLayer* unit);
    void createSpine(VU5Field* cell, float seconds);
    /// Drops a unit that stands on a pit, and tells whether it fell.
    bool checkFieldEvent(VU5UnitLayer* unit);

    // Calling and showing the waves (waves/WaveOffer.cpp, waves/WaveStart.cpp)

    void initWaveTag();
    /// Offers the next wave at the entrances.
    void addWaveTag();
    void waveTagThread();
    /// Starts the offered wave.
    void touchWaveTag(VU5WaveTag* tag, bool automatic);
    /// Rewards an early call.
    void processWaveBeginTime(float ticksLeft, bool opening);
    void setWave(int number);
    void updateWave();
    void updateLabels();
    float getCurrentWavePower() const;
    int getEndlessModelType(int round);
    int getRandNianWave();

    // Creating the monsters of a wave (waves/MonsterCreation.cpp)

    /// The wave's next monster, on every path.
    void createMonsterOnce(VU5Wave* wave);
    void createMonster(VU5Wave* wave, int pathIndex);
    void processMonsterProper(VU5UnitLayer* monster, VU5Wave* wave);
    void createMonsterTest(Point position, int power);
    void createThreadTest();
    void createThread2();
    bool isUnitExist(int type, bool side) const;
    bool getIdleThief() const;
    void marchSetUnits(const UnitList& units);
    /// Unless any will do, a buildable one or null.
    VU5Field* getRandField(bool any);

    // Paths (waves/MonsterPaths.cpp)

    /// Gives a unit its walk; with place it starts at the first point.
    void processMonsterPath(const GridPath& cells, VU5UnitLayer* unit, bool place);
    void processMonsterPath(const PointPath& points, VU5UnitLayer* unit, bool place);
    void processMonsterOriginFace(VU5UnitLayer* unit);
    void processMonsterPathLeft(VU5UnitLayer* unit);
    /// The path whose end is nearest.
    const GridPath& getNearPath(Point point) const;
    Point getSiegeStageRandStartPoint(Point point);
    void setSiegeStageStartPoint();
    void createMonsterSecPath(int type, int power, const GridPath& cells);
    void secondPathThread();
    void processTowerOriginFace(VU5UnitLayer* tower);
    /// Lifts an archer onto the tree of its cell, or lets it down.
    void processOnTree(VU5UnitLayer* unit, VU5Field* cell);
    /// Frees the cell a unit stands on.
    void disField(VU5UnitLayer* unit);
    GridPath getFishYellowPaths() const;
    static GridPath getFishPrincePath();
    FieldList getFishPrinceMagicField() const;
    void initMagicCircle();
    static PointPath getFishKingRingPath();

    // What a death pays and sets off (waves/DeathRewards.cpp)

    void processUnitDead(VU5UnitLayer* unit);
    void stelaeLanding(VU5UnitLayer* stele);
    void markBossDefeated();

    // Units that do not come with a wave (waves/Spawning.cpp)

    VU5UnitLayer* createMonsterOnPosition(int type, int power, Point position);
    VU5UnitLayer* createMonsterOnPositionToEnd(int type, int power, Point from, Point to);
    UnitList createMonstersAround(VU5UnitLayer* unit, int type, int count, int power);
    VU5UnitLayer* createGhostDemonOnPosition(VU5UnitLayer* source, Point position);
    void checkGhostMonsterDead(VU5UnitLayer* unit);
    void createOperator(int power, int pathIndex, Point position, const PointPath& path);
    void createBomberFrom(VU5UnitLayer* summoner);
    void createBomber(int power);
    void createRogue(int power);
    /// A stele.
    VU5UnitLayer* createStatue(VU5Field* cell, int power, int kind);
    void createStone(VU5Field* cell);
    void createStone2(VU5Field* cell);

    // Path finding on maze maps (waves/MazePaths.cpp)

    /// Both ends included; empty without a way. A tolerant search walks over knocked-out towers.
    GridPath getAStarPath(VU5Field* start, VU5Field* goal, bool tolerant);
    /// From the goal back to the start.
    FieldList findPath(VU5Field* start, VU5Field* goal, bool tolerant);
    FieldList getSurroundFields(VU5Field* cell, bool tolerant);
    /// Whether a tower here would close the way.
    bool isAStarPathBan(VU5Field* cell);
    void processAStarPathWhenTowerBuild(VU5Field* cell);

    // The monsters' tick (waves/MonsterLoop.cpp)

    void monsterThread();
    /// Starts the lesson on sneaking monsters in a moment.
    void sneakTeachs();

    // The end of waves and battles (waves/Referee.cpp)

    void logicThread();

    // The devil (bosses/Devil.cpp)

    void createDevil(int power);
    void onDevilEntranceEnd();
    void devilArmDeadTip(int type);

    // The octopus (bosses/Octopus.cpp)

    void ocopusBegin();
    void createOcopusHands();
    void ocopusAppear();
    void ocopusEat();
    void createOcopus(int power);
    void ocopusIdle();
    void tentaclThread();
    void ocopusTentacle(VU5Field* cell);
    void ocopusTentacleRand(const FieldList& cells, int count);
    void ocopusTentacleTotal(const FieldList& cells);
    void ocopusAttack();
    /// Breaks planks and hurts the ship and every tower.
    void ocopusShake();
    void ocopusRoar();
    void ocopusInk(Point from, VU5Field* cell);
    void ocopusEnd();
    void ocopusEndShow();
    void showOcopusHands();
    void hideOcopusHands();

    // The pirate ship and its captain (bosses/Pirates.cpp)

    void createPirates(VU5Wave* wave);
    void createPirate(VU5Wave* wave);
    /// The pirate leaves the ship and marches.
    void pirateMove(VU5UnitLayer* pirate);
    void captainBegin();
    void captainThread();
    void createCaptains();
    void shipBomb(Point point, float delay, float scale);
    void shipMuchBomb();
    void shipLose();
    void processPirateGold();
    void showMermaid();

    // Sailors, rum and carpenters (bosses/ShipCrew.cpp)

    void pirateThread();
    void goMate();
    void goSailor();
    void goRum();
    void goFixer();
    void createRum(const PointPath& path, int power);
    void createFixer(const PointPath& path, int power, int row);
    bool isFixRow(int row) const;
    void rum(VU5UnitLayer* thrower);
    void rumBlast(Point point, bool side, float radius);
    void vodkaOneField(VU5Field* cell, float time);
    void createSailor(Point point, bool side, int power);

    // Barrels and jokers (bosses/Barrels.cpp)

    void bucketThread();
    void createBuckets();
    void createBucket(int power, float y);
    void createJokerFromBucket(Point point);
    void createJoker();

    // The water dragon and the leviathan (bosses/SeaBosses.cpp)

    static PointPath getWaterDragonLocationPoint();
    void createWaterDragonBoss();
    void waterDragonMove(VU5UnitLayer* dragon);
    void initWolrdBoss();
    void createLeviathan();
    void createRandSeaBubble(int count);
    void fireTsunami(VU5UnitLayer* leviathan);
    void afterTsunami();
    void crabCreateBubble(VU5UnitLayer* crab);
    void createSeaBubble(VU5Field* cell);

    // The T-01 machine (bosses/Machine.cpp)

    void createT01(int power);
    void hellT01Thread();
    void hellMissileAttackThread();
    VU5UnitLayer* getHeallMissileTargets();
    void fireHellMissle(VU5Field* cell, bool side);

    // The worm and the slimes (bosses/WormAndSlimes.cpp)

    void createWorm(int segments, int power);
    void wormBegin();
    void slimeBegin(int power);
    void slimeThread();
    void createSlimeHorizontal(int power);
    void slimeEnd();
    void createSlimeFrom(VU5UnitLayer* unit);

    // Spiders, eggs and webs (bosses/Spiders.cpp)

    void spiderHatchEvent(VU5UnitLayer* queen);
    void createSpiderEgg(int power, VU5Field* cell);
    void createRandSpider(VU5UnitLayer* mother, int count, int power, Point point);
    void createSpider(int type, int power, Point point);
    void createSpiderNet(VU5Field* cell, int power);
    void spiderDieLogic(VU5UnitLayer* spider);

    // The chimera and Fenrir (bosses/WorldBosses.cpp)

    void createChimera();
    void fireGoatCurse(VU5UnitLayer* head);
    void fireSnakeSleep(VU5UnitLayer* head);
    void fireDragonRing(VU5UnitLayer* head);
    void createFenrir();
    void fenrirAppearLogic(VU5UnitLayer* fenrir);
    void setFenrirNight(bool night);
    void nightCurse(VU5UnitLayer* fenrir);

    // The ancient tree (bosses/AncientTree.cpp)

    void initTreeFinalBossImage(VU5Field* cell);
    void createTreeFinalBoss();
    void createTreeVines(VU5Field* cell, VU5UnitLayer* boss);

    // Storms and fog demons (bosses/Storms.cpp)

    void stormSmall(VU5Field* cell);
    void stormThread();
    void stormGod(Point position);
    void fogDemonBegin();
    void createFogRound(VU5UnitLayer* unit, int radius);
    VU5Field* getNoFogField();
    void fogCallerSpread(VU5UnitLayer* caller);

    // The demon lord and Billy (bosses/DemonLords.cpp)

    void createDemonLord(VU5UnitLayer* circle);
    void demonLordSpread(VU5UnitLayer* lord);
    int getCallRandDemon();
    VU5UnitLayer* getSuccbusTarget(VU5UnitLayer* succubus);
    void createBillyLord(int power);
    void createConveyGates();
    VU5UnitLayer* getConveyOutGate();

    // Areas and ground hazards (combat/Hazards.cpp)

    /// A new area in play; the caller gives it its size and damage.
    VU5Aoe* fireAoeOnPosition(VU5UnitLayer* host, int hitMode, Point centre);
    /// An unseen hit at a point.
    VU5Ball* fireBallOnUnit(float damage, Point point, bool side);
    void createFlameFrom(VU5Ball* ball, Point point, bool spat);
    void CreateFirePillar(VU5Ball* ball, Point point);
    void flameThread();
    void createPoisonSwamp(VU5UnitLayer* unit, Point point);
    void createLavaSwamp(VU5UnitLayer* unit, VU5Field* cell);
    void processBallEndAnimate(VU5Ball* ball);

    // Light and corpses (combat/Reveal.cpp)

    void scaleThread();
    void scaleLogic(const UnitList& watchers, const UnitList& subjects);
    void corpseThread();

    // Who attacks, and with what (combat/FireLoop.cpp)

    void fireThread();
    void fireLogic(const UnitList& units);
    void doAction(VU5UnitLayer* unit, VU5UnitLayer* marked, int action);

    // Choosing targets (combat/Targets.cpp)

    VU5UnitLayer* getRealTarget(VU5UnitLayer* unit, VU5UnitLayer* marked, int action);
    UnitList getRealTargets(VU5UnitLayer* unit, int action);
    VU5UnitLayer* getArrowMeteorTarget(VU5UnitLayer* unit);
    /// A random enemy that may be attacked.
    VU5UnitLayer* getValidTarget(VU5UnitLayer* unit);
    VU5UnitLayer* getValidTargetInRange(VU5UnitLayer* unit, float radius);
    UnitList getValidTargets(VU5UnitLayer* unit);
    /// Those that are not untouchable.
    UnitList getValidUnits(const UnitList& units);
    /// Further than anything on the map.
    float getMaxDistance() const;

    // Strikes, combos and the wheel (combat/Melee.cpp)

    void fireMelee(VU5UnitLayer* attacker, VU5UnitLayer* target);
    void fireWheel(VU5UnitLayer* unit);
    void fireWheelPoint(VU5UnitLayer* unit, float damage, float time, Point offset);
    void fireUnit(VU5UnitLayer* attacker, VU5UnitLayer* target);

    // Plain shots, blades and volleys (combat/Shots.cpp)

    void fireRange(VU5UnitLayer* shooter, VU5UnitLayer* target);
    void fireRangeMulti(VU5UnitLayer* shooter, VU5UnitLayer* target);
    void fireRangeWhirl(VU5UnitLayer* shooter, VU5UnitLayer* target);
    void fireRangePara(VU5UnitLayer* shooter);
    void fireRangePara2(VU5UnitLayer* shooter, Point point);
    void fireFlyBlade(VU5UnitLayer* hero, VU5UnitLayer* target);
    void fireTideBladeAll(VU5UnitLayer* unit);
    void fireBatteryRange(VU5UnitLayer* battery, const UnitList& targets);

    // Archer skills, eagles and aimed shots (combat/Archery.cpp)

    void fireBarrage(VU5UnitLayer* shooter, VU5UnitLayer* target);
    void fireArrowMeteor(VU5UnitLayer* shooter, VU5UnitLayer* target);
    void fireThroughArrow(VU5UnitLayer* shooter, VU5UnitLayer* target);
    void firePrick(VU5UnitLayer* attacker, VU5UnitLayer* target);
    void fireEagle(VU5UnitLayer* unit, VU5UnitLayer* target);
    void fireEagleOnce(VU5UnitLayer* unit, Point point, VU5UnitLayer* eagle, int index);
    void fireAim(VU5UnitLayer* shooter, VU5UnitLayer* target, bool keepEnergy);
    void fireShoot(VU5UnitLayer* shooter, VU5UnitLayer* target);
    void fireShootTargetAround(VU5UnitLayer* shooter, VU5UnitLayer* target);
    void showBulletRainEffect(VU5UnitLayer* centre, float radius);
    void createBulletRain(VU5UnitLayer* shooter, VU5UnitLayer* target, float damage, float interval, float duration,
                          float radius);

    // What hits whom, who has fallen and who has got through (combat/Detection.cpp)

    void detectThread();
    bool isOutOfBound(const VU5Ball* ball) const;
    VU5UnitLayer* getReflectUnit(Point point, int radius, const UnitList& units, const UnitLinks& excluded,
                                 VU5UnitLayer* skipped);

    // The damage of a hit (combat/Damage.cpp)

    /// Deals the hit and returns its damage.
    int processMonsterDemage(VU5Ball* ball, VU5UnitLayer* unit);
    /// At least 1; the reduction is per mille.
    static int calDemage(int attack, float armour, int reduction);
    int getHolyBeatTimeMax(bool side) const;
    void fireHolyChant(VU5UnitLayer* caster, VU5UnitLayer* unit);

    // Splashes, knock-backs and the ends of projectiles (combat/BallEndings.cpp)

    void processBallOver(VU5Ball* ball);
    void processBallAoe(VU5Ball* ball, VU5UnitLayer* unit);
    void processCrash(VU5Ball* ball, VU5UnitLayer* unit);
    void processCrashPvP(VU5Ball* ball, VU5UnitLayer* unit);
    /// Lets the other side slam a unit that was pushed to the point.
    void checkMountain(Point point, bool side);
    void mirrorBall(VU5Ball* ball);
    void featherBallLogic(VU5Ball* ball);
    /// Leaves the after-image of a fallen unit.
    void fadeMan(VU5UnitLayer* unit, VU5Field* cell);

    // What follows a hit (combat/AfterHit.cpp)

    void fireRingAoe(VU5UnitLayer* caster, VU5UnitLayer* unit, float percent);
    void fireHuodun(VU5UnitLayer* caster, VU5UnitLayer* unit, float radius, float time);
    void yueYaoLogic(VU5UnitLayer* host);
    void processFaintBall(VU5Ball* ball, VU5UnitLayer* unit);
    void processCureLowBall(VU5Ball* ball, VU5UnitLayer* unit);

    // The status timer (combat/Statuses.cpp)

    void statusThread();
    void checkStatusOneData(VU5BattleData* side);
    void checkAllStatus(VU5UnitLayer* unit);
    FieldList getGridsFromPoints(const GridPath& offsets, GridPos origin) const;

    // Auras and shared skills (combat/Auras.cpp)

    void buffThread();
    void buffLogic(const UnitList& units);
    void skillThread();
    void skillLogic(VU5BattleData* side);
    void accceleraSkill(int amount);
    void processPublicSkill(VU5UnitLayer* learner, int skillId);
    /// Switches on the effects of its equipment.
    void setEffects(VU5UnitLayer* tower);
    void calcPoets();
    bool isNoOneLive(const VU5BattleData* side) const;

    // Freezes, nets, stuns and binds (combat/Holds.cpp)

    void frozeUnit(VU5UnitLayer* unit, int power);
    void frozeUnit2(VU5UnitLayer* unit, int hp);
    void frozeUnit3(VU5UnitLayer* unit, int hp, float life);
    void spiderNetUnit(VU5UnitLayer* unit);
    void puckNetAnimate(VU5UnitLayer* thrower, VU5UnitLayer* flyer, float time);
    void nova(VU5UnitLayer* caster);
    void fireJueduiLingdu(VU5UnitLayer* caster, float time, float radius);
    void iceFrostBomb(VU5UnitLayer* caster, float radius);
    void faintRange(VU5UnitLayer* unit, float radius, float time);
    UnitList getBindControlTargets(VU5UnitLayer* caster);
    void bindControl(const UnitList& units, int type, float time);
    void fireFear(VU5UnitLayer* unit, const UnitList& targets, float time);
    void guardHalo(VU5UnitLayer* guard, bool on);

    // Thrown attacks (combat/Throws.cpp)

    void fireThrow(VU5UnitLayer* thrower, VU5UnitLayer* target);
    void fireThrow2(VU5UnitLayer* thrower, VU5UnitLayer* target);
    void fireThrowExplode(VU5UnitLayer* thrower, VU5UnitLayer* target);
    void fireThrowBomb(VU5UnitLayer* thrower, VU5UnitLayer* target);
    void fireBurnBolt(VU5UnitLayer* thrower, VU5UnitLayer* target);
    void firePotion1(VU5UnitLayer* thrower, VU5UnitLayer* target);
    void firePotion2(VU5UnitLayer* thrower, VU5UnitLayer* target);
    void firePotion3(VU5UnitLayer* thrower, VU5UnitLayer* target);
    void fireWine(VU5UnitLayer* thrower, VU5UnitLayer* target);
    void bombDown(VU5UnitLayer* unit);
    void hemletFly(VU5UnitLayer* unit);
    void shieldFly(VU5UnitLayer* unit);

    // Roars, cell marks and wave abilities (combat/Support.cpp)

    void berserkRoar(VU5Field* cell, bool side, float count, float ratio, int radius);
    void berserkRoarPvP(bool side, float count, float ratio);
    void berserkRing(Point position);
    void bladeMasterRoar(VU5UnitLayer* roarer, VU5Field* cell, bool side, float value);
    void bladeMasterRoarPvP(VU5UnitLayer* roarer, bool side, float value);
    void clearBladeMasterRoar(VU5UnitLayer* unit);
    void clearBladeMasterRoarPvP(VU5UnitLayer* unit);
    void peaceEffect(VU5UnitLayer* unit);
    void cleanAllTauntStatus();
    void initShellField();
    /// Closes every build slot on the road.
    void cleanAllShield();
    bool noFreeShieldField() const;
    void fireMagicRune(VU5UnitLayer* dragon);
    void energyNetConnect(VU5UnitLayer* a, VU5UnitLayer* b);
    void IronSmithFix(VU5UnitLayer* smith);
    /// Takes HP from the base.
    void wolfHit(int damage);
    void processAbi(VU5UnitLayer* monster, VU5Wave* wave);
    VU5UnitLayer* getMostStamp(bool side);
    VU5Field* getFieldFront(VU5UnitLayer* unit);
    int getUnitNumberHpLimit(const UnitList& units, float ratio) const;
    VU5UnitLayer* getShenfengyinTarget(VU5UnitLayer* unit);
    static float rebornEffectTime();

    // Lightning and totems (casters/Lightning.cpp)

    void fireLightning(VU5UnitLayer* caster, VU5UnitLayer* target);
    void fireLightningAll(VU5UnitLayer* caster, const UnitList& targets);
    void fireLightning2(VU5UnitLayer* caster, VU5UnitLayer* target);
    void fireLightningAll2(VU5UnitLayer* caster, const UnitList& targets);
    void createLightingBall2(VU5UnitLayer* caster, VU5UnitLayer* target);
    void fireThurder(VU5UnitLayer* caster, VU5UnitLayer* target);
    /// Draws one segment of a chain.
    void fireLightingChainOnce(Point from, Point to);
    void fireLightingChain(VU5UnitLayer* tower, VU5UnitLayer* target);
    void fireLightingChainInDungeon(VU5UnitLayer* caster, VU5UnitLayer* target, int hops);
    void createTotems(VU5UnitLayer* tower, int skillId);
    void hideTotems(VU5UnitLayer* tower);
    UnitList checkThunderTotems(VU5UnitLayer* unit);
    /// The opposing thunder totems strike a unit that has cast a spell.
    void thunderTotemsAttack(VU5UnitLayer* unit);

    // Frost and water (casters/Frost.cpp)

    void fireBlizzard(VU5UnitLayer* caster, Point point);
    void fireBlizzardInDungeon(VU5UnitLayer* caster, Point point, int count);
    void fireBlizzardOnceAfter(float delay, VU5UnitLayer* caster, Point point, bool withArea, float damage);
    void fireBlizzardOnce(VU5UnitLayer* caster, Point point, bool lingering, float damage);
    void fireIceSlowAll(VU5UnitLayer* caster);
    void fireIcePiece(int ballType, Point point, int count, float damage, float distance, VU5UnitLayer* spare,
                      bool side);
    void fireWater(VU5UnitLayer* caster, VU5Field* cell);
    void fireWater2(VU5UnitLayer* caster, VU5UnitLayer* target);

    // Healing and shields (casters/Healing.cpp)

    void fireHealChain(VU5UnitLayer* healer, VU5UnitLayer* target);
    void fireHealChainOnce(Point from, VU5UnitLayer* target, int heal, int crit, int hops, int range);
    VU5UnitLayer* getNextTargetToHealChain(Point point, int range, bool side, VU5UnitLayer* excluded);
    void fireHolyShield(VU5UnitLayer* caster, VU5UnitLayer* target, bool extra);
    void fireGlowShield(VU5UnitLayer* caster, VU5UnitLayer* holder, float value, float rate);
    void fireShield(VU5UnitLayer* caster);
    void rumHeal(VU5UnitLayer* drinker);
    void rumHealer(float radius, Point point, bool side);
    void cureless(bool side, Point point, float radius, float strength, float time);

    // Spells of heroes, towers, devices and monsters (casters/Spells.cpp)

    void fireTrick(VU5UnitLayer* hero, VU5UnitLayer* target);
    void fireTrick1(VU5UnitLayer* hero, VU5UnitLayer* target);
    void fireTrick2(VU5UnitLayer* hero, VU5UnitLayer* target);
    void fireTrick3(VU5UnitLayer* hero, VU5UnitLayer* target);
    void fireTrick4(VU5UnitLayer* hero, VU5UnitLayer* target);
    void fireMoonFire(VU5UnitLayer* caster, VU5UnitLayer* target, int count);
    void createDruidStorm(VU5UnitLayer* caster, VU5UnitLayer* target);
    void fireDark(VU5UnitLayer* caster, VU5UnitLayer* target);
    void fireMagicStorm(VU5UnitLayer* caster, VU5UnitLayer* target);
    void fireMagicBlink(VU5UnitLayer* caster, VU5UnitLayer* target);
    void fireTwisteNether(VU5UnitLayer* dragon);
    void fireRedDragonFire(VU5UnitLayer* dragon, VU5UnitLayer* target);
    void fireLaser(Point point);
    void fireTrident(VU5UnitLayer* caster, const UnitList& targets);
    void fireSoulExplode(VU5UnitLayer* unit);
    void fireSoulExplodeSmall(VU5UnitLayer* unit);
    void stealEnergy(float amount, Point point);

    // Charges. A direction's x is 1 to the right and its y an offset in rows (casters/Charges.cpp)

    void fireCharge(VU5UnitLayer* unit, Point direction);
    void fireChargePhantomReady(VU5UnitLayer* unit, Point direction);
    void fireChargePhantom(VU5UnitLayer* unit, bool facesLeft);
    void fireChargeAll(VU5UnitLayer* unit);
    void fireRedDragonCharge(VU5UnitLayer* dragon, Point point, bool toRight);
    void fireDragonUp(VU5UnitLayer* unit, Point point);

    // Whirls, holy rounds, sweeps and chakrams (casters/Whirls.cpp)

    void fireBladeStorm(VU5UnitLayer* unit);
    void fireRound(VU5UnitLayer* unit);
    void fireRound2(VU5UnitLayer* unit);
    void fireSweep(VU5UnitLayer* unit, VU5UnitLayer* target);
    void createChakram(VU5UnitLayer* unit);
    void createChakram2(VU5UnitLayer* unit, VU5UnitLayer* target);
    void fireBlackFrost(VU5UnitLayer* unit, VU5UnitLayer* target);
    /// The extra attacks that dungeon cards have given a unit.
    void coherentAction(VU5UnitLayer* unit);
    void fireHook(VU5UnitLayer* unit, float damage);

    // Strikes of rogues and fighters (casters/Strikes.cpp)

    void fireSteal2(VU5UnitLayer* unit, VU5UnitLayer* target);
    void fireMeleeClose(VU5UnitLayer* unit, VU5UnitLayer* target);
    void crackEvil(VU5UnitLayer* struck);
    void fireCrash(VU5UnitLayer* unit, VU5UnitLayer* target);
    void fireSlam(VU5UnitLayer* unit);
    void fireShake(VU5UnitLayer* unit);
    void fireHammer(VU5UnitLayer* unit, VU5UnitLayer* target);
    void fireChopDragon(VU5UnitLayer* unit, VU5UnitLayer* target);
    void fireTreeSkin(VU5UnitLayer* unit, VU5UnitLayer* ally);
    void fireGhosts(VU5UnitLayer* unit, VU5UnitLayer* target);
    void fireGhost(VU5UnitLayer* ghost, VU5UnitLayer* target);

    // A unit leaves the battle (casters/DeathCleanUp.cpp)

    /// Cuts every link to it. Once per unit, before it is released.
    void clearDataWhenDie(VU5UnitLayer* unit);
    /// Plays its death and releases it two seconds later.
    void delayDie(VU5UnitLayer* unit);

    // Ghosts (casters/Ghosts.cpp)

    void buildGhost(VU5Field* cell, VU5UnitLayer* caster);
    void buildGhostArmy(VU5Field* cell, VU5UnitLayer* caster, int damage);
    void addGhosts(VU5UnitLayer* caster);
    void showAllGhosts();
    /// Leaves the caster's list as it is.
    void removeGhost(VU5UnitLayer* ghost);
    void removeGhosts(VU5UnitLayer* caster);
    /// With smoke, and out of the caster's list.
    void clearGhost(VU5UnitLayer* ghost);
    void removeBombGhosts(VU5UnitLayer* caster);

    // Raised skeletons and revival (casters/Skeletons.cpp)

    void fireReborn(VU5UnitLayer* caster, VU5Corpse* corpse);
    void createRebornSkeleton(VU5UnitLayer* caster, int type, Point point);
    void fireRebornSkeletonKnight(VU5UnitLayer* caster, VU5Corpse* corpse);
    void buildRebornSkeleton(int type, VU5UnitLayer* caster);
    void rebornAdvance(VU5UnitLayer* caster, VU5UnitLayer* skeleton);
    void advanceReborns(VU5UnitLayer* soulMage);
    void processRebornsAdvance(VU5UnitLayer* soulMage, VU5UnitLayer* skeleton);
    void createUnitFromSkeleton(int deadType, VU5Field* temple);
    int getRecoverType(int deadType);
    VU5Field* getRecoverField(int type, VU5Field* near);

    // Souls, pieces and copies (casters/Absorption.cpp)

    /// Returns the time of the flight.
    float sorbSoul(Point from, Point to, float ratio, VU5UnitLayer* tower);
    float flySoulBall(Point from, Point to);
    void sorbFrost(Point from, Point to, VU5UnitLayer* dragon);
    void sorbAsh(VU5UnitLayer* dragon);
    void sorbEndTargets(const UnitList& units);
    void sorbEndAll(bool side);
    void createSoulAttackFrom(VU5UnitLayer* tower);
    void dropAvengePiece(Point point, int zOrder);
    void createCopy(VU5UnitLayer* source, int count, float damage, float lifetime);
    void imitateAnimate(VU5UnitLayer* caster, VU5UnitLayer* target);
    void copyAnimate(VU5UnitLayer* caster, VU5UnitLayer* target);
    void gemCopy(VU5UnitLayer* monster);
    void dropDevilStone(Point point, std::optional<int> zOrder = {});
    void processDataPiranhas(bool side);
    void resetBattleDataTree(VU5BattleData* side);

    // Tree monsters and the druid's trees (casters/TreeMagic.cpp)

    void shadowSeed(VU5UnitLayer* elder);
    void treeBlueMagic(VU5UnitLayer* tree);
    void createTreeBlueBind(VU5UnitLayer* tree, VU5UnitLayer* victim);
    void unTreeBlueBind(VU5UnitLayer* tree);
    void createTreeGreen(Point point, VU5UnitLayer* caster);
    void treeBossMagic(VU5UnitLayer* boss);
    void treeAncientMagic(VU5UnitLayer* boss);
    void treeVinesMagic(VU5UnitLayer* vine);
    void vinesPoison(VU5UnitLayer* vine);
    void mushRoomPoisonMagic(VU5UnitLayer* mushroom);
    void treeDruidReborn(VU5UnitLayer* dead);
    void druidActivateTrees(VU5UnitLayer* druid);
    void allMapActivateTrees(const UnitList& units);
    static int getTreeManType(int treeType);
    void fireTreeThorn(VU5UnitLayer* treeUnit, VU5UnitLayer* target);

    // Wolves and the marquis (casters/Wolves.cpp)

    UnitList getWolfFeteTargets(VU5UnitLayer* unit);
    VU5UnitLayer* getScaryTarget(VU5UnitLayer* unit);
    VU5UnitLayer* getMarquisShootTarget(VU5UnitLayer* unit);
    UnitList getMarquisFearTargets(VU5UnitLayer* unit);
    VU5UnitLayer* getWolfMarquisTearTarget(VU5UnitLayer* unit);
    void fireWolfTear(VU5UnitLayer* caster, VU5UnitLayer* target);
    void clearTearAttackers(VU5UnitLayer* victim);
    void processWolfSpeedUp(VU5UnitLayer* victim, float gain);

    // Dragons (casters/Dragons.cpp)

    void createDragon(VU5UnitLayer* owner, int type, Point point);
    VU5UnitLayer* createDragonGhost(VU5UnitLayer* dragon, int type, Point point);
    void dragonGhostLogic(VU5UnitLayer* dragon);
    void fireDragon(VU5UnitLayer* breather, VU5UnitLayer* target, int ballType, float factor, bool noDragonSkills);
    void fireDragonLaser(VU5UnitLayer* dragon);
    void fireDragonUltraSkill(VU5UnitLayer* dragon);
    void fireAirBomb(VU5UnitLayer* host, VU5UnitLayer* target, float scale, float damage, float lifetime);
    void dragonLeave(VU5UnitLayer* owner);
    void dragonCome(VU5UnitLayer* owner);

    // Summons, arrivals and transformations (casters/Summons.cpp)

    void createSkeleton(VU5Field* cell);
    void createJoker(VU5Field* cell);
    void fireRebornSkeletonKnightByKunta(VU5UnitLayer* psyker);
    void frostWitchTransMonster(VU5UnitLayer* witch, int type);
    void fireSnowBall(VU5UnitLayer* snowMonster);
    UnitList getChangeMineTargets(VU5UnitLayer* unit, int type);
    void changeUnitType(VU5UnitLayer* unit, int type, int count);
    void processMonsterOnShip(VU5UnitLayer* monster);
    void pirateWaterEffect(VU5Field* from, VU5Field* to);

    // Attacks of bosses and devices (casters/BossAttacks.cpp)

    void fireWaterDragon(VU5UnitLayer* dragon);
    void createWaterDragonWave(VU5UnitLayer* dragon);
    void createWaterDragonIce(VU5UnitLayer* dragon);
    VU5Field* getHotWarField();
    void fireHotWar(VU5UnitLayer* horseman, VU5Field* cell);
    void fireBurningEarth(VU5UnitLayer* devil);
    void fireDevilMeteor(VU5UnitLayer* devil, VU5Field* cell);
    VU5UnitLayer* getDeathKnightTarget(VU5UnitLayer* knight);
    void fireIceStorm(VU5UnitLayer* goddess);
    void fireFlyGear(VU5UnitLayer* machine, VU5UnitLayer* target);
    void fireGrenade(VU5UnitLayer* grenadier, VU5UnitLayer* target);
    void fireBrick(VU5UnitLayer* overseer, VU5UnitLayer* target);
    void createFullScreenAoe(VU5UnitLayer* furnace);
    void blackFurnaceAoeAnimate(VU5UnitLayer* furnace);
    void fireBanaAoe(VU5UnitLayer* unit);
    void activeBombBlast(Point point, float radius, float damage);

    // Touches (input/Touches.cpp)

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void hideAllCancelLabel();
    /// Closes the ring, the range, the grids and the detail popup.
    void hideScreenPlug();

    // Hit tests and panning (input/HitTests.cpp)

    Point convertToBattleLocation(Point screenPoint) const;
    Point convertToScreenLocation(Point battlePoint) const;
    void panForTranslation(Point delta);
    Point boundLayerPos(Point position) const;
    /// The index of the cell, or -1.
    int isTouchField(Point point) const;
    VU5WaveTag* isTouchWaveTag(Point point) const;
    VU5Button* isTouchButton(Point point) const;
    int getTouchCardIndex(Point point) const;
    VU5UnitLayer* isTouchMonster(Point point) const;
    Point getWaveTagLoaction(int pathIndex) const;
    void cleanAllWaveTag();
    void cleanWaveTag(VU5WaveTag* tag);

    // Timers, pause and speed (input/Timers.cpp)

    void continueAllthread();
    void stopAllthread();
    void continueAllFieldThread();
    void stopAllFieldThread();
    void continueAllMonster();
    void stopAllMonster();
    void battlePause();
    /// Steps to the next game speed.
    void setShift();
    void zorderThread();
    void buttonThread();
    void immediateThread();
    void endCancel();

    // The ring of buttons and its detail popup (input/BuildRing.cpp)

    void initButtons();
    void clickField(VU5Field* cell);
    void showButtons(const std::vector<RingEntry>& entries, VU5Field* cell);
    Point getFieldButtonPosition(int count, int index, VU5Field* cell);
    void setButtonField(VU5Field* cell);
    void hideButtons();
    /// Undoes a first tap.
    void recoverButtons();
    bool isInStaff(int type) const;
    std::vector<RingEntry> watcherCampList() const;
    void showDetail(VU5Button* button);
    std::string getSkillDescribe(const VU5SkillModel* model, int index);
    void hideDetail();

    // What the ring's buttons do (input/RingActions.cpp)

    void clickButton(VU5Button* button);
    void processClickUsableButton(VU5Field* cell, int skillId, VU5Button* button);
    /// Gives a unit its side's level, skin and equipment.
    void formate(VU5UnitLayer* unit);

    // Grids, ranges and arrows (input/Overlays.cpp)

    void showGrids();
    void hideGrids();
    void hideGridsExcept(int index);
    void fadeInGrids();
    void fadeOutGrids();
    void showShieldGrids();
    void showCraftsManOperateGrids(VU5UnitLayer* craftsman);
    void showCanFlagGrids();
    void showCanTreeGrids(VU5UnitLayer* planter);
    void showCanSpadeGrids();
    void showCanMoveCloudGrids();
    void showWaterGrids();
    void showRange(VU5UnitLayer* unit);
    void hideRange();
    void showChooseArrows(const FieldList& cells);
    void hideChooseArrows();
    void showTreeArrows(VU5UnitLayer* unit);
    void btnHighLight(VU5UnitLayer* pirate);
    void showBtnHighLight(Point point);
    void hideBtnHighLight();

    // Learning skills (towers/Learning.cpp)

    void processLearnSkill(VU5UnitLayer* tower, int skillId, int level);
    void processLearnFreeSkill(VU5UnitLayer* tower);
    void processLearnUltraSkill(VU5UnitLayer* tower);
    void processLearnSkillAll(VU5UnitLayer* tower);
    void learnPiranhas(bool side);
    FieldList getFieldsFront(VU5UnitLayer* tower);

    // Building (towers/Building.cpp)

    /// Appends the tower to the list, which decides its side; with no list it is the player's.
    VU5UnitLayer* buildTower(int type, VU5Field* cell, UnitList* units);
    /// What a unit's arrival on its cell sets off; again after a move.
    void processTowerAdd(VU5UnitLayer* unit, bool again);

    // Upgrades, jobs, heroes and the forge (towers/Upgrades.cpp)

    void processTowerUpgrade(VU5UnitLayer* unit, int newType);
    void processTowerJob(VU5UnitLayer* unit, int jobId);
    void processTowerSkin(VU5UnitLayer* unit);
    bool cantHeroBuild(int type) const;
    void processBuildHero(int type);
    void processUnbuildHero(int type);
    /// Counts the towers by type for the result.
    void processUnitTypes();
    void processLearnForgeLevel(VU5UnitLayer* table, VU5Skill* skill);
    void forgeTableUpgrade(VU5UnitLayer* table, int skillId);
    void forgeTableUpgradeAnimate(int skillId, Point point, int zOrder);
    void doCraftsManUltra(VU5UnitLayer* craftsman);
    void setBearProper(VU5UnitLayer* bear);

    // Selling, removal and knock-outs (towers/Removal.cpp)

    void unBuildTower(VU5UnitLayer* unit);
    void unBuildTower(VU5Field* cell);
    /// Leaves the hero counter and the cell's values alone.
    void unBuildTower2(VU5Field* cell);
    void clearDevices(VU5UnitLayer* owner);
    /// Undoes processTowerAdd.
    void processTowerReduce(VU5UnitLayer* unit, bool keepShield);
    void processUnitTired(VU5UnitLayer* unit);
    void processChooseMasks();

    // Battle items (input/BattleItems.cpp)

    void clickTool();
    void showUseNumbers();
    void hideUseNumbers();
    int getUseToolCount(int index) const;
    /// Takes one that was dug up, else one that was picked up, else one from the bag.
    void spendTool(int index);
    bool canUseForFree(int type) const;
    void useTool1();
    void useTool2();
    void useTool3();
    void useTool4();
    void useTool5();
    void useTool6();
    void useTool7();
    /// Shows an item being picked up, and adds it to the loot.
    void addItem(int itemId, bool flag, Point point);
    void nuclear(bool side);
    void nuclearDemage(int damage, bool side);
    void iceAll(bool side);
    void killAll();
    void blastAll(bool side);
    void healAll(bool side);
    void coldDownAll(bool side);
    void sneakAllFields();
    void bigStorm();
    float bigStormOnce(const GridPath& path);
    void sellCardEvent();

    // The spade, flags, trees and merging pirates (input/Placements.cpp)

    void spade(VU5Field* cell);
    int getSpadeType1();
    int getSpadeType2();
    void spadeEvent(VU5Field* cell, int result);
    void createSpadeItem(VU5Field* cell, int result);
    void spadeEffect(VU5Field* cell);
    void clickSpadeItem(VU5Field* cell);
    /// The druid's sapling, which is a unit.
    VU5UnitLayer* createTree(VU5Field* cell);
    void flagField(VU5Field* cell);
    void pavedPathWater();
    void choosePirateField(VU5Field* cell);
    void combinePirate(const FieldList& cells, VU5Field* cell);

    // Gold and the counters of the control panel (hud/Counters.cpp)

    /// A gain pays off the thief first.
    void setGold(int total);
    void initGold();
    void updateGold();
    void updateHp();
    void updateGear();
    void updateKey();
    void updateJob();
    void updateLucky();
    void updateThiefGold();
    void freeEnd();
    void chargeSoundBegin();
    void chargeSoundEnd();

    // Winning and losing (results/Outcome.cpp)

    void win();
    void lose();
    void delayedLose();
    void shipLoseFinish();
    void ocopusEndWin();
    void processStageWin();
    int processStarNumber(int hp, int difficulty) const;
    int processGold();
    /// Sends a story result as it is given; an empty one sends a fixed sample.
    void HTTP_SEND_result(const std::string& request);
    void HTTP_RECEIVE_result(const Document& document, const std::string& text);

    // Loot and tallies (results/Loot.cpp)

    void initLoot();
    void addLoot(int itemId, int count);
    int getLootCount() const;
    /// The loot with the battle items that were found and not used.
    ItemAmounts getLootsArray();
    static std::string getLoots(const ItemAmounts& items);
    void showWinLoot();
    std::string getReRess() const;
    void processTaskKill(int type);
    std::string getTaskSring() const;
    std::string getActBuildString() const;
    std::string getActKillString() const;
    std::string getDragonExpResult();
    std::string ParseHeroEquipInfo() const;

    // Experience of growing heroes and towers, with the grades it would reach; no result message sends it
    // (results/Experience.cpp)

    /// The share of each of so many growing units.
    static float processHeroExpRate(int growing);
    static float processTowerExpRate(int growing);
    int processHeroExp() const;
    int processTowerExp() const;
    /// "type;grade;experience;gain" of each growing unit before the battle's experience.
    std::string getOriginHeroGrade() const;
    /// "type;grade;experience" after it.
    std::string getAddedHeroGrade() const;
    float getBonusPointByDifficulty() const;

    // Setting up an automatic fight (pvp/TeamSetUp.cpp)

    void initPvp();
    void initPvpTeam();
    void initOneTeam(bool side);
    /// Puts a unit that fights by itself on the map and on its cell.
    void seatOnCell(VU5UnitLayer* unit, VU5Field* cell);
    VU5UnitLayer* buildTowerPvp(bool side, int type, VU5Field* cell);
    VU5UnitLayer* buildSkeletonKingPvp(bool side, int type, VU5Field* cell);
    VU5Field* getPvpCanBuildField(bool side, bool rearFirst);
    void buildCraftsManDevicesPvp(VU5UnitLayer* craftsman);
    void buildHunterPetsPvp(VU5UnitLayer* hunter);

    // The automatic fight and the arena (pvp/FightLoop.cpp)

    void pvpModeStart();
    void pvpStartOnceThread();
    void pvpThread();
    void moveForward(bool side, int columns);
    bool noOneMoving(bool side) const;
    void pvpTimeOver();
    void arenaThread();
    /// A black cover over the screen, clear at first, that takes every touch.
    Node* addCurtain(int zOrder);
    void createArenaStageEnemys();
    void refreshArenaBattleAfterTime(float delay);
    void refreshArenaBattleThread();
    void refreshArenaTeam();
    void ballCountThread();

    // Results of player-versus-player fights (results/PvpResults.cpp)

    void pvpResult(bool won);
    void HTTP_RECEIVE_pvpResult(const Document& document, const std::string& text);
    void HTTP_RECEIVE_groupPvpResult(const Document& document, const std::string& text);
    void HTTP_RECEIVE_servicePvpResult(const Document& document, const std::string& text);

    // Results of endless and world-boss battles (results/ScoreResults.cpp)

    void endlessReulst(bool won);
    void processForeverStageWin(bool won);
    /// A progress report: 10 during the run, 20 at its end.
    void submitEndlessInfo(int post);
    void HTTP_RECEIVE_foreverBattle(const Document& document, const std::string& text);
    void HTTP_SEND_submitForverScore();
    void HTTP_RECEIVE_submitForverScore(const Document& document, const std::string& text);
    void processWorldResult();
    void HTTP_RECEIVE_submitWorldScore(const Document& document, const std::string& text);

    // The statistics board (results/StatisticsBoard.cpp)

    void initStatisticsLayer(bool betweenRounds);
    void showSTAs();
    void showSTA(VU5BattleData* side, bool own);
    std::vector<int> getSTAPropers(VU5UnitLayer* unit) const;
    std::string getSTAName(int id) const;
    float getSTAValue(VU5UnitLayer* unit, int id) const;
    void closeStatisticsBtnEvent();
    void groupCloseStatisticsBtnEvent();

    // Questions, the revive and leaving (results/Prompts.cpp)

    void showSurrenderLayer(const std::string& question, BattlePromptType kind);
    void hideSurrenderLayer();
    void surrenderCancel();
    void surrenderConfirm();
    void restartConfirm();
    void exitConfirm();
    void submitExitConfirm();
    void PvpSurrenderEvent();
    void gotoSetTeam();
    /// Asks whether to end the run.
    void end();
    void endConfirm();
    /// Offers a revive and returns how many offers are left.
    int showRebornLayer();
    void rebornCancel();
    void rebornConfirm();
    void battleResume();
    void exitBattle();
    void exitFromResultPanel();

    // One-shot effects of hits and strikes (effects/HitEffects.cpp)

    void beat(Point point);
    void bloodHitEffect(Point point);
    void trueQiEffect(Point point);
    void darkHitEffect(Point point);
    void bleedBeat(Point point);
    void waterBeat(Point point);
    void roseBeat(Point point);
    void heartBladeEffect(Point point);
    void laserEffect(Point point);
    void wingEvilBeat(Point point);
    void thurderBeat(Point point);
    void evilBeat(Point point);
    void fireBeat(Point point);
    void blueFireBeat(Point point);
    void burnEffect(Point point);
    void burnEffect2(Point point);
    void undeadBeat(Point point);
    void arcaneBeat(Point point);
    void poisonBeat(Point point);
    void holyBeat(Point point);
    void energyBeat(Point point);
    void iceBeat(Point point);
    void soulBeat(Point point);
    void soulBeat2(Point point);
    void soulTrebleBeat(Point point);
    void soulTrebleBeat2(Point point);
    void iceEffect(Point point);
    void aeroliteFireEffect(Point point);
    void pokerBeat(Point point);
    void zeusThunderBeat(Point point);
    void flameBeat(Point point);
    void firecrackerBeat(Point point);
    void spurtEffect(Point point);
    void inflectEffect(Point point);
    void iceChop(Point point);
    void fireBurst(Point point);
    void feedBackEffect(Point point, int zOrder);
    void holyBeatEffect(Point point, int zOrder);
    void furnaceBallEffect(Point point, int zOrder);
    void shieldBreak(Point point);
    void fireRingEffect(Point point, int zOrder);
    void thunderEffect(Point point, int zOrder);
    void bigThunderEffect(Point point, int zOrder);
    void moonFireEffect(Point point);
    void hammerEffect(Point point, bool mirrored);
    void hammerExplode(Point point);
    void chimeraHitEffect(Point point, int zOrder);
    void axeEffect(Point point, int zOrder);
    void wolfClawEffect(Point point);
    void bearBladeEffect(Point point, bool mirrored);
    void armourBreak(Point point, int zOrder, bool mirrored);
    void iceBreak(Point point, int zOrder);
    void darkEffect(Point point);
    void trapEventEffect(Point point, int zOrder);
    void prick(Point point, int zOrder);
    void guardHit(Point point);
    void guardEffect(Point point);
    void wardoffEffect(Point point, int zOrder, bool mirrored);
    void flyBladeEffect(Point point);
    void holyChargeEffect(Point point);

    // One-shot effects of skills, heals and buffs (effects/SkillEffects.cpp)

    void ultraBlue(Point point);
    void ultraRed(Point point);
    void ultraGrape(Point point);
    void greenBurst(Point point);
    void dragonBurst(Point point);
    void bladeMasterEffect(Point point, int zOrder);
    void crazyEyeEffect(Point point);
    void crossEffect(Point point);
    void iceNovaEffect(Point point);
    void lionRoar(Point point);
    void amazing(Point point, bool mirrored);
    void musicEffect(Point point, int zOrder, bool mirrored);
    void healEffect(Point point, int zOrder);
    void smallHealEffect(Point point);
    void druidHealEffect(Point point);
    void angelHealEffect(Point point);
    void highHealEffect(Point point);
    void lightEffect(Point point, int zOrder);
    void QiHealEffect(Point point);
    void cleanEffect(Point point, int zOrder);
    void smallPurifyEffect(Point point);
    void saintEffect(Point point, int zOrder, float delay, bool withSound);
    void faithBuff(Point point, int zOrder, float delay);
    void wisdomEffect(Point point, int zOrder, float delay);
    void thornEffect(Point point, int zOrder);
    void iceShieldEffect(Point point);
    void laurelEffect(Point point, bool mirrored);
    void heavenArmourEffect(Point point, int zOrder);
    void releaseUndead(Point point, int zOrder);
    void rebornEffect(Point point);
    void upgradeAnimation(Point point, int zOrder);
    void upgradeAnimationGreen(Point point, int zOrder);
    void jobEffect(Point point, int zOrder);
    void activateEffect(Point point, int zOrder);
    void blinkAnimation(Point point);
    void cantMove(Point point);
    void soulAnimation(Point point);
    void iceMachineEffect(VU5UnitLayer* unit);

    // One-shot smoke, explosions and splashes (effects/GroundEffects.cpp)

    void ghostBeginSmoke(Point point, int zOrder);
    void ghostEndSmoke(Point point, int zOrder);
    void shapeSmoke(Point point, int zOrder);
    void blackSmoke(Point point, int zOrder);
    void blueSmoke(Point point, int zOrder);
    void grapeSmoke(Point point, int zOrder);
    void redSmoke(Point point, int zOrder);
    void brownSmoke(Point point, int zOrder);
    void greenSmoke(Point point, int zOrder);
    void slimeSmoke(Point point, int zOrder);
    void shieldSmoke(Point point, int zOrder, bool mirrored);
    void rilfeSmoke(Point point, bool mirrored, int kind);
    void evolveSmokeAnimate(Point point, int zOrder);
    void buildSmokeAnimation(Point point);
    void buildAnimate(Point point, int zOrder);
    void shellEffect(Point point, int zOrder);
    void shellXEffect(Point point, int zOrder);
    void explodeEffect(Point point, bool mirrored);
    void silentBombExp(Point point, float scale, bool mirrored);
    void missileBombExp(Point point, float scale);
    void skeletonBombEffect(Point point, float scale);
    void missileBombEffect(Point point);
    void missileBombEffect2(Point point);
    void nuclearEffect(Point point);
    void sporeEffect(Point point);
    void machineExplode(Point point);
    void bucketBreak(Point point, int kind);
    void iceBombEffect(Point point);
    void starBombEffect(Point point);
    void slimeDead(Point point, int zOrder);
    void woodDead(Point point, int zOrder);
    void boneDead(Point point, int zOrder);
    void freshDead(Point point, int zOrder);
    void ashesEffect(Point point, bool mirrored, int zOrder);
    void ashesBurn(Point point, int zOrder);
    void rebornSkeletonEffect(Point point, float scale);
    void skeletonRebornEffect(Point point, int zOrder, float scale);
    void waterEffect(Point point);
    void fistWaterEffect(Point point);
    void bladeWaterEffect(Point point);
    void shipWaterEffect(Point point);
    void smallWaterEffect(Point point, int zOrder);
    void shipBreakEffect(Point point);
    void dropEffect(Point point);

    // Floating numbers and pick-ups. They only show; they add nothing (effects/FloatingTexts.cpp)

    void demageShow(int amount, Point point);
    void labelShowDefine(Point point, const std::string& text);
    void labelShowDefineQuick(Point point, const std::string& text);
    /// A status label, by its statusLabel id.
    void labelShow(Point point, int kind);
    void addGold(int amount, Point point, bool wallet = false);
    /// From the golden goose.
    void addGold2(int amount, Point point);
    /// Interest.
    void addGold3(int amount, Point point);
    void addKey(int count, Point point);
    void addJobStone(Point point);
    void addPoison(int count, Point point);
    void gearEffect(int amount, Point point);

    // Screen and composite effects (effects/CompositeEffects.cpp)

    void shake(float times);
    void redScreen();
    void screenShine();
    void hitEffect(Point point, VU5Ball* ball, VU5UnitLayer* unit);
    void hitEffect(Point point, int kind, VU5UnitLayer* unit);
    void deadEffect(int kind, Point point, int zOrder);
    void fireFocus(bool side, Point point);
    /// The heal for calling a wave early.
    void bonusHeal(float rate);
    void roarEffectOnce(Point point);
    void roarEffect(Point point);
    void throwTomato(Point from, Point to, VU5UnitLayer* target);
    void heartBlade(int variant, Point point);
    void dragonFromSky(Point point, float flightTime);
    void critalSwordEffect(Point point, int zOrder, bool secondSet, float delay);
    void bladeEffect2(int type, bool mirrored, Point point, bool backstab);
    void bladeEffect(int type, bool mirrored, Point point, int level, bool wide);
    void fireBladeEffect(bool mirrored, Point point, bool wide);
    void earthFire(Point point, float delay);
    void chimeraFireRingEffect(Point point, float scale);
    void iceRingEffect(Point point, float diameter);
    void frostRingEffect(Point point, int zOrder, float radius, float ringSpeed);
    void aeroliteBallEffect(Point from, VU5Field* cell, float flightTime);
    void aeroliteBombeEffect(Point point);
    void demonAeroliteEffect(Point from, VU5Field* cell, float flightTime);
    void lightingFullEffect(Point point);
    void attractSoulEffect(VU5UnitLayer* source, VU5UnitLayer* target);
    void purpleSoulEffect(VU5UnitLayer* source, VU5UnitLayer* target);
    void ultraStarAnimate(Point point, Node* parent);
    void evolveAnimate(int index);
    void magicLightAnimate(int index);
    void pirateWaterAnimate(Sprite* sprite);
    void avengePieceAnimate(Sprite* sprite);
    void burningEarthEffect();
    /// Returns the time of the fall.
    float devilMeteorAnimte(VU5Field* cell);
    /// Returns the time of the blast.
    float devilMeteorBombEffect(VU5Field* cell);

    // Missiles and wrecks of the machines (effects/MachineEffects.cpp)

    void shootMissileAnimate(const UnitList& targets);
    void machineBodyBomb();
    void machineBoom(Point point);
    void machineDead(VU5UnitLayer* unit);

    // A dungeon run and its leaders (dungeon/Run.cpp)

    void initModeDungeon(int difficulty);
    void initDungeonUI();
    void initDungeonInfo();
    /// Draws the role offers and the first cards of a new run.
    void initDungeonPreInfo();
    void updateDungeonInfo();
    void dungeonThread();
    void processDungeonLead(VU5UnitLayer* unit, bool on);
    void conjurerLeaderLogic(VU5UnitLayer* conjurer);
    void initLeadDruidFields();
    void druidActivateTreesForDungeon();
    void processDungeonWhenWaveEnd();
    /// Add to a counter, which stops at 0, and show it.
    void changeGold(int amount);
    void changeHp(int amount);
    void changeLucky(int amount);

    // The hand of cards (dungeon/Hand.cpp)

    void drawCards(int cardIndex);
    void drawCardEvent();
    int getRandCardIndex();
    void drawRandCards(int count, int quality);
    void drawRandCards2(int count, int quality, int cardType);
    void loseCard(int count);
    void destroyHandCard(int cardIndex);
    void updateHands();
    void hideHands();
    void unchooseHands();
    void hideCardsSellBtn();
    bool isHandHasCard(int cardIndex) const;
    int getHandsCardNumberOfType(int cardType) const;
    std::vector<int> canChooseTowers() const;
    void initCardArrow();
    void hideCardArrow();
    void updateCardArrow(Point from, Point to);

    // Playing a card (dungeon/CardEffects.cpp)

    void useCard(QDCard* card, const UnitList& targets);
    void kuangluanwenyiLogic(const UnitList& units);
    float getDungeonMajorDemage() const;
    /// For every type when it is negative.
    void strongTowers(int property, float value, bool temporary, int type);

    // Fights between placed units (dungeon/PlacedFights.cpp)

    VU5UnitLayer* buildMonsterDungeon(bool side, int type, int level, int power, int firmDamage, VU5Field* cell);
    void cleanDungeonBattle();
    void cleanDungeonBuff();

    // Dungeon events (dungeon/Events.cpp)

    std::vector<const QDEventModel*> getEvents() const;
    /// The numbers of the options that are open now.
    std::vector<int> getRealEventOptions(int eventId) const;
    bool processEventRate(const QDEventModel* event);
    void eventLogic(int eventId, int option, bool success);
    void unlockDungeonTower(int wave);
    void unlockRandTowerInDungeon(int towerClass);
    void showDungeonEventEffect(float seconds);

    // The saved run (dungeon/SavedRun.cpp)

    void HTTP_SEND_DungeonSave();
    void HTTP_RECEIVE_DungeonSave(const Document& document, const std::string& text);
    void HTTP_SEND_DungeonGetSave();
    void HTTP_RECEIVE_DungeonGetSave(const Document& document, const std::string& text);
    void saveDungeonConfirm();

    // What a run pays (dungeon/Settlement.cpp)

    /// Drops the stones and pieces that are due by now.
    void addDungeonLoot(int floors);
    void processDungeonResult();
};
