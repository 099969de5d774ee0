/*
 * Works out dungeon loot by floor count and shows it in two places: a panel of what has been
 * earned so far, and a small box that opens while the chest button is held and previews the
 * current block of five waves. Both lists are turned into cells by makeLootCell and replace the
 * cells of the previous list. VU5LootData is asked for totals up to a floor, so the preview is the
 * difference of two totals. The heading and the box must have been created before their lists are
 * filled.
 */
#include "battle/VU5BattleLayer.h"
#include "battle/hud/VU5CardLayer.h"
#include "framework/Labels.h"
#include "model/item/VU5ItemInfo.h"
#include "model/loot/VU5LootData.h"
#include "tables/data/Lookup.h"
#include "util/CsvTools.h"

namespace {

constexpr int LootHeadingText = 1541;
constexpr int WavesPerBlock = 5;
// Stand for stones and pieces that are yet to be drawn.
constexpr int AnySoulStone = 20999;
constexpr int AnyLegendPiece = item::PieceBase;

/// Adds to the entry of the same id, or appends one.
void merge(ItemAmounts& loot, ItemAmount entry) {
    if (ItemAmount* same = findRow(loot, &ItemAmount::id, entry.id))
        same->amount += entry.amount;
    else
        loot.push_back(entry);
}

void dropEmpty(ItemAmounts& loot) {
    std::erase_if(loot, [](const ItemAmount& entry) { return entry.amount < 1; });
}

ItemAmounts lootOfFloors(int floors) {
    ItemAmounts loot{{item::Diamond, VU5LootData::getDungeonLootDiamondFinal(floors)},
                     {item::Gold, VU5LootData::getDungeonLootGoldFinal(floors)},
                     {item::LostPage, VU5LootData::getDungeonLootPageFinal(floors)}};
    // Merged rather than appended, so goods that share an id with the fixed entries or with each
    // other end up in one cell.
    for (const ItemAmount& goods : VU5LootData::getDungeonLootGoodsFinal(floors))
        merge(loot, goods);
    return loot;
}

/// What the floors after `lower` up to `upper` add, without their gold.
ItemAmounts lootBetween(int lower, int upper) {
    const auto withDraws = [](int floors) {
        ItemAmounts loot = lootOfFloors(floors);
        std::erase_if(loot, [](const ItemAmount& entry) { return entry.id == item::Gold; });
        loot.push_back({AnySoulStone, VU5LootData::getDungeonLootStoneNumberFinal(floors)});
        loot.push_back({AnyLegendPiece, VU5LootData::getDungeonLootLegendPieceFinal(floors)});
        return loot;
    };
    ItemAmounts added = withDraws(upper);
    // Subtracts by merging negative amounts: 30 diamonds up to floor 10 and 20 up to floor 5 leave
    // 10. Whatever doesn't grow between the two floors ends at zero or below and is dropped.
    for (const ItemAmount& earlier : withDraws(lower))
        merge(added, {earlier.id, -earlier.amount});
    dropEmpty(added);
    return added;
}

std::string pictureOf(int id) {
    if (id == AnySoulStone)
        return "new_res_icon9.png";
    if (id == AnyLegendPiece)
        return "new_res_icon10.png";
    if (VU5ItemInfo::isResource(id))
        return VU5ItemInfo::getResourceImage(id);
    // A piece shows the picture of the item it belongs to, whose id is lower by PieceBase.
    // BlazingSoul is exempt and keeps the picture of its own id.
    const bool pieceOfItem = VU5ItemInfo::isPiece(id) && id != item::BlazingSoul;
    return fmt::format("itemPic{}.png", pieceOfItem ? id - item::PieceBase : id);
}

Node* makeLootCell(const ItemAmount& entry, bool named) {
    constexpr Size CellArea{100, 100};
    constexpr Point Middle = CellArea.centre();
    auto* cell = make<Layout>(CellArea);
    const auto addImage = [cell](const std::string& picture, Point place) {
        auto* image = make<ImageView>(picture);
        image->setPosition(place);
        cell->addChild(image);
        return image;
    };
    addImage(pictureOf(entry.id), Middle);
    addImage("itemPicBg.png", Middle);
    if (VU5ItemInfo::isStoneIconVisible(entry.id))
        addImage(VU5ItemInfo::getStonePicture(entry.id), {18, 78})->setScale(0.8f);
    // Anchored at its right edge, at (98, 15) in the cell, so longer amounts grow to the left.
    makeLabel(fmt::format("x{}", entry.amount),
              {.size = 22, .outline = Color::Black, .anchor = {1, 0.5f}, .position = Middle + Point{48, -35}}, cell);
    if (named) {
        // Lies at y = -15, below the cell's own area, so rows need a pitch larger than the cell.
        makeLabel(VU5ItemInfo::getItemName(entry.id),
                  {.size = 22, .outline = Color::Black, .position = Middle - Point{0, 65}}, cell);
    }
    return cell;
}

void removeAll(WeakList<Node>& cells) {
    for (Node* cell : cells)
        cell->removeFromParent();
    cells.clear();
}

Node* makeNextLootBox() {
    constexpr Size BoxSize{213, 336};
    auto* box = make<Layout>(BoxSize);
    box->setBackgroundColor({0, 0, 0, 120});
    // Anchored at the top left, so the box hangs down and to the right of the position it is
    // given.
    box->setAnchorPoint({0, 1});
    box->setVisible(false);
    const auto addImage = [box](const char* picture, Point place) {
        auto* image = make<ImageView>(picture);
        image->setPosition(place);
        box->addChild(image);
        return image;
    };
    addImage("dungeonBoxBg.png", BoxSize.centre())->setOpacity(120);
    for (const char* picture : {"dungeonBoxTitleBg.png", "dungeonBoxTitle.png"})
        addImage(picture, {BoxSize.width / 2, BoxSize.height - 25});
    return box;
}

} // namespace

