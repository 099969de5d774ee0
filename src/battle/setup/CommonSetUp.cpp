/*
 * Assembles what battles of the different modes have in common, from the map up to the touch
 * handling. initCommon runs the steps in a fixed order, and the helpers above it each build one
 * part, hang it in the root widget or the map node and store a pointer to it in the battle layer.
 * The map comes first because its size gives the grid, and the cells come before the teaching
 * steps that place towers on them. Mode, map id, chapter, stage and difficulty must be set
 * beforehand, as many steps branch on them.
 */
#include "battle/VU5BattleLayer.h"

#include "app/GameConfig.h"
#include "battle/effects/VU5Comber.h"
#include "battle/field/VU5TideMapLayer.h"
#include "battle/hud/VU5CardLayer.h"
#include "battle/hud/VU5RangeLayer.h"
#include "battle/hud/VU5TowerDetailLayer.h"
#include "battle/pvp/VU5PvpPlayer.h"
#include "battle/unit/VU5UnitLayer.h"
#include "battle/waves/VU5WaveManager.h"
#include "channel/QuickSDK.h"
#include "framework/Labels.h"
#include "framework/widgets/VU5DefineProgress.h"
#include "model/player/VU5ChapterInfo.h"
#include "model/roster/VU5TowerInfo.h"
#include "scenes/guide/VU5GuideEngine.h"
#include "tables/maps/VU5Map.h"
#include "util/CsvTools.h"
#include "util/VU5Sound.h"

