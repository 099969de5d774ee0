/*
 * Sets up the dragon screen and draws the chosen dragon. The display unit holds the choice:
 * updateDragonDetail turns it to a type, and currentDragon and currentRecord read that type back
 * to find the record on the roster. Drawing runs from the record to the unit and from there to the
 * property rows and skill icons, so the figure has to be updated before them. Feeding and raising
 * change the record and then call updateDragonDetail again.
 */
#include "panels/dragon/VU5DragonPanel.h"

#include "app/VU5Global.h"
#include "battle/unit/VU5UnitLayer.h"
#include "framework/GrayTool.h"
#include "framework/widgets/TileList.h"
#include "model/player/VU5PlayerInfo.h"
#include "model/roster/VU5TowerInfo.h"
#include "model/skill/VU5SkillModel.h"
#include "model/unit/VU5Upgrade.h"
#include "panels/common/RuleText.h"
#include "panels/hero/UnitDisplay.h"
#include "util/CsvTools.h"

namespace {

/// Hit points, range, attack interval and mood follow.
constexpr int AttackText = 1594;

std::string sizePicture(int size) {
    return fmt::format("dragonSize{}.png", size);
}

} // namespace

VU5DragonPanel::VU5DragonPanel() : BasePanel{PanelName::Dragon} {}

void VU5DragonPanel::initPanel() {
    useLayout("dragonPanel.csb");
    closeOnTap("backBtn");
    // An index rooted at the detail area; the names used through `detail` are looked up below that
    // node.
    detail = ui.in("dragonDetail");
    detail.onTap("skillBar", this, &VU5DragonPanel::showSkillPanelEvent);
    detail.onTap("infoBtn", this, &VU5DragonPanel::showInfoPanelEvent);
    detail.onTap("feedBtn", this, &VU5DragonPanel::showChoosePanelEvent);
    detail.onTap("upgradeBtn", this, &VU5DragonPanel::showUpgradePanelEvent);
    ui.onTap("upgradePanel/noButton", this, &VU5DragonPanel::hideUpgradePanelEvent, sound::CancelButton);
    ui.onTap("upgradePanel/yesBtn", this, &VU5DragonPanel::upLevDragon);
    ui.onTap(
        "skillPanel/noButton", [this] { ui.setVisible("skillPanel", false); }, sound::CancelButton);
    ui.onTap(
        "rulePanel/exit", [this] { ui.setVisible("rulePanel", false); }, sound::CancelButton);
    initChoosePanel();

    // Created before anything asks for currentDragon, which reads its type from this unit.
    dragonUnit = makeDisplayUnit(unit::WhiteDragon);
    dragonUnit->setScale(1.2f);
    dragonUnit->setPosition({220, 300});
    detail.root()->addChild(dragonUnit);
    updateDragonButtons();
    showFirstTip();
}

void VU5DragonPanel::showFirstTip() {
    const std::string seenKey = playerInfo().settingKey("guidedragonyindao");
    if (storedSettings().getBool(seenKey))
        return;
    // Stored before the tip is shown, so it does not return on the next opening even if the player
    // leaves without closing it.
    storedSettings().setBool(seenKey, true);
    ui.onTap(
          "tipLayer", [this] { ui.setVisible("tipLayer", false); }, sound::CancelButton)
        ->setVisible(true);
}

// Binds one button to each dragon and shows its "egg" node once the dragon has hatched. Runs again
// after a hatching, as the level has changed then.
void VU5DragonPanel::updateDragonButtons() {
    for (const int type : VU5TowerInfo::getDragonList()) {
        const std::string button = fmt::format("dragon{}", VU5TowerInfo::getDragonIndexOfList(type));
        ui.onTap(button, [this, type] { updateDragonDetail(type); });
        ui.setVisible(button + "/egg", towerInfo().getDragonLevel(type) > 0);
    }
}

int VU5DragonPanel::currentDragon() const {
    return dragonUnit->getType();
}

// The pointer is followed without a check, so the displayed type must have a record on the roster.
const VU5DragonStruct& VU5DragonPanel::currentRecord() const {
    return *towerInfo().getDragonStruct(currentDragon());
}

void VU5DragonPanel::updateDragonDetail(int dragonType) {
    detail.root()->setVisible(true);
    // Must come first: currentRecord and the helpers below find the dragon through the unit's
    // type.
    dragonUnit->turnTo(dragonType);
    const VU5DragonStruct& dragon = currentRecord();
    Text* name = detail.text("name");
    name->setString(global().getModel(dragonType)->name);
    detail.setText("grade", fmt::format("Lv {}", dragon.getGrade()));
    // The grade hangs 5 below the name's real text height, so the name has to be set before this
    // is measured.
    detail.node("grade")->setPositionY(name->getPositionY() - name->getTextSize().height - 5);
    detail.setImage("sizeImage", sizePicture(towerInfo().getDragonSize(dragonType)));

    const int need = VU5TowerInfo::getDragonUpgradeExp(dragon.getGrade());
    detail.setText("percent", fmt::format("{} / {}", dragon.getExp(), need));
    detail.get<LoadingBar>("loadBar")->setPercent(percentOf(dragon.getExp(), need));
    detail.get<LoadingBar>("stuffBar")
        ->setPercent(percentOf(dragon.getFeedStuffExp(), towerInfo().getFeedStuffExpMax()));
    detail.get<LoadingBar>("eggBar")->setPercent(percentOf(dragon.getFeedEggExp(), towerInfo().getFeedEggExpMax()));

    const bool fullyGrown = dragon.getLevel() >= VU5TowerInfo::getDragonMaxLevel(dragonType);
    // One button serves both steps. At level 0 it wears the pictures for unlocking, later those
    // for upgrading; at the highest level it gives way to "unlockTip".
    const std::string button = dragon.getLevel() == 0 ? "unlockButton" : "upgradeButton";
    detail.button("upgradeBtn")->loadTextures(button + ".png", button + "Select.png");
    detail.setVisible("upgradeBtn", !fullyGrown);
    detail.setVisible("unlockTip", fullyGrown);
    // showFigure comes before the other two, which read the unit's basic values and its
    // dragonLevel.
    showFigure();
    updatePropers();
    updateSkillBar();
}

