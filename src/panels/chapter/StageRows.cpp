// The rows of cells on a stage's page: its loot, its monsters, and the units that it lends.

#include "app/VU5Global.h"
#include "app/ids/BattleIds.h"
#include "app/ids/UnitIds.h"
#include "model/item/VU5ItemInfo.h"
#include "model/loot/VU5LootData.h"
#include "model/roster/VU5TowerInfo.h"
#include "model/unit/VU5StaffList.h"
#include "model/unit/VU5UnitModel.h"
#include "panels/chapter/VU5ChapterPanel.h"
#include "panels/common/PanelSteps.h"
#include "panels/common/VU5ItemGrid.h"
#include "panels/common/VU5ItemIntroducePanel.h"
#include "util/CsvTools.h"

namespace {

constexpr int GoldText = 422;
constexpr int DiamondText = 423;
constexpr int PvpCoinText = 424;
constexpr int GemCrabsText = 1564;
constexpr int MostMonstersShown = 5;

/// Lays cells out from left to right.
class CellRow {
public:
    // The row keeps plain pointers and does not own the page or the bubble owner. A row is a
    // short-lived local, while its cells stay on the page as children.
    CellRow(Node* page, Node* bubbleOwner, float y, float scale = 0.9f)
        : page(page), bubbleOwner(bubbleOwner), y(y), scale(scale) {}

    VU5ItemGrid& add() {
        auto* cell = make<VU5ItemGrid>();
        cell->setScale(scale);
        // The scale has to be set first, because getBoundingBox measures the cell as scaled and
        // the step to the next cell is built from that width. With a scaled width of 90, the cells
        // start at 265, 385 and 505. The count rises here, so each call to add takes up one place.
        cell->setPosition({265 + count++ * (cell->getBoundingBox().size.width + 30), y});
        page->addChild(cell);
        return *cell;
    }

    VU5ItemGrid& addItem(int id) {
        constexpr Color qualityColors[] = {{255, 255, 255}, {60, 147, 7},  {9, 161, 199},
                                           {202, 5, 190},   {255, 97, 20}, {200, 53, 13}};
        VU5ItemGrid& cell = add();
        cell.turnTo(id, true);
        explain(cell, &VU5ItemIntroducePanel::setData);
        // The quality is an index into the six colours, so it must lie between 0 and 5. An item
        // outside that range, or one for which isStuffs is false, keeps the name colour that
        // turnTo gave it.
        if (const int quality = VU5ItemInfo::getStuffsQuality(id);
            VU5ItemInfo::isStuffs(id) && quality >= 0 && quality < std::ssize(qualityColors))
            cell.setGridNameColor(qualityColors[quality]);
        return cell;
    }

    VU5ItemGrid& addUnit(int type) {
        VU5ItemGrid& cell = add();
        cell.turnTo(type, false);
        explain(cell, &VU5ItemIntroducePanel::setMonsterData);
        return cell;
    }

    /// Nothing for an amount of 0.
    VU5ItemGrid* addCurrency(int amount, const std::string& picture, const std::string& name) {
        // Returning before add() means that a missing currency uses no place, so the next cell
        // closes up without a gap. Negative amounts are treated like 0, and callers must expect a
        // null result.
        if (amount <= 0)
            return nullptr;
        // Unlike addItem and addUnit, this does not call explain, so a currency cell gets no
        // bubble from this class.
        VU5ItemGrid& cell = add();
        cell.itemPic->loadTexture(picture);
        cell.setGridName(name);
        cell.setGridNum(amount);
        return &cell;
    }

    void addGoldAndDiamonds(int gold, int diamonds) {
        // The prefix stands for three pictures: "goldEffect" leads to goldEffect1.png for the
        // icon, goldEffectBg.png for the frame and goldEffectLight.png for the turning light.
        addTreasure(gold, "goldEffect", GoldText);
        addTreasure(diamonds, "diamondEffect", DiamondText);
    }

private:
    void addTreasure(int amount, const std::string& pictures, int nameText) {
        VU5ItemGrid* cell = addCurrency(amount, pictures + "1.png", allText(nameText));
        if (!cell)
            return;
        cell->picFrame->setTexture(pictures + "Bg.png");
        // The frame is placed relative to the icon, two levels below it, so that the new
        // background is drawn behind the picture. With the icon at 5 it goes to 3.
        cell->picFrame->setLocalZOrder(cell->itemPic->getLocalZOrder() - 2);
        cell->goldLight->setTexture(pictures + "Light.png");
        cell->goldLight->setVisible(true);
        keepTurning(cell->goldLight);
    }