void VU5CardLayer::initResourceLayout() {
    // Created hidden; updateLootPanel and hideLootPanel use it without a check.
    lootHeading = makeLabel(allText(LootHeadingText),
                            {.size = 32, .outline = Color::Black, .position = {getContentSize().width / 2, 500}}, this);
    lootHeading->setVisible(false);
}

void VU5CardLayer::showLootSoFar() {
    const VU5BattleLayer& battle = *currentBattle();
    // The current wave isn't finished and doesn't count: wave 7 gives the loot of 6 floors, and
    // waves 0 and 1 that of none.
    ItemAmounts loot = lootOfFloors(std::max(battle.getWave() - 1, 0));
    dropEmpty(loot);
    // Added after the merging and filtering, so an id that is also in the floor loot gets a second
    // cell.
    loot.insert(loot.end(), battle.loots.begin(), battle.loots.end());
    updateLootPanel(loot);
}

void VU5CardLayer::updateLootPanel(const ItemAmounts& loot) {
    removeAll(lootCells);
    // From 13 entries on, the grid changes to five smaller columns. Index 7 then lies in column 2
    // of row 1, at x = 320 + 2 * 120 = 560 and y = 430 - 120 = 310.
    const bool crowded = loot.size() >= 13;
    const int columns = crowded ? 5 : 4;
    const int left = crowded ? 320 : 350;
    const int pitch = crowded ? 120 : 150;
    for (int index = 0; index < std::ssize(loot); ++index) {
        Node* cell = makeLootCell(loot[index], true);
        cell->setAnchorPoint({0.5f, 1});
        cell->setScale(crowded ? 0.8f : 1);
        cell->setPosition({left + index % columns * pitch, 430 - index / columns * pitch});
        addChild(cell);
        lootCells.add(cell);
        // Set inside the loop, so an empty list doesn't bring up the heading.
        lootHeading->setVisible(true);
    }
}

void VU5CardLayer::hideLootPanel() {
    removeAll(lootCells);
    lootHeading->setVisible(false);
}

void VU5CardLayer::initDungeonBar() {
    const Point place{16, std::trunc(getContentSize().height - 145)};
    addIcon("dungeonBarBg.png", place, {0, 0.5f});
    dungeonBar = make<LoadingBar>("dungeonBar.png", 0);
    dungeonBar->setAnchorPoint({0, 0.5f});
    dungeonBar->setPosition(place);
    addChild(dungeonBar, 1);

    auto* boxButton = make<Button>("dungeonBarBox.png");
    boxButton->setPosition(place + Point{185, 0});
    boxButton->setTouchHandler(this, &VU5CardLayer::dungeonBoxEvent);
    addChild(boxButton, 1);

    nextLootBox = makeNextLootBox();
    nextLootBox->setPosition(boxButton->getPosition() + Point{50, 0});
    addChild(nextLootBox);
}

void VU5CardLayer::dungeonBoxEvent(Widget*, TouchType type) {
    // Any other touch phase, or a paused battle, closes the box.
    const bool held = isOneOf(type, TouchType::Began, TouchType::Moved) && !currentBattle()->paused;
    nextLootBox->setVisible(held);
    // The list is built once per press; the moves that follow only keep the box open.
    if (held && type == TouchType::Began)
        updateNextLoots();
}

void VU5CardLayer::updateNextLoots() {
    removeAll(nextLootCells);
    // Integer division finds the block: wave 7 gives 6 / 5 * 5 = 5, so floors 6 to 10 are listed,
    // while wave 5 still gives 0 and floors 1 to 5.
    const int blockStart = std::max(currentBattle()->getWave() - 1, 0) / WavesPerBlock * WavesPerBlock;
    const ItemAmounts loot = lootBetween(blockStart, blockStart + WavesPerBlock);
    for (int index = 0; index < std::ssize(loot); ++index) {
        Node* cell = makeLootCell(loot[index], false);
        cell->setAnchorPoint(CentreAnchor);
        cell->setScale(0.65f);
        // Two columns, 90 apart: index 3 lies at (150, 145).
        cell->setPosition({60 + index % 2 * 90, 235 - index / 2 * 90});
        nextLootBox->addChild(cell);
        nextLootCells.add(cell);
    }
}
