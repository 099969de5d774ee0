/*
 * Paints the backdrops of the battle maps from their layouts and registers the painters with the
 * picture catalogue. For each picture a layout and a theme are looked up, then a MapPainter lays
 * its layers from the ground up, later ones covering earlier ones. Water, pits and mazes are
 * patches of cells, roads are strokes between cell centres. The layers share one random source
 * seeded with the map's index, so one more or one fewer draw in a layer changes whatever is drawn
 * at random after it.
 */
#include "desktop/maps/MapPainter.h"

#include "desktop/maps/MapTheme.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/render/paint/PictureCatalogue.h"
#include "tables/maps/MapLayout.h"

#include <algorithm>
#include <charconv>

namespace desktop {
namespace {

using namespace engine;

/// Its floor also serves the fights between players.
constexpr int ArenaMap = 64;

// The layers of a road are strokes of this width plus or minus a little: 84 for the worn ground
// beside it, 74 for the edge, 62 for the surface, and 56 for a trail.
constexpr float RoadWidth = 70;
/// More scenery than this makes a map restless.
constexpr int MostThickets = 20;
constexpr Color Shallows{104, 186, 200};
constexpr Color Deep{62, 138, 182};

// Scales the three colour channels and leaves alpha alone. Results are capped at 255, so 200 lit
// by 1.5 gives 255 and not 300; there is no lower cap, so light must not be negative.
Color lit(Color color, float light) {
    const auto channel = [light](int value) { return std::min(int(value * light), 255); };
    return {channel(color.r), channel(color.g), channel(color.b), color.a};
}

// The paint is taken by value, so calls of grainy and soft can be nested without changing the
// caller's paint.
Paint grainy(Paint paint, float grain) {
    paint.grain = grain;
    return paint;
}

Paint soft(Paint paint, float softness) {
    paint.softness = softness;
    return paint;
}

Rect boxAround(Point centre, float width, float height) {
    return {centre.x - width / 2, centre.y - height / 2, width, height};
}

// Row 0 lies at the bottom, as y grows upwards. Cells outside the grid work too: column -1 gives
// the box just left of the picture, which paintWater relies on.
Rect boxOf(GridPos cell) {
    return {cell.col * CellSize, cell.row * CellSize, CellSize, CellSize};
}

/// Feet are in the lower half of a cell, and so is the road.
Point roadPoint(GridPos cell) {
    return boxOf(cell).centre() - Point{0, 10};
}

bool contains(const GridPath& cells, GridPos cell) {
    return std::ranges::find(cells, cell) != cells.end();
}

/// Paints one map, from the ground up. The same map always comes out the same.
class MapPainter {
public:
    // Keeps references to all three arguments, so they must outlive the painter.
    MapPainter(Canvas& canvas, const MapLayout& layout, const MapTheme& theme)
        : canvas(canvas), layout(layout), theme(theme), random(layout.index) {}

    void paint() {
        paintGround();
        paintWater();
        paintPits();
        // An open field gets neither a maze nor roads, even if its layout is a maze.
        if (layout.isMaze() && !layout.isOpenField)
            paintMaze();
        else if (!layout.isOpenField)
            paintRoads();
        paintPlots();
        paintScenery();
        // The frame's rectangle lies 60 outside the canvas; its softness lets it fade into the
        // picture as a darker edge.
        canvas.fill(Shape::rectangle(grown(canvas.bounds(), 60)).border(66), soft(Color{10, 14, 24, 90}, 70));
    }

private:
    float between(float low, float high) { return low + (high - low) * random.fraction(); }
    // Braces evaluate their parts from left to right, so x is drawn before y with any compiler.
    // The arguments of a plain function call have no such order, and the same map could then come
    // out differently.
    Point anywhereIn(const Rect& box) { return {between(box.minX(), box.maxX()), between(box.minY(), box.maxY())}; }

    void paintGround() {
        // Reaches 2 beyond the canvas, so that the rectangle's own edge stays out of the picture.
        const Rect all = grown(canvas.bounds(), 2);
        canvas.fill(Shape::rectangle(all), grainy({lit(theme.ground, 1.04f), lit(theme.ground, 0.96f)}, 0.09f));
        switch (theme.floor) {
        case MapTheme::Floor::Soil: return paintTufts();
        case MapTheme::Floor::Planks: return paintDeck();
        case MapTheme::Floor::Flagstones: return paintCourses({CellSize, CellSize / 2.f});
        }
    }

