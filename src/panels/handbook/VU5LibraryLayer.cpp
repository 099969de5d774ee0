/*
 * Fills and turns the pages of the handbook's lists. A row of tabs ties a button to a grid of
 * cells, and entries holds a list of ints per tab; several tabs may share one grid. initLists
 * fills the lists once, openTab selects a list and its grid, and turnPage draws the page through
 * fillCell. A touched cell goes to showIntroduce, which works out the entry from currentTab and
 * currentPage again, so these two must match what is drawn.
 */
#include "panels/handbook/VU5LibraryLayer.h"

#include "app/VU5Global.h"
#include "app/ids/BattleIds.h"
#include "app/ids/UnitIds.h"
#include "card/QDCard.h"
#include "card/QDCardLayer.h"
#include "framework/GrayTool.h"
#include "model/item/VU5ItemInfo.h"
#include "model/player/VU5ChapterInfo.h"
#include "model/unit/VU5UnitModel.h"
#include "util/CsvTools.h"

namespace {

constexpr int TipCount = 58;

/// A set of cells that tabs share.
struct Grid {
    const char* name;
    int cells;
};
constexpr Grid heads{"heads", 9}, equips{"equips", 9}, tips{"tips", 10}, faces{"cards", 4};

// Indexed by Tab, so the rows must keep the order of that enum. The rows point at the Grid
// constants because openTab compares those addresses to find out which tabs share a grid.
constexpr struct {
    const char* button;
    const Grid* grid;
    std::optional<int> titleText;
} tabs[] = {{"monsterTab", &heads, 724},   {"legendTab", &equips, 730},     {"godTab", &equips, 1548},
            {"tipsTab", &tips, {}},        {"properCardTab", &faces, 1547}, {"skillCardTab", &faces, 1547},
            {"magicCardTab", &faces, 1547}};

std::string cellPath(const Grid& grid, int slot) {
    return fmt::format("{}/cell{}", grid.name, slot + 1);
}

} // namespace

void VU5LibraryLayer::initPanel() {
    BasePanel::initPanel();
    useLayout("library.csb");
    closeOnTap("backButton");
    initLists();
    // Card tabs show in Cards mode and the others in Full mode: in Full mode tab 3 gives false ==
    // false and is shown, tab 4 gives true == false and is hidden.
    for (int tab = 0; tab < TabCount; ++tab)
        ui.onTap(tabs[tab].button, [=, this] {
              openTab(static_cast<Tab>(tab));
          })->setVisible((tab >= ProperCards) == (mode == Mode::Cards));
    // A handler keeps just its slot and looks the entry up when touched, so one handler per cell
    // serves every tab and page that uses the grid.
    for (const Grid& grid : {heads, equips, tips, faces})
        for (int slot = 0; slot < grid.cells; ++slot)
            ui.onTap(cellPath(grid, slot), [=, this] { showIntroduce(slot); });
    ui.onTap("prevPage", [this] { turnPage(-1); });
    ui.onTap("nextPage", [this] { turnPage(1); });
    ui.onTap(
        "tipPicturePanel", [this] { ui.setVisible("tipPicturePanel", false); }, sound::CancelButton);
    if (mode == Mode::Cards)
        initCardMode();
    // Opening a tab draws its first page at once, so this comes last: the lists must be complete,
    // and in card mode fillCell needs cards and cardFaces.
    openTab(mode == Mode::Cards ? ProperCards : Monsters);
}

void VU5LibraryLayer::initLists() {
    for (int chapter = 0; chapter < chapters::Count; ++chapter)
        passedStageCount += chapterInfo().getEachChapterPassNumber(difficulties::Normal, chapter);
    const auto appearance = [](int type) { return global().getModel(type)->appearance; };
    for (int type = unit::FirstEnemy; type < unit::FirstEnemy + unit::EnemyCount; ++type)
        if (appearance(type) != -1)
            entries[Monsters].push_back(type);
    // Types with equal appearance keep their ascending order.
    std::ranges::stable_sort(entries[Monsters], {}, appearance);
    // Stops at the first id that is not equipment, so equipment ids must run from 0 without a gap.
    for (int id = 0; VU5ItemInfo::isEquip(id); ++id) {
        if (VU5ItemInfo::isLegendEquip(id))
            entries[Legends].push_back(id);
        if (VU5ItemInfo::isGodEquip(id))
            entries[Gods].push_back(id);
    }
    for (int tip = 0; tip < TipCount; ++tip)
        entries[Tips].push_back(tip);
    // The card type is an offset from ProperCards, so it must be 0, 1 or 2.
    for (const QDCardModel* card : global().cardList)
        entries[ProperCards + card->cardType].push_back(card->cardIndex);
}