    void explain(VU5ItemGrid& cell, void (VU5ItemIntroducePanel::*fill)(int, Point)) const {
        // The callback captures the cell and the fill method but not the row, which is gone once
        // the update method returns. It reads the item and the position when it runs, so a cell
        // that feature() has moved since is still described at its new place.
        VU5ItemIntroducePanel::showWhileHeld(&cell, bubbleOwner, [&cell, fill](VU5ItemIntroducePanel& bubble) {
            (bubble.*fill)(cell.itemId, cell.getPosition());
        });
    }

    Node* page;
    Node* bubbleOwner;
    float y;
    float scale;
    int count = 0;
};

constexpr float LootRowY = 210;

/// Makes a cell stand out, growing up and to the right, with a tag in its corner.
void feature(VU5ItemGrid& cell, const std::string& tag) {
    // Call this after the row has placed the cell, because the shift is added to the current
    // position. Neighbours are not moved: add() works out each place from the count and the new
    // cell's own width.
    cell.setScale(1.1f);
    cell.setPosition(cell.getPosition() + Point{10, 10});
    cell.bossMark->setTexture(tag);
    cell.bossMark->setVisible(true);
}

std::string portraitOf(int unitType) {
    // A unit's portrait is filed under the item id of its soul stone, which is the base plus the
    // unit type.
    return fmt::format("itemPic{}.png", item::SoulStoneBase + unitType);
}

/// Two bosses are part of the scenery and in no wave of their stage.
std::optional<int> unlistedBoss(int chapter, int stage) {
    constexpr struct { int chapter, stage, boss; } bosses[] = {{2, 8, unit::WaterDragon}, {2, 11, unit::TreeFinalBoss}};
    for (const auto& entry : bosses)
        if (entry.chapter == chapter && entry.stage == stage)
            return entry.boss;
    return std::nullopt;
}

} // namespace

StagePreview getMonsterEachStage(int chapter, int stage, int difficulty) {
    // The challenge shows the elite monsters of the same stage.
    const int script = difficulty == difficulties::Challenge ? difficulties::Elite : difficulty;
    // Stages are numbered through across chapters. With twelve stages to a chapter, chapter 2 and
    // stage 8 give 2 * 12 + 8 = 32.
    const int key = chapter * VU5ChapterInfo::StageCount + stage;
    const auto& scripts = global().stageMonsters;
    // Both indexes are checked before use. A panel with no chapter or stage chosen yet has -1 for
    // both, which makes a negative key and so an empty preview.
    if (script < 0 || script >= std::ssize(scripts) || key < 0 || key >= std::ssize(scripts[script]))
        return {};
    // This has to be a copy, since the sorting, swapping and erasing below would otherwise change
    // the shared table for later calls.
    StagePreview monsters = scripts[script][key];
    if (monsters.empty())
        return {};
    // The stable sort keeps monsters of equal number in the order of the table, so the preview
    // looks the same each time.
    std::ranges::stable_sort(monsters, std::greater{}, &PreviewMonster::count);
    // The list is known not to be empty here, so there is a last shown entry: index 4 for eight
    // monsters, index 2 for three.
    const auto lastShown = monsters.begin() + std::min<int>(monsters.size(), MostMonstersShown) - 1;
    // The search covers the whole list, because a boss usually has a low count and may be sorted
    // beyond the fifth place. Counts of 30, 20, 12, 8, 6, 4 and a boss of 1 become 30, 20, 12, 8
    // and the boss; the 6 changes places with it and is cut off below.
    if (const auto boss = std::ranges::find_if(monsters, &PreviewMonster::isBoss); boss != monsters.end())
        std::iter_swap(boss, lastShown);
    // A scenery boss overwrites the last shown monster instead of being appended, which keeps the
    // limit of five.
    if (const auto boss = unlistedBoss(chapter, stage))
        *lastShown = {*boss, 1, true};
    monsters.erase(lastShown + 1, monsters.end());
    return monsters;
}

void VU5ChapterPanel::updateRolesAndItems() {
    // The loot, monster and unit rows share this node at the heights 210, 374 and 80. They only
    // add cells, so it must be emptied once before the first of them and not between them.
    ui.node("cells")->removeAllChildren();
    // Hidden by default, because updateUnlockList, which may show it again, runs only for one
    // chapter on normal difficulty.
    ui.setVisible("icon3", false);
    if (difficult == difficulties::Challenge)
        updateForeverLootList();
    else if (chapterInfo().getChapter(difficult, chapterIndex, stageIndex) != 0)
        updateLootList();
    else
        updateFirstLootList();
    updateMonsterList();
    if (difficult == difficulties::Normal && chapterIndex == chapters::Spiders)
        updateUnlockList();
}

