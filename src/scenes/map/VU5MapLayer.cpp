/*
 * Builds the world map from the player's progress, turns touches into scrolling or a chosen
 * chapter, and runs the crossing, the way back to the camp, the world boss button and the map's
 * tutorial steps. A tap goes from onTouchEnded to responseChapterEvent, which picks story, voyage
 * or chapter panel. leavingMap and isCrossing hold back touches while the scene changes or the
 * boat sails.
 */
#include "scenes/map/VU5MapLayer.h"

#include "app/VU5Global.h"
#include "app/ids/BattleIds.h"
#include "app/ids/Notifications.h"
#include "framework/BasePopupPanel.h"
#include "framework/BaseScene.h"
#include "framework/GameNotificationManager.h"
#include "framework/ShowWindowNotificationData.h"
#include "model/player/VU5PlayerInfo.h"
#include "net/NetJasonStruct.h"
#include "net/VU5ResultNetwork.h"
#include "panels/chapter/VU5ChapterPanel.h"
#include "scenes/camp/VU5CampLayer.h"
#include "scenes/dialogue/VU5TalkingLayer.h"
#include "scenes/guide/VU5GuideEngine.h"
#include "scenes/guide/VU5GuideEngineManager.h"
#include "scenes/map/MapScenery.h"
#include "unbuilt/LaterPanels.h"
#include "util/CsvTools.h"
#include "util/GameDataUtils.h"
#include "util/VU5Sound.h"

namespace {

constexpr int GoToCampText = 750;
constexpr int GoToChapterText = 751;
constexpr int WorldBossText = 1422;

// Compared with the subSeq of a tutorial step, so the order and the start at 1 matter.
enum Step { PointAtCamp = 1, GoToCamp, PointAtChapter, OpenChapter };

/// By the number of cleared chapters: where the arrow stands, and how the map is scrolled to show it.
constexpr struct {
    // The table is indexed by the cleared count without a check, so that count must stay from 0 to
    // 11. The last two rows are equal: the view stays the same from 10 to 11.
    Point arrow;
    Point offset;
} views[] = {{{354, 240}, {0, 0}},        {{300, 460}, {0, 0}},        {{860, 435}, {0, 0}},
             {{692, 555}, {0, 0}},        {{633, 810}, {0, -467}},     {{294, 850}, {0, -467}},
             {{384, 1190}, {-3, -644}},   {{773, 1200}, {-15, -644}},  {{1253, 1150}, {-550, -643}},
             {{1330, 930}, {-650, -419}}, {{1432, 560}, {-800, -256}}, {{1432, 560}, {-800, -256}}};

constexpr Rect ScrollRange{-1060, -650, 1060, 650};

// Chapters count from 0, so this is the fifth.
constexpr int OverseasChapter = 4;
constexpr Point BoatLanding{670, 770};

// A chapter counts as begun once its first stage is passed, not when it is opened.
bool hasBegun(int chapter) {
    return chapterInfo().isPass(difficulties::Normal, chapter, 0);
}

} // namespace

bool VU5MapLayer::init(Ref* data) {
    if (!BaseLayer::init(data))
        return false;
    global().mapShowing = true;
    useLayout("GameMap.csb");
    animateMapScenery(ui);
    initChapters();
    initTalking();
    listenForTouches(false);

    // Stages count from 0, so the button appears after the third one. The tutorial can show it
    // earlier, in guideProcess.
    constexpr int LastTeachingStage = 2;
    ui.widget("backCamp")->setTouchHandler(this, &VU5MapLayer::map2CampEvent);
    ui.setVisible("backCamp", chapterInfo().isPass(difficulties::Normal, 0, LastTeachingStage));
    ui.onTap("worldBtn", [] { openUnbuiltPanel(PanelName::World); });
    hostPanels(this, PanelHost::Map);
    // The reply to the request sent in onEnter reaches refreshWorldBoss through this notification,
    // so the observer must be in place before then.
    notifications().addObserver(this, notification::MapWorldBossInfo, &VU5MapLayer::refreshWorldBoss);
    return true;
}

