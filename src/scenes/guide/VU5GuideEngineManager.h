#pragma once

#include "app/Engine.h"
#include "scenes/guide/VU5GuideData.h"

class VU5Button;
class VU5GuideComponent;

/// Where a text stands in relation to the point it speaks of.
namespace guidePosition {
inline constexpr int Left = 1;
inline constexpr int Right = 2;
inline constexpr int Above = 3;
inline constexpr int Below = 4;
} // namespace guidePosition

/// Why the tutorial stands still. Screens add reasons of their own while they wait for the server.
namespace guidePause {
inline constexpr int None = 0;
inline constexpr int ScreenMissing = 1;
inline constexpr int Chest = 5;
inline constexpr int Hero = 6;
} // namespace guidePause

/// Runs the tutorial outside battles. It hands each step to the screen that the step names, and waits when that screen
/// is not there yet. It also draws what tutorials are made of, for the lessons inside battles too.
class VU5GuideEngineManager : public Ref {
public:
    /// Above all panels and alerts.
    static constexpr int ZOrder = 10200;

    static VU5GuideEngineManager* getInstance() { return &singleton<VU5GuideEngineManager>(); }

    // The steps: GuideSteps.cpp

    /// Ignored while a tutorial is set up.
    void setup(std::vector<VU5GuideData> steps);
    bool isSetup() const { return !run.steps.empty(); }
    /// Ends the tutorial and forgets all about it.
    void uninstall();

    /// The first to register under a name keeps it.
    void registerComponent(VU5GuideComponent* component);
    void unregisterComponent(const VU5GuideComponent* component);
    bool isRegistered(const VU5GuideComponent* component) const;

    void start(int index) { nextStep(index); }
    /// Finishes the current step and goes to that one; by default to the next.
    void nextStep(int index = -1);
    /// Goes to the step after the next section mark.
    void nextSection();

    /// Ignored while paused.
    void pause(int tag, std::string data = {});
    /// Goes on with the next step, if paused.
    void resume();
    bool isPaused() const { return run.pauseTag != guidePause::None; }
    int getPauseTag() const { return run.pauseTag; }
    const std::string& getPauseData() const { return run.pauseData; }

    void setStepFinishHandler(std::function<void(const VU5GuideData&)> handler) {
        run.onStepFinished = std::move(handler);
    }
    void setGuideFinishHandler(std::function<void()> handler) { run.onFinished = std::move(handler); }

    /// A negative index counts from the end. Null when there is no such step.
    const VU5GuideData* getGuideData(int index) const;
    /// -1 for null.
    int getGuideIndex(const VU5GuideData* step) const;
    const VU5GuideData* getGuideDataBySection(int section) const;
    const VU5GuideData* getCrtStepGuideData() const;

    // Mask, finger and texts: GuideVisuals.cpp. Points are in the space of the current layer.

    /// What most steps do: only a tap on the target gets through, a finger points at it, and the tap ends the step.
    void pointAt(Node* target, int position = guidePosition::Right);
    /// The same with the finger at a point of its own.
    void pointAt(Node* target, Point finger, int position = guidePosition::Right);
    /// Where a node's anchor is in the space of the current layer.
    static Point placeOf(const Node* node);

    /// An invisible cover that takes every touch, and knows one area.
    void showScreenMask(const Rect& area);
    void showScreenMask(const Node* widget);
    void removeScreenMask();
    bool isSceenMaskShowing() const { return mask && mask->getParent(); }
    Rect getMaskedArea() const { return maskedArea; }
    bool isMaskedAreaTouched(Point point) const { return maskedArea != Rect{} && maskedArea.contains(point); }

    void showPointer(Point point, Node* parent = nullptr, const std::string& text = {},
                     int position = guidePosition::Right);
    void hidePointer();
    /// Leaves the ripple under it.
    void hideFinger();

    /// The guide's portrait, name and words.
    void showGuidePanel(Point point, const std::string& text, Node* parent = nullptr);
    void hideGuidePanel();
    /// A free text; at the origin means in the middle.
    void showIntroduce(const std::string& text, Point point, Size size);
    void hideIntroduce();

    /// A speech bubble.
    void showGuideTipTalk(const std::string& text, Point point, Node* parent, int position, int zOrder = ZOrder);
    void hideGuideTipTalk();

    /// While it is set, a tap inside the masked area ends the step. Each step starts without one.
    Weak<Node> targetWidget;

    // Tip pictures: GuideTips.cpp

    /// The delay passes at the game speed.
    void showTipPic(int picture, Node* parent, float delay);
    void hideTipPic();
    /// From the request for a picture until it is hidden or its screen is gone.
    bool isTipShowing() const { return tipHost != nullptr; }

    int tipPictureId = -1;
    Weak<VU5Button> tipButton;

private:
    /// Everything that ends with one tutorial.
    struct Run {
        std::vector<VU5GuideData> steps;
        std::map<std::string, VU5GuideComponent*> components;
        /// A finished step is not carried out again, unless its screen registers anew.
        std::set<int> finishedSteps;
        int current = -1;
        int requested = -1;
        int pauseTag = guidePause::None;
        std::string pauseData;
        std::function<void(const VU5GuideData&)> onStepFinished;
        std::function<void()> onFinished;
    };

    VU5GuideComponent* componentOf(int index) const;
    void markFinish(int index);
    void doClear();
    void onMaskTouched(const Widget& panel, TouchType type);
    void figerWaveAnimate();
    void createTipPic(int picture, Node* parent);

    Run run;
    Weak<Widget> mask;
    Rect maskedArea;
    Weak<Sprite> finger;
    Weak<Sprite> fingerWave;
    Weak<Node> guidePanel;
    Weak<Node> introduce;
    Weak<Node> tipTalk;
    Weak<Node> tipHost;
    Weak<Node> tipDimmer;
    Weak<Sprite> tipPicture;
};

inline VU5GuideEngineManager& guide() {
    return *VU5GuideEngineManager::getInstance();
}
