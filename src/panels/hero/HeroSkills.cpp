// The skill bar on the card, and the list in which skills are raised.

#include "app/VU5Global.h"
#include "battle/hud/VU5BattleTip.h"
#include "battle/unit/VU5UnitLayer.h"
#include "framework/BaseLayer.h"
#include "framework/BaseScene.h"
#include "framework/GameAlertManager.h"
#include "framework/GameNotificationManager.h"
#include "framework/GrayTool.h"
#include "model/item/VU5ItemInfo.h"
#include "model/player/Grants.h"
#include "model/player/VU5BagInfo.h"
#include "model/player/VU5PlayerInfo.h"
#include "model/roster/VU5TowerInfo.h"
#include "model/skill/VU5Skill.h"
#include "model/skill/VU5SkillModel.h"
#include "model/unit/VU5Upgrade.h"
#include "net/VU5TowerHeroNetwork.h"
#include "panels/hero/RaisingRules.h"
#include "panels/hero/UnitDisplay.h"
#include "panels/hero/VU5HeroPanel.h"
#include "tables/data/Lookup.h"
#include "util/GameDataUtils.h"
#include "util/VU5Sound.h"

namespace {

constexpr int GainedText = 161;
constexpr int NotEnoughBooksText = 556;
constexpr int NeedsGradeText = 557;

int booksHeld() {
    return bagInfo().getGoodsItemNum(item::TrainingBook);
}

// The stored grade counts from 0 and the need from 1: a need of 3 is met at stored grade 2.
bool hasGradeForSkill(int unitType, const VU5SkillModel& skill, int level) {
    return towerInfo().getTowerGrade(unitType) + 1 >= skill.getNeed(level);
}

// A cost of 0 hides both the number and its icon. The outline turns red when less is held than the
// cost.
void showCost(const NodeIndex& row, const char* text, const char* icon, int cost, int held) {
    row.setText(text, cost);
    row.text(text)->enableOutline(held < cost ? Color::Red : Color::Black);
    row.setVisible(text, cost > 0);
    row.setVisible(icon, cost > 0);
}

/// A skill that the reply leaves out drops to level 0.
void applySkillLevels(ReplyValue hero) {
    const int type = hero["hero_id"].toInt(-1);
    // The skills are reset before the reply's levels are applied, so the order of these two calls
    // matters. A unit without a record is passed over.
    if (VU5TowerStruct* record = towerInfo().getTowerStruct(type)) {
        record->initTowerSkills(type);
        applySkills(type, record->getLevel(), hero["skill"]);
    }
}

/// Where the icons stand on the skill bar, by how many there are. Five sit a little left of the middle.
float getSkillsLocationsPoint(int place, int count) {
    // The row is chosen by count - 1, so count must be 1 to 5 and place below count; place 1 of 3
    // gives 249. Steps are 80 wide up to four icons and 75 for five.
    constexpr float columns[][5] = {{249}, {209, 289}, {169, 249, 329}, {129, 209, 289, 369}, {89, 164, 239, 314, 389}};
    return columns[count - 1][place];
}

} // namespace

// Lists the skills in the order of the rows in the skill list. Row numbers passed between
// updateSkillPanel, upSkillEvent and showTipsWhenUpSkill are positions in this list, so they must
// all take it from here.
std::vector<int> VU5HeroPanel::allSkills() const {
    return VU5Upgrade::getAllSkillList(currentRole, towerInfo().getGiftLevel(currentRole));
}

// A skill the displayed unit does not carry counts as level 0, which the rest of the file reads as
// not learnt.
int VU5HeroPanel::skillLevel(int skillId) const {
    const VU5Skill* skill = heroUnit->getSkill(skillId);
    return skill ? skill->getLevel() : 0;
}

// Drives the red points and the bright look of the button. The level limit is tested before the
// needs and prices are asked for, so these are not looked up for a skill at its top. upSkillEvent
// repeats the tests one by one, as it has to tell the player which one failed.
bool VU5HeroPanel::canRaiseSkill(int skillId) const {
    const VU5SkillModel& skill = *global().getSkillModel(skillId);
    const int level = skillLevel(skillId);
    return towerInfo().getTowerLevel(currentRole) > 0 && level < skill.levelLimit &&
           hasGradeForSkill(currentRole, skill, level) && booksHeld() >= skill.getBookCost(level) &&
           playerInfo().getGold() >= skill.getGoldCost(level);
}

bool VU5HeroPanel::hasSkillRedPoint() const {
    return std::ranges::any_of(allSkills(), [this](int skill) { return canRaiseSkill(skill); });
}

int VU5HeroPanel::getCurrentTowerLearnSkillLevelTotalNum() const {
    int total = 0;
    // A level below 0 counts as 0, so it cannot lower the total.
    for (const int skill : allSkills())
        total += std::max(skillLevel(skill), 0);
    return total;
}