    void paintTufts() {
        // Dark and light tufts alternate. The three blades of a tuft spread from almost one foot:
        // the one with lean 4 starts 2 to the right of it and ends 4 to the right, 3 to 7 higher.
        for (int i = 0; i < 220; ++i) {
            const Point foot = anywhereIn(canvas.bounds());
            const Color color = lit(theme.ground, i % 2 ? 0.86f : 1.12f);
            for (float lean : {-4.f, 0.f, 4.f})
                canvas.fill(Shape::line({foot + Point{lean / 2, 0}, foot + Point{lean, between(3, 7)}}, 1.6f), color);
        }
    }

    /// A ship's deck, with the sea beyond its rail.
    void paintDeck() {
        paintCourses({300, CellSize / 3.f});
        // The number of terrain rows gives the grid's upper edge, where the rail runs. The sea
        // covers the planks for one cell's height above it, so the courses have to be painted
        // first.
        const float width = canvas.size().width, rail = layout.terrain().size() * CellSize;
        canvas.fill(Shape::rectangle({-2, rail, width + 4, CellSize}), grainy(Deep, 0.2f));
        canvas.fill(Shape::rectangle({-2, rail - 12, width + 4, 14}), soft(Color::Black.withAlpha(70), 8));
        canvas.fill(Shape::rectangle({-2, rail - 4, width + 4, 14}), {lit(theme.plot, 1.1f), lit(theme.ground, 0.6f)});
        // One post on each border between two columns, none at the picture's left edge.
        for (float x = CellSize; x < width; x += CellSize)
            canvas.fill(Shape::rectangle({x - 7, rail - 7, 14, 28}, 4), {theme.road, lit(theme.ground, 0.6f)});
    }

    /// Planks or stones, each course shifted against the one below it.
    void paintCourses(Size piece) {
        const Color joint = lit(theme.ground, 0.6f).withAlpha(110);
        for (int course = 0; course * piece.height < canvas.size().height; ++course) {
            const float y = course * piece.height;
            // Even courses start a tenth of a piece left of the picture, odd ones half a piece.
            // Planks 300 wide thus start at -30 and -150, which puts the joints of neighbouring
            // courses 120 apart.
            for (float x = -piece.width * (course % 2 ? 0.5f : 0.1f); x < canvas.size().width; x += piece.width) {
                const Shape shape = Shape::rectangle({{x, y}, piece}, 3);
                canvas.fill(shape, lit(theme.ground, between(0.85f, 1.15f)).withAlpha(90));
                canvas.fill(shape.border(1.2f), joint);
            }
        }
    }

    /// Covers the cells with one rounded patch. The paint must be opaque, as the pieces overlap.
    void fillPatch(const GridPath& cells, float inset, const Paint& paint, float drop = 0) {
        // Each cell reaches to its right and upper neighbours, so a block spans every inner border
        // and only the outline stays rounded. For the cells (0,0), (1,0) and (0,1), the first
        // paints a block two wide and one two high, the others a single block each. A negative
        // inset makes the patch larger than its cells.
        for (const auto [col, row] : cells) {
            const bool right = contains(cells, {col + 1, row}), above = contains(cells, {col, row + 1});
            const auto fillBlock = [&, corner = boxOf({col, row}).origin - Point{0, drop}](float wide, float high) {
                canvas.fill(Shape::rectangle(grown({corner, {wide * CellSize, high * CellSize}}, -inset), 26), paint);
            };
            // Four cells in a square need one block of 2 by 2. With a positive inset, bars alone
            // would leave a small hole where the four corners meet.
            if (right && above && contains(cells, {col + 1, row + 1})) {
                fillBlock(2, 2);
                continue;
            }
            fillBlock(right ? 2 : 1, 1);
            if (above)
                fillBlock(1, 2);
        }
    }

    void paintRipples(const GridPath& cells) {
        for (GridPos cell : cells) {
            for (int i = 0; i < 2; ++i) {
                // A ripple's middle stays 30 inside its cell and the line reaches 12 to each side,
                // so at least 18 remain to the cell's left and right borders.
                const Point at = anywhereIn(grown(boxOf(cell), -30));
                canvas.fill(
                    Shape::line({at - Point{12, 0}, at + Point{-4, 2}, at + Point{4, -1}, at + Point{12, 1}}, 2),
                    Color::White.withAlpha(70));
            }
        }
    }