void VU5ChapterPanel::updateLootList() {
    ui.setImage("icon2", "chapterIcon2.png");
    CellRow row{ui.node("cells"), this, LootRowY};
    // Just the id of each drop is used, so these cells show what may drop but not how much.
    for (const ItemAmount& drop : VU5LootData::getShowLootList(difficult, chapterIndex, stageIndex))
        row.addItem(drop.id);
}

void VU5ChapterPanel::updateFirstLootList() {
    ui.setImage("icon2", "chapterIcon3.png");
    CellRow row{ui.node("cells"), this, LootRowY};
    // Lets every first-clear getter be called with the same three arguments. Their order is
    // chapter, stage, difficulty, whereas getShowLootList takes the difficulty first.
    const auto first = [this](auto reward) { return reward(chapterIndex, stageIndex, difficult); };
    const auto addNamed = [&](int amount, int id, const std::string& picture) {
        row.addCurrency(amount, picture, VU5ItemInfo::getItemName(id));
    };
    // The order of these calls is the order of the cells from left to right. Rewards of 0 drop out
    // and the later ones move up.
    row.addGoldAndDiamonds(first(VU5LootData::getFirstGold), first(VU5LootData::getFirstDiamond));
    addNamed(first(VU5LootData::getFirstTechPoint), item::TechPoint, "resultpAchieveTechPoint.png");
    addNamed(first(VU5LootData::getFirstPvpCoin), item::PvpCoin, "new_res_icon5.png");
    addNamed(first(VU5LootData::getFirstWorldCoin), item::WorldCoin, VU5ItemInfo::getResourceImage(item::WorldCoin));
    addNamed(first(VU5LootData::getFirstKey), item::Key, VU5ItemInfo::getResourceImage(item::Key));
    for (const auto& [id, amount] : first(VU5LootData::getFirstGoods))
        row.addItem(id).setGridNum(amount);

    const int stageKey = chapterIndex * VU5ChapterInfo::StageCount + stageIndex;
    const std::vector<int> unlocked = VU5LootData::getTowerUnlock(stageKey);
    // The unlocked unit is announced on normal difficulty only, and not for the keys 0, 1 and 2,
    // which are the teaching stages. The check for an empty list also protects the calls to back()
    // below, which pick the last unit if there are several.
    if (difficult != difficulties::Normal || stageKey < TeachingStages || unlocked.empty())
        return;
    VU5ItemGrid& cell = row.add();
    cell.itemPic->loadTexture(portraitOf(unlocked.back()));
    cell.setGridName(global().getModel(unlocked.back())->name);
    feature(cell, "chapterDetailUnlock.png");
    cell.bossMark->setScale(0.8f);
}

void VU5ChapterPanel::updateForeverLootList() {
    ui.setImage("icon2", "chapterIcon4.png");
    CellRow row{ui.node("cells"), this, LootRowY};
    // These amounts are asked for without a chapter or stage, so every challenge stage shows the
    // same rewards.
    row.addGoldAndDiamonds(VU5LootData::getStageForeverGold(), VU5LootData::getStageForeverDiamond());
    row.addCurrency(VU5LootData::getStageForeverPvpCoin(), "new_res_icon5.png", allText(PvpCoinText));
}

void VU5ChapterPanel::updateMonsterList() {
    CellRow row{ui.node("cells"), this, 374};
    for (const PreviewMonster& monster : getMonsterEachStage(chapterIndex, stageIndex, difficult)) {
        VU5ItemGrid& cell = row.addUnit(monster.type);
        // The gem crabs are told apart by type but share one name, which replaces the one set by
        // turnTo.
        if (isBetween(monster.type, unit::CrabRed, unit::CrabYellow))
            cell.setGridName(allText(GemCrabsText));
        if (!monster.isBoss)
            continue;
        feature(cell, "chapterDetailBoss.png");
        cell.bossLight->setVisible(true);
        // One second out and one second in, repeated, makes a two-second pulse.
        cell.bossLight->runAction(act::repeatForever(act::sequence(act::fadeOut(1), act::fadeIn(1))));
    }
}

void VU5ChapterPanel::updateUnlockList() {
    const std::vector<int> onOffer = VU5StaffList::getChapter8StallListForStage(stageIndex);
    const std::vector<int> alwaysFree = VU5StaffList::getChapter8FreeList();
    ui.setVisible("icon3", !onOffer.empty());
    CellRow row{ui.node("cells"), this, 80, 0.7f};
    // A unit on offer gets a cell if it is missing from the free list and its tower type is at
    // least Advanced. The portrait is loaded after addUnit, because turnTo has already set up the
    // cell and the soul stone picture has to replace its image.
    for (const int type : onOffer)
        if (std::ranges::count(alwaysFree, type) == 0 && VU5TowerInfo::getTowerType(type) >= towerType::Advanced)
            row.addUnit(type).itemPic->loadTexture(portraitOf(type));
}
