// The two lessons of the hero panel: raising the first hero, and unlocking the archmage.
// The mask takes the player's tap, so each step first does what the tap before it was for.

#include "app/VU5Global.h"
#include "framework/BaseLayer.h"
#include "framework/BaseScene.h"
#include "model/roster/VU5TowerInfo.h"
#include "panels/hero/VU5HeroPanel.h"
#include "panels/hero/VU5IdentityGrid.h"
#include "scenes/guide/VU5GuideEngineManager.h"
#include "util/CsvTools.h"

namespace {

// Matched against the `subSeq` of the step handed to `guideProcess`. Numbering starts at 1 and
// runs on without gaps, so a name put in the middle shifts the ones after it, and the step data
// has to shift with them. 1 to 14 train the hero, 15 to 22 unlock the archmage.
enum Step {
    PointAtHeroTab = 1,
    PointAtHero,
    OpenHero,
    PointAtWear,
    Wear,
    PointAtGrade,
    PointAtGradeConfirm,
    RaiseGrade,
    PointAtSkills,
    PointAtSkill,
    RaiseSkill,
    PointAtClose,
    PointAtBack,
    EndTraining,
    PointAtMageTab,
    PointAtArchmage,
    PointAtUnlock,
    PointAtUnlockConfirm,
    Unlock,
    PointAtCloseAgain,
    PointAtBackAgain,
    EndUnlocking,
};

/// Positions in the list of steps.
constexpr int GradeLesson = 14;
// The grade steps jump here when the hero already has a grade, so the player is not asked to raise
// it again.
constexpr int SkillLesson = 17;
constexpr int WayOut = 20;
constexpr int UnlockLesson = 32;

constexpr int ChooseHeroText = 562;
constexpr int WearText = 563;
constexpr int GradeText = 564;
constexpr int ConfirmGradeText = 565;
constexpr int SkillsText = 566;
constexpr int RaiseSkillText = 567;
constexpr int CloseText = 568;
constexpr int BackToCampText = 750;
constexpr int HeroTabText = 1579;

constexpr int MageTab = 2;
// Index into the mage row of `classTrees` in VU5HeroPanel.cpp. 0 is the base tower and 1 to 5 are
// the middle forms, so 6 is the first advanced form. Reordering that row moves the lesson to
// another unit.
constexpr int ArchmagePlace = 6;
// Used both for the button that is pointed at and for the skill that is then raised, so the two
// cannot drift apart.
constexpr int TaughtSkillRow = 1;

/// Points at a target with the text just right of it, where it hides neither the rows above nor those below.
void pointBeside(Node* panel, Node* target, const std::string& text) {
    constexpr float Gap = 12;
    constexpr int AtThePoint = 0;
    // The scaled width to the right of the anchor. A target 100 wide at scale 0.5, anchored in its
    // middle, gives 25, and with the gap the text starts 37 from its place.
    const float rightHalf = target->getContentSize().width * target->getScaleX() * (1 - target->getAnchorPoint().x);
    guide().showGuideTipTalk(text, guide().placeOf(target) + Point{rightHalf + Gap, 0}, panel, AtThePoint);
    guide().pointAt(target);
}

} // namespace

void VU5HeroPanel::onFirstShow() {
    if (!guide().isSetup())
        return;
    guide().hideGuideTipTalk();
    const int progress = global().guideStepIndex;
    // `joinGuide()` stands last in both conditions, so it is called only once the progress, and
    // here also the ownership of the hero, are right.
    if (progress == guideProgress::HeroOpened && towerInfo().getTowerLevel(unit::LightBlade) > 0 && joinGuide())
        guide().nextStep();
    else if (progress == guideProgress::HeroOpenedAgain && joinGuide())
        guide().start(UnlockLesson);
}