    void paintWater() {
        // With rivers, the road that no path takes is water, and paintRoads leaves it out.
        GridPath cells = layout.cellsWith(Terrain::Water);
        if (theme.hasRivers)
            std::ranges::copy(MapLayout::cellsOf(layout.otherRoad), std::back_inserter(cells));
        // Water that reaches a side of the grid flows on out of the picture.
        const int lastColumn = int(layout.terrain().front().size()) - 1;
        // Walks over a copy, because push_back may move the cells that the loop is reading. In a
        // grid of 12 columns, water in column 11 gets a neighbour in column 12, so the bank does
        // not close at the picture's edge.
        for (GridPos cell : GridPath{cells})
            if (cell.col == 0 || cell.col == lastColumn)
                cells.push_back({cell.col == 0 ? -1 : lastColumn + 1, cell.row});
        // Each patch is set further in than the one before, which leaves rings: 5 of the bank,
        // then 8 of the shallows around the deep water.
        fillPatch(cells, -2, lit(theme.road, 0.8f));
        fillPatch(cells, 3, Shallows);
        fillPatch(cells, 11, soft(grainy(Deep, 0.1f), 10));
        paintRipples(cells);
    }

    void paintPits() {
        const GridPath cells = layout.cellsWith(Terrain::Pit);
        fillPatch(cells, 2, grainy(lit(theme.ground, 0.7f), 0.2f));
        fillPatch(cells, 7, grainy(Color{74, 56, 48}, 0.3f));
        // The drop of 6 shows depth. The dark floor is set in 7 further than the wall, so 13 of
        // the wall shows at the top and 1 at the bottom.
        fillPatch(cells, 14, soft(Color{18, 14, 22}, 12), 6);
    }

    // Joins each cell to the one before it; a way of fewer than two cells paints nothing.
    void strokeWays(const std::vector<GridPath>& ways, float width, const Paint& paint) {
        for (const GridPath& way : ways)
            for (size_t i = 1; i < way.size(); ++i)
                canvas.fill(Shape::line({roadPoint(way[i - 1]), roadPoint(way[i])}, width), paint);
    }

    void paintRoads() {
        paintTrails();
        std::vector<GridPath> paths;
        for (std::string_view path : layout.paths)
            paths.push_back(MapLayout::cellsOf(path));
        // The enemies' paths are kept apart from all the ways, since only they get arrows.
        std::vector<GridPath> ways = paths;
        if (!theme.hasRivers)
            ways.push_back(MapLayout::cellsOf(layout.otherRoad));

        // Each layer is stroked along all the ways before the next begins. Stroked one road at a
        // time, the dark edge of a later road would cut across the surface of an earlier one at a
        // crossing.
        strokeWays(ways, RoadWidth + 14, soft(grainy(lit(theme.ground, 0.78f), 0.15f), 6));
        strokeWays(ways, RoadWidth + 4, grainy(lit(theme.road, 0.84f), 0.12f));
        strokeWays(ways, RoadWidth - 8, soft(grainy(theme.road, 0.08f), 8));
        if (theme.floor == MapTheme::Floor::Soil)
            for (GridPos cell : layout.cellsWith(Terrain::Road))
                paintPebbles(cell);
        // The arrows stand on the second cell and the last but one. A path of three cells would
        // have both on the same cell; from four on they are apart.
        for (const GridPath& path : paths)
            if (path.size() > 3) {
                paintArrow(roadPoint(path[1]), roadPoint(path[1]) - roadPoint(path[0]));
                paintArrow(roadPoint(path.end()[-2]), roadPoint(path.back()) - roadPoint(path.end()[-2]));
            }
    }

    void paintTrails() {
        // Each run is a trail of its own.
        std::vector<GridPath> trails;
        for (const std::string& run : split(layout.trails, " "))
            trails.push_back(MapLayout::cellsOf(run));
        // Trails are painted before the roads, so a road covers the ends of those that meet it.
        strokeWays(trails, RoadWidth - 14, soft(grainy(lit(theme.road, 0.8f), 0.22f), 12));
    }

    void paintPebbles(GridPos cell) {
        for (int i = 0; i < 3; ++i) {
            const float size = between(4, 9);
            canvas.fill(Shape::ellipse(boxAround(anywhereIn(boxAround(roadPoint(cell), 44, 44)), size, size * 0.7f)),
                        lit(theme.road, i ? 0.86f : 1.1f));
        }
    }

