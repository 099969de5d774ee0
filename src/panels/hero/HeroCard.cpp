// The card of one unit, and the side panels' turns beside it.

#include "app/VU5Global.h"
#include "battle/unit/VU5UnitLayer.h"
#include "framework/GrayTool.h"
#include "framework/Labels.h"
#include "model/player/VU5BagInfo.h"
#include "model/player/VU5PlayerInfo.h"
#include "model/roster/VU5TowerInfo.h"
#include "panels/common/VU5EquipGrid.h"
#include "panels/hero/RaisingRules.h"
#include "panels/hero/UnitDisplay.h"
#include "panels/hero/VU5HeroPanel.h"
#include "panels/hero/VU5IdentityGrid.h"
#include "util/GameDataUtils.h"

namespace {

constexpr Point CardInMiddle{568, 290};
constexpr float CardAsideX = 808;

} // namespace

void VU5HeroPanel::initTowerPanel() {
    // All later paths given to card are relative to this node.
    card = ui.in("towerPanel/bg");
    card.onTap("closeBtn", this, &VU5HeroPanel::hideTowerPanel, sound::CancelButton);
    card.onTap("upgrade", this, &VU5HeroPanel::showUpgradePanel);
    card.onTap("unlock", this, &VU5HeroPanel::clickUpgradeButton);
    card.onTap("cleanSkill", this, &VU5HeroPanel::clickCleanSkillEvent);
    card.onTap("perksBg/unlockBtn", this, &VU5HeroPanel::unlockMiddleTower);
    // The equipment side is missing here because a touched slot opens it, through chooseEquipGrid.
    constexpr std::pair<const char*, Side> openers[] = {
        {"introduceBtn", Side::Introduce}, {"giftBtn", Side::Gift}, {"skillBar", Side::Skill}, {"skinBtn", Side::Skin}};
    // The side is copied into the handler, since the array is gone by the time of a touch.
    for (const auto& opener : openers)
        card.onTap(opener.first, [this, side = opener.second] { toggleSide(side); });

    // One figure serves every unit: showFigure turns it into the current one, so the type given
    // here is just a start.
    heroUnit = makeDisplayUnit(unit::Fighter);
    heroUnit->setScale(1.2f);
    heroUnit->setPosition({240, 380});
    card.root()->addChild(heroUnit);
}

void VU5HeroPanel::clickGrid(VU5IdentityGrid* grid) {
    // Touches on the grid behind an open card must not change currentRole beneath it.
    if (ui.node("towerPanel")->isVisible())
        return;
    for (VU5IdentityGrid* other : identityGrids)
        other->setLit(other == grid);
    currentRole = grid->unitType;
    ui.setVisible("towerPanel", true);
    // The card may have been closed while it stood aside, and hideTowerPanel does not move it
    // back.
    card.root()->setPosition(CardInMiddle);
    updateHeroInfo();
}

void VU5HeroPanel::hideTowerPanel() {
    ui.setVisible("towerPanel", false);
    card.root()->stopAllActions();
    // Stopping the slide also drops the callback that would clear this flag. Left set, it would
    // make toggleSide and chooseEquipGrid ignore every later touch.
    isMoving = false;
    openSide = Side::None;
    equipGridIndex = equipListIndex = -1;
    showOnlySide(Side::None);
    onRefreshPanel();
}

// Redraws the whole card for currentRole, and the open side panel with it. The order counts:
// updatePropers reads the figure that showFigure prepares, and updateSide comes last because the
// equipment list uses the slots that updateEquipGrid has just rebuilt.
void VU5HeroPanel::updateHeroInfo() {
    constexpr int InnateSkillLevels = 2;
    const bool owned = towerInfo().getTowerLevel(currentRole) > 0;
    showNameAndStars();
    showFigure();
    showStones();
    arrangeForTier();
    updatePropers();
    card.setVisible("skinBtn", owned && !VU5TowerInfo::getTowerSkinList(currentRole).empty());
    if (VU5UnitModel::canUpGrade(currentRole)) {
        setTextToFit(card.text("describe"), global().getModel(currentRole)->describe, 22, {420, 0});
        // A total of 2 learnt levels leaves nothing to reset and hides the button; 3 shows it.
        card.setVisible("cleanSkill", getCurrentTowerLearnSkillLevelTotalNum() > InnateSkillLevels);
        updateEquipGrid();
        updateSkillsBar();
        updateStuffsBar();
    } else {
        showPerks();
    }
    updateSide();
}

