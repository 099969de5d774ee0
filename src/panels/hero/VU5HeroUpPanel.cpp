/*
 * Celebrates a unit on a timetable laid down when the panel opens: the scene is a list of delayed
 * calls, so each start time depends on how long the earlier steps last. The figure and a white
 * copy lying over it are cross-faded by whiten, while flash plays the light frames on two shared
 * sprites. A unit at level 1 gets the unlock scene, which waits for a tap and then tells of a
 * dragon's contract and resumes a waiting tutorial. At other levels the star scene runs and closes
 * the panel itself.
 */
#include "panels/hero/VU5HeroUpPanel.h"

#include "app/VU5Global.h"
#include "battle/unit/VU5UnitLayer.h"
#include "framework/GrayTool.h"
#include "framework/VU5Animate.h"
#include "model/player/Grants.h"
#include "model/roster/VU5TowerInfo.h"
#include "panels/common/PanelSteps.h"
#include "panels/hero/UnitDisplay.h"
#include "panels/hero/VU5HeroPanel.h"
#include "scenes/guide/VU5GuideEngineManager.h"
#include "util/VU5Sound.h"

namespace {

constexpr float LightInTime = 1.125f;
constexpr float LightOutTime = 0.35f;
constexpr float EndTime = 0.6f;
constexpr float ShineTime = 0.625f;
constexpr float FigureScale = 1.8f;
constexpr Point LightPlace{600, 305};

Point getStarLocationsPoint(int place, int count) {
    return placeInRow({568, 86}, 86, place, count);
}

std::string starFrames(bool blue) {
    return blue ? "blueStarAnimate" : "starAnimate";
}

/// Shows a sprite for as long as its frames play.
void flash(Node* sprite, Point place, Action* frames) {
    // An earlier run still under way would hide the sprite when its own frames end, in the middle
    // of the new ones, so it is stopped first.
    sprite->stopAllActions();
    sprite->setPosition(place);
    sprite->setVisible(true);
    sprite->runAction(act::sequence(frames, act::call([sprite] { sprite->setVisible(false); })));
}

void cheer() {
    VU5Sound::playOtherEffect(sound::HeroUp);
    VU5Sound::playOtherEffect(sound::Hulei);
}

} // namespace

VU5HeroUpPanel::VU5HeroUpPanel(int heroType, int dragonType, VU5HeroPanel* ownerPanel)
    : BasePanel{PanelName::HeroUp}, heroType{heroType}, dragonType{dragonType}, ownerPanel{ownerPanel} {}

void VU5HeroUpPanel::initPanel() {
    useLayout("heroUpPanel.csb");
    keepTurning(ui.node("light"));
    ui.setText("name", global().getModel(heroType)->name);
    heroUnit = makeDisplayUnit(heroType);
    heroUnit->setScale(FigureScale);
    heroUnit->setPosition({568, 165});
    heroUnit->idleAnimate();
    ui.node("p")->addChild(heroUnit, 10);
    createHeroHighLight();

    if (const int level = towerInfo().getTowerLevel(heroType); level == 1)
        playUnlock();
    else
        playNewStar(level);
}

// The copy is a sibling of the unit, not its child, so it can show while the unit is hidden. It
// therefore has to repeat the unit's scale by hand, in its own scale and in the offset of the
// image: an image at (0, 20) inside the unit puts the copy 20 * 1.8 = 36 above the unit's
// position.
void VU5HeroUpPanel::createHeroHighLight() {
    whiteCopy = make<Sprite>(stillPictureOf(*heroUnit));
    whiteCopy->setAnchorPoint(heroUnit->image->getAnchorPoint());
    whiteCopy->setScale(FigureScale * heroUnit->image->getScaleY());
    whiteCopy->setPosition(heroUnit->getPosition() + heroUnit->image->getPosition() * FigureScale);
    whiteCopy->setOpacity(0);
    GrayTool::setWhite(whiteCopy, true);
    ui.node("p")->addChild(whiteCopy, heroUnit->getLocalZOrder() + 1);
}

