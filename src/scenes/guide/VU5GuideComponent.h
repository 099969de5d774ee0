#pragma once

#include "scenes/guide/VU5GuideData.h"

/// A screen or panel that carries out steps of the tutorial. The tutorial ends with any screen that takes part in it.
class VU5GuideComponent {
public:
    /// The name by which steps address it.
    explicit VU5GuideComponent(std::string name) : componentName(std::move(name)) {}

    const std::string& getComponentName() const { return componentName; }
    /// Acts on the step's `subSeq`.
    virtual void guideProcess(const VU5GuideData& step) = 0;

protected:
    ~VU5GuideComponent() { leaveGuide(); }

    /// Registers, loading the steps if no tutorial is running. False when there are none.
    bool joinGuide();
    /// Joins, and goes on after the step that closes a section.
    bool resumeGuideAfter(int section);
    /// Ends the tutorial, if this takes part in it.
    void leaveGuide();

private:
    std::string componentName;
};

/// How far the player has come in the tutorial. The registry's `guideStepIndex` moves on with it; only some values are
/// stored, and a later start resumes from those.
namespace guideProgress {
inline constexpr int TeachingBattlesWon = 1;
inline constexpr int LeftChapter = 2;
inline constexpr int LeftMap = 3;
inline constexpr int HeroOpened = 4;
inline constexpr int HeroTrained = 5;
inline constexpr int ChestOpened = 6;
inline constexpr int ChestDrawn = 7;
inline constexpr int HeroOpenedAgain = 8;
inline constexpr int UnitUnlocked = 9;
inline constexpr int SentToMap = 10;
inline constexpr int Finished = 11;
} // namespace guideProgress

/// Sets the progress and stores it for the signed-in player.
void storeGuideProgress(int progress);
/// Takes the stored progress into the registry, and returns it.
int loadGuideProgress();
