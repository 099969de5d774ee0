/*
 * Tests lists that make a row from a template for each data object, along with their selection,
 * filter, slider and grid form. The DataLists fixture supplies a placeholder whose place a list
 * takes, a picture of the rows as a string, and a log of selection events. Tests set the records
 * first, then change or select them and compare both. The numbers are single digits, so that the
 * string can be read back one row at a time.
 */
#include "framework/widgets/TileList.h"
#include "support/TestEngine.h"

using testing::ElementsAre;

namespace {

class NumberRow : public ListRow<NumberRow> {
public:
    NumberRow() {
        setContentSize({60, 50});
        addChild(text);
    }
    void setData(Ref* object) override {
        ListRow::setData(object);
        // A spare grid cell has no record, so its text is left alone.
        if (const int* number = record<int>())
            text->setString(std::to_string(*number));
    }

    Strong<Text> text = make<Text>();
};

/// Shows only even numbers, and lets several be selected.
struct EvenList : NormalList {
    EvenList() : NormalList(make<NumberRow>(), {60, 200}) {
        // The cast relies on the list being filled with int records, as setRecords is here.
        filter = [](Ref* object) { return static_cast<ListRecord<int>*>(object)->value % 2 == 0; };
        multipleSelection = true;
    }
};

struct DataLists : testing::Test {
    DataLists() { placeholder->setPosition({100, 100}); }

    // Hidden rows appear as an underscore, which tells a spare cell from one that was never made.
    static std::string shown(const BaseList& list) {
        std::string digits;
        for (const NumberRow* row : list.itemRendersAs<NumberRow>())
            digits += row->isVisible() ? row->text->getString() : "_";
        return digits;
    }
    // The sign tells selection from deselection, so these tests need numbers other than 0.
    void recordSelections(BaseList& list) {
        list.setSelectHandler([this](Ref* object) { events.push_back(static_cast<ListRecord<int>*>(object)->value); });
        list.setDisselectHandler(
            [this](Ref* object) { events.push_back(-static_cast<ListRecord<int>*>(object)->value); });
    }

    TestEngine game;
    Layout* placeholder = game.add<Layout>(Size{300, 200});
    /// A selected number, or the negative of a deselected one.
    std::vector<int> events;
};

TEST_F(DataLists, BuildsARowForEachObjectInThePlaceholdersPlace) {
    NormalList* list = NormalList::create(make<NumberRow>(), placeholder);
    list->setRecords(std::vector{1, 2, 3});
    EXPECT_THAT(game.scene()->getChildren(), ElementsAre(list));
    EXPECT_EQ(shown(*list), "123");
    ListItemRender* second = list->getAllItemRenders()[1];
    // The placeholder reaches up to y = 300. The first row takes 50, then comes a gap of 5, and
    // the second starts at 300 - 50 - 5 - 50 = 195.
    EXPECT_EQ(second->getWorldBoundingBox(), Rect(100, 195, 60, 50));
    EXPECT_EQ(second->getChildrenCount(), 1);
    EXPECT_EQ(second->getOwningList(), list);

    EXPECT_TRUE(list->removeItem(second->getData()));
    // Two rows are left, so 2 is already past the end.
    EXPECT_FALSE(list->removeItemAt(2));
    // Refused while the list holds 1 and 3; the same call succeeds below once the list has been
    // emptied.
    EXPECT_FALSE(list->addItem(make<ListRecord<int>>(4)));
    EXPECT_EQ(shown(*list), "13");
    list->setDataProvider({});
    EXPECT_TRUE(list->addItem(make<ListRecord<int>>(4)));
    EXPECT_EQ(shown(*list), "4");
}

TEST_F(DataLists, ASelectionDeselectsTheLastOneFirst) {
    NormalList* list = NormalList::create(make<NumberRow>(), placeholder);
    list->setRecords(std::vector{1, 2});
    recordSelections(*list);
    for (int index : {0, 1, 1, 2})
        list->setSelectedIndex(index);
    // Selecting the selected row again deselects and reselects it. Index 2 is past the two rows
    // and only deselects.
    EXPECT_THAT(events, ElementsAre(1, -1, 2, -2, 2, -2));
    EXPECT_EQ(list->getSelectedIndex(), -1);
}

TEST_F(DataLists, AFilterHidesObjectsAndSeveralCanBeSelected) {
    auto* list = game.add<EvenList>();
    list->setRecords(std::vector{1, 2, 3, 4});
    // The 1 has no row because the filter hides it, so the answer is false, yet the object does
    // leave the data.
    EXPECT_FALSE(list->removeItem(list->getDataProvider()[0]));
    EXPECT_EQ(list->getDataProvider().size(), 3u);
    EXPECT_EQ(shown(*list), "24");

    recordSelections(*list);
    list->setSelectedItems(list->getDatas());
    list->disselectAllItems();
    EXPECT_THAT(events, ElementsAre(2, 4, -2, -4));
}

TEST_F(DataLists, TheThumbIsTheShareOfTheRowsInView) {
    NormalList* list = NormalList::create(make<NumberRow>(), placeholder);
    list->showSlider(true);
    // Eight rows of 50 make 400 in a view of 200, so the thumb is half of 200; the gaps between
    // rows are not counted. When all rows fit, the thumb fills the slider, and without rows the
    // slider is hidden.
    const struct {
        std::size_t rows;
        float thumb;
        bool visible;
    } cases[] = {{8, 100, true}, {2, 200, true}, {0, 0, false}};
    for (const auto& [rows, thumb, visible] : cases) {
        list->setRecords(std::vector<int>(rows));
        EXPECT_EQ(list->getSlider()->getThumbSize(), thumb);
        EXPECT_EQ(list->getSlider()->isVisible(), visible);
    }
}

TEST_F(DataLists, AGridDealsItsObjectsIntoRowsAndHidesTheSpareCells) {
    TileList* grid = TileList::create(make<NumberRow>(), placeholder, 5);
    grid->setRecords(std::vector{1, 2, 3, 4, 5, 6, 7});
    // Seven objects in rows of five need two rows, which leaves three spare cells.
    EXPECT_EQ(shown(*grid), "1234567___");
    EXPECT_EQ(grid->getDatas().size(), 7u);
    // The seventh object is second in the second row: x = 100 + 60, and y as for a second row in a
    // plain list.
    EXPECT_EQ(grid->getAllItemRenders()[6]->getWorldBoundingBox(), Rect(160, 195, 60, 50));
    EXPECT_EQ(grid->getAllItemRenders()[6]->getOwningList(), grid);

    game.tap({170, 200});
    // The inner list selects whole rows, so a tap on the seventh cell gives row 1.
    EXPECT_EQ(grid->getInnerList()->getCurSelectedIndex(), 1);
    *grid->getAllItemRenders()[0]->record<int>() = 9;
    // Writing to a record does not redraw its cell; the refresh makes it show the 9.
    grid->getAllItem()[0]->refresh();
    // Takes out the second row with both 6 and 7, while the grid's own data still holds all seven
    // objects.
    grid->removeItemAt(1);
    EXPECT_EQ(shown(*grid), "92345");
    EXPECT_EQ(grid->getDataProvider().size(), 7u);
}

} // namespace
