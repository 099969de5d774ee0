/*
 * Opens the ring of buttons for a clicked cell and decides what it offers. clickField sorts the
 * cell by its state, the helpers above it gather the offers as RingEntry values, and showButtons
 * lays them out, fills a fixed pool of buttons and adds a sell or a hero button where one is
 * allowed. initButtons has to run before that, since showButtons takes its slots from the front of
 * ringButtons. hideButtons closes the ring and clears the marks left on it.
 */
#include "battle/hud/VU5TowerDetailLayer.h"
#include "battle/input/ControlSteps.h"
#include "battle/input/VU5Button.h"
#include "battle/stage/VU5Trap.h"
#include "model/player/VU5ChapterInfo.h"
#include "model/player/VU5PlayerInfo.h"
#include "model/unit/VU5Upgrade.h"
#include "scenes/guide/VU5GuideEngine.h"
#include "tables/data/Lookup.h"

namespace {

using Entries = std::vector<RingEntry>;

// The size of the button pool; showButtons cuts longer lists off here.
constexpr int RingSlots = 12;
constexpr int SlotsPerRow = 5;
constexpr int SlotPitch = 106;
constexpr int RowPitch = 120;
constexpr int DetailWidth = 320;
constexpr int ArenaMap = 66;

/// Where the buttons of a ring stand, on the map.
struct RingLayout {
    Point slot(int index) const {
        // The first centre lies at 61, a margin of 8 plus half a pitch of 53. Index 6 is the
        // second place of the second row, at (106 + 61, -120) from the start.
        return start + Point{SlotPitch * (index % SlotsPerRow) + 61, index < SlotsPerRow ? 0 : -RowPitch};
    }