void VU5DragonPanel::showFigure() {
    const VU5DragonStruct& dragon = currentRecord();
    // The unit's power is the dragon's grade, and its dragonLevel is the dragon's size; the level
    // proper is set apart from both.
    dragonUnit->setPower(dragon.getGrade());
    dragonUnit->setLevel(dragon.getLevel());
    dragonUnit->dragonLevel = towerInfo().getDragonSize(currentDragon());
    dragonUnit->setFirmDemageBasic(dragonUnit->getDragonOriginDemage());
    dragonUnit->setFirmHpBasic(dragonUnit->getDragonOriginHp());
    dragonUnit->useFirmDemage = dragonUnit->useFirmHp = true;
    dragonUnit->idleAnimate();
    // An unhatched dragon is a motionless shadow. This follows idleAnimate, so that the movement
    // started there is stopped and the picture replaced last.
    if (dragon.getLevel() == 0) {
        dragonUnit->stopAnimate();
        dragonUnit->image->setTexture("dragonShadow.png");
    }
}

void VU5DragonPanel::updatePropers() {
    // Cuts off the fraction and does not round: 12.9 is shown as 12.
    const auto whole = [](float value) { return std::to_string(static_cast<int>(value)); };
    const std::string values[] = {
        whole(dragonUnit->getDemageBasic()),
        whole(dragonUnit->getHpMaxBasic()),
        whole(dragonUnit->getAttackRangeBasic()),
        VU5UnitLayer::getIntervalString(static_cast<int>(dragonUnit->getActionMaxBasic())),
        VU5TowerInfo::getDragonMoodString(towerInfo().getDragonMoodType(currentDragon())),
    };
    // Labels and nodes are found by counting, so the order of `values` must match the text rows:
    // the first value goes to "proper1" with text 1594, the fifth to "proper5" with 1598.
    for (int row = 0; row < std::ssize(values); ++row)
        detail.setText(fmt::format("proper{}/pText", row + 1),
                       fmt::format("{} {}", allText(AttackText + row), values[row]));
}

bool VU5DragonPanel::isSkillOpen(int skillId) const {
    // The skill's need is measured against the dragon's size, not its level. The level only has to
    // show that it has hatched.
    return currentRecord().getLevel() > 0 && dragonUnit->dragonLevel >= global().getSkillModel(skillId)->getNeed(0);
}

void VU5DragonPanel::updateSkillBar() {
    const std::vector<int> skills = VU5Upgrade::getNormalSkillList(currentDragon(), 0);
    detail.node("skillIcons")->removeAllChildren();
    // The bar has room for three icons, at x 135, 225 and 315; further skills appear in the skill
    // panel alone.
    for (int index = 0; index < std::min<int>(skills.size(), 3); ++index) {
        const NodeIndex icon{copyOf(detail.widget("skillDemo"), detail.node("skillIcons"), {135 + 90 * index, 80})};
        icon.setImage("img", skillPictureOf(skills[index]));
        GrayTool::setGray(icon.node("img"), !isSkillOpen(skills[index]));
    }
}

void VU5DragonPanel::showSkillPanelEvent() {
    ui.setVisible("skillPanel", true);
    auto* list = ui.get<ListView>("skillList");
    // The list is built anew at each opening, since the dragon or its size may have changed.
    list->removeAllItems();
    for (const int skillId : VU5Upgrade::getAllSkillList(currentDragon(), 0)) {
        const VU5SkillModel& skill = *global().getSkillModel(skillId);
        const bool open = isSkillOpen(skillId);
        const NodeIndex row = addRow(list, ui.widget("skillLayout"));
        row.setText("skill_name", skill.name);
        row.setImage("skill", skillPictureOf(skillId));
        showSkillDescription(row.root(), skill.getDescribe(0));
        row.setImage("tips", open ? "heroSkillStar.png" : "heroSkillLockTag.png");
        row.setVisible("Text_1", open);
        row.setVisible("lockTag", !open);
        row.setVisible("bar", !open);
        // The size picture tells how large the dragon must be, so it is set for locked skills
        // alone, whose "bar" is visible.
        if (!open)
            row.setImage("gradeTag", sizePicture(skill.getNeed(0)));
    }
}

void VU5DragonPanel::showInfoPanelEvent() {
    ui.setVisible("rulePanel", true);
    showRuleText(ui.get<ScrollView>("ruleList"), global().getModel(currentDragon())->describe);
}