void VU5MapLayer::initChapters() {
    const int cleared = chapterInfo().getChapterPassNum();
    for (int chapter = 0; chapter < VU5ChapterInfo::ChapterCount; ++chapter) {
        NodeIndex{chapterName(chapter)}.setText("caption", VU5ChapterInfo::getChapterName(chapter));
        // With 2 cleared, chapters 0, 1 and 2 are named, the last being the next to play.
        // Visibility is also the lock: isTouchGrid skips hidden names.
        chapterName(chapter)->setVisible(chapter <= cleared);
    }
    placeArrow(cleared);
    ui.node("mapBg")->setPosition(views[cleared].offset);

    // Both conditions are needed. A player who has crossed but not passed the first stage beyond
    // the water sees the voyage again when the map is next built.
    boatArrived = chapterInfo().getPassChapter(OverseasChapter - 1, difficulties::Normal) && hasBegun(OverseasChapter);
    if (Node* boat = ui.node("boat"); boatArrived) {
        boat->setPosition(BoatLanding);
        boat->setOpacity(255);
        boat->setVisible(true);
    }
}

void VU5MapLayer::initTalking() {
    talkingLayer = make<VU5TalkingLayer>();
    talkingLayer->initDialogueCompent(VU5TalkingLayer::StoryBox);
    talkingLayer->setVisible(false);
    addChild(talkingLayer, 2901);
}

void VU5MapLayer::placeArrow(int cleared) {
    Node* arrow = ui.node("chapterArrow");
    arrow->setPosition(views[cleared].arrow);
    arrow->setVisible(true);
    // fadeInChapterName leads here again, and a second bounce on top of the first would add to its
    // movement.
    arrow->stopAllActions();
    arrow->runAction(act::repeatForever(act::sequence(act::moveBy(0.35f, {0, -25}), act::moveBy(0.35f, {0, 25}))));
}

void VU5MapLayer::hideChapterName(int chapter) {
    if (chapter >= VU5ChapterInfo::ChapterCount)
        return;
    chapterName(chapter)->setVisible(false);
    ui.setVisible("chapterArrow", false);
}

void VU5MapLayer::fadeInChapterName(int chapter) {
    if (chapter >= VU5ChapterInfo::ChapterCount)
        return;
    ui.setVisible("chapterArrow", false);
    Node* name = chapterName(chapter);
    name->setOpacity(0);
    name->setVisible(true);
    // The arrow waits for the fade to end. The chapter's index serves as the cleared count:
    // chapter 3 is next when 3 are cleared.
    name->runAction(act::sequence(act::fadeIn(1), [this, chapter] { placeArrow(chapter); }));
}

void VU5MapLayer::onEnter() {
    if (getPosition() == Point{}) // before the tutorial takes its measures
        global().setIphoneX(this);
    BaseLayer::onEnter();
    global().entering = false;
    HTTP_SEND_worldInfo();
}

void VU5MapLayer::onExit() {
    BaseLayer::onExit();
    global().mapShowing = false;
}

/// A pending request may keep the layer alive for a while, but it has no more part in anything.
void VU5MapLayer::cleanup() {
    BasePopupPanel::getInstance()->removeAllPopup();
    // A late reply may still post its notification, but it no longer reaches this layer.
    notifications().removeAllObservers(this);
    leaveGuide();
    BaseLayer::cleanup();
}

// Touches

int VU5MapLayer::isTouchGrid(Point point) const {
    // Where areas overlap, the lower chapter wins.
    for (int chapter = 0; chapter < VU5ChapterInfo::ChapterCount; ++chapter)
        if (chapterName(chapter)->isVisible() &&
            ui.node(fmt::format("rect{}", chapter + 1))->getWorldBoundingBox().contains(point))
            return chapter;
    return -1;
}