    Point start;  ///< the left end of the first row
    Point anchor; ///< of the sell and the hero button
    Point detail;
};

/// The ring lies on the side of the cell that has more room, and is kept on the screen.
RingLayout layOutRing(const VU5BattleLayer& battle, const VU5Field& cell, int count) {
    const Size window = winSize();
    const Point onScreen = battle.convertToScreenLocation(cell.getCenter());
    const bool twoRows = count > SlotsPerRow;
    // Screen heights grow upward, so a cell in the upper half gets its ring below it.
    const bool below = onScreen.y > window.height / 2;
    // Half a pitch for each button of the longest row plus the margin: three buttons give 53 * 3 +
    // 8 = 167, and five or more give 273.
    const auto halfWidth = static_cast<float>(SlotPitch / 2 * std::min(count, SlotsPerRow) + 8);
    const float halfOnScreen = std::trunc(halfWidth * horizontalStretch());
    // The ring is centred on the cell and then pushed inward until both ends fit. This is done in
    // screen units, hence the stretch; the offsets added after convertToBattleLocation are in map
    // units again.
    const float left = std::clamp(onScreen.x - halfOnScreen, 0.0f, window.width - 2 * halfOnScreen);
    // The start is the upper row. Above a cell, two rows need 220, so that the second, 120 lower,
    // still keeps 100 from the cell.
    const float rise = below ? -110 : twoRows ? 220 : 140;

    RingLayout ring;
    ring.start = battle.convertToBattleLocation({left, onScreen.y + rise});
    // The extra button stands in the middle, on the side of the ring away from the cell. Below a
    // cell it has to clear the second row as well, so it goes down 240 instead of 120.
    ring.anchor = ring.start + Point{halfWidth, below ? -RowPitch * (twoRows ? 2 : 1) : RowPitch};
    // For a cell in the right half the popup goes to the left of the ring, otherwise to its right
    // end.
    ring.detail = ring.start + Point{onScreen.x >= window.width / 2 ? -DetailWidth : 2 * halfWidth, 0};
    return ring;
}

/// In the arena each class may stand on the map only once.
bool allowsOneOfEach(const VU5BattleLayer& battle) {
    return battle.arenaStage || battle.mapId == ArenaMap;
}

bool isClassOnMap(const VU5BattleLayer& battle, int type) {
    const PerTowerType& counts = battle.towerCountByType;
    // A type from Swordman to Singer also counts as present when the type MiddleFormOffset below
    // it is on the map. Types outside both ranges are left to cantHeroBuild.
    if (isBetween(type, unit::Swordman, unit::Singer))
        return counts[type] > 0 || counts[type - unit::MiddleFormOffset] > 0;
    return isBetween(type, unit::HeavySwordman, unit::Bard) ? counts[type] > 0 : battle.cantHeroBuild(type);
}

Entries upgradeOffers(const VU5BattleLayer& battle, const VU5UnitLayer& tower) {
    Entries offers;
    for (int type : VU5Upgrade::getUpgradeList(tower.getType())) {
        if (battle.isInStaff(type) && !(allowsOneOfEach(battle) && isClassOnMap(battle, type)))
            offers.push_back({ringKind::Build, type});
    }
    return offers;
}

bool hasAllSoulAbilities(const VU5UnitLayer& mage) {
    const int gift = mage.getGiftLevel();
    // The limit grows with the gift level: three learned abilities are all below level 5, four
    // from 5 on and five from 10 on.
    return mage.getSoulAbiLearn() > 2 + (gift >= 5 ? 1 : 0) + (gift >= 10 ? 1 : 0);
}

bool isSkillOffered(const VU5BattleLayer& battle, const VU5UnitLayer& tower, int skillId) {
    // The order of the tests matters. The arena limits come first, and a dungeon run then answers
    // before the switch, so that Bear is the only skill that passes there.
    if (battle.arenaStage && (skillId == skill::PlantTree || global().getSkillModel(skillId)->isUltra()))
        return false;
    if (battle.mode == battleMode::Dungeon)
        return skillId == skill::Bear;
    const VU5BattleData& side = *tower.ownData();
    switch (skillId) {
    case skill::Spout: return tower.isType(unit::Pirate) && tower.canPirateUp();
    case skill::Horse:
    case skill::Horse2:
    case skill::SoulHammer: return false;
    case skill::FlameEnhance:
    case skill::FlameDeadly:
    case skill::TideMap:
    case skill::Piranha: return battle.chapter != chapters::Sea && !battle.leviathanPresent;
    case skill::SoulAbility: return !(tower.isType(unit::SoulMage) && hasAllSoulAbilities(tower));
    // One forge table, battery and furnace for each side: the offer is gone while the side's data
    // points to such a unit.
    case skill::ForgeTable: return !side.forgeTableUnit;
    case skill::Battery: return !side.batteryUnit;
    case skill::Furnace: return !side.furnaceUnit;
    case skill::BatteryUpgrade: return tower.getBatteryLevel() < tower.getBatteryLevelMAX();
    default: return true;
    }
}

Entries skillOffers(const VU5BattleLayer& battle, const VU5UnitLayer& tower) {
    Entries offers;
    for (int skillId : tower.getSkillList()) {
        if (isSkillOffered(battle, tower, skillId))
            offers.push_back({ringKind::Skill, skillId});
    }
    // This entry is added after the filter, so the limits in isSkillOffered do not apply to it.
    if (tower.isType(unit::Pirate) && tower.canPirateUp())
        offers.push_back({ringKind::Skill, skill::SeaBlessing});
    return offers;
}

/// The towers that a dungeon run has unlocked and not yet placed.
Entries dungeonOffers(const VU5BattleLayer& battle, bool onRoad) {
    Entries offers;
    for (int type : battle.unlockedTowers) {
        // Bard and Guard are offered only when onRoad is true and all other types only when it is
        // false.
        if (isOneOf(type, unit::Bard, unit::Guard) == onRoad && !battle.isUnitExist(type, OwnSide))
            offers.push_back({ringKind::Build, type});
    }
    return offers;
}

// The first rule that applies decides: one of each class, then the staff in the Spiders chapter.
// Elsewhere ShieldMan may always stand on the road, and other types only outside teaching battles
// and the one Bandits stage.
bool mayBlockRoad(const VU5BattleLayer& battle, int type) {
    if (allowsOneOfEach(battle))
        return !isClassOnMap(battle, type);
    if (battle.chapter == chapters::Spiders)
        return battle.isInStaff(type);
    return type == unit::ShieldMan ||
           !(battle.isTeachBattle || battle.isStage(chapters::Bandits, 2, difficulties::Normal));
}

Entries roadOffers(const VU5BattleLayer& battle) {
    Entries offers;
    for (int type : {unit::ShieldMan, unit::Singer}) {
        if (mayBlockRoad(battle, type))
            offers.push_back({ringKind::Build, type});
    }
    return offers;
}

// Both ends are included, so every id between them must be a skill that belongs in the ring.
Entries skillsFromTo(int first, int last) {
    Entries offers;
    for (int skillId = first; skillId <= last; ++skillId)
        offers.push_back({ringKind::Skill, skillId});
    return offers;
}

// The first match wins, so the special cells are settled before the ordinary building rules. A
// wind altar, for instance, offers its storms in a dungeon too, while a shield slot there gets the
// dungeon's road towers.
Entries emptyCellOffers(VU5BattleLayer& battle, VU5Field& cell) {
    const bool dungeon = battle.mode == battleMode::Dungeon;
    if (cell.itemType == cellItem::WindAltar)
        return skillsFromTo(skill::StormSmall, skill::StormBig);
    if (cell.isShieldSlot)
        return dungeon ? dungeonOffers(battle, true) : roadOffers(battle);
    if (cell.isTrapField)
        return skillsFromTo(skill::TrapStone, skill::TrapTar);
    if (cell.hasWatcherCamp)
        return battle.watcherCampList();
    if (dungeon)
        return dungeonOffers(battle, false);

    cell.isSelected = false;
    if (battle.isStage(chapters::Goblins, 5, difficulties::Normal))
        return {{ringKind::Build, unit::Rogue}};
    const bool forbidden = battle.isStage(chapters::Bandits, 12, difficulties::Normal);
    // On the forbidden stage the same towers are listed, but as Forbidden entries instead of Build
    // ones.
    return baseTowerOffers(battle, forbidden ? ringKind::Forbidden : ringKind::Build);
}

void hintAtWizardSecret(VU5BattleLayer& battle, const VU5Field& cell) {
    constexpr int Secret = 6;
    constexpr int HintText = 302;
    if (battle.isStage(chapters::Bandits, 9, difficulties::Normal) && cell.getGridPos() == GridPos{3, 4} &&
        !playerInfo().getSecret(Secret))
        battle.labelShowDefine(cell.getCenter(), allText(HintText));
}

void openTrapRing(VU5BattleLayer& battle, VU5Field& cell) {
    battle.hideGrids();
    // Even an empty list is laid out: it opens the sell button and puts the detail popup in place.
    // showSkill has to come after it, because it adjusts the popup from that position.
    battle.showButtons({}, &cell);
    // A null trap is looked up as kind -1. If no model is found, the popup is left as it was.
    const int skillId = VU5SkillModel::getSkillTypeForTrap(cell.trap ? cell.trap->kind : -1);
    if (const VU5SkillModel* trap = global().getSkillModel(skillId)) {
        battle.towerDetailLayer->showSkill(trap->name, trap->getDescribe(0));
        battle.towerDetailLayer->setVisible(true);
    }
}

void openTowerRing(VU5BattleLayer& battle, VU5Field& cell, const VU5UnitLayer& tower) {
    // A tower in one of these states returns before anything is touched, so the click opens no
    // ring.
    if (tower.frozenInIce || tower.bound || tower.inBonePrison || tower.diving || tower.isType(unit::TreeBaby))
        return;
    battle.previewUnit->setVisible(false);
    if (VU5Upgrade::canUpgrade(tower.getType()))
        battle.showButtons(upgradeOffers(battle, tower), &cell);
    else if (VU5Upgrade::isSkill(tower.getType()))
        battle.showButtons(skillOffers(battle, tower), &cell);
    else if (tower.isType(unit::Battery, unit::Furnace) || tower.isWatcher())
        battle.showButtons({}, &cell);
}

bool canSell(const VU5BattleLayer& battle, const VU5Field& cell) {
    const VU5UnitLayer* tower = cell.tower;
    if (!tower)
        return cell.isTrapField && cell.hasTrap;
    if (battle.mode == battleMode::Dungeon)
        return false;
    if (!battle.isTeachBattle || battle.chapter != chapters::Bandits)
        return true;
    // In the Bandits teaching battles selling starts at stage index 3. At index 5 the LightBlade
    // and a freed prisoner must stay.
    return battle.stage == 5 ? !tower->isType(unit::LightBlade) && !tower->freedPrisoner : battle.stage > 2;
}

bool offersHeroes(const VU5BattleLayer& battle, const VU5Field& cell) {
    // On the very first teaching stage the hero button is held back until the guide has set
    // entered103.
    const bool beforeHeroLesson = battle.isTeachBattle && battle.isStage(chapters::Bandits, 0, difficulties::Normal) &&
                                  !VU5GuideEngine::getInstance()->entered103;
    const bool specialCell = cell.isShieldSlot || cell.hasWatcherCamp || cell.isTrapField || cell.itemValue > 0 ||
                             cell.itemType == cellItem::WindAltar;
    return !cell.tower && !specialCell && !beforeHeroLesson && battle.mode != battleMode::Dungeon &&
           !battle.isStage(chapters::Goblins, 5, difficulties::Normal);
}

bool canMergeNow(VU5UnitLayer* pirate) {
    return pirate && pirate->isType(unit::Pirate) && !pirate->diving && pirate->canPirateUp() &&
           findMergePartners(*pirate).size() >= PartnersPerMerge;
}

void present(VU5Button& button, Point place) {
    // The buttons are used again for every ring, so the state of the last use is cleared before
    // the button appears.
    button.reset();
    button.setPosition(place);
    button.setVisible(true);
    button.buttonShow();
}

VU5Button* addButton(VU5BattleLayer& battle, int kind) {
    auto* button = make<VU5Button>();
    button->kind = kind;
    button->setVisible(false);
    battle.mapNode->addChild(button, mapOrder::Ring);
    // Being in this list is what lets setButtonField, hideButtons and recoverButtons reach the
    // button, the hero and sell buttons included.
    battle.ringButtons.add(button);
    return button;
}

} // namespace