// The light that starts at 1 lasts until 2.125, and the copy whitens with it. The reversed light
// at 3.175 also fades the figure in over 0.5, so the unit has three quarters of its opacity when
// it is made visible at 3.55. Taps count from 4.675, after that light has ended at 4.3.
void VU5HeroUpPanel::playUnlock() {
    heroUnit->setVisible(false);
    after(1, [this] { heroLightIn(true); });
    after(1.8f, [this] { heroLightInClone(); });
    after(3.175f, [this] {
        heroLightIn(false);
        cheer();
    });
    after(3.55f, [this] {
        heroUnit->setVisible(true);
        for (Node* caption : {ui.node("bar"), ui.node("tip")}) {
            caption->setVisible(true);
            caption->setOpacity(0);
            caption->runAction(act::fadeIn(0.5f));
        }
    });
    after(4.675f, [this] { ui.widget("p")->onClick(this, &VU5HeroUpPanel::removePanel); });
}

void VU5HeroUpPanel::playNewStar(int level) {
    ui.setVisible("bar", true);
    const LevelStars held = LevelStars::of(level - 1);
    for (int place = 0; place < held.count; ++place)
        addStar(held.blue, place, held.count);
    after(1.5f, [this] {
        heroUnit->stopAnimate();
        // The white copy was made from the still picture, so the figure must take that pose too,
        // or the two would not match during the fade.
        heroUnit->image->setTexture(stillPictureOf(*heroUnit));
        heroLightIn(true);
    });
    after(2.3f, [this] { heroLightInClone(); });
    after(2.925f, [this, level] { starAnimate(level); });
    after(3.8f, [this] {
        heroLightOut();
        cheer();
    });
    after(4.175f, [this] { heroUpEnd(); });
    after(4.775f, [this] { beforeHide(); });
}

void VU5HeroUpPanel::removePanel() {
    if (dragonType != -1)
        announceDragonContract(dragonType);
    if (ownerPanel && ownerPanel->guideLock)
        guide().resume();
    beforeHide();
}

void VU5HeroUpPanel::heroLightIn(bool forward) {
    flash(ui.node("heroLight"), LightPlace,
          forward ? VU5Animate::animateWithSprite("heroUpLightIn", 1, 10, LightInTime, false)
                  : VU5Animate::opAnimateWithSprite("heroUpLightIn", 10, 1, LightInTime, false));
    whiten(forward, forward ? LightInTime : 0.5f);
}

// Needs a sprite of its own, as heroLight is still playing: in the unlock scene that one runs from
// 1 to 2.125 and this one starts at 1.8.
void VU5HeroUpPanel::heroLightInClone() {
    flash(ui.node("animateEnd"), LightPlace, VU5Animate::animateWithSprite("heroUpLightIn", 1, 10, LightInTime, false));
}

void VU5HeroUpPanel::heroLightOut() {
    flash(ui.node("heroLight"), LightPlace, VU5Animate::animateWithSprite("heroUpLightOut", 1, 5, LightOutTime, false));
    whiten(false, 0.5f);
}

void VU5HeroUpPanel::heroUpEnd() {
    flash(ui.node("animateEnd"), {568, 320}, VU5Animate::animateWithSprite("heroUpEnd", 1, 7, EndTime, false));
}

void VU5HeroUpPanel::whiten(bool white, float seconds) {
    (white ? whiteCopy : heroUnit->image)->runAction(act::fadeIn(seconds));
    (white ? heroUnit->image : whiteCopy)->runAction(act::fadeOut(seconds));
}

Sprite* VU5HeroUpPanel::addStar(bool blue, int place, int count) {
    auto* star = make<Sprite>(starFrames(blue) + "1.png");
    star->setPosition(getStarLocationsPoint(place, count));
    ui.node("p")->addChild(star, 30);
    stars.emplace_back(star);
    return star;
}

void VU5HeroUpPanel::starAnimate(int level) {
    const LevelStars now = LevelStars::of(level);
    const bool startsAnew = now.count == 1;
    for (int place = 0; place < std::ssize(stars); ++place)
        stars[place]->runAction(startsAnew ? act::scaleTo(0.5f, 0)
                                           : act::moveTo(0.5f, getStarLocationsPoint(place, now.count)));
    // The old stars shrink away as children of the layout, but leave the list now, so that the
    // shine below finds only the star of the new row.
    if (startsAnew)
        stars.clear();
    Sprite* won = addStar(now.blue, now.count - 1, now.count);
    won->setScale(0.5f);
    won->runAction(act::sequence(act::delay(0.5f), act::scaleTo(0.25f, 1)));
    after(ShineTime, [this, now] {
        for (Sprite* star : stars)
            star->runAction(VU5Animate::animateWithSprite(starFrames(now.blue), 1, 6, ShineTime, true));
    });
}