    /// Shows which way the enemies go.
    void paintArrow(Point centre, Point heading) {
        // The heading is cut to length 1, so it must not be zero: the two cells it comes from have
        // to differ. For a heading to the right, ahead is (1, 0) and side is (0, 1); the second
        // chevron has its tip 16 right of the centre, and its arms start 4 right of it, 14 above
        // and below.
        const Point ahead = heading / heading.length(), side{-ahead.y, ahead.x};
        for (float offset : {-4.f, 16.f}) {
            const Point tip = centre + ahead * offset;
            canvas.fill(Shape::line({tip - ahead * 12 + side * 14, tip, tip - ahead * 12 - side * 14}, 6),
                        lit(theme.road, 0.6f).withAlpha(150));
        }
    }

    void paintMaze() {
        // In a maze the first path lists the whole walkable ground. The patches don't depend on
        // its order, but its first two cells give the arrow its direction, so there must be at
        // least two.
        const GridPath ground = MapLayout::cellsOf(layout.paths[0]);
        fillPatch(ground, -2, grainy(lit(theme.road, 0.7f), 0.15f));
        fillPatch(ground, 4, grainy(theme.road, 0.08f));
        GridPath water = MapLayout::cellsOf(layout.mazeWater);
        // Water is kept to the walkable cells, so that it cannot spill over the walls.
        std::erase_if(water, [&](GridPos cell) { return !contains(ground, cell); });
        fillPatch(water, 8, soft(grainy(Color{150, 198, 186}, 0.08f), 8));
        paintRipples(water);
        paintArrow(boxOf(layout.mazeStart).centre(), roadPoint(ground[1]) - roadPoint(ground[0]));
    }

    /// Where enemies may walk too, a plot is only outlined.
    void paintPlots() {
        // In an open field no cell counts as walked, so every plot is painted solid.
        const GridPath walked = layout.isOpenField ? GridPath{} : MapLayout::cellsOf(layout.paths[0]);
        for (GridPos cell : layout.cellsWith(Terrain::Tower)) {
            const Rect box = boxAround(boxOf(cell).centre() - Point{0, 4}, 80, 74);
            const Shape plot = Shape::rectangle(box, 16);
            if (contains(walked, cell)) {
                canvas.fill(plot, Color::White.withAlpha(36));
                canvas.fill(plot.border(2), lit(theme.ground, 0.8f).withAlpha(70));
                continue;
            }
            // The same shape, 4 lower and darker, makes the plot look raised.
            canvas.fill(Shape::rectangle({box.origin - Point{0, 4}, box.size}, 16),
                        soft(lit(theme.ground, 0.72f).withAlpha(170), 3));
            canvas.fill(plot, grainy({lit(theme.plot, 1.02f), lit(theme.plot, 0.95f)}, 0.07f));
            canvas.fill(plot.border(2), lit(theme.plot, 1.14f).withAlpha(150));
        }
    }

    void plant(std::string_view glyph, Point foot, float size) {
        canvas.fill(Shape::ellipse(boxAround(foot + Point{0, size * 0.06f}, size * 0.85f, size * 0.26f)),
                    soft(Color::Black.withAlpha(60), size / 10));
        // The glyph gets a canvas of its own so that the dye tints it alone and not the ground
        // behind it. Its centre is then stamped half its size above the foot, which stands it on
        // its shadow, and about half of the figures are mirrored.
        Canvas figure{Size{size, size}};
        figure.drawGlyph(glyph, figure.bounds());
        // Toned down, so that nobody takes it for a unit.
        figure.dye(theme.ground.withAlpha(70));
        canvas.stamp(figure, {.centre = foot + Point{0, size / 2}, .scale = {random.below(2) ? 1.f : -1.f, 1}});
    }