std::vector<RingEntry> baseTowerOffers(const VU5BattleLayer& battle, int kind) {
    Entries offers;
    // The loop relies on the ids from Fighter to Rogue being consecutive. The caller picks the
    // kind, so the list can also serve for entries that are not to be built.
    for (int type = unit::Fighter; type <= unit::Rogue; ++type) {
        if (battle.isInStaff(type))
            offers.push_back({kind, type});
    }
    return offers;
}

void VU5BattleLayer::initButtons() {
    // The slots must be added first, because showButtons takes entry n to ringButtons[n]. The hero
    // and sell buttons follow them, so their kind is not overwritten there.
    for (int slot = 0; slot < RingSlots; ++slot)
        addButton(*this, ringKind::Build);
    heroButton = addButton(*this, ringKind::HeroPage);
    sellButton = addButton(*this, ringKind::Sell);
}

void VU5BattleLayer::clickField(VU5Field* cell) {
    VU5Sound::playOtherEffect(sound::Click);
    // The order sets the priority: a reborn cell only shows its message, and a trap is handled
    // before a tower.
    if (cell->isRebornCell) {
        labelShowDefine(cell->getCenter(), allText(SkeletonHoldsCellText));
    } else if (cell->hasTrap) {
        openTrapRing(*this, *cell);
    } else if (cell->tower) {
        openTowerRing(*this, *cell, *cell->tower);
    } else {
        showButtons(emptyCellOffers(*this, *cell), cell);
        hintAtWizardSecret(*this, *cell);
    }
}

