/*
 * Holds the look of each region as a constant and picks one by a map's index. ofMap takes the
 * first region in the table whose last map is not below the index; the burning look has no region
 * and is reached through inferno alone. Both return references to constants that last as long as
 * the program, so a painter may keep them.
 */
#include "desktop/maps/MapTheme.h"

#include "app/ids/BattleIds.h"

namespace desktop {
namespace {

using enum MapTheme::Floor;

// clang-format off
//                           floor       ground           road             plot             scenery             litter
constexpr MapTheme meadow   {Soil,       {112, 158, 78},  {216, 188, 132}, {144, 184, 100}, {"🌳", "🌳", "🪨"}, {"🌼", "🌿"}};
constexpr MapTheme badlands {Soil,       {164, 128, 82},  {226, 200, 150}, {188, 154, 100}, {"🌵", "🪨", "🛖"}, {"🌾", "⚙️"}};
// A glyph that is listed twice comes up twice as often, as the painter draws one of the three
// places at random: here two tall pieces in three are the same tree. This is also the one theme
// with rivers.
constexpr MapTheme forest   {Soil,       {60, 116, 76},   {182, 156, 110}, {86, 144, 92},   {"🌲", "🌲", "🌳"}, {"🍄", "🌿"}, true};
constexpr MapTheme marsh    {Soil,       {88, 122, 104},  {186, 178, 140}, {114, 148, 120}, {"🌴", "🌴", "🗿"}, {"🌿", "🌱"}};
constexpr MapTheme deck     {Planks,     {138, 98, 62},   {208, 172, 116}, {164, 122, 78},  {"⚓", "📦", "🛢️"}, {"🪢", "🐚"}};
constexpr MapTheme seabed   {Soil,       {38, 104, 134},  {196, 194, 156}, {66, 136, 156},  {"🪸", "🪸", "🪨"}, {"🐚", "🫧"}};
constexpr MapTheme castle   {Flagstones, {104, 106, 122}, {152, 74, 72},   {136, 138, 152}, {"🌲", "⛲", "🏺"}, {"🍂", "🌹"}};
constexpr MapTheme cavern   {Soil,       {76, 68, 88},    {152, 136, 128}, {102, 92, 114},  {"🪨", "🕸️", "🪨"}, {"🍄", "🦴"}};
constexpr MapTheme snow     {Soil,       {196, 214, 230}, {140, 164, 192}, {228, 238, 246}, {"🌲", "🏔️", "🌲"}, {"❄️", "🧊"}};
constexpr MapTheme hell     {Soil,       {90, 54, 52},    {172, 122, 92},  {118, 76, 66},   {"🌋", "🪨", "🪨"}, {"🔥", "🦴"}};
constexpr MapTheme graveyard{Soil,       {56, 74, 84},    {138, 146, 146}, {80, 102, 110},  {"🪦", "🪦", "🪨"}, {"🕯️", "🥀"}};
constexpr MapTheme dungeon  {Flagstones, {78, 74, 80},    {160, 144, 118}, {118, 112, 116}, {"🏺", "🪨", "⛓️"}, {"🕯️", "🦴"}};
constexpr MapTheme garden   {Soil,       {76, 134, 124},  {208, 198, 164}, {104, 162, 144}, {"🌳", "⛲", "🌳"}, {"🌸", "🌷"}};
// Road and plot share one colour, so a plot shows only by its shading and border.
constexpr MapTheme arena    {Soil,       {190, 160, 112}, {214, 188, 138}, {214, 188, 138}, {"🏺", "🏺", "🪨"}, {"🌾", "🦴"}};
constexpr MapTheme burning  {Soil,       {104, 38, 30},   {200, 112, 60},  {134, 58, 42},   {"🌋", "🔥", "🪨"}, {"🔥", "🦴"}};
// clang-format on

/// A region ends with its last map and begins after the one before it.
struct Region {
    int lastMap;
    const MapTheme& theme;
};

// The entries must rise by lastMap, those from mapIds included, because the first match wins and a
// misplaced entry would take the maps of a later one. Map 47 passes the entries up to 46 and stops
// at 58, the seabed. A region of one map, such as 64, needs only its own entry right after that of
// 63.
constexpr Region regions[] = {
    {7, meadow},
    {18, badlands},
    {29, forest},
    {37, marsh},
    {45, deck},
    {46, meadow},
    {58, seabed},
    {63, castle},
    {64, arena},
    {70, castle},
    {82, cavern},
    {94, snow},
    {106, hell},
    {118, graveyard},
    {mapIds::Dungeon, dungeon},
    {mapIds::EndlessDefault, garden},
    {mapIds::Chimera, badlands},
    {mapIds::Fenrir, snow},
};

} // namespace

const MapTheme& MapTheme::ofMap(int index) {
    for (const Region& region : regions)
        if (index <= region.lastMap)
            return region.theme;
    // An index beyond the last region gets the meadow, as does any index up to 7 through the first
    // entry, 0 and negative ones included.
    return meadow;
}

const MapTheme& MapTheme::inferno() {
    return burning;
}

} // namespace desktop