void VU5HeroPanel::showNameAndStars() {
    const bool middle = VU5TowerInfo::getTowerType(currentRole) == towerType::Middle;
    Text* name = card.text("heroName");
    name->setString(global().getModel(currentRole)->name);
    name->setPositionX(middle ? 60 : 102.5f);
    // Grades count from 0, so grade 0 reads "Lv 1".
    card.setText("heroGrade", fmt::format("Lv {}", towerInfo().getTowerGrade(currentRole) + 1));
    // Depends on the measured height of the name, so the name must be set first.
    card.node("heroGrade")->setPositionY(name->getPositionY() - name->getTextSize().height);

    const LevelStars stars = LevelStars::of(towerInfo().getTowerLevel(currentRole));
    card.setVisible("stars", !middle);
    for (int place = 1; place <= LevelStars::PerColour; ++place) {
        ImageView* star = card.image(fmt::format("star{}", place));
        star->setVisible(place <= stars.count);
        star->loadTexture(stars.blue ? "heroStarB.png" : "heroDetailStar.png");
    }
}

void VU5HeroPanel::showFigure() {
    VU5TowerStruct& record = *towerInfo().getTowerStruct(currentRole);
    const bool locked = record.getLevel() == 0;
    // The record is held by reference, so this clears the levels in the roster itself and not in a
    // copy.
    if (locked)
        for (SkillLevel& skill : record.skills)
            skill.level = 0;
    heroUnit->turnTo(currentRole);
    heroUnit->setPower(record.getGrade());
    heroUnit->setLevel(record.getLevel());
    heroUnit->useFirmHp = heroUnit->useFirmDemage = false; // reckoned anew for this level and grade
    // The figure still carries the equipment effects of the unit shown before; they go before the
    // new pieces are set. Skills are cleared below for the same reason.
    heroUnit->equipManager.cleanEffects();
    heroUnit->equipManager.setEquips(record.armory.getCurrentEquips(), currentRole, heroUnit->getGiftLevel());
    heroUnit->initExValue();
    heroUnit->clearSkill();
    heroUnit->setSkills2(record.skills);
    // Only these two units keep the light ball in view. The pointer is tested first, so a figure
    // without one is left alone.
    if (heroUnit->lightBallEmpty && !isOneOf(currentRole, unit::Conjurer, unit::Caster))
        heroUnit->setLightBallVisible(false);

    heroUnit->idleAnimate();
    // Replaces the idle animation just started with a still picture; the picture is set after the
    // stop so that no running frame overwrites it.
    if (locked) {
        heroUnit->stopAnimate();
        heroUnit->image->setTexture(stillPictureOf(*heroUnit));
    }
    // Called for unlocked units as well, to take the grey off after a locked one.
    GrayTool::setGray(heroUnit->image, locked);
}

void VU5HeroPanel::showStones() {
    const int level = towerInfo().getTowerLevel(currentRole);
    const bool atTop = level >= VU5UnitModel::getMaxLevel(currentRole);
    const int own = bagInfo().getGoodsItemNum(item::soulStoneOf(currentRole));
    // At the top level there is no next step to look up, so the need is 0.
    const int need = atTop ? 0 : VU5TowerInfo::getStoneNeed(currentRole, level);
    card.get<LoadingBar>("stoneBarFront")->setPercent(percentOf(own, need));
    // The back bar also counts soul diamonds. With 20 stones, 15 diamonds and 50 needed, the front
    // bar stands for 20 of 50 and the back bar for 35 of 50.
    card.get<LoadingBar>("stoneBarBack")
        ->setPercent(percentOf(own + bagInfo().getGoodsItemNum(item::SoulDiamond), need));
    card.setText("stoneBarText", fmt::format("{}/{}", own, need));
    card.setVisible("stoneProgress", !atTop);
    card.setVisible("stoneBar", atTop);
    card.setVisible("starRedPoint", hasStarRedPoint(currentRole));
    const std::string picture = level < 1 ? "unlockButton" : "upgradeButton";
    card.button("unlock")->loadTextures(picture + ".png", picture + "Select.png");
}

/// Base and middle towers have perks where the others have grades, skills and equipment.
void VU5HeroPanel::arrangeForTier() {
    const bool advanced = VU5UnitModel::canUpGrade(currentRole);
    card.setVisible("advancedPart", advanced);
    card.setVisible("heroGrade", advanced);
    card.setVisible("perksBg", !advanced);
    card.setVisible("levelRow", VU5UnitModel::canUpLevel(currentRole));
    card.node("levelRow")->setPositionY(advanced ? 274 : 335);
}