void VU5HeroPanel::updateSkillsBar() {
    constexpr float barWidths[] = {0, 0.3f, 0.45f, 0.6f, 0.8f, 1};
    const auto skills = VU5Upgrade::getNormalSkillList(currentRole, towerInfo().getGiftLevel(currentRole));
    // The cap, 2 for the Bard and 5 for others, also keeps count within barWidths and the columns
    // of getSkillsLocationsPoint. With no skills the bar is hidden and the loop does not run, so
    // count - 1 is never asked for at 0.
    const int count = std::min<int>(skills.size(), currentRole == unit::Bard ? 2 : 5);
    Node* bar = card.node("skillBar");
    bar->setVisible(count > 0);
    bar->setScaleX(barWidths[count]);
    card.node("skillIcons")->removeAllChildren();
    for (int index = 0; index < count; ++index) {
        const Point place{getSkillsLocationsPoint(index, count), bar->getPositionY()};
        const NodeIndex icon{copyOf(card.widget("skillDemo"), card.node("skillIcons"), place)};
        icon.setImage("img", skillPictureOf(skills[index]));
        GrayTool::setGray(icon.node("img"), skillLevel(skills[index]) <= 0);
    }
    // The bounding box includes the scale, so it has to be read after setScaleX. The red point
    // then sits 3 inside the bar's upper right corner: with a width of 200 it stands 97 right of
    // the bar's position.
    const Size size = bar->getBoundingBox().size;
    card.setVisible("skillRedPoint", hasSkillRedPoint());
    card.node("skillRedPoint")->setPosition(bar->getPosition() + Point{size.width / 2 - 3, size.height / 2 - 3});
}

// Builds the list anew from allSkills. The tap handler holds the row number and not the skill,
// because upSkillEvent and the tips after it work with rows.
void VU5HeroPanel::updateSkillPanel() {
    auto* list = ui.get<ListView>("skillList");
    list->removeAllItems();
    for (const int skill : allSkills()) {
        const int index = list->getItemCount();
        const NodeIndex row = addRow(list, ui.widget("skillLayout"));
        row.root()->setName(fmt::format("skillRow{}", index));
        row.onTap("upskillBtn", [this, index] { upSkillEvent(index); });
        updateSkillPart(row, skill);
    }
}

void VU5HeroPanel::updateSkillPart(const NodeIndex& row, int skillId) {
    const VU5SkillModel& model = *global().getSkillModel(skillId);
    const int level = skillLevel(skillId);
    const bool learnt = level > 0;
    const bool atTop = level >= model.levelLimit;
    row.setImage("skill", skillPictureOf(skillId));
    GrayTool::setGray(row.node("skill"), !learnt);
    row.setText("skill_name", learnt ? fmt::format("{} Lv.{}", model.name, level) : model.name);
    row.setImage("ultratag", learnt ? "ultraTag.png" : "lockTag.png");
    // One tag serves two ends: a lock on a skill not learnt yet and a badge on a learnt ultra
    // skill. A learnt ordinary skill shows neither.
    row.setVisible("ultratag",
                   !learnt || VU5Upgrade::isUltraSkill(currentRole, skillId, towerInfo().getGiftLevel(currentRole)));
    // The description comes from the skill on the unit itself, so a skill that heroUnit lacks has
    // none to show here.
    if (const VU5Skill* skill = heroUnit->getSkill(skillId))
        showSkillDescription(row.root(), skill->getDescribe());

    showCost(row, "skillCost", "book", model.getBookCost(level), booksHeld());
    showCost(row, "goldCost", "gold", model.getGoldCost(level), playerInfo().getGold());
    Button* button = row.button("upskillBtn");
    const std::string picture = learnt ? "addSkillBtn" : "lockBtn";
    button->loadTextures(picture + ".png", picture + "Select.png");
    // This changes the look alone. A dim button still takes taps, which lets upSkillEvent explain
    // what is missing.
    button->setBright(canRaiseSkill(skillId));
    row.setVisible("redPoint", canRaiseSkill(skillId));
    button->setVisible(!atTop);
    row.setVisible("costBar", !atTop);
    row.setVisible("tips", atTop);
}

// Checks a tap on a row and sends the request. Taps are ignored while the last raise still shows
// its tips, while a request is under way, and for a row outside the list.
void VU5HeroPanel::upSkillEvent(int row) {
    const std::vector<int> skills = allSkills();
    if (upSkillPending || VU5TowerHeroNetwork::getInstance()->isPending(api::y_upskill) || !rowAt(skills, row))
        return;
    // Kept for showTipsWhenUpSkill, which runs after the reply and must find the same row again.
    selectedSkillIndex = row;
    const VU5SkillModel& skill = *global().getSkillModel(skills[row]);
    const int level = skillLevel(skills[row]);
    if (booksHeld() < skill.getBookCost(level))
        return warn(NotEnoughBooksText);
    if (playerInfo().getGold() < skill.getGoldCost(level))
        return warn(NotEnoughGoldText);
    // skillsNeedNoLevel waives the grade here, though not in canRaiseSkill, so with it set a dim
    // button can still lead to a raise.
    if (!hasGradeForSkill(currentRole, skill, level) && !global().skillsNeedNoLevel)
        return warn(NeedsGradeText, skill.getNeed(level));
    if (towerInfo().getTowerLevel(currentRole) == 0)
        return warn(LockedUnitText);

    // The server is not sent the skill's own number: an ordinary skill goes by its row counted
    // from 1, so row 0 sends 1, and an ultra skill sends FirstUltraIndex wherever it stands.
    const bool ultra = VU5Upgrade::isUltraSkill(currentRole, skills[row], towerInfo().getGiftLevel(currentRole));
    const RequestPairs pairs = {{"hero_id", currentRole},
                                {"skill_id", ultra ? SkillLevel::FirstUltraIndex : row + 1},
                                {"re_gold", skill.getGoldCost(level)},
                                {"re_ress", offeredStacks({{item::TrainingBook, skill.getBookCost(level)}})}};
    VU5TowerHeroNetwork::getInstance()->heroUpSkill(GameDataUtils::serverParameterList(api::y_upskill, pairs), this,
                                                    &VU5HeroPanel::HTTP_RECEIVE_UpSkill);
}

