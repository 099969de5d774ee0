/*
 * Checks the small item widgets by themselves, without a camp or a server: equipment slots,
 * identity cards, item cells, the introduction bubble and bag cells. Each test sets up TestModels,
 * puts what it needs into the shared bagInfo() or towerInfo() or into a record of its own, feeds
 * the widget and reads back pictures, texts, positions and visibility. The models must be filled
 * before the widget is updated, because the widget reads them at that moment. Several tests reuse
 * one widget on purpose, to catch marks left over from its previous content.
 */
#include "app/ids/EquipIds.h"
#include "app/ids/ItemIds.h"
#include "app/ids/UnitIds.h"
#include "model/player/VU5BagInfo.h"
#include "model/roster/VU5TowerInfo.h"
#include "panels/common/BagListItemRender.h"
#include "panels/common/VU5EquipGrid.h"
#include "panels/common/VU5ItemGrid.h"
#include "panels/common/VU5ItemIntroducePanel.h"
#include "panels/hero/VU5IdentityGrid.h"
#include "support/TestModels.h"
#include "util/CsvTools.h"

namespace {

constexpr int Helmet = 1000; // any common piece of equipment

// The part has to exist in the widget, because the found node is used directly. The same holds for
// shows().
std::string pictureOf(const Node& widget, std::string_view part) {
    return widget.findDescendant(part)->pictureName();
}

bool shows(const Node& widget, std::string_view part) {
    return widget.findDescendant(part)->isVisible();
}

TEST(EquipSlot, ShowsTheEmptyBackgroundOfItsPartOfTheBody) {
    const struct {
        int unitType, slot;
        const char* picture;
    } cases[] = {
        {unit::Fighter, 0, "bagGridBg1.png"},    {unit::Fighter, 1, "bagGridBg2.png"},
        {unit::Fighter, 2, "bagGridNull.png"},   {unit::Fighter, 5, "bagGridNull.png"},
        {unit::GundamBow, 0, "bagGridNull.png"}, {unit::Berserker, 0, "bagGridBg1.png"},
        {unit::Berserker, 1, "bagGridBg1.png"},  {unit::Berserker, 2, "bagGridNull.png"},
        {unit::Bard, 1, "bagGridBg2.png"},       {unit::Bard, 2, "bagGridBg4.png"},
        {unit::Bard, 4, "bagGridBg4.png"},
    };
    const TestModels models;
    for (const auto& [unitType, slot, picture] : cases) {
        auto* grid = make<VU5EquipGrid>();
        // gridIndex goes in as the slot's place on the panel, and updateEquipGridIndex turns it
        // into a part of the body for this unit. That is why slots 0 and 1 of a Berserker share
        // one background, and why slot 2 differs between a Fighter and a Bard. update() picks the
        // picture from the result, so it comes last.
        grid->gridIndex = slot;
        grid->updateEquipGridIndex(unitType);
        grid->update(item::None, "", false, true, unitType);
        EXPECT_EQ(pictureOf(*grid, "gridBg"), picture) << unitType << " slot " << slot;
        // Even a place that the unit has no use for, such as the Fighter's slot 5, must end up
        // within the known parts of the body.
        EXPECT_LE(grid->gridIndex, equipBody::Special);
    }
}

TEST(EquipSlot, AnUnusableOrLockedSlotKeepsWhatItHeld) {
    const struct {
        bool locked, usable;
        const char* picture;
    } cases[] = {
        {true, false, "bagGridCantUse.png"}, {false, false, "bagGridCantUse.png"}, {true, true, "bagGridBgLock.png"}};
    const TestModels models;
    // Unusable outranks locked: a slot that is both shows bagGridCantUse.png, and the lock picture
    // needs a usable slot.
    for (const auto& [locked, usable, picture] : cases) {
        auto* grid = make<VU5EquipGrid>();
        grid->update(Helmet, "worn", locked, usable, unit::Fighter);
        EXPECT_EQ(pictureOf(*grid, "gridBg"), picture);
        // These are the values of a fresh grid. Neither the helmet nor its serial may be taken
        // over when the slot is locked or unusable.
        EXPECT_EQ(grid->itemId, 1);
        EXPECT_EQ(grid->serial, "");
    }
}

TEST(EquipSlot, MarksWhatTheBagSaysOfTheWornPiece) {
    const TestModels models;
    bagInfo().addItem(item::WarFire + 1, "awakened", 1, {}, quality::Legend, -1, -1, 0, true);
    // The grid finds this record through the serial, so the flag has to be set before update()
    // reads it.
    bagInfo().getEquipItemStruct("awakened")->hasMagic = true;

    auto* grid = make<VU5EquipGrid>();
    grid->update(item::WarFire + 1, "awakened", false, true, unit::Fighter);
    // The frame depends on the record as well as on the quality. Legend gives bagLegendHigh.png
    // while the awakened piece is found, and plain bagLegend.png further down, once the record is
    // gone.
    grid->updateQualityKuang(quality::Legend);
    EXPECT_TRUE(shows(*grid, "magicMark") && shows(*grid, "lockMark"));
    EXPECT_EQ(pictureOf(*grid, "qualityKuang"), "bagLegendHigh.png");

    // A currency never looks a record up; a serial that the bag lacks clears the marks.
    grid->update(item::Gold, "awakened", false, true, unit::Fighter);
    // The record and the mark still come from the update before this one, since the currency left
    // both alone.
    EXPECT_NE(grid->equipItem.get(), nullptr);
    EXPECT_TRUE(shows(*grid, "magicMark"));
    grid->update(item::WarFire + 1, "sold", false, true, unit::Fighter);
    EXPECT_EQ(grid->equipItem.get(), nullptr);
    EXPECT_FALSE(shows(*grid, "magicMark") || shows(*grid, "lockMark"));
    grid->updateQualityKuang(quality::Legend);
    EXPECT_EQ(pictureOf(*grid, "qualityKuang"), "bagLegend.png");
    // White lies below the framed qualities and God + 1 above them; both must hide the frame that
    // Legend has just shown.
    for (const int outside : {quality::White, quality::God + 1}) {
        grid->updateQualityKuang(outside);
        EXPECT_FALSE(shows(*grid, "qualityKuang")) << outside;
    }
}

TEST(IdentityCard, ShowsTheGiftLevelAsYellowThenBlueStars) {
    const struct {
        int unitType, level, stars;
        const char* colour;
    } cases[] = {
        {unit::HeavySwordman, 0, 0, ""},
        {unit::HeavySwordman, 1, 0, ""},
        {unit::HeavySwordman, 6, 5, "heroStarY.png"},
        {unit::HeavySwordman, 7, 1, "heroStarB.png"},
        {unit::HeavySwordman, 11, 5, "heroStarB.png"},
        {unit::HeavySwordman, 14, 5, "heroStarB.png"},
        {unit::Swordman, 1, 0, ""},
    };
    const TestModels models;
    auto* card = make<VU5IdentityGrid>();
    for (const auto& [unitType, level, stars, colour] : cases) {
        // The card reads the level from towerInfo(), so this comes before update(). One card
        // serves every case: going from level 6 to 7 it has to hide four of its five stars.
        towerInfo().setTowerLevel(unitType, level);
        card->update(unitType);
        for (int place = 1; place <= 5; ++place) {
            const std::string star = fmt::format("star{}", place);
            EXPECT_EQ(shows(*card, star), place <= stars) << "level " << level << ", " << star;
            if (place <= stars)
                EXPECT_EQ(pictureOf(*card, star), colour);
        }
    }
}

TEST(ItemCell, CountsFromTwoAndDropsABadgeThatNoLongerApplies) {
    const TestModels models;
    auto* cell = make<VU5ItemGrid>();
    // The order matters: the case of 2 comes last, and its text is checked after the loop.
    for (const auto& [count, shown] : {std::pair{0, false}, {1, false}, {2, true}}) {
        cell->setGridNum(count);
        EXPECT_EQ(cell->numLabel->isVisible(), shown) << count;
    }
    EXPECT_EQ(cell->numLabel->getString(), "x2");

    // The same cell goes from a soul stone to a pearl, so the icon has to be taken off again and
    // not merely left unset on a new cell.
    cell->turnTo(item::soulStoneOf(unit::Archer), true);
    EXPECT_TRUE(cell->stoneIcon->isVisible());
    cell->turnTo(item::Pearl, true);
    EXPECT_FALSE(cell->stoneIcon->isVisible());
}

TEST(IntroductionBubble, HangsAboveTheFingerUnlessThatLeavesTheScreen) {
    constexpr int HeldText = 753, NotHeldText = 754;
    const TestModels models;
    // Three pearls are held, so the pearl's bubble uses the text with a number in it; the bag has
    // no SoulDiamond, so that one says it is not held.
    bagInfo().addItem(item::Pearl, "", 3);
    const struct {
        int itemId;
        float y;
        std::string type;
        float shift;
    } cases[] = {{item::Pearl, 100, formatText(HeldText, 3), 110},
                 {item::SoulDiamond, 100, allText(NotHeldText), 110},
                 {item::SoulDiamond, 500, allText(NotHeldText), -140}};
    for (const auto& [itemId, y, type, shift] : cases) {
        auto* bubble = make<VU5ItemIntroducePanel>();
        bubble->setData(itemId, {300, y});
        // From a finger at y 100 the bubble goes up to 210. From 500 the same shift would give 610
        // and leave the screen, so it hangs below at 360.
        EXPECT_EQ(bubble->getPosition(), (Point{300, y + shift})) << itemId << " at " << y;
        EXPECT_EQ(bubble->findDescendant<Text>("type")->getString(), type);
        EXPECT_TRUE(shows(*bubble, "cost") && shows(*bubble, "gold"));
    }
    auto* bubble = make<VU5ItemIntroducePanel>();
    // A piece of equipment, unlike the pearl and the diamond above, shows no price.
    bubble->setData(Helmet, {300, 100});
    EXPECT_FALSE(shows(*bubble, "cost") || shows(*bubble, "gold"));
}

TEST(IntroductionBubble, LaysRewardsOutFourToTheUpperRow) {
    const TestModels models;
    ItemAmounts rewards;
    // The amount equals the place in the list, so the texts also show that the order is kept:
    // place 0 has no number and place 2 reads x2.
    for (int i = 0; i < 9; ++i)
        rewards.push_back({item::FighterStuff, i});
    auto* bubble = make<VU5ItemIntroducePanel>();
    bubble->setRewardsData(rewards, {});
    std::vector<Point> places;
    std::vector<std::string> amounts;
    for (const Node* cell : bubble->findDescendant("panel2")->getChildren())
        if (cell->getName() == "reward") {
            places.push_back(cell->getPosition());
            amounts.push_back(cell->findDescendant<Text>("num")->getString());
        }
    ASSERT_EQ(places.size(), 9u);
    // Cells stand 100 apart from x = 54. The fourth ends the upper row at 54 + 3 * 100 = 354, the
    // fifth starts the lower row, and the ninth is the fifth one there, at 54 + 4 * 100 = 454. The
    // lower row takes all that is left.
    EXPECT_EQ(places[3], (Point{354, 165}));
    EXPECT_EQ(places[4], (Point{54, 65}));
    EXPECT_EQ(places[8], (Point{454, 65}));
    EXPECT_EQ(amounts[0], "");
    EXPECT_EQ(amounts[2], "x2");
}

TEST(BagCell, DrawsTheMarksOfItsRecord) {
    const struct {
        int itemId, amount, quality;
        bool magic, locked, read;
        const char *badge, *frame;
        bool amountShown;
    } cases[] = {
        {Helmet, 1, quality::Blue, true, true, false, "magicPic.png", "bagExcellent.png", false},
        {item::WarFire + 1, 1, quality::Legend, false, false, true, "", "bagLegendHigh.png", false},
        {item::soulStoneOf(unit::Archer), 2, quality::White, false, false, true, "heroStone.png", "", true},
        {item::FighterStuff, 5, quality::God + 1, false, false, true, "stuffPic.png", "", true},
    };
    const TestModels models;
    // A piece of equipment with amount 1 hides its number, while stones and materials show 2 and
    // 5. White and God + 1 again get no frame.
    for (const auto& [itemId, amount, itemQuality, magic, locked, read, badge, frame, amountShown] : cases) {
        auto* record = make<VU5ItemStruct>();
        record->setResID(itemId);
        record->setAmount(amount);
        record->setQuality(itemQuality);
        record->hasMagic = magic;
        record->setEquipLock(locked);
        auto* cell = make<BagListItemRender>();
        cell->setData(make<ListRecord<BagItemData>>(BagItemData{.item = record, .read = read}));
        // A hidden part counts as having no picture, whatever picture the node may still carry.
        EXPECT_EQ(shows(*cell, "stone") ? pictureOf(*cell, "stone") : "", badge) << itemId;
        EXPECT_EQ(shows(*cell, "quality") ? pictureOf(*cell, "quality") : "", frame) << itemId;
        EXPECT_EQ(shows(*cell, "num"), amountShown) << itemId;
        EXPECT_EQ(shows(*cell, "lock"), locked) << itemId;
        EXPECT_EQ(shows(*cell, "new"), !read) << itemId;
    }
}

} // namespace
