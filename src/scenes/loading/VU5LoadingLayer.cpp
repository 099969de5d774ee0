/*
 * Bridges the change between a battle and the other screens with a timed bar. Building the screen
 * starts a timer, and each tick takes one row of a step table, which moves the bar and may do a
 * piece of work. The mode and stage have to be set before those ticks, since the work depends on
 * them. The last row ends the timer and splits the path: before a battle a touch creates it, after
 * one the mode decides which screen comes back.
 */
#include "scenes/loading/VU5LoadingLayer.h"

#include "app/ids/Sounds.h"
#include "battle/VU5BattleLayer.h"
#include "framework/BaseScene.h"
#include "framework/Labels.h"
#include "framework/ShowWindowNotificationData.h"
#include "model/player/VU5ChapterInfo.h"
#include "model/player/VU5PlayerInfo.h"
#include "panels/chapter/VU5ChapterPanel.h"
#include "panels/dungeon/VU5DungeonsPanel.h"
#include "panels/endless/VU5ForeverPanel.h"
#include "scenes/camp/VU5CampLayer.h"
#include "scenes/map/VU5MapLayer.h"
#include "util/CsvTools.h"
#include "util/VU5Sound.h"

namespace {

constexpr Point BarPlace{568, 110};
constexpr float StepInterval = 0.03f;

constexpr const char* baseTowerSheets[] = {"fighter.plist", "archer.plist", "priest.plist", "mage.plist",
                                           "rogue.plist"};

/// All that is heard in the first stages.
constexpr const char* basicSounds[] = {
    "archerDagger", "axe",   "BeastDie", "critHit",  "gold",  "showGrids", "SkeletDie",
    "wheel",        "begin", "blink",    "blizzard", "block", "bow",       "break",
    "build",        "hit",   "hitIron",  "sword",    "cheer", "charge",    "heal",
};
constexpr const char* furtherSounds[] = {
    "backstab", "battleSword", "gun",          "bucket",     "bucketBreak",  "buildCrossBow", "buildHunter",
    "burn",     "burnAsh",     "castLighting", "clean",      "click",        "clickBtn",      "clickCancelBtn",
    "crossBow", "curse",       "dagger",       "dartAttack", "deathGod",     "eagle",         "earthFire",
    "fireball", "hammer",      "healchain",    "heavyDrop",  "holyAttack",   "iceBall",       "icePiece",
    "infect",   "MonsterDrop", "mount",        "nova",       "poetMusic",    "poisonHit",     "potion",
    "prick",    "reload",      "repent",       "roar",       "samaLighting", "shield",        "skeletonReborn",
    "slimeDie", "sneak",       "spade",        "spring",     "starfall",     "tide",          "upgrade",
    "warning",
};

// Draws from 89 numbers and steps over the one row that is no tip. A draw of 1 gives row 841, a
// draw of 2 would give 842 and becomes 843, and the highest, 88, gives 928 and becomes 929.
// Shifting all later rows by one keeps every number on a row of its own.
int drawTipRow() {
    constexpr int FirstTipText = 840;
    constexpr int NotATipText = 842;
    constexpr int TipCount = 89;
    const int row = FirstTipText + randomSource().below(TipCount);
    return row < NotATipText ? row : row + 1;
}

void preload(std::span<const char* const> sounds) {
    for (const char* sound : sounds)
        audio().preloadEffect(fmt::format("{}.mp3", sound));
}

template <typename Panel>
void returnToCampWith() {
    showScene<VU5CampLayer>(SceneTag::Camp);
    VU5Sound::playBackGroundMusic(music::Camp);
    openPanel<Panel>(PanelHost::Camp);
}

VU5MapLayer* returnToMap() {
    VU5Sound::playBackGroundMusic(music::WorldMap);
    return showScene<VU5MapLayer>(SceneTag::WorldMap);
}

} // namespace

bool VU5LoadingLayer::init(Ref* data) {
    if (!BaseLayer::init(data))
        return false;
    initData();
    return true;
}

void VU5LoadingLayer::initWith(int mode, int difficulty, int chapter, int stage, bool before) {
    loadMode = mode;
    loadDifficulty = difficulty;
    loadChapter = chapter;
    loadStage = stage;
    beforeBattle = before;
}

// Difficulty, chapter and stage keep their initial 0 here, so only the world type tells which
// battle is meant.
void VU5LoadingLayer::initWithWorld(int mode, int worldType, bool before) {
    loadMode = mode;
    loadWorldType = worldType;
    beforeBattle = before;
}

void VU5LoadingLayer::onEnter() {
    BaseLayer::onEnter();
    global().setIphoneX(this);
}

// Runs inside init(), before the caller has named the battle. Nothing here may therefore depend on
// the mode or on `beforeBattle`; that work waits for the timer.
void VU5LoadingLayer::initData() {
    auto* background = make<Sprite>("loadingBg.jpg");
    background->setAnchorPoint({0, 0});
    addChild(background);

    auto* track = make<Sprite>("loadingProgressBg.png");
    track->setPosition(BarPlace);
    addChild(track);
    progressBar = make<ProgressNode>("loadingProgress.png");
    progressBar->setType(ProgressNode::Type::Bar);
    // With the midpoint at the left and change along x only, the bar grows from left to right.
    progressBar->setMidpoint({0, 0});
    progressBar->setBarChangeRate({1, 0});
    progressBar->setPosition(BarPlace);
    addChild(progressBar, 2);
    makeLabel(allText(drawTipRow()), {.size = 24, .outline = Color::Black, .position = BarPlace + Point{0, 68}}, this);

    spriteFrameCache().removeUnusedSpriteFrames();
    textureCache().removeUnusedTextures();
    schedule(&VU5LoadingLayer::loadNext, StepInterval);
}

