#include "sim/Player.h"

#include "app/VU5Global.h"
#include "battle/VU5BattleLayer.h"
#include "battle/field/VU5Field.h"
#include "battle/input/ControlSteps.h"
#include "battle/input/Taps.h"
#include "battle/input/VU5Button.h"
#include "battle/unit/VU5UnitLayer.h"
#include "battle/waves/VU5WaveTag.h"
#include "model/loot/VU5LootData.h"
#include "model/player/VU5ChapterInfo.h"
#include "model/roster/VU5TowerInfo.h"
#include "model/skill/VU5Skill.h"
#include "model/unit/VU5UnitModel.h"
#include "model/unit/VU5Upgrade.h"
#include "scenes/guide/VU5GuideEngineManager.h"
#include "tables/maps/VU5Map.h"
#include "tables/waves/VU5Group.h"
#include "tables/waves/VU5Wave.h"

namespace sim {
namespace {

constexpr int StrongLevel = 10, StrongGrade = 2000, StrongSkillLevel = 3, StrongGold = 100'000;

/// The base towers that are built in turn.
constexpr int buildOrder[] = {unit::Fighter, unit::Archer, unit::Mage, unit::Archer, unit::Fighter, unit::Priest};
constexpr std::array baseKinds{unit::Fighter, unit::Archer, unit::Mage, unit::Priest, unit::Rogue};

bool isClassOffer(const VU5Button& button) {
    return button.kind == ringKind::Build;
}

/// Only fire stokes the bonfire of the frost chapter, so the towers around it are to throw fire.
constexpr float BonfireReach = 260;
const std::vector<int> fireTowers = {unit::Firecaster, unit::Warlock};

bool standsByBonfire(const VU5BattleLayer& battle, const VU5Field* cell) {
    return battle.heaterUnit && battle.heaterUnit->getUnitCenter().distance(cell->getCenter()) <= BonfireReach;
}

/// The pirate's list of upgrades holds the pirate itself.
bool leadsTo(int type, const std::vector<int>& goals) {
    if (std::ranges::find(goals, type) != goals.end())
        return true;
    return std::ranges::any_of(VU5Upgrade::getUpgradeList(type),
                               [&](int next) { return next != type && leadsTo(next, goals); });
}

/// True when a wave of the stage names a monster of such a type, as its own, among those it mixes, or as its first,
/// middle, last or every third one.
bool sends(const VU5BattleLayer& battle, const std::function<bool(int)>& wanted) {
    if (!battle.stageGroup)
        return false;
    return std::ranges::any_of(battle.stageGroup->waves, [&](const VU5Wave* wave) {
        return (!wave->mixed && wanted(wave->monsterType)) || std::ranges::any_of(wave->candidates, wanted) ||
               (wave->hasFirst && wanted(wave->firstType)) || (wave->hasMiddle && wanted(wave->middleType)) ||
               (wave->hasLast && wanted(wave->lastType)) || (wave->hasInterval && wanted(wave->intervalType));
    });
}

/// Gold armour takes a charge from every hit, and many from the hammers of those who break armour; helmets and shields
/// break only under their hammers.
const std::vector<int> armourBreakers = {unit::Dwarf, unit::Hammerman, unit::DwarfCreater};

bool sendsGoldArmour(const VU5BattleLayer& battle) {
    return sends(battle, [](int type) {
        return isOneOf(type, unit::GuardManArmor, unit::CenturionArmor, unit::GuardFeteArmor, unit::OfficerArmor);
    });
}

bool sendsHardArmour(const VU5BattleLayer& battle) {
    return sendsGoldArmour(battle) ||
           sends(battle, [](int type) { return isOneOf(type, unit::SkeletonHelmeted, unit::SkeletonShielded); });
}

/// The towers that the cell's tower is to grow into, if any.
const std::vector<int>* wantedLine(const VU5BattleLayer& battle, const VU5Field* cell) {
    if (standsByBonfire(battle, cell))
        return &fireTowers;
    return sendsHardArmour(battle) ? &armourBreakers : nullptr;
}

/// Monsters that sneak are seen only in the light of seers, so a stage that sends them wants some, spread over the map.
constexpr int SeersWanted = 3;

bool sendsSneakers(const VU5BattleLayer& battle) {
    return sends(battle, [](int type) {
        const VU5UnitModel* model = global().getModel(type);
        return model && model->isSneak();
    });
}

int seersOf(const VU5BattleLayer& battle) {
    return battle.ownSide->units.countIf(
        [](const VU5UnitLayer* tower) { return tower->isType(unit::Sage, unit::Seer); });
}

bool litBySeer(const VU5BattleLayer& battle, const VU5Field* cell) {
    return battle.ownSide->units.findIf([&](const VU5UnitLayer* seer) {
        return seer->isType(unit::Sage, unit::Seer) &&
               seer->getUnitCenter().distance(cell->getCenter()) <= seer->getAttackRange();
    });
}

/// How many of the enemy paths pass beside the cell.
int pathsBeside(const VU5BattleLayer& battle, const VU5Field* cell) {
    int paths = 0;
    for (int index = 0; index < VU5Map::PathCount; ++index)
        paths += std::ranges::any_of(battle.map->pathAt(index), [&](GridPos place) {
            return std::abs(place.col - cell->col) <= 1 && std::abs(place.row - cell->row) <= 1;
        });
    return paths;
}

int roadCellsAround(const VU5BattleLayer& battle, const VU5Field* cell) {
    return battle.fields.countIf([&](const VU5Field* other) {
        return other->isOnPath && std::abs(other->col - cell->col) <= 1 && std::abs(other->row - cell->row) <= 1;
    });
}

} // namespace

/// Every stage counts as cleared, so that no lesson holds the battle up. The fair player has the units that the stages
/// up to this one unlock, as a new account that has come so far.
void Player::equip(int stageKey) const {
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
    if (strength != Strength::Fair)
        return;
    for (int key = 0; key <= stageKey; ++key)
        for (const int type : VU5LootData::getTowerUnlock(key))
            if (VU5TowerInfo::isTower(type) && towerInfo().getTowerLevel(type) == 0)
                towerInfo().towerList[type].setLevel(1);
}

void Player::act(VU5BattleLayer& battle) {
    if (readTips())
        return;
    if (strength == Strength::Strong)
        battle.changeGold(StrongGold - battle.getGold());
    if (strength != Strength::None) {
        matchMasks(battle);
        blowFog(battle);
        freePrisoners(battle);
        // A player who counts its gold raises the towers it has before it spreads over more cells.
        constexpr int FirstTowers = 6;
        if (strength == Strength::Fair && built >= FirstTowers)
            improve(battle);
        build(battle);
        improve(battle);
        markObstacle(battle);
    } else if (!battle.battleRunning && battle.waveTags.empty()) {
        // A stage that offers no wave, such as the timed one among the brambles, starts with the first tower.
        build(battle, 1);
    }
    if (VU5WaveTag* tag = battle.waveTags.front(); tag && (battle.getWave() == 0 || battle.getRemainingNumber() == 0)) {
        battle.touchWaveTag(tag, false);
        battle.cleanAllWaveTag();
    }
}

/// The masked dancers hold their cells until they leave in matching pairs: a tap shows a dancer's mask, and the next
/// tap another's. The player keeps in mind the masks it has seen.
void Player::matchMasks(VU5BattleLayer& battle) {
    const UnitLinks& dancers = battle.ownSide->maskDancers;
    if (dancers.size() > dancersBefore)
        masksSeen.clear();
    dancersBefore = dancers.size();
    std::erase_if(masksSeen, [&](const auto& seen) { return !dancers.contains(seen.first); });
    const auto masked = [](const VU5UnitLayer* dancer) {
        return dancer->isType(unit::MaskDancer) && dancer->currentField;
    };
    const auto unveil = [&](VU5UnitLayer* dancer) {
        tap(battle.mapNode->convertToWorldSpace(dancer->currentField->getCenter()));
        if (!dancer->isType(unit::MaskDancer))
            masksSeen[dancer] = dancer->getType();
    };
    const auto seenWith = [&](int mask, const VU5UnitLayer* other) {
        for (const auto& [dancer, seen] : masksSeen)
            if (seen == mask && dancer != other && masked(dancer))
                return dancer;
        return static_cast<VU5UnitLayer*>(nullptr);
    };
    for (const auto& [dancer, seen] : masksSeen) {
        if (VU5UnitLayer* partner = masked(dancer) ? seenWith(seen, dancer) : nullptr) {
            unveil(dancer);
            unveil(partner);
            return;
        }
    }
    VU5UnitLayer* first =
        dancers.findIf([&](VU5UnitLayer* dancer) { return masked(dancer) && !masksSeen.contains(dancer); });
    if (!first)
        return;
    unveil(first);
    VU5UnitLayer* second = masksSeen.contains(first) ? seenWith(masksSeen[first], first) : nullptr;
    if (!second)
        second = dancers.findIf(
            [&](VU5UnitLayer* dancer) { return dancer != first && masked(dancer) && !masksSeen.contains(dancer); });
    if (!second)
        second = dancers.findIf([&](VU5UnitLayer* dancer) { return dancer != first && masked(dancer); });
    if (second)
        unveil(second);
}

/// Fog keeps a cell from being built on, and a whirlwind from the wind altar blows it away. The player clears the
/// fogged cell nearest to a monster that no tower reaches, else the one beside most of the road.
void Player::blowFog(VU5BattleLayer& battle) {
    VU5Field* altar = battle.fields.findIf([](const VU5Field* cell) { return cell->itemType == cellItem::WindAltar; });
    FieldList fogged = battle.fields.filter(
        [](const VU5Field* cell) { return cell->canBuild && !cell->hasTower && !cell->isTapped && cell->isInFog(); });
    if (!altar || fogged.empty())
        return;
    const VU5UnitLayer* unreached = battle.enemySide->units.findIf([&](const VU5UnitLayer* monster) {
        return !monster->isDead() && !battle.ownSide->units.findIf([&](const VU5UnitLayer* tower) {
            return tower->isInRange(monster, tower->realActionMode());
        });
    });
    const auto closeness = [&](const VU5Field* cell) {
        return unreached ? -unreached->getUnitCenter().distance(cell->getCenter())
                         : static_cast<float>(roadCellsAround(battle, cell));
    };
    fogged.sort([&](const VU5Field* a, const VU5Field* b) { return closeness(a) > closeness(b); });
    if (buy(battle, altar, [](const VU5Button& button) {
            return button.kind == ringKind::Skill && button.typeId == skill::StormSmall;
        }))
        tapForPlacing(battle, fogged.front()->getCenter(), fogged.front());
}

/// Keys open jails, and each prisoner freed fights on its cell. The player opens what its keys pay for, the jails
/// beside most of the road first.
void Player::freePrisoners(VU5BattleLayer& battle) {
    FieldList jails = battle.fields.filter([&](const VU5Field* cell) {
        return cell->itemType == cellItem::Jail && !cell->chestOpened && isBetween(cell->itemValue, 1, battle.getKey());
    });
    jails.sort(
        [&](const VU5Field* a, const VU5Field* b) { return roadCellsAround(battle, a) > roadCellsAround(battle, b); });
    for (VU5Field* cell : jails) {
        if (cell->itemValue > battle.getKey())
            continue;
        // A locked cell answers a tap on the map with its lock, not with the build ring. The tap goes to the map
        // itself, as the buttons laid over the top corners would take it first.
        const Point place = battle.mapNode->convertToWorldSpace(cell->getCenter());
        battle.onTouchBegan({place, place, place});
        VU5Button* lock = battle.ringButtons.findIf([&](VU5Button* button) {
            return battle.ringShown && button->isVisible() && button->kind == ringKind::Unlock && button->cell == cell;
        });
        for (int tap = 0; lock && tap < 2 && !cell->chestOpened; ++tap)
            battle.clickButton(lock);
        battle.hideScreenPlug();
    }
}

/// A lesson's picture waits for a tap on its button, or anywhere when it has none.
bool Player::readTips() {
    VU5GuideEngineManager& guide = *VU5GuideEngineManager::getInstance();
    if (!guide.isTipShowing())
        return false;
    const VU5Button* button = guide.tipButton.get();
    tap(button && button->isVisible() ? button->convertToWorldSpace(button->getContentSize().centre())
                                      : winSize().centre());
    return true;
}

void Player::tap(Point place) {
    input().touchBegan(place);
    input().touchEnded(place);
}

namespace {

bool isShownOffer(const VU5BattleLayer& battle, VU5Button& button, const std::function<bool(VU5Button&)>& wanted) {
    return battle.ringShown && button.isVisible() && !button.locked && wanted(button) &&
           isBetween(button.getCost(), 0, battle.getGold());
}

VU5Button* shownOffer(VU5BattleLayer& battle, const std::function<bool(VU5Button&)>& wanted) {
    return battle.ringButtons.findIf([&](VU5Button* button) { return isShownOffer(battle, *button, wanted); });
}

} // namespace

bool Player::offers(VU5BattleLayer& battle, VU5Field* cell, const std::function<bool(VU5Button&)>& wanted) {
    return countOffers(battle, cell, wanted) > 0;
}

int Player::countOffers(VU5BattleLayer& battle, VU5Field* cell, const std::function<bool(VU5Button&)>& wanted) {
    battle.clickField(cell);
    const int shown =
        battle.ringButtons.countIf([&](VU5Button* button) { return isShownOffer(battle, *button, wanted); });
    battle.hideScreenPlug();
    return shown;
}

bool Player::buy(VU5BattleLayer& battle, VU5Field* cell, const std::function<bool(VU5Button&)>& wanted) {
    // While a tower of the card dungeon goes up, the battle takes no taps.
    if (battle.dungeonBuilding)
        return false;
    battle.clickField(cell);
    VU5Button* offer = shownOffer(battle, wanted);
    for (int tap = 0; offer && tap < 2; ++tap)
        battle.clickButton(offer);
    battle.hideScreenPlug();
    return offer;
}

/// Gold armour outlasts the hits of a stretch of road that it walks through unhindered. Guards on the shielded road
/// cells hold it up where the armour breakers reach it.
void Player::holdRoad(VU5BattleLayer& battle) {
    const FieldList slots = battle.fields.filter([](const VU5Field* cell) {
        return cell->isShieldSlot && cell->canBuild && !cell->hasTower && !cell->isTapped;
    });
    for (VU5Field* slot : slots)
        buy(battle, slot,
            [](const VU5Button& button) { return button.kind == ringKind::Build && button.typeId == unit::ShieldMan; });
}

bool Player::mayGrow(const VU5BattleLayer& battle, int kind) const {
    return battle.isInStaff(kind) && !closedKinds.contains(kind);
}

void Player::build(VU5BattleLayer& battle, int most) {
    if (strength == Strength::Strong && sendsGoldArmour(battle))
        holdRoad(battle);
    FieldList free = battle.fields.filter([](const VU5Field* cell) {
        return cell->canBuild && !cell->hasTower && !cell->isTapped && !cell->isShieldSlot && !cell->isInFog();
    });
    // Against sneaking monsters the towers stand where a seer's light finds them, and the first seer where most paths
    // pass.
    const bool sneakers = sendsSneakers(battle);
    const auto worth = [&](const VU5Field* cell) {
        return std::tuple{sneakers && litBySeer(battle, cell), sneakers ? pathsBeside(battle, cell) : 0,
                          roadCellsAround(battle, cell)};
    };
    free.sort([&](const VU5Field* a, const VU5Field* b) { return worth(a) > worth(b); });
    // A hero counts as built only once its building is over, so one is hired at a time, and the best cells after
    // its own are kept for the heroes still to come.
    bool hired = false;
    int keptForHeroes = 0;
    const int heroesLeft =
        std::max(0, std::min(battle.getHeroNumbers(), battle.getHeroLimit()) - battle.getHeroBuild());
    for (VU5Field* cell : free) {
        if (most > 0 && strength == Strength::Strong && !hired && hire(battle, cell)) {
            hired = true;
            keptForHeroes = heroesLeft - 1;
            --most;
            continue;
        }
        if (keptForHeroes > 0) {
            --keptForHeroes;
            continue;
        }
        // After the first priest, a player who counts its gold saves it for the first seer.
        const bool saving = strength != Strength::Strong && built > 0 && sendsSneakers(battle) && seersOf(battle) == 0;
        if (most <= 0 || saving)
            return;
        const bool seerFirst = built == 0 && sneakers;
        // Against gold armour, two of three towers are to become armour breakers; against hell's packs of it, three
        // of four.
        const int breakerShare = battle.difficulty == difficulties::Hell ? 4 : 3;
        const bool breakerWanted =
            strength == Strength::Strong && sendsGoldArmour(battle) && built % breakerShare != breakerShare - 1;
        const int type = standsByBonfire(battle, cell) ? unit::Mage
                         : seerFirst                   ? unit::Priest
                         : breakerWanted               ? unit::Fighter
                                                       : buildOrder[built % std::size(buildOrder)];
        // A stage that leaves out that kind of tower gets the first of the others that it takes.
        const std::array kinds{type, unit::Rogue, unit::Fighter, unit::Archer, unit::Mage};
        auto taken = std::ranges::find_if(kinds, [&](int kind) { return mayGrow(battle, kind); });
        if (taken == kinds.end())
            taken = std::ranges::find_if(kinds, [&](int kind) { return battle.isInStaff(kind); });
        const int wanted = taken != kinds.end() ? *taken : type;
        // The ring of the card dungeon offers only the towers that the run has unlocked, and each of them once.
        if (buy(battle, cell, [&](const VU5Button& button) {
                return button.kind == ringKind::Build &&
                       (battle.isDungeon || button.typeId == wanted || !battle.isInStaff(wanted));
            })) {
            ++built;
            --most;
        }
    }
}

/// Puts a hero from the ring's hero page on the cell, while the battle allows another. True once its building began.
bool Player::hire(VU5BattleLayer& battle, VU5Field* cell) {
    if (battle.getHeroBuild() >= std::min(battle.getHeroNumbers(), battle.getHeroLimit()))
        return false;
    battle.clickField(cell);
    const auto shown = [&](int kind) {
        return battle.ringButtons.findIf([&](VU5Button* button) {
            return battle.ringShown && button->isVisible() && button->kind == kind && !button->locked &&
                   (kind != ringKind::Build || isBetween(button->getCost(), 0, battle.getGold()));
        });
    };
    VU5Button* hero = nullptr;
    if (VU5Button* page = shown(ringKind::HeroPage)) {
        battle.clickButton(page);
        hero = shown(ringKind::Build);
    }
    for (int tap = 0; hero && tap < 2; ++tap)
        battle.clickButton(hero);
    battle.hideScreenPlug();
    return cell->isTapped || cell->tower;
}

/// Upgrades vary with the cell, so that every class gets its turn.
void Player::improve(VU5BattleLayer& battle) {
    for (VU5Field* cell : battle.fields) {
        const VU5UnitLayer* tower = cell->tower;
        if (!tower || tower->side != OwnSide || tower->isGhostOrCopy())
            continue;
        // A blue tree binds the towers around it once, and for as long as it lives: a tower built anew is free.
        if (strength == Strength::Strong && tower->bound) {
            buy(battle, cell, [](const VU5Button& button) { return button.kind == ringKind::Sell; });
            continue;
        }
        // Where each class may stand only once, a base tower whose classes all stand on the map makes room for a
        // kind that still has one to grow into.
        if (strength == Strength::Strong && VU5Upgrade::isBase(tower->getType()) && !tower->upgradeChoices.empty() &&
            !cell->isTapped && !offers(battle, cell, isClassOffer)) {
            closedKinds.insert(tower->getType());
            if (std::ranges::any_of(baseKinds, [&](int kind) { return mayGrow(battle, kind); }))
                buy(battle, cell, [](const VU5Button& button) { return button.kind == ringKind::Sell; });
            continue;
        }
        const bool seerWanted = tower->isType(unit::Priest) && sendsSneakers(battle) && !litBySeer(battle, cell) &&
                                std::ranges::find(tower->upgradeChoices, unit::Sage) != tower->upgradeChoices.end() &&
                                (strength == Strength::Strong || seersOf(battle) < SeersWanted);
        // Where each class may stand only once, the ring leaves out a class that is already on the map.
        const std::vector<int>* line = wantedLine(battle, cell);
        if (line && !offers(battle, cell, [&](const VU5Button& button) {
                return button.kind == ringKind::Build && leadsTo(button.typeId, *line);
            }))
            line = nullptr;
        // Only a base tower chooses among classes; the choices it kept are no longer offered once it has one.
        const int classesShown = strength == Strength::Strong ? countOffers(battle, cell, isClassOffer)
                                                              : static_cast<int>(tower->upgradeChoices.size());
        int passOver =
            !VU5Upgrade::isBase(tower->getType()) || classesShown == 0 ? 0 : (cell->col + 2 * cell->row) % classesShown;
        buy(battle, cell, [&](const VU5Button& button) {
            if (button.kind == ringKind::Build && seerWanted)
                return button.typeId == unit::Sage;
            if (button.kind == ringKind::Build && line)
                return leadsTo(button.typeId, *line);
            if (button.kind == ringKind::Build)
                return strength != Strength::Strong || passOver-- <= 0;
            const VU5Skill* skill = button.kind == ringKind::Skill ? tower->getSkill(button.typeId) : nullptr;
            return skill && !skill->learned && !skill->usable;
        });
    }
}

/// Brambles and barrels are only attacked once they are marked, and a monster that stands in place keeps its wave from
/// ending. A boss that can be hurt is marked first, then among those within reach of a tower the one that the towers
/// reaching it bring down soonest, else the one nearest to a tower.
void Player::markObstacle(VU5BattleLayer& battle) {
    const auto score = [&](const VU5UnitLayer* obstacle) {
        int reaching = 0;
        float nearest = battle.getMaxDistance();
        for (const VU5UnitLayer* tower : battle.ownSide->units) {
            reaching += tower->isInRange(obstacle, tower->realActionMode());
            nearest = std::min(nearest, tower->getUnitCenter().distance(obstacle->getUnitCenter()));
        }
        return std::tuple{obstacle->isBoss && !obstacle->invulnerable, reaching > 0,
                          -static_cast<float>(obstacle->hp) / std::max(reaching, 1), -nearest};
    };
    // A tap passes over a monster that shows only in light while it is in the dark.
    const auto markable = [](const VU5UnitLayer* unit) {
        return !unit->untouchable && !unit->ignoresTaps && !unit->isDead() &&
               (!unit->visibleOnlyWhenLit || unit->litUp);
    };
    // Gold armour loses one charge a hit, from whatever tower: every tower in reach is set on the armoured monster
    // that has come furthest, before it leaves with its charges.
    VU5UnitLayer* best = nullptr;
    for (VU5UnitLayer* unit : battle.enemySide->units) {
        if (unit->goldArmor > 0 && markable(unit) && (!best || unit->pathIndex > best->pathIndex))
            best = unit;
    }
    if (best) {
        if (best != battle.chosenMonster)
            toggleChoice(battle, *best);
        return;
    }
    for (VU5UnitLayer* unit : battle.enemySide->units) {
        const bool obstacle = unit->concealed || (unit->stationary && !unit->notCounted);
        if (obstacle && markable(unit) && (!best || score(unit) > score(best)))
            best = unit;
    }
    VU5UnitLayer* chosen = battle.chosenMonster;
    if (best && best != chosen && (!chosen || chosen->isDead() || score(best) > score(chosen)))
        toggleChoice(battle, *best);
}

} // namespace sim