bool VU5MapLayer::onTouchBegan(const Touch& touch) {
    // The touch is claimed even while input is held back; the other handlers make the same test.
    if (leavingMap || isCrossing())
        return true;
    mapDragged = false;
    touchedChapter = isTouchGrid(touch.location);
    if (touchedChapter >= 0) {
        chapterName(touchedChapter)->setScale(1.33f);
        ui.node("mapLight")->setPosition(chapterName(touchedChapter)->getPosition());
        ui.setVisible("mapLight", true);
    }
    return true;
}

void VU5MapLayer::onTouchMoved(const Touch& touch) {
    constexpr float DragStep = 10;
    if (leavingMap || isCrossing())
        return;
    // Measured for each move, not in total: a step of {4, 11} marks a drag, {10, 10} does not. The
    // mark stays until the next touch begins.
    mapDragged |= std::abs(touch.delta().x) > DragStep || std::abs(touch.delta().y) > DragStep;
    boundLayerPos(touch.delta());
}

void VU5MapLayer::boundLayerPos(Point delta) {
    Node* map = ui.node("mapBg");
    // A step that leads out of the range is dropped whole, not cut to the edge, so the map may
    // stop a little short of it.
    if (const Point wanted = map->getPosition() + delta; ScrollRange.contains(wanted))
        map->setPosition(wanted);
}

void VU5MapLayer::onTouchEnded(const Touch& touch) {
    if (leavingMap || isCrossing())
        return;
    ui.setVisible("mapLight", false);
    // Resets the name where the touch began, while the chapter opened below is the one where the
    // finger lifts.
    if (touchedChapter >= 0)
        chapterName(touchedChapter)->setScale(1);
    if (const int chapter = isTouchGrid(touch.location); chapter >= 0 && !mapDragged) {
        VU5Sound::playOtherEffect(sound::Button);
        responseChapterEvent(chapter);
    }
}

// For the fifth chapter, not yet begun, the first tap tells the story, a later one starts the
// voyage, and once the boat has landed a tap opens the panel.
void VU5MapLayer::responseChapterEvent(int chapter) {
    dialogChapter = -1;
    const std::string storyToldKey = playerInfo().settingKey(fmt::format("chapterDialogStart{}", chapter));
    if (!hasBegun(chapter) && !storedSettings().getBool(storyToldKey)) {
        // Recorded before the dialog opens, so the story is not offered again even if it is broken
        // off.
        storedSettings().setBool(storyToldKey, true);
        dialogChapter = chapter;
        chapterInfo().showChapterDialog(chapter, 0, this, true, false);
    } else if (chapter == OverseasChapter && !boatArrived) {
        boatAnimate();
    } else {
        openChapter(chapter);
    }
}

void VU5MapLayer::openChapter(int chapter) {
    auto* panel = make<VU5ChapterPanel>();
    panel->setData(chapter, difficulties::Normal);
    openPanel(panel, PanelHost::Map);
}

// The crossing

bool VU5MapLayer::isCrossing() const {
    const VU5GuideEngine& lessons = *VU5GuideEngine::getInstance();
    // The crossing has no flag of its own; it is recognised by the Boat lesson, which boatAnimate
    // begins and ends.
    return lessons.active && lessons.teachId == lesson::Boat;
}

void VU5MapLayer::boatAnimate() {
    constexpr float VoyageSeconds = 5.5f;
    VU5GuideEngine::getInstance()->active = true;
    VU5GuideEngine::getInstance()->teachBegin(lesson::Boat);
    ui.node("boat")->runAction(act::spawn(act::show(), act::fadeIn(2), act::moveTo(VoyageSeconds, BoatLanding)));
    ui.node("mapBg")->runAction(act::moveTo(1, {-230, -455}));

    // The delay equals the boat's travel time, so the shaking starts as it lands.
    std::vector<Action*> landing{act::delay(VoyageSeconds)};
    // The jolts add up to 0 and must keep doing so, or the layer would end up shifted sideways.
    // Seven of 0.1 seconds put the panel at 6.2 seconds.
    for (const int jolt : {-10, 20, -15, 10, -8, 6, -3})
        landing.push_back(act::moveBy(0.1f, {jolt, 0}));
    runAction(act::sequence(act::sequenceOf(landing), [this] {
        boatArrived = true;
        VU5GuideEngine::getInstance()->teachEnd();
        openChapter(OverseasChapter);
        VU5Sound::playOtherEffect(sound::SeaCrash);
        VU5Sound::playOtherEffect(sound::ShipCrash);
    }));
}