namespace {

constexpr int StageTitleText = 213;
constexpr int PauseHintText = 219;
// Indexed by difficulty. Each word begins with a space because it is appended straight to the
// stage title.
constexpr const char* difficultyWords[] = {" 普通", " 精英", " 地狱", " 王者", " 挑战"};

constexpr int HeroesPerPage = 10;

// Drawing orders on the root widget.
constexpr int BarOrder = 3;
/// How far into the boss and statue bars their captions begin.
constexpr float BarCaptionInset = 56;
// One below the control panel, so the dimming covers the battlefield but leaves the panel bright.
// The pause text lies above both.
constexpr int DimOrder = 4998;
constexpr int ControlPanelOrder = 4999;
constexpr int PvpHeaderOrder = 5001;
constexpr int DetailOrder = 5010;
constexpr int PauseTextOrder = 5040;
/// The middle of the battle layer's own layout. On a wide window the layer is shifted and stretched about its centre,
/// and that brings this point, not half the wider design, to the middle of the screen.
constexpr float LayoutCentreX = GameConfig::BASE_WIDTH / 2;

// Returns the node under its own type, so callers can create, hide, attach and store it in one
// expression.
template <typename NodeType>
NodeType* addHidden(Node* parent, NodeType* node, int zOrder) {
    node->setVisible(false);
    parent->addChild(node, zOrder);
    return node;
}

/// The map, with the layers that anything placed on it may need at once.
void addMap(VU5BattleLayer& battle) {
    battle.mapNode = Layer::create();
    battle.rootWidget->addChild(battle.mapNode);
    battle.initMap();

    // initMap must have run before this, since it works out the column and row counts from the
    // size of the map picture.
    battle.tideMapLayer = make<VU5TideMapLayer>(battle.map->columnCount, battle.map->rowCount);
    battle.mapNode->addChild(battle.tideMapLayer, 1);
    spriteFrameCache().addSpriteFramesWithFile("beat.plist");
    battle.beatBatch = Node::create();
    battle.mapNode->addChild(battle.beatBatch, mapOrder::Effect);
}

void addControls(VU5BattleLayer& battle) {
    battle.controlPanel = make<VU5CardLayer>();
    battle.controlPanel->setPosition({10, 5});
    battle.rootWidget->addChild(battle.controlPanel, ControlPanelOrder);
    battle.initTool();
    // Only automatic fights go on to get the header with the clock and the gold display.
    if (!battle.isAutoFight())
        return;
    auto* header = make<VU5PvpPlayer>();
    header->setCallback([&battle] { battle.pvpTimeOver(); });
    battle.rootWidget->addChild(header, PvpHeaderOrder);
    battle.pvpPlayer = header;
    // These point at parts of the header and are not separate nodes, so they last no longer than
    // the header does.
    battle.thiefGoldText = header->goldText;
    battle.thiefGoldNode = header->goldIcon;
}

// The distance is measured down from the top of the window, so the green bar at 35 sits 30 above
// the boss bar at 65.
VU5DefineProgress* addBar(VU5BattleLayer& battle, float belowTop) {
    auto* bar = addHidden(battle.rootWidget, make<VU5DefineProgress>(), BarOrder);
    bar->setPosition({LayoutCentreX, winSize().height - belowTop});
    bar->nameLabel->setString("");
    // The caption goes inside the bar's left end, clear of the counters and plates of the control panel, which
    // cover the left of the bar's row and would hide a caption hung in front of the bar.
    Text* caption = bar->nameLabel.get();
    if (Node* holder = caption->getParent()) { // none when the caption's layout is missing
        holder->setAnchorPoint({0, 0.5f});
        holder->setPosition({BarCaptionInset, bar->getContentSize().height / 2});
    }
    // Anchored at its left end, the caption keeps its start at the inset and a longer name grows
    // to the right.
    caption->setAnchorPoint({0, 0.5f});
    caption->setPositionX(0);
    return bar;
}

void addPauseScreen(VU5BattleLayer& battle) {
    battle.dimLayer = addHidden(battle.rootWidget, make<ColorLayer>(Color{0, 0, 0, 160}, winSize()), DimOrder);

    const auto addLine = [&](const std::string& text, float y) {
        Label* line = makeLabel(text, {.size = 25, .position = {LayoutCentreX, y}});
        return addHidden(battle.rootWidget, line, PauseTextOrder);
    };
    const bool story = battle.mode == battleMode::Story;
    if (story || battle.stageEndless) {
        // Chapter and stage count from zero inside the program and from one on the screen: chapter
        // 0, stage 4 reads as 1 and 5.
        std::string title = formatText(StageTitleText, battle.chapter + 1, battle.stage + 1);
        // The check also keeps the index inside the word table; a difficulty outside the range
        // gets a title without a word.
        if (isBetween(battle.difficulty, difficulties::Normal, difficulties::Challenge))
            title += difficultyWords[battle.difficulty];
        battle.stageTitleLabel = addLine(title, 600);
    }
    if (story)
        battle.stageTipLabel = addLine(allText(PauseHintText), 540);
}

/// A player's first three battles teach, and so do four later stages of the first chapter until they are passed.
void decideOnTeaching(VU5BattleLayer& battle) {
    VU5GuideEngine& guide = *VU5GuideEngine::getInstance();
    const int passed = chapterInfo().getEachChapterPassNumber(difficulties::Normal, chapters::Bandits);
    if (passed <= 0)
        guide.resetTeachProgressStage1();
    else if (passed == 1)
        guide.resetTeachProgressStage2();
    else if (passed == 2)
        guide.resetTeachProgressStage3();
    // Set on both outcomes, so a value from an earlier decision cannot linger.
    battle.thirdTeachStage = passed == 2;

    // With 5 stages passed, stage 5 is still a lesson (5 >= 5), while a replay of stage 4 is an
    // ordinary battle.
    const bool lessonStage =
        battle.chapter == chapters::Bandits && isBetween(battle.stage, 4, 7) && battle.stage >= passed;
    // The first half does not look at the chapter or difficulty; initGuide checks those itself
    // before it touches the board.
    if (passed <= 2 || lessonStage)
        battle.isTeachBattle = true;
    if (!lessonStage)
        return;
    // Clears the marks of the stage's own lesson, so it can run again when a player returns
    // without having passed. Stage 6 has no mark to clear.
    if (battle.stage == 4)
        guide.began115 = guide.began116 = false;
    else if (battle.stage == 5)
        guide.began117 = false;
    else if (battle.stage == 7)
        guide.jokerShown = false;
}

void addWaveManager(VU5BattleLayer& battle) {
    battle.waveManager = make<VU5WaveManager>();
    battle.rootWidget->addChild(battle.waveManager);
    // The timer is set on the manager and not on the battle layer, so stopping the layer's own
    // timers does not name this one.
    battle.waveManager->schedule(&VU5WaveManager::createThread, VU5WaveManager::ReleaseInterval);
}

/// What shows the player a tower before it is built.
void addPreviews(VU5BattleLayer& battle) {
    battle.rangeLayer = addHidden(battle.mapNode, make<VU5RangeLayer>(), mapOrder::Effect);

    // The preview is a full unit that begins as a level 1 Fighter, so its effects are hidden and
    // its skills skipped to keep it a mere picture.
    auto* preview = make<VU5UnitLayer>();
    preview->initWithType(unit::Fighter, 1, 1, {}, OwnSide, false);
    preview->hideEffectAnimate();
    preview->skipSkills = true;
    battle.previewUnit = addHidden(battle.mapNode, preview, 0);

    battle.towerDetailLayer = addHidden(battle.rootWidget, make<VU5TowerDetailLayer>(), DetailOrder);
    battle.towerDetailLayer->setPosition({300, 300});
}

void dressStage(VU5BattleLayer& battle) {
    battle.updateLabels();
    // Must come before initGuide, which may show and move the pointing finger that initTeach
    // creates.
    battle.initTeach();
    battle.initScript();
    battle.initTemple();
    battle.initGuide();
    battle.initSecret();
    battle.initTips();
    battle.setNightMap();
}

void addDiagnostics(VU5BattleLayer& battle) {
    const auto addCount = [&](const char* text, float y) {
        auto* label = make<Label>(text, "arial.ttf", 20);
        label->setAnchorPoint({0, 0.5f});
        label->setPosition({5, y});
        battle.mapNode->addChild(label, 50000);
        return label;
    };
    battle.debugBallsLabel = addCount("balls:0", 80);
    battle.debugEnemysLabel = addCount("enemys:0", 110);
    battle.debugAoesLabel = addCount("aoes:0", 50);
    // The three counts are refreshed ten times a second, and only in battles begun while the
    // director displays its statistics.
    battle.schedule(&VU5BattleLayer::ballCountThread, 0.1f);
}

} // namespace

