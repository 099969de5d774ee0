#include "sim/Player.h"

#include "app/VU5Global.h"
#include "battle/VU5BattleLayer.h"
#include "battle/field/VU5Field.h"
#include "battle/input/VU5Button.h"
#include "battle/unit/VU5UnitLayer.h"
#include "battle/waves/VU5WaveTag.h"
#include "model/player/VU5ChapterInfo.h"
#include "model/roster/VU5TowerInfo.h"
#include "model/skill/VU5Skill.h"

namespace sim {
namespace {

constexpr int StrongLevel = 10, StrongGrade = 2000, StrongSkillLevel = 3, StrongGold = 100'000;

/// The base towers that are built in turn.
constexpr int buildOrder[] = {unit::Fighter, unit::Archer, unit::Mage, unit::Archer, unit::Fighter, unit::Priest};

int roadCellsAround(const VU5BattleLayer& battle, const VU5Field* cell) {
    return battle.fields.countIf([&](const VU5Field* other) {
        return other->isOnPath && std::abs(other->col - cell->col) <= 1 && std::abs(other->row - cell->row) <= 1;
    });
}

} // namespace

/// Every stage counts as cleared, so that no lesson holds the battle up.
void Player::equip() const {
    for (int chapter = 0; chapter < chapters::Count; ++chapter)
        for (int stage = 0; stage < chapters::StagesEach; ++stage)
            chapterInfo().setChapter(difficulties::Normal, chapter, stage, 10);
    for (int type = 0; VU5TowerStruct & tower : towerInfo().towerList) {
        if (strength == Strength::Strong) {
            tower.setLevel(StrongLevel);
            tower.setGrade(StrongGrade);
            for (SkillLevel& skill : tower.skills)
                skill.level = StrongSkillLevel;
        } else if (VU5TowerInfo::getTowerType(type) == towerType::Base) {
            tower.setLevel(1);
        }
        ++type;
    }
}

void Player::act(VU5BattleLayer& battle) {
    if (strength == Strength::Strong)
        battle.changeGold(StrongGold - battle.getGold());
    if (strength != Strength::None) {
        build(battle);
        improve(battle);
        markObstacle(battle);
    }
    if (VU5WaveTag* tag = battle.waveTags.front(); tag && (battle.getWave() == 0 || battle.getRemainingNumber() == 0)) {
        battle.touchWaveTag(tag, false);
        battle.cleanAllWaveTag();
    }
}

bool Player::buy(VU5BattleLayer& battle, VU5Field* cell, const std::function<bool(VU5Button&)>& wanted) {
    battle.clickField(cell);
    VU5Button* offer = battle.ringButtons.findIf([&](VU5Button* button) {
        return battle.ringShown && button->isVisible() && !button->locked && wanted(*button) &&
               isBetween(button->getCost(), 0, battle.getGold());
    });
    for (int tap = 0; offer && tap < 2; ++tap)
        battle.clickButton(offer);
    battle.hideScreenPlug();
    return offer;
}

void Player::build(VU5BattleLayer& battle) {
    FieldList free = battle.fields.filter([](const VU5Field* cell) {
        return cell->canBuild && !cell->hasTower && !cell->isTapped && !cell->isShieldSlot && !cell->isInFog();
    });
    free.sort(
        [&](const VU5Field* a, const VU5Field* b) { return roadCellsAround(battle, a) > roadCellsAround(battle, b); });
    for (VU5Field* cell : free) {
        const int type = buildOrder[built % std::size(buildOrder)];
        const bool inStaff = battle.isInStaff(type);
        if (buy(battle, cell, [&](const VU5Button& button) {
                return button.kind == ringKind::Build && (button.typeId == type || !inStaff);
            }))
            ++built;
    }
}

/// Upgrades vary with the cell, so that every class gets its turn.
void Player::improve(VU5BattleLayer& battle) {
    for (VU5Field* cell : battle.fields) {
        const VU5UnitLayer* tower = cell->tower;
        if (!tower || tower->side != OwnSide || tower->isGhostOrCopy())
            continue;
        int passOver = tower->upgradeChoices.empty()
                           ? 0
                           : (cell->col + 2 * cell->row) % static_cast<int>(tower->upgradeChoices.size());
        buy(battle, cell, [&](const VU5Button& button) {
            if (button.kind == ringKind::Build)
                return strength != Strength::Strong || passOver-- <= 0;
            const VU5Skill* skill = button.kind == ringKind::Skill ? tower->getSkill(button.typeId) : nullptr;
            return skill && !skill->learned && !skill->usable;
        });
    }
}

/// Brambles and barrels are only attacked once they are marked.
void Player::markObstacle(VU5BattleLayer& battle) {
    if (battle.chosenMonster && !battle.chosenMonster->isDead())
        return;
    if (VU5UnitLayer* obstacle =
            battle.enemySide->units
                .filter([](const VU5UnitLayer* unit) { return unit->concealed && !unit->untouchable; })
                .random()) {
        obstacle->choose();
        battle.chosenMonster = obstacle;
    }
}

} // namespace sim
