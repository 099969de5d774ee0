/*
 * Shows a hero's portrait, grade and experience bar, and counts the gained experience up one point
 * per timer call. setHero() must come first, as it supplies the figures that updateProgress() then
 * moves, redrawing the bar each time.
 */
#include "battle/results/ResultHeroFrame.h"

#include "app/VU5Global.h"
#include "model/roster/VU5TowerInfo.h"

namespace {

constexpr Size FrameSize{88, 100};
constexpr float LevelUpFlashSeconds = 1.5f;
constexpr int PortraitOffset = 20000;

} // namespace

ResultHeroFrame::ResultHeroFrame() {
    init();
}

bool ResultHeroFrame::init() {
    setAnchorPoint(CentreAnchor);
    auto* inner = make<Layout>(FrameSize);
    inner->setTouchEnabled(true);
    addChild(inner);
    if (!ui.load("ResultHeroFrame.csb", inner))
        return false;
    setContentSize(FrameSize);
    return true;
}

Widget* ResultHeroFrame::createCloneInstance() const {
    // The clone loads its own layout and takes over no hero, so setHero() has to be called on it
    // too.
    return make<ResultHeroFrame>();
}

void ResultHeroFrame::setHero(int id, int grade, int points, int toGain) {
    heroId = id;
    level = grade;
    exp = points;
    gain = toGain;
    ui.setImage("item", fmt::format("itemPic{}.png", heroId + PortraitOffset));
    showProgress();
}

void ResultHeroFrame::showProgress() {
    ui.setText("num", fmt::format("Lv {}", level));
    const bool atTop = level >= VU5TowerInfo::getTowerMaxGrade(heroId);
    // At the top grade the bar is simply full. Below it, 30 points of the 120 needed show as 25
    // percent.
    ui.get<LoadingBar>("expbar")->setPercent(
        atTop ? 100 : 100.f * static_cast<float>(exp) / static_cast<float>(VU5TowerInfo::getHeroUpgradeNumber(level)));
}

void ResultHeroFrame::updateProgress(float) {
    showProgress();
    // The timer removes itself after a last redraw, so the final point is on show before the count
    // ends.
    if (level >= VU5TowerInfo::getTowerMaxGrade(heroId) || gain <= 0)
        return unschedule(&ResultHeroFrame::updateProgress);
    --gain;
    if (++exp < VU5TowerInfo::getHeroUpgradeNumber(level))
        return;
    // Points come one at a time, so the need is met exactly and nothing is left to carry into the
    // next grade.
    exp = 0;
    ++level;
    Node* light = ui.node("light");
    light->setVisible(true);
    light->runAction(act::sequence(act::delay(LevelUpFlashSeconds), act::hide()));
}