void VU5HeroPanel::HTTP_RECEIVE_UpSkill(const Document& document, const std::string&) {
    const Reply reply{document};
    if (!reply.succeededOrAlert())
        return;
    // Levels and payment are stored before updateHeroInfo, and the tips come after it, since they
    // read the new level from heroUnit.
    applySkillLevels(reply.data()["hero"]);
    applyPayment(reply.data());
    updateHeroInfo();
    // The tips are attached to a row of the skill list, so they are left out when another side is
    // open.
    if (openSide == Side::Skill)
        showTipsWhenUpSkill();
    VU5Sound::playOtherEffect(sound::Celebrate);
    // The guide moves on from this one step alone; raising a skill at another time leaves its
    // progress untouched.
    if (global().guideStepIndex == guideProgress::HeroOpened)
        storeGuideProgress(guideProgress::HeroTrained);
}

// Plays the effect on the raised row and floats up a text for each number that grew. The row is
// looked up again, because the list may have changed since the tap.
void VU5HeroPanel::showTipsWhenUpSkill() {
    const std::vector<int> skills = allSkills();
    if (!rowAt(skills, selectedSkillIndex))
        return;
    auto* list = ui.get<ListView>("skillList");
    Widget* row = list->getItem(selectedSkillIndex);
    list->reveal(*row);
    const Point icon = NodeIndex{row}.node("skill")->getPosition();
    playOnce("upSkillEffect", 8, row, icon)->setScale(0.5f);

    const VU5SkillModel& skill = *global().getSkillModel(skills[selectedSkillIndex]);
    const int level = skillLevel(skills[selectedSkillIndex]);
    const VU5Number* numbers[] = {&skill.number1, &skill.number2};
    float lastTip = 0;
    // The shorter of the two lists sets the end, so a skill with a single upgrade text never reads
    // a second one.
    for (int index = 0; index < std::min(std::ssize(numbers), std::ssize(skill.upgradeList)); ++index) {
        if (numbers[index]->atLevel(level) == numbers[index]->atLevel(level - 1))
            continue;
        // The delay follows the number's place and not how many tips came before: if the second
        // number alone changes, its tip still waits 0.4 seconds.
        lastTip = 0.4f * index;
        row->after(lastTip, [row, icon, text = skill.upgradeList[index]] {
            upTips(icon - Point{0, 25}, {0, 0.5f}, row, text, 22, Color::White);
        });
    }
    // Blocks upSkillEvent until the last tip has started. If neither number changed, lastTip is 0
    // and the block is lifted with no delay.
    upSkillPending = true;
    after(lastTip, [this] { upSkillPending = false; });
}

// Asks first, then sends the price in diamonds that was read when the question opened.
void VU5HeroPanel::clickCleanSkillEvent() {
    const RequestPairs pairs = {{"hero_id", currentRole}, {"re_diamond", VU5TowerInfo::getTowerClearSkillCost()}};
    confirm({.type = AlertPanelType::ClearSkills, .text = "重制所有技能,技能重修会消耗          ", .fontSize = 22},
            this, [this, pairs] {
                VU5TowerHeroNetwork::getInstance()->heroClearSkill(
                    GameDataUtils::serverParameterList(api::y_clearskill, pairs), this,
                    &VU5HeroPanel::HTTP_RECEIVE_ClearSkill);
            });
}

void VU5HeroPanel::HTTP_RECEIVE_ClearSkill(const Document& document, const std::string&) {
    const Reply reply{document};
    if (!reply.succeededOrAlert())
        return;
    // Must be read before applyItems changes the bag, as the refund shown is the difference: 12
    // books before and 30 after give x18.
    const int before = booksHeld();
    applySkillLevels(reply.data()["hero"]);
    applyTotals(reply.data()["attr"]);
    applyItems(reply.data()["res"]);
    const auto refund =
        fmt::format("{}x{}", VU5ItemInfo::getItemName(item::TrainingBook), std::abs(booksHeld() - before));
    VU5BattleTip::create()->show2(refund, allText(GainedText), currentLayer(), {568, 300}, tipLeave::Rise, false);
    updateHeroInfo();
    VU5Sound::playOtherEffect(sound::Celebrate);
}