void VU5LoadingLayer::loadNext() {
    constexpr struct {
        float percent;
        void (VU5LoadingLayer::*work)() = nullptr;
    } steps[] = {
        {6, &VU5LoadingLayer::loadingImage}, {12}, {20}, {30}, {40}, {50, &VU5LoadingLayer::loadingMusic}, {60},
        {100, &VU5LoadingLayer::loadingDone}};

    // The counter moves on before the work runs. Eight rows at 0.03 seconds make about a quarter
    // of a second, and nothing checks the index, so the last row has to stop the timer.
    const auto& [percent, work] = steps[stepsDone++];
    progressBar->setPercentage(percent);
    // Rows without work, such as 12 to 40 percent, only move the bar.
    if (work)
        (this->*work)();
}

void VU5LoadingLayer::loadingImage() {
    // The screen before this one is gone by now.
    spriteFrameCache().removeUnusedSpriteFrames();
    // The towers' sheets are needed in battle only; on the way back the cleanup above is all there
    // is to do.
    if (!beforeBattle)
        return;
    for (const char* sheet : baseTowerSheets)
        spriteFrameCache().addSpriteFramesWithFile(sheet);
}

void VU5LoadingLayer::loadingMusic() {
    if (!beforeBattle)
        return;
    preload(basicSounds);
    // Within the chapter and stage range tested here the basic sounds are enough; any other battle
    // loads the second list on top of the first.
    if (loadChapter != chapters::Bandits || !isBetween(loadStage, 1, 5))
        preload(furtherSounds);
}

void VU5LoadingLayer::loadingDone() {
    // Has to happen in the last row, or the next tick would read past the end of the step table.
    unschedule(&VU5LoadingLayer::loadNext);
    if (beforeBattle) {
        waitingForTouch = true;
        listenForTouches(false);
        showLabel();
    } else {
        // The return waits 0.3 seconds, while the registry's battle is cleared at once, so the
        // screens opened by goBack() no longer find it there.
        after(0.3f, [this] { goBack(); });
        global().currentBattleLayer = nullptr;
    }
}

void VU5LoadingLayer::showLabel() {
    auto* prompt = make<Sprite>("loadingStart.png");
    prompt->setPosition(BarPlace);
    // One round of the blinking takes 0.4 + 0.8 + 0.4 = 1.6 seconds.
    prompt->runAction(act::repeatForever(act::sequence(act::fadeIn(0.4f), act::delay(0.8f), act::fadeOut(0.4f))));
    addChild(prompt, 3);
}

bool VU5LoadingLayer::onTouchBegan(const Touch&) {
    // Reads and clears the flag in one go, so a second tap cannot create another battle. Touches
    // before the bar is full find it false and do nothing.
    if (std::exchange(waitingForTouch, false))
        startBattle();
    return true;
}

// Creates the battle, sets it up for its mode and only then makes its scene the current one. The
// dungeon's saved state is requested last, when the battle is set up and its scene has been handed
// over.
void VU5LoadingLayer::startBattle() {
    VU5BattleLayer* battle = VU5BattleLayer::createInScene();
    switch (loadMode) {
    case battleMode::Endless:
        // Set before initEndless(). Endless mode with -1 for both chapter and stage gives false;
        // one real value, say chapter 2 with stage -1, is enough for true.
        battle->stageEndless = loadChapter != -1 || loadStage != -1;
        battle->initEndless(loadChapter, loadStage, &towerInfo());
        break;
    case battleMode::Dungeon: battle->initModeDungeon(loadDifficulty); break;
    case battleMode::WorldBoss: battle->initModeWorld(loadWorldType); break;
    // Every mode without a case of its own is set up as a stage, with chapter and difficulty.
    default: battle->initModeStage(loadMode, loadDifficulty, loadChapter, loadStage, &towerInfo());
    }
    BaseScene::getInstance()->setCurrentScene(battle->getBattleScene(), SCENE_SET_MODE::Replace);
    if (loadMode == battleMode::Dungeon)
        battle->HTTP_SEND_DungeonGetSave();
}

void VU5LoadingLayer::goBack() {
    switch (loadMode) {
    case battleMode::Story: returnToChapter(); break;
    case battleMode::Endless: returnToCampWith<VU5ForeverPanel>(); break;
    case battleMode::Dungeon: returnToCampWith<VU5DungeonsPanel>(); break;
    case battleMode::WorldBoss: returnToMap(); break;
    }
}

void VU5LoadingLayer::returnToChapter() {
    // The map comes first, because both the closing dialog and the chapter panel are shown on it.
    VU5MapLayer* worldMap = returnToMap();
    const std::string toldKey = playerInfo().settingKey(fmt::format("chapterDialogEnd{}", loadChapter));
    // True after the last stage of a chapter that is passed on normal difficulty, while the next
    // chapter's stage 0 is not. After the last stage of chapter 2, for example, stage 0 of chapter
    // 3 must still be open. The difficulty just played does not matter.
    const bool justFinished = loadStage == chapters::LastStage &&
                              chapterInfo().isPass(difficulties::Normal, loadChapter, chapters::LastStage) &&
                              !chapterInfo().isPass(difficulties::Normal, loadChapter + 1, 0);
    if (justFinished && !storedSettings().getBool(toldKey)) {
        // Stored before the dialog opens, so it is not told again even if the game ends in the
        // middle of it. The chapter panel is not opened on this path.
        storedSettings().setBool(toldKey, true);
        chapterInfo().showChapterDialog(loadChapter, chapters::LastStage, worldMap, false, true);
        return;
    }
    auto* panel = make<VU5ChapterPanel>();
    panel->setData(loadChapter, loadDifficulty);
    openPanel(panel, PanelHost::Map);
}