// Back to the camp

void VU5MapLayer::map2CampEvent(Widget* sender, TouchType type) {
    if (leavingMap || isCrossing())
        return;
    // Only a finished touch leaves. A cancelled one restores the button's size, and the other
    // types shrink it.
    if (type == TouchType::Ended)
        leaveForCamp(false);
    else
        sender->runAction(act::scaleTo(0.1f, type == TouchType::Cancelled ? 1 : 0.9f));
}

void VU5MapLayer::leaveForCamp(bool guided) {
    VU5Sound::playOtherEffect(sound::Button);
    // Set before the scene changes, so that touches arriving during the change are ignored.
    leavingMap = true;
    // On the guided way the camp starts with its buttons disabled.
    showScene<VU5CampLayer>(SceneTag::Camp)->buttonsEnabled = !guided;
    VU5Sound::playBackGroundMusic(music::Camp);
}

// The world boss

void VU5MapLayer::HTTP_SEND_worldInfo() {
    VU5ResultNetwork::getInstance()->worldBossInfo(GameDataUtils::serverParameterList(api::j_getinfo), this,
                                                   &VU5MapLayer::HTTP_RECEIVE_worldInfo);
    // Takes the loading notice down at once, so the player need not wait for the boss information.
    GameNotificationManager::getInstance()->hiddenLoading();
}

void VU5MapLayer::HTTP_RECEIVE_worldInfo(const Document& document, const std::string&) {
    if (const Reply reply{document}; reply.succeededOrAlert())
        notifications().post(notification::MapWorldBossInfo, make<NetJasonStruct>(reply.data()));
}

void VU5MapLayer::refreshWorldBoss(NetJasonStruct* payload) {
    const int boss = payload->value()["boss_id"].toInt();
    // An id of 0 or less means no boss, and the button is left as it is.
    if (boss <= 0)
        return;
    ui.setVisible("worldBtn", true);
    ui.setImage("bossIcon", fmt::format("worldBossTag{}.png", boss));
    ui.setText("worldBtn/text", allText(WorldBossText));
}

// The tutorial

void VU5MapLayer::onFirstEnter() {
    const int progress = global().guideStepIndex;
    // The tutorial is resumed here from these two points only; other progress values leave the map
    // alone.
    if (progress == guideProgress::LeftChapter || progress == guideProgress::SentToMap)
        resumeGuideAfter(progress);
}

void VU5MapLayer::guideProcess(const VU5GuideData& step) {
    guide().hideGuideTipTalk();
    guide().hidePointer();
    switch (step.subSeq) {
    // The button may still be hidden by init at this point, so it is shown before the pointer is
    // set on it.
    case PointAtCamp: ui.setVisible("backCamp", true); return pointOut(ui.node("backCamp"), GoToCampText, {-60, 20});
    case GoToCamp:
        // A finished tutorial must not be set back to an earlier step.
        if (global().guideStepIndex != guideProgress::Finished)
            storeGuideProgress(guideProgress::LeftMap);
        return leaveForCamp(true);
    case PointAtChapter: return pointOut(ui.node("rect1"), GoToChapterText, {-50, 0});
    case OpenChapter:
        // The step may come when the player is already on the way to the camp.
        if (!leavingMap)
            openChapter(0);
    }
}

// The chapter arrow is hidden so that it does not compete with the tutorial's pointer. The offset
// is added to the target's place and moves the bubble only, not the pointer.
void VU5MapLayer::pointOut(Node* target, int textRow, Point bubbleOffset) {
    ui.setVisible("chapterArrow", false);
    guide().showGuideTipTalk(allText(textRow), guide().placeOf(target) + bubbleOffset, rootWidget,
                             guidePosition::Above);
    guide().pointAt(target);
}
