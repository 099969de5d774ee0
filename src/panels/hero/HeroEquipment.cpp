// The equipment slots on the card, and the list of what may go into the chosen one.

#include "app/VU5Global.h"
#include "battle/unit/VU5UnitLayer.h"
#include "framework/GameNotificationManager.h"
#include "framework/Labels.h"
#include "model/equip/VU5EquipModel.h"
#include "model/item/VU5ItemInfo.h"
#include "model/player/VU5BagInfo.h"
#include "model/roster/VU5TowerInfo.h"
#include "net/VU5TowerHeroNetwork.h"
#include "panels/common/PanelSteps.h"
#include "panels/common/QualityFrame.h"
#include "panels/common/VU5EquipGrid.h"
#include "panels/hero/RaisingRules.h"
#include "panels/hero/UnitDisplay.h"
#include "panels/hero/VU5HeroPanel.h"
#include "tables/data/Lookup.h"
#include "util/GameDataUtils.h"
#include "util/VU5Sound.h"

namespace {

constexpr int NothingChosenText = 543;
constexpr int GradeTooLowText = 544;

constexpr Size ClosedRow{456, 105};
constexpr Size OpenRow{456, 190};
constexpr Color Brown{166, 88, 12};
constexpr Color Orange{255, 97, 20};

// Such pieces show the title of their effect in place of a description, and no level after the
// name.
bool isUnique(int itemId) {
    return VU5ItemInfo::isLegendEquip(itemId) || VU5ItemInfo::isLegendHighEquip(itemId) ||
           VU5ItemInfo::isGodEquip(itemId);
}

void showProperties(const NodeIndex& part, const VU5ItemStruct& piece, const VU5EquipModel& model) {
    const auto write = [&](int id, int value, Point place, Color color) {
        Label* label = makeLabel(VU5EquipModel::getEquipProperDescribe(id, value),
                                 {.size = 18, .color = color, .anchor = {0, 0.5f}, .position = place}, part.root());
        // Columns are 114 apart, so a text kept within 110 cannot run into the next one.
        shrinkToFit(label, {110, 0});
    };
    constexpr float Left = 108, Step = 114;
    // Counts just the properties that are written, so those without a value leave no gap: the
    // third one shown stands at 108 + 2 * 114 = 336.
    int column = 0;
    for (int id = 0; id < property::Count; ++id)
        if (model.getProperValue(id) > 0)
            write(id, model.getProperValue(id), {Left + Step * column++, 50}, {74, 44, 20});
    column = 0;
    // The upper row comes from the model and is the same for every piece of its kind; this lower
    // row belongs to the single piece. Enchanted values are blue, the others green.
    for (const AddedProperty& added : parseAddition(piece.getAddtionStr()))
        if (added.value > 0)
            write(added.property, added.value, {Left + Step * column++, 23},
                  added.enchanted ? Color{24, 144, 221} : Color{60, 147, 7});
}

void showPiece(const NodeIndex& row, const VU5ItemStruct& piece) {
    constexpr Color nameColors[] = {Brown, {60, 147, 7}, {9, 161, 199}, {202, 5, 190}, Orange, {200, 53, 13}};
    const int id = piece.getResID();
    const VU5EquipModel& model = *global().getEquipMod(id);
    const NodeIndex part = row.in("picPart");
    part.setImage("bg", VU5ItemInfo::getItemPicture(id));
    part.setVisible("lock", piece.isEquipLock());
    part.setText("name", VU5ItemInfo::getItemName(id) + (isUnique(id) ? "" : fmt::format(" Lv.{}", model.level + 1)));
    // A quality without a row in the table keeps the colour that the layout gives the name.
    if (const Color* color = rowAt(nameColors, piece.getQuality()))
        part.text("name")->setTextColor(*color);
    showQualityFrame(part.image("qkuang"), id, piece.getQuality());
    showProperties(part, piece, model);

    constexpr Size Room{0, 36};
    setTextToFit(row.text("introduce"), isUnique(id) ? model.getEffectTitle() : VU5ItemInfo::getItemDescribe(id), 18,
                 Room);
    row.text("introduce")->setTextColor(isUnique(id) ? Orange : Brown);
    // The second effect is read from the piece and not from its model, so two pieces of one kind
    // may differ here.
    if (VU5ItemInfo::isGodEquip(id))
        setTextToFit(row.text("introduce2"), VU5EquipModel::getEffectTitle(piece.getEffect()), 18, Room);
}

void setRowOpen(const NodeIndex& row, bool open) {
    const Size size = open ? OpenRow : ClosedRow;
    for (Node* node : {row.root(), row.node("bg"), row.node("kuang")})
        node->setContentSize(size);
    // Positions count from the bottom, so when the row grows from 105 to 190 the picture part must
    // rise by 85 to stay at the top. A closed row puts it back at 0.
    row.node("picPart")->setPositionY(size.height - ClosedRow.height);
    row.setVisible("details", open);
}

void unUseEquip(VU5ItemStruct* piece) {
    // Callers pass the result of a bag lookup directly, which may have found nothing.
    if (!piece)
        return;
    piece->worn = false;
    piece->heroId = piece->equipIndex = -1;
}

/// Makes a unit wear the pieces with these serials, and nothing else.
void applyWornPieces(int unitType, ReplyValue serials) {
    // Checked before anything changes, so a reply without a list, or for something that is not a
    // tower, leaves the equipment as it was.
    if (!serials.isArray() || !VU5TowerInfo::isTower(unitType))
        return;
    // Releases the old pieces before any slot is filled. Were it done slot by slot, a piece moved
    // from slot 1 to slot 0 would lose its new marks when slot 1 was cleared.
    for (const auto& worn : towerInfo().getCurrentArmoryList(unitType))
        if (!worn->isEmpty())
            unUseEquip(bagInfo().getEquipItemStruct(worn->snId));
    for (int slot = 0; slot < VU5Armory::SlotCount; ++slot) {
        towerInfo().unequip(unitType, slot);
        // A serial that matches no piece in the bag leaves the slot empty.
        if (VU5ItemStruct* piece = bagInfo().getEquipItemStruct(serials.at(slot).text("-1"))) {
            piece->worn = true;
            piece->heroId = unitType;
            piece->equipIndex = slot;
            towerInfo().chooseEquip(unitType, slot, piece);
        }
    }
}

/// Where the slots stand along the foot of the card, by how many there are.
float getEquipGridLocationsPoint(int slot, int count) {
    constexpr float columns[][VU5Armory::SlotCount] = {
        {249}, {189, 309}, {129, 249, 369}, {95, 195, 295, 395}, {77, 162, 247, 332, 418}};
    // Expects a count from 1 to 5 and a slot below it: slot 1 of 3 stands at 249. Shorter rows are
    // filled up with zeros, so a slot past the count would land at 0.
    return columns[count - 1][slot];
}

} // namespace