void VU5LibraryLayer::openTab(Tab tab) {
    currentTab = tab;
    currentPage = 1;
    for (const auto& other : tabs) {
        ui.button(other.button)->setHighlighted(&other == &tabs[tab]);
        // Rows that share a grid all give it the same answer, so a later row does not undo an
        // earlier one.
        ui.setVisible(other.grid->name, other.grid == tabs[tab].grid);
    }
    hideIntroducePanel();
    ui.setVisible("titleBg", tabs[tab].titleText.has_value());
    if (tabs[tab].titleText)
        ui.setText("titleText", allText(*tabs[tab].titleText));
    const bool acrossBothHalves = tab == Tips;
    ui.node("prevPage")->setPosition(acrossBothHalves ? Point{165, 330} : Point{153, 100});
    ui.node("nextPage")->setPosition(acrossBothHalves ? Point{1040, 330} : Point{585, 100});
    ui.setVisible("pageText", !acrossBothHalves);
    turnPage(0);
}

int VU5LibraryLayer::getPageMax() const {
    // Rounds up: with 9 cells, 9 entries make 1 page and 10 make 2. The cast to int matters for an
    // empty list, where -1 / 9 + 1 gives 1; an unsigned size would wrap round.
    return (static_cast<int>(entries[currentTab].size()) - 1) / tabs[currentTab].grid->cells + 1;
}

void VU5LibraryLayer::turnPage(int by) {
    currentPage = std::clamp(currentPage + by, 1, getPageMax());
    ui.setText("pageText", fmt::format("{}/{}", currentPage, getPageMax()));
    const Grid& grid = *tabs[currentTab].grid;
    for (int slot = 0; slot < grid.cells; ++slot) {
        const std::size_t place = (currentPage - 1) * grid.cells + slot;
        const bool used = place < entries[currentTab].size();
        ui.setVisible(cellPath(grid, slot), used);
        if (used)
            fillCell(ui.in(cellPath(grid, slot)), slot, entries[currentTab][place]);
    }
}

void VU5LibraryLayer::fillCell(const NodeIndex& cell, int slot, int entry) {
    switch (currentTab) {
    case Monsters:
        return cell.setImage("picture", isRevealed(entry)
                                            ? fmt::format("monsterImage_{}.png", global().getModel(entry)->image)
                                            : "libMonsterUnKown.png");
    case Legends:
    case Gods:
        cell.setImage("picture", fmt::format("itemPic{}.png", entry));
        cell.setImage("frame", currentTab == Gods ? "bagGod.png" : "bagLegend.png");
        // Set for owned pieces too, since the cell may still be grey from another page.
        return GrayTool::setGrayForImageView(cell.image("picture"), !isOwned(entry));
    case Tips: return cell.setText("desText", getTipTitle(entry));
    default: cardFaces[slot]->showCard(cards[entry], cell.root()->getContentSize().centre(), 0.9f);
    }
}

void VU5LibraryLayer::showIntroduce(int slot) {
    const int entry = entries[currentTab][(currentPage - 1) * tabs[currentTab].grid->cells + slot];
    switch (currentTab) {
    case Monsters: return introduceMonster(entry);
    case Legends:
    case Gods: return introduceEquip(entry);
    case Tips: return showTipsIntroducePanel(entry);
    default: updateCurrentCard(cards[entry]);
    }
}

void VU5LibraryLayer::hideIntroducePanel() {
    for (const char* view : {"intro", "monsterView", "equipView", "cardView"})
        ui.setVisible(view, false);
}
