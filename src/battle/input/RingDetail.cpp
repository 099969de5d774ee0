/*
 * Fills the detail popup for a button of the ring. showDetail makes the popup visible and picks a
 * describe function by the button's kind, which reads the model or a unit and hands the popup
 * finished texts and numbers. Unit figures depend on the level and power held by the battle's own
 * side. Song texts also read the tower on selectedField, so that field has to be set before such a
 * text is asked for.
 */
#include "battle/hud/VU5TowerDetailLayer.h"
#include "battle/input/ControlSteps.h"
#include "battle/input/VU5Button.h"
#include "model/roster/VU5TowerInfo.h"
#include "tables/data/Lookup.h"

namespace {

constexpr int UnlockTitleText = 325;
constexpr IdValue unlockTexts[] = {
    {cellItem::BridgeSwitch, 326}, {cellItem::WoodChest, 327}, {cellItem::GoldenChest, 328}, {cellItem::Jail, 329}};

// Both numbers lose their fraction in the cast, so an interval of 1.8 is shown as 1.
void showModel(VU5TowerDetailLayer& popup, const VU5UnitModel& model, float value, float interval, int kind) {
    popup.showUnit(model.name, model.describe, model.perk1, model.perk2, model.perk3, static_cast<int>(value),
                   static_cast<int>(interval), kind);
}

// A type at level 0 is described as if it had level 1.
int levelOf(const VU5BattleData& side, int type) {
    return std::max(side.getUnitLevel(type), 1);
}

// Builds a display unit with the type's present level, power and armoury and reads its basic
// values from it. Healing is tested first, so a unit that heals shows its cure points whatever its
// type.
void describeTower(VU5BattleLayer& battle, int type) {
    const VU5UnitLayer& sample =
        *VU5UnitLayer::createForDisplay(type, levelOf(*battle.ownSide, type), battle.ownSide->getUnitPower(type),
                                        towerInfo().getCurrentArmoryList(type));
    const auto show = [&](float value, int kind) {
        showModel(*battle.towerDetailLayer, *global().getModel(type), value, sample.getActionMaxBasic(), kind);
    };
    if (sample.isHeal())
        show(sample.getCurePointBasic(), valueKind::Heal);
    else if (sample.isType(unit::Guard, unit::ShieldMan))
        show(sample.getDefenseBasic(), valueKind::Defence);
    else
        show(sample.getDemageBasic(), valueKind::Attack);
}

void describeSkill(VU5BattleLayer& battle, int skillId, const VU5UnitLayer* tower) {
    const VU5SkillModel* model = global().getSkillModel(skillId);
    // Stays null without a tower; then only the skills of the first branch, which need the model
    // alone, get a text.
    const VU5Skill* own = tower ? tower->getSkill(skillId) : nullptr;
    if (isBetween(skillId, skill::StormSmall, skill::TrapTar) || skillId == skill::SeaBlessing)
        battle.towerDetailLayer->showSkill(model->name, model->getDescribe(0));
    else if (own && isBetween(skillId, skill::PoetHoly, skill::PoetNight))
        battle.towerDetailLayer->showSkill(own->name, battle.getSkillDescribe(model, 1));
    else if (own)
        battle.towerDetailLayer->showSkill(own->name, own->getDescribe());
}

void describeUnlocking(VU5TowerDetailLayer& popup, const VU5Field& cell) {
    if (const IdValue* text = findRow(unlockTexts, &IdValue::id, cell.itemType)) {
        // No captive model may be found for the cell; the text is then filled with an empty name.
        const VU5UnitModel* captive = global().getModel(cell.itemUnitType);
        popup.showSkill(allText(UnlockTitleText), formatText(text->value, captive ? captive->name : ""));
    }
    // Stands outside the condition so that perks from an earlier tower go even when the item has
    // no row.
    popup.hideAllPerks();
}

// The damage comes from the job's model, but with the level and power stored for the hero's
// present type.
void describeJob(VU5BattleLayer& battle, const VU5UnitModel& job, int heroType) {
    const int damage = job.getModelDemage(levelOf(*battle.ownSide, heroType), battle.ownSide->getUnitPower(heroType));
    showModel(*battle.towerDetailLayer, job, static_cast<float>(damage), static_cast<float>(job.getInterval()),
              valueKind::Attack);
}

void describeSoulAbility(VU5TowerDetailLayer& popup, int skillId, const VU5UnitLayer& mage) {
    auto* ability = make<VU5Skill>();
    ability->initWithModel(*global().getSkillModel(skillId));
    // For a unit that is no SoulMage the ability is described at level 0.
    ability->setLevel(mage.isType(unit::SoulMage) ? mage.getSkillLevel(skill::SoulAbility) : 0);
    popup.showSkill(ability->name, ability->getDescribe());
}

} // namespace

void VU5BattleLayer::showDetail(VU5Button* button) {
    const VU5UnitLayer* tower = button->cell ? button->cell->tower.get() : nullptr;
    towerDetailLayer->setVisible(true);
    if (button->kind == ringKind::Build)
        describeTower(*this, button->typeId);
    else if (button->kind == ringKind::Skill)
        describeSkill(*this, button->typeId, tower);
    else if (button->kind == ringKind::Unlock && button->cell)
        describeUnlocking(*towerDetailLayer, *button->cell);
    else if (button->kind == ringKind::Job && tower)
        describeJob(*this, *global().getJob(button->typeId), tower->getType());
    else if (button->kind == ringKind::SoulAbility && tower)
        describeSoulAbility(*towerDetailLayer, button->typeId, *tower);
}

std::string VU5BattleLayer::getSkillDescribe(const VU5SkillModel* model, int index) {
    struct Song {
        int skillId;
        int textRow;
        int value;
    };
    // Without a selected tower the songs are filled from a default VU5Poet.
    const VU5Poet aura = selectedField && selectedField->tower ? selectedField->tower->poet : VU5Poet{};
    const Song songs[] = {
        {skill::PoetHoly, 323, static_cast<int>(aura.actionRate)},
        {skill::PoetFire, 318, aura.fireDamage},
        {skill::PoetWater, 319, aura.poisonRate},
        {skill::PoetHappy, 322, aura.strength},
        {skill::PoetThunder, 321, aura.intelligence},
        {skill::PoetShadow, 320, aura.dexterity},
        {skill::PoetNight, 324, aura.sneakRate},
    };
    // The index matters only for skills that are no song. PoetFire, for instance, gives text 318
    // filled with fireDamage.
    const Song* song = findRow(songs, &Song::skillId, model->skillId);
    return song ? formatText(song->textRow, song->value) : model->getDescribe(index);
}

void VU5BattleLayer::hideDetail() {
    if (towerDetailLayer)
        towerDetailLayer->setVisible(false);
}