void VU5BattleLayer::initCommon() {
    QuickSDK::callFunction(channelFunction::HideToolBar);
    VU5Sound::stopBackGroundMusic();
    addMap(*this);
    addControls(*this);
    addPauseScreen(*this);
    bossBar = addBar(*this, 65);
    greenBar = addBar(*this, 35);
    greenBar->initGreenBar();
    // Has to happen before dressStage, because initGuide returns at once unless isTeachBattle is
    // set.
    if (mode == battleMode::Story)
        decideOnTeaching(*this);
    continueAllthread();

    initHp();
    setWave(0);
    initGold();
    initStaff();
    initButtons();
    // Needs the column and row counts from addMap. The cells it makes are what dressStage later
    // plants, closes and builds on.
    initFields();
    addWaveManager(*this);

    initComber();
    initBatchNodes();
    initTalking();
    initLoot();
    initHeroLimit();
    sceneryMusic();
    initEndLayer();
    initRebornLayer();
    initHeroNum();
    addPreviews(*this);

    // Fights between players get no lessons, script or other stage dressing.
    if (!isPvp())
        dressStage(*this);
    controlPanel->initType();
    if (mode != battleMode::Dungeon)
        initWaveTag();
    // Rounds up to whole pages: 20 heroes give 29 / 10 = 2 pages, 21 give 30 / 10 = 3, and none
    // give 0.
    heroPages = (static_cast<int>(towerInfo().getUnlockHeroList().size()) + HeroesPerPage - 1) / HeroesPerPage;
    listenForTouches(false);
    if (director().isDisplayStats())
        addDiagnostics(*this);
}

void VU5BattleLayer::initBatchNodes() {
    arrowBatch = addHidden(mapNode, Node::create(), mapOrder::Effect);
}

void VU5BattleLayer::initComber() {
    comber = make<VU5Comber>();
    mapNode->addChild(comber, mapOrder::Effect);
}

void VU5BattleLayer::sceneryMusic() {
    initMusic();
    after(3, [this] { VU5Sound::scenceMusic(mapId); });
}

void VU5BattleLayer::initMusic() {
    // The sound manager's attack and impact sounds are cleared about three times a second for as
    // long as the battle runs its timers.
    schedule("soundOverlap", 0.3f, [](float) {
        VU5SoundManage::getInstance()->clearAttackSounds();
        VU5SoundManage::getInstance()->clearImpactSounds();
    });
}