void VU5HeroPanel::showPerks() {
    const VU5UnitModel& model = *global().getModel(currentRole);
    const bool middle = VU5TowerInfo::getTowerType(currentRole) == towerType::Middle;
    card.node("perksBg")->setContentSize({416, middle ? 294 : 265});
    Node* labels = card.node("perksLabels");
    labels->removeAllChildren();
    Point pen{14, middle ? 282 : 255};
    // Each text hangs from the pen and moves it down by its wrapped height and the gap, so the
    // order of the calls is the order on the card.
    const auto write = [&](const std::string& text, Color plain, float gap) {
        Label* label = makeLabel({}, {.size = 20, .width = 390, .anchor = {0, 1}, .position = pen}, labels);
        GameDataUtils::setLabelRich(label, text, {19, 78, 128}, plain);
        pen.y -= label->getContentSize().height + gap;
    };
    write(model.describe, {152, 58, 26}, 10);
    for (const std::string& perk : {model.perk1, model.perk2, model.perk3})
        if (const auto parts = GameDataUtils::split(perk, ":"); !parts.empty())
            write(fmt::format("#2C{} : #2C {}", parts.front(), parts.back()), {120, 70, 5}, 8);
    showPerkUnlock();
}

void VU5HeroPanel::showPerkUnlock() {
    const NodeIndex perks = card.in("perksBg");
    const bool locked = towerInfo().getTowerLevel(currentRole) < 1;
    const bool middle = VU5TowerInfo::getTowerType(currentRole) == towerType::Middle;
    // A locked middle tower offers its price and button, another locked unit just the tip, and an
    // owned one none of them.
    perks.setVisible("tip", locked && !middle);
    perks.setVisible("unlockBtn", locked && middle);
    perks.setVisible("costbar", locked && middle);

    const int price = VU5TowerInfo::getMiddleTowerUnlockCost(currentRole);
    const bool affordable = playerInfo().getDiamond() >= price;
    perks.setText("cost", price);
    perks.text("cost")->enableOutline(affordable ? Color::Black : Color::Red);
    perks.button("unlockBtn")->loadTextures(affordable ? "unlockButton.png" : "unlockButtonUneable.png");
}

// Side panels

void VU5HeroPanel::toggleSide(Side side) {
    // A touch during a slide is dropped, since the callback of slideCard shows whatever openSide
    // holds when it ends.
    if (isMoving)
        return;
    // Leaving the equipment takes the mark off its slot. The call does not come back here, because
    // chooseEquipGrid calls toggleSide just for slots from 0 up.
    if (side != Side::Equip)
        chooseEquipGrid(-1);
    const Side before = openSide;
    // A second touch on the same opener closes its side. Equipment is the exception, as touching
    // another slot asks for the same side again and must keep it open.
    openSide = side == before && side != Side::Equip ? Side::None : side;
    updateSide();
    // With no side open the card moves first and the panel appears when it arrives. Otherwise the
    // panels change at once, and on closing the card slides back after they are hidden.
    if (before == Side::None)
        return slideCard(CardAsideX);
    showOnlySide(openSide);
    if (openSide == Side::None)
        slideCard(CardInMiddle.x);
}

// The flag must be set before the action starts and is cleared by its last step, so a slide cut
// short has to clear it by other means, as hideTowerPanel does.
void VU5HeroPanel::slideCard(float x) {
    isMoving = true;
    card.root()->runAction(act::sequence(act::moveTo(0.1f, {x, CardInMiddle.y}), act::call([this] {
                                             isMoving = false;
                                             showOnlySide(openSide);
                                         })));
}

void VU5HeroPanel::showOnlySide(Side side) {
    ui.setVisible("introducebg", side == Side::Introduce);
    ui.setVisible("giftBg", side == Side::Gift);
    ui.setVisible("skillBg", side == Side::Skill);
    ui.setVisible("equipPanel", side == Side::Equip);
    ui.setVisible("skinBg", side == Side::Skin);
    card.widget("introduceBtn")->setHighlighted(side == Side::Introduce);
    card.widget("giftBtn")->setHighlighted(side == Side::Gift);
}

// Refreshes just the contents of the open side; showOnlySide decides what is visible.
void VU5HeroPanel::updateSide() {
    switch (openSide) {
    case Side::None: return;
    case Side::Introduce: return updateIntroducePanel();
    case Side::Gift: return updateGiftPanel();
    case Side::Skill: return updateSkillPanel();
    case Side::Equip: return updateEquipListPanel();
    case Side::Skin: return updateSkinPanel();
    }
}

// The text rises 80 units in one second and then removes itself, so the caller has nothing to
// clean up.
void VU5HeroPanel::upTips(Point start, Point anchor, Node* parent, const std::string& text, float size, Color color) {
    constexpr int AboveEffects = 5020;
    Label* tip =
        makeLabel(text, {.size = size, .color = color, .outline = Color::Black, .anchor = anchor, .position = start});
    parent->addChild(tip, AboveEffects);
    tip->runAction(act::sequence(act::moveBy(1, {0, 80}), act::removeSelf()));
}
