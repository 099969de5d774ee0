#pragma once

#include "framework/BaseLayer.h"
#include "net/Reply.h"
#include "scenes/guide/VU5GuideComponent.h"

class NetJasonStruct;
class VU5TalkingLayer;

/// The world map, on which the player picks a chapter. An arrow marks the next one, the later ones have no name yet,
/// and a boat carries the player across the water to the fifth.
class VU5MapLayer : public BaseLayer, public VU5GuideComponent {
public:
    VU5MapLayer() : VU5GuideComponent{"VU5MapLayer"} {}

    bool init(Ref* data = nullptr) override;
    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void guideProcess(const VU5GuideData& step) override;

    /// What a tap on a chapter does.
    void responseChapterEvent(int chapter);
    /// Hides a chapter's name and the arrow, if there is such a chapter, until fadeInChapterName brings them back.
    void hideChapterName(int chapter);
    void fadeInChapterName(int chapter);

    /// The chapter to open when its story dialog closes; -1 for none.
    int dialogChapter = -1;
    Weak<VU5TalkingLayer> talkingLayer;

private:
    void onFirstEnter() override;
    void initChapters();
    void initTalking();
    Node* chapterName(int chapter) const { return ui.node(fmt::format("cn{}", chapter + 1)); }
    /// Makes the arrow bounce where it belongs after so many cleared chapters.
    void placeArrow(int cleared);

    /// The chapter at a point of the screen, or -1.
    int isTouchGrid(Point point) const;
    void boundLayerPos(Point delta);
    static void openChapter(int chapter);
    bool isCrossing() const;
    void boatAnimate();
    void map2CampEvent(Widget* sender, TouchType type);
    void leaveForCamp(bool guided);
    void pointOut(Node* target, int textRow, Point bubbleOffset);

    void HTTP_SEND_worldInfo();
    void HTTP_RECEIVE_worldInfo(const Document& document, const std::string&);
    void refreshWorldBoss(NetJasonStruct* payload);

    int touchedChapter = -1;
    bool mapDragged = false;
    bool boatArrived = false;
    bool leavingMap = false;
};