// Cases that point end there and leave the guide on that step. Cases that only act, such as `Wear`
// or `RaiseGrade`, move on at once with `nextStep()` or `start()`. The text of the step before is
// hidden first, whichever case follows.
void VU5HeroPanel::guideProcess(const VU5GuideData& step) {
    using namespace guidePosition;
    guide().hideGuideTipTalk();
    switch (step.subSeq) {
    // Beside the tab: above it would hide the one before.
    case PointAtHeroTab: return pointAt(tabButton(HeroTab), allText(HeroTabText), Right);
    // The tab has to be opened before the pointing, because that is what puts a hero into
    // `identityGrids[0]`.
    case PointAtHero: clickIdentity(HeroTab); return pointAt(identityGrids[0], allText(ChooseHeroText), Right);
    case OpenHero: clickGrid(identityGrids[0]); return guide().start(GradeLesson);
    case PointAtWear:
        chooseEquipGrid(0);
        // With nothing in the list there is no wear button to point at, so the guide ends here
        // instead of getting stuck.
        if (equipListItems.empty())
            return leaveGuide();
        return pointAt(ui.node("equipRow0/equipBtn"), allText(WearText), Right);
    case Wear: replaceEquip(); return guide().nextStep();
    case PointAtGrade:
        if (towerInfo().getTowerGrade(currentRole) > 0)
            return guide().start(SkillLesson);
        return pointBeside(this, card.node("upgrade"), allText(GradeText));
    case PointAtGradeConfirm:
        showUpgradePanel();
        return pointAt(ui.node("upgradePanel/yesBtn"), allText(ConfirmGradeText), Right);
    // Calls the same handler that `initPanel` ties to the yes button of the upgrade popup.
    case RaiseGrade: sendTowerUpgrade(); return guide().nextStep();
    case PointAtSkills:
        // Comes before the check, so that the popup is gone on the way out as well as when the
        // lesson goes on to the skills.
        ui.setVisible("upgradePanel", false);
        if (getCurrentTowerLearnSkillLevelTotalNum() > 2)
            return guide().start(WayOut);
        return pointBeside(this, card.node("skillBar"), allText(SkillsText));
    case PointAtSkill:
        toggleSide(Side::Skill);
        return pointAt(ui.node(fmt::format("skillRow{}/upskillBtn", TaughtSkillRow)), allText(RaiseSkillText), Right);
    case RaiseSkill: upSkillEvent(TaughtSkillRow); return guide().nextStep();
    case PointAtClose: return pointAtClose(allText(CloseText));
    case PointAtBack: return pointAtBack(allText(BackToCampText));
    case EndTraining: storeGuideProgress(guideProgress::HeroTrained); return leaveTutorial();

    case PointAtMageTab: return pointAt(tabButton(MageTab), "选中#2C法师#2C标签", Above);
    case PointAtArchmage:
        clickIdentity(MageTab);
        return pointAt(identityGrids[ArchmagePlace], "选择#2C大法师#2C", Right);
    case PointAtUnlock:
        clickGrid(identityGrids[ArchmagePlace]);
        return pointAt(card.node("unlock"), "点击#2C解锁#2C", Above);
    case PointAtUnlockConfirm:
        clickUpgradeButton();
        return pointAt(ui.node("complexPanel/yesBtn"), "出现吧,#2C大法师#2C!", Right);
    case Unlock:
        // Set before the unlocking starts and cleared in `PointAtCloseAgain`. The guide is paused
        // here rather than advanced, so that later step has to be brought on from outside this
        // function.
        guideLock = true;
        confirmComplex();
        return guide().pause(guidePause::Hero, step.extraData);
    case PointAtCloseAgain: guideLock = false; return pointAtClose("快试试新角色的威力!");
    case PointAtBackAgain: return pointAtBack("战斗在召唤我们!");
    case EndUnlocking: return leaveTutorial();
    }
}

// Only the text is kept away from the left and top edges; the pointer still goes to the target
// itself. For a target at (90, 600) the text is placed at (150, 560).
void VU5HeroPanel::pointAt(Node* target, const std::string& text, int bubblePosition) {
    const Point place = guide().placeOf(target);
    const Point clearOfEdge{std::max(place.x, 150.f), std::min(place.y, 560.f)};
    guide().showGuideTipTalk(text, clearOfEdge, this, bubblePosition);
    guide().pointAt(target);
}

void VU5HeroPanel::pointAtClose(const std::string& text) {
    Node* close = card.node("closeBtn");
    // Over the figure, between the unit's name and its stats.
    guide().showGuideTipTalk(text, guide().placeOf(close) - Point{152, 80}, this, guidePosition::Left);
    guide().pointAt(close, guidePosition::Left);
}

void VU5HeroPanel::pointAtBack(const std::string& text) {
    // Does what the tap on the close button was for, before the back button is pointed at.
    hideTowerPanel();
    pointAt(ui.node("panel/backBtn"), text, guidePosition::Right);
}

void VU5HeroPanel::leaveTutorial() {
    guide().hidePointer();
    leaveGuide();
    // The same call that the back button makes. The layer's first entry is repeated only after it,
    // with the pointer and the guide already gone.
    beforeHide();
    currentLayer()->repeatFirstEnter();
}