void VU5BattleLayer::showButtons(const std::vector<RingEntry>& entries, VU5Field* cell) {
    const int count = std::min(static_cast<int>(entries.size()), RingSlots);
    const RingLayout ring = layOutRing(*this, *cell, count);
    ringShown = true;
    // This hides the whole pool and binds it to the cell, so it must come before present. Slots
    // beyond count then stay hidden from an earlier, longer ring.
    setButtonField(cell);
    // The ring is laid out in map coordinates; adding the map node's position converts them for
    // the popup.
    towerDetailLayer->setPosition(ring.detail + mapNode->getPosition());

    for (int slot = 0; slot < count; ++slot) {
        VU5Button& button = *ringButtons[slot];
        button.hideHighLight();
        button.kind = entries[slot].kind;
        button.typeId = entries[slot].id;
        present(button, ring.slot(slot));
        if (entries[slot] == RingEntry{ringKind::Skill, skill::Spout} && canMergeNow(cell->tower))
            button.showHighLight();
    }
    // Both buttons use the same place, but never compete: a hero needs a cell without a tower that
    // is no trap field, and selling needs one or the other.
    if (canSell(*this, *cell))
        present(*sellButton, ring.anchor);
    else if (offersHeroes(*this, *cell))
        present(*heroButton, ring.anchor);
}