// Builds the slots anew. equipGrids is emptied along with the nodes, so that its index remains the
// slot number, on which chooseEquipGrid and updateEquipListPanel rely.
void VU5HeroPanel::updateEquipGrid() {
    const int count = std::min(equipSlotCount(currentRole), VU5Armory::SlotCount);
    card.node("equipGrids")->removeAllChildren();
    equipGrids.clear();
    for (int slot = 0; slot < count; ++slot) {
        const VU5ItemStruct& worn = *towerInfo().getCurrentEquip(currentRole, slot);
        auto* grid = make<VU5EquipGrid>();
        grid->setName(fmt::format("equipSlot{}", slot));
        grid->gridIndex = slot;
        grid->updateEquipGridIndex(currentRole);
        grid->update(worn.getResID(), worn.snId, false, true, currentRole);
        grid->updateQualityKuang(worn.getQuality());
        grid->redPoint->setVisible(canFillSlot(currentRole, slot));
        grid->selectMark->setVisible(slot == equipGridIndex);
        grid->setPosition({getEquipGridLocationsPoint(slot, count), 79});
        grid->setScale(count > 4 ? 0.9f : 1);
        card.node("equipGrids")->addChild(grid);
        // The handler is attached by name, so the grid must be named and added to the card before
        // this.
        card.onTap(grid->getName(), [this, slot] { chooseEquipGrid(slot); });
        equipGrids.emplace_back(grid);
    }
}

// Marks a slot and opens its list; -1 just clears the choice. A locked unit gets a warning and the
// earlier choice stands.
void VU5HeroPanel::chooseEquipGrid(int slot) {
    if (isMoving)
        return;
    if (slot >= 0 && towerInfo().getTowerLevel(currentRole) < 1)
        return warn(LockedUnitText);
    equipGridIndex = slot;
    // The row number belonged to the list of the previous slot.
    equipListIndex = -1;
    for (int index = 0; index < std::ssize(equipGrids); ++index)
        equipGrids[index]->selectMark->setVisible(index == slot);
    if (slot >= 0)
        toggleSide(Side::Equip);
}