    void paintScenery() {
        const GridPath wild = layout.cellsWith(Terrain::Wild);
        // Where plants overlap, the later one lies in front, so the direction of this walk decides
        // which is seen whole.
        for (auto cell = wild.rbegin(); cell != wild.rend(); ++cell) {
            // Keeps a cell with a chance of 20 in the number of wild cells: of 80 cells a quarter
            // stays, about 20, and up to 20 cells all stay. It is an average, so a map may get a
            // few more.
            if (random.below(int(wild.size())) >= MostThickets)
                continue;
            const Point corner = boxOf(*cell).origin;
            const bool tallOnTheLeft = random.below(2);
            // Four cells in five get a tall piece, and all that were kept get litter. The two
            // stand on opposite sides, at 42 and 78 or at 58 and 22 from the cell's left.
            if (random.below(5) > 0)
                plant(theme.scenery[random.below(3)], corner + Point{tallOnTheLeft ? 42.f : 58.f, between(18, 30)},
                      between(54, 72));
            plant(theme.litter[random.below(2)], corner + Point{tallOnTheLeft ? 78.f : 22.f, between(8, 20)},
                  between(18, 26));
        }
    }

    Canvas& canvas;
    const MapLayout& layout;
    const MapTheme& theme;
    RandomSource random;
};

// Text that holds no number leaves the index at 0. An unknown number is reported as a defect and
// map 0 painted in its place, so map 0 must exist.
const MapLayout& layoutNamed(const Captures& captures) {
    int index = 0;
    std::from_chars(captures[0].data(), captures[0].data() + captures[0].size(), index);
    if (const MapLayout* layout = MapLayout::find(index))
        return *layout;
    reportDefect("there is no map {}", captures[0]);
    return *MapLayout::find(0);
}

/// The pit's floor, with the places of both teams.
void paintArenaFloor(Canvas& canvas, const Captures&) {
    const MapTheme& theme = MapTheme::ofMap(ArenaMap);
    MapPainter{canvas, *MapLayout::find(ArenaMap), theme}.paint();
    const Rect ring{220, 110, 760, 480};
    canvas.fill(Shape::rectangle(ring, 120).border(6), lit(theme.ground, 0.7f).withAlpha(150));
    // The other team's places mirror the layout's own across the 12 columns: column 2 faces column
    // 9 in the same row.
    for (GridPos own : MapLayout::find(ArenaMap)->towerCells())
        for (const auto& [cell, color] :
             {std::pair{own, Color{70, 120, 200}}, std::pair{GridPos{11 - own.col, own.row}, Color{200, 80, 64}}}) {
            const Shape place = Shape::rectangle(boxAround(boxOf(cell).centre() - Point{0, 4}, 80, 74), 16);
            canvas.fill(place, grainy(theme.plot, 0.07f));
            canvas.fill(place.border(3), color.withAlpha(130));
        }
}

/// The parapet in front of the pit. It lies over the floor and the gates, so the rest of it is clear.
void paintArenaParapet(Canvas& canvas, const Captures&) {
    constexpr Color Stone{128, 120, 116};
    for (float x = 0; x < canvas.size().width; x += 75) {
        // The blocks start 10 below the picture, which hides their lower corners and leaves a
        // parapet 36 high.
        const Shape block = Shape::rectangle({x, -10, 75, 46}, 6);
        canvas.fill(block, grainy({lit(Stone, 1.15f), lit(Stone, 0.75f)}, 0.15f));
        canvas.fill(block.border(2), lit(Stone, 0.5f));
    }
}

} // namespace

void addMapPainters() {
    const auto mapSize = [](const Captures& captures) { return layoutNamed(captures).size(); };
    const auto arenaSize = [](const Captures&) { return MapLayout::find(ArenaMap)->size(); };
    const auto paintMap = [](Canvas& canvas, const Captures& captures) {
        const MapLayout& layout = layoutNamed(captures);
        // The theme follows the layout that was found, not the number in the name, so a map that
        // falls back to 0 gets the look of map 0 as well.
        MapPainter{canvas, layout, MapTheme::ofMap(layout.index)}.paint();
    };
    const auto paintBurningMap = [](Canvas& canvas, const Captures& captures) {
        // The layout, and with it the random seed, is that of the ordinary map. If that map's
        // theme has the same floor and no rivers either, plants and tufts keep their places when
        // the picture changes.
        MapPainter{canvas, layoutNamed(captures), MapTheme::inferno()}.paint();
    };
    pictureCatalogue().addPainter("map#.jpg", {mapSize, paintMap});
    pictureCatalogue().addPainter("map#_2.jpg", {mapSize, paintBurningMap});
    pictureCatalogue().addPainter("mapPvp1.png", {arenaSize, paintArenaParapet});
    pictureCatalogue().addPainter("mapPvp2.png", {arenaSize, paintArenaFloor});
}

} // namespace desktop
