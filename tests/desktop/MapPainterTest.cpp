/*
 * Paints the pictures of four maps and checks that the tower plots stand out in colour from the
 * road, that painting leaves the shared random source as it was, and that no defect is reported.
 * One pixel per grid cell stands for the cell's colour.
 */
#include "engine/render/paint/PictureCatalogue.h"
#include "support/ContactSheet.h"
#include "support/TestEngine.h"
#include "tables/maps/MapLayout.h"

using namespace engine;

namespace {

int difference(Color a, Color b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

Color colorOf(const Bitmap& picture, GridPos cell) {
    // A higher row gives a smaller y, since grid rows count up from the bottom edge of the
    // picture.
    return picture.at(cell.col * CellSize + CellSize / 2, picture.height - cell.row * CellSize - 40);
}

// With MAP_SHEET set, it also writes all maps to that file, for a person to look at.
TEST(MapPainter, SetsTheRoadOffFromThePlotsAndLeavesTheBattlesDiceAlone) {
    TestEngine engine;
    // A copy made before painting. Both sources must give the same next number at the end, which
    // fails if painting drew even one.
    RandomSource untouched = randomSource();
    for (int index : {0, 42, 71, 88}) {
        const MapLayout& layout = *MapLayout::find(index);
        const Bitmap picture = pictureCatalogue().paint(fmt::format("map{}.jpg", index)).toBitmap();
        const Color road = colorOf(picture, MapLayout::cellsOf(layout.paths[0])[4]);
        for (GridPos cell : layout.towerCells())
            EXPECT_GT(difference(colorOf(picture, cell), road), 50) << index;
    }
    EXPECT_EQ(randomSource().next(), untouched.next());
    EXPECT_THAT(takeDefects(), testing::IsEmpty());

    if (const char* sheet = std::getenv("MAP_SHEET")) {
        std::vector<std::string> names;
        for (const MapLayout* layout : MapLayout::all())
            names.push_back(fmt::format("map{}.jpg", layout->index));
        EXPECT_TRUE(writeContactSheet(names, sheet));
    }
}

} // namespace