// The count must be that of the ring on display, since it sets the width and rows and so moves
// every slot: the start shifts between three and five entries.
Point VU5BattleLayer::getFieldButtonPosition(int count, int index, VU5Field* cell) {
    return layOutRing(*this, *cell, count).slot(index);
}

void VU5BattleLayer::setButtonField(VU5Field* cell) {
    for (VU5Button* button : ringButtons) {
        // A TeachConfirm button keeps its visibility and its cell while rings open around it.
        if (button->kind != ringKind::TeachConfirm) {
            button->setVisible(false);
            button->bindTo(cell);
        }
    }
}

void VU5BattleLayer::hideButtons() {
    if (selectedField)
        selectedField->isSelected = false;
    for (VU5Button* button : ringButtons) {
        button->chosen = false;
        button->hideHighLight();
        // Closing the ring hides everything except TeachConfirm buttons, which come out visible.
        button->setVisible(button->kind == ringKind::TeachConfirm);
    }
    ringShown = false;
    hideChooseArrows();
    cleanPirateArrow();
}

void VU5BattleLayer::recoverButtons() {
    for (VU5Button* button : ringButtons) {
        // Hidden buttons need no reset here, as present does it when they are shown again.
        if (button->isVisible())
            button->reset();
    }
}

bool VU5BattleLayer::isInStaff(int type) const {
    return listHas(staff, type);
}

std::vector<RingEntry> VU5BattleLayer::watcherCampList() const {
    constexpr int RescuedGuardSecret = 33;
    constexpr IdValue rescuedOnStage[] = {{unit::WatcherHunt, 6}, {unit::WatcherCaptain, 7}, {unit::ShadowSong, 10}};
    Entries offers;
    if (playerInfo().getSecret(RescuedGuardSecret))
        offers.push_back({ringKind::Build, unit::WatcherGuard});
    // Each stage is checked by itself: with 6 and 7 passed but not 10, WatcherHunt and
    // WatcherCaptain are offered. WatcherGuard depends on the secret alone and comes first.
    for (const auto& [type, rescueStage] : rescuedOnStage) {
        if (chapterInfo().isPass(difficulties::Normal, chapters::Spiders, rescueStage))
            offers.push_back({ringKind::Build, type});
    }
    return offers;
}