void VU5HeroPanel::updateEquipListPanel() {
    ui.get<ListView>("equiplist")->removeAllItems();
    equipListIndex = -1;
    equipListItems = getEquipArrays(currentRole);
    std::erase_if(equipListItems,
                  [&](const auto& piece) { return !isOfferedForSlot(*piece, currentRole, equipGridIndex); });
    sortEquips(equipListItems, currentRole);
    // Brings worn pieces to the front and keeps the order of sortEquips among the rest. Later code
    // tests only the front piece to learn whether the list holds a worn one.
    std::stable_partition(equipListItems.begin(), equipListItems.end(), [](const auto& piece) { return piece->worn; });
    // The list must be final by now, because addEquipRow looks at its front piece and the handlers
    // keep row numbers.
    for (VU5ItemStruct* piece : equipListItems)
        addEquipRow(piece);
    ui.setVisible("noEquip", equipListItems.empty());
    if (equipListItems.empty())
        return;

    const VU5ItemStruct& best = *equipListItems.front();
    // An unworn piece in front means that nothing worn is listed, so it is suggested if the unit
    // has the grade for it: the slot gets its red point and the first row opens.
    const bool recommended = !best.worn && hasGradeFor(best, currentRole);
    equipGrids[equipGridIndex]->redPoint->setVisible(recommended);
    if (recommended)
        openEquipLayout(0);
}

void VU5HeroPanel::addEquipRow(VU5ItemStruct* piece) {
    auto* list = ui.get<ListView>("equiplist");
    // Taken before the row is added, so it equals both the place of the new row and that of its
    // piece in equipListItems.
    const int index = list->getItemCount();
    const NodeIndex row = addRow(list, ui.widget("demo"));
    row.root()->setName(fmt::format("equipRow{}", index));
    showPiece(row, *piece);
    row.setVisible("kuang", piece->worn);
    row.setVisible("grayPic", !hasGradeFor(*piece, currentRole));
    row.onTap("bg", [this, index] { updateEquipLayout(index); });
    row.onTap("equipBtn", this, &VU5HeroPanel::replaceEquip)->setVisible(!piece->worn);
    row.onTap("unload", this, &VU5HeroPanel::unloadEquip)->setVisible(piece->worn);
    row.setVisible("equipBtn/redPoint", !equipListItems.front()->worn);
}

void VU5HeroPanel::updateEquipLayout(int row) {
    if (hasGradeFor(*equipListItems[row], currentRole))
        openEquipLayout(row);
    else
        warn(GradeTooLowText);
}

// Opens one row and closes the rest. equipListIndex is what replaceEquip acts on, so it must
// change together with the open row.
void VU5HeroPanel::openEquipLayout(int row) {
    auto* list = ui.get<ListView>("equiplist");
    equipListIndex = row;
    for (int index = 0; index < list->getItemCount(); ++index)
        setRowOpen(NodeIndex{list->getItem(index)}, index == row);
    // Comes after the resizing, since an opened row may reach beyond the visible part of the list.
    list->reveal(*list->getItem(row));
}

void VU5HeroPanel::replaceEquip() {
    if (equipListIndex < 0)
        warn(NothingChosenText);
    else
        useEquip(equipListItems[equipListIndex]);
}

// Taking a piece off is sent as a change to no piece, and needs room in the bag.
void VU5HeroPanel::unloadEquip() {
    warnIfBagFull();
    if (!isBagFull())
        useEquip(nullptr);
}

// Sends the serials for the unit as one string. The marks on the pieces are changed by
// applyWornPieces when the reply arrives.
void VU5HeroPanel::useEquip(const VU5ItemStruct* piece) {
    const std::string serials = towerInfo().equipChange(currentRole, equipGridIndex, piece);
    VU5TowerHeroNetwork::getInstance()->heroSetnowEquipAll(
        GameDataUtils::serverParameterList(api::y_setnowequipall, {{"hero_id", currentRole}, {"snids", serials}}), this,
        &VU5HeroPanel::HTTP_RECEIVE_BandEquip);
}

void VU5HeroPanel::HTTP_RECEIVE_BandEquip(const Document& document, const std::string&) {
    const Reply reply{document};
    if (!reply.succeededOrAlert())
        return;
    // Uses the unit named in the reply and not currentRole, which may have changed while the
    // request was under way.
    applyWornPieces(reply.data()["hero_id"].toInt(-1), reply.data()["equipnow"]);
    // Also rebuilds the equipment list if that side is open, which closes its rows; the next step
    // opens the worn piece in front again.
    updateHeroInfo();
    if (openSide == Side::Equip && !equipListItems.empty() && equipListItems.front()->worn)
        openEquipLayout(0);
    VU5Sound::playOtherEffect(sound::Equip);
}
