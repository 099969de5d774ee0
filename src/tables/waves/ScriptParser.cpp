/*
 * Turns script text into waves. A block is cut into rows, a row into cells at blanks, and a cell
 * into key and value at the colon; tables of keywords then write the values into the fields of a
 * wave. Stage and arena blocks share parseWave and differ in their keyword table and row limit.
 * Rows and cells are views into the block, so its text must outlive the parsing.
 */
#include "app/ids/UnitIds.h"
#include "tables/waves/VU5MonsterData.h"

#include <charconv>
#include <span>

namespace {

constexpr size_t MaxStageRows = 40;
constexpr size_t MaxArenaRows = 10;

/// Takes the first piece off a text. Empty pieces are passed over.
std::string_view takePiece(std::string_view& text, char separator) {
    // The separator after a piece is left in the text and skipped by the next call. An empty
    // result therefore means that nothing is left, which the loops below use as their end.
    text.remove_prefix(std::min(text.find_first_not_of(separator), text.size()));
    const std::string_view piece = text.substr(0, text.find(separator));
    text.remove_prefix(piece.size());
    return piece;
}

/// The leading digits of a text, or 0.
int numberIn(std::string_view text) {
    // std::from_chars accepts a minus sign but no plus, so the plus is taken off first.
    if (text.starts_with('+'))
        text.remove_prefix(1);
    int number = 0;
    // On a failure, overflow included, the number stays 0. Text after the digits is ignored, so
    // "12x" gives 12.
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

/// A cell of the form "key:value".
struct Cell {
    // The members are initialized in the order of their declaration, and each takePiece shortens
    // the parameter. So text must come first to keep the whole cell, then key, then value; in
    // "a:b:c" the value is "b".
    explicit Cell(std::string_view cell) : text(cell), key(takePiece(cell, ':')), value(takePiece(cell, ':')) {}

    bool has(std::string_view word) const { return text.find(word) != std::string_view::npos; }
    int number() const { return numberIn(value); }
    int monster() const { return VU5MonsterData::getMonsterType(value); }

    std::string_view text;
    std::string_view key;
    std::string_view value;
};

/// A word counts wherever it stands in a cell, so "末:强盗首领" also acts as "首". A keyword that takes a value
/// is ignored in a cell that has none.
struct Keyword {
    std::string_view word;
    bool VU5Wave::*mark = nullptr;
    int VU5Wave::*number = nullptr;
    int VU5Wave::*monster = nullptr;
    void (*apply)(VU5Wave&, const Cell&) = nullptr;

    void applyTo(VU5Wave& wave, const Cell& cell) const {
        // A keyword that is a mere mark works without a value. "攻击" alone, however, leaves
        // attackSet false, because that keyword also carries a number.
        if (!cell.has(word) || (cell.value.empty() && (number || monster || apply)))
            return;
        if (mark)
            wave.*mark = true;
        if (number)
            wave.*number = cell.number();
        if (monster)
            wave.*monster = cell.monster();
        if (apply)
            apply(wave, cell);
    }
};

// Reads the wave's power, so it must run after parseWave has set it. The kind comes from the
// cell's key, which lets the three barrel words share this function.
void setBarrels(VU5Wave& wave, const Cell& cell) {
    enum { Plain, Wine, Powder };
    wave.barrelKind = cell.key == "火药桶" ? Powder : cell.key == "酒桶" ? Wine : Plain;
    wave.barrelPower = wave.power;
}

constexpr Keyword attack{"攻击", &VU5Wave::attackSet, &VU5Wave::attack};
constexpr Keyword defence{.word = "防御", .number = &VU5Wave::defence};
constexpr Keyword finalBoss{"终极头目", &VU5Wave::finalBoss};
constexpr Keyword stunResist{"抗晕", &VU5Wave::stunResist};

constexpr Keyword stageKeywords[] = {
    attack,
    defence,
    finalBoss,
    stunResist,
    {.word = "永存", .mark = &VU5Wave::persist},
    {.word = "数量", .number = &VU5Wave::count},
    {.word = "金钱", .number = &VU5Wave::money},
    {.word = "钥匙", .number = &VU5Wave::keys},
    {.word = "首", .mark = &VU5Wave::hasFirst, .monster = &VU5Wave::firstType},
    {.word = "末", .mark = &VU5Wave::hasLast, .monster = &VU5Wave::lastType},
    {.word = "中", .mark = &VU5Wave::hasMiddle, .monster = &VU5Wave::middleType},
    {.word = "间隔", .mark = &VU5Wave::hasInterval, .monster = &VU5Wave::intervalType},
    {.word = "复活", .apply = [](VU5Wave& wave, const Cell& cell) { wave.revive = float(cell.monster()); }},
    {.word = "计时", .apply = [](VU5Wave& wave, const Cell& cell) { wave.timer = float(cell.number()); }},
    {.word = "等待", .apply = [](VU5Wave& wave, const Cell& cell) { wave.wait = float(cell.number()); }},
    {.word = "木桶", .mark = &VU5Wave::barrel, .number = &VU5Wave::barrelCount, .apply = setBarrels},
    {.word = "酒桶", .mark = &VU5Wave::barrel, .number = &VU5Wave::barrelCount, .apply = setBarrels},
    {.word = "火药桶", .mark = &VU5Wave::barrel, .number = &VU5Wave::barrelCount, .apply = setBarrels},
};

// Other stage keywords, such as "数量", have no effect in an arena row.
constexpr Keyword arenaKeywords[] = {
    attack, defence, finalBoss, stunResist, {.word = "位置", .number = &VU5Wave::position},
};

/// The rows of a block before its end row.
std::vector<std::string_view> rowsOf(std::string_view block, size_t limit) {
    std::vector<std::string_view> rows;
    // Blank lines vanish in takePiece and do not count towards the limit. Rows past the limit are
    // dropped silently.
    while (rows.size() < limit) {
        const std::string_view row = takePiece(block, '\n');
        if (row.empty() || row == "结束")
            break;
        rows.push_back(row);
    }
    return rows;
}

VU5Wave* parseWave(std::string_view row, std::span<const Keyword> keywords) {
    VU5Wave* wave = make<VU5Wave>();
    const Cell monster{takePiece(row, ' ')};
    wave->mixed = monster.has("混合");
    // A mixed wave takes its model from the value after the colon; otherwise the whole cell is the
    // monster's name.
    if (wave->mixed) {
        wave->modelType = VU5MonsterData::getModelType(monster.value);
        wave->initModel();
    } else {
        wave->monsterType = VU5MonsterData::getMonsterType(monster.text);
    }
    // The second cell gives the power but also goes through the keywords. "X 300 数量:10" gives
    // power 300 and count 10, while "X 数量:10" gives power 0 and still count 10.
    Cell cell{takePiece(row, ' ')};
    wave->power = numberIn(cell.text);
    for (; !cell.text.empty(); cell = Cell{takePiece(row, ' ')})
        for (const Keyword& keyword : keywords)
            keyword.applyTo(*wave, cell);
    return wave;
}

} // namespace

void VU5MonsterData::analyse(VU5Group* group, std::string_view block) {
    std::vector<std::string_view> rows = rowsOf(block, MaxStageRows);
    // The lineup row counts towards the row limit. It is removed after reading, or it would be
    // parsed as a wave.
    if (!rows.empty() && Cell{rows.front()}.has("阵容")) {
        analyseMonster(group, takePiece(rows.front(), ' '));
        rows.erase(rows.begin());
    }
    for (std::string_view row : rows)
        group->waves.emplace_back(parseWave(row, stageKeywords));
}

void VU5MonsterData::analyseMonster(VU5Group* group, std::string_view cell) {
    for (const std::string& name : split(Cell{cell}.value, ",")) {
        // Ends the reading at once; names after it are not looked at.
        if (name == "无") {
            group->noLineup = true;
            return;
        }
        // The boss word adds no monster of its own. "阵容:A,B,终极头目" gives two types, and the preview
        // marks the last one as the boss.
        if (name == finalBoss.word)
            group->lineupBoss = true;
        else
            group->lineup.push_back(name == "宝石蟹" ? unit::CrabRed : getMonsterType(name));
    }
}

void VU5MonsterData::dungeonAnalyse(VU5Group* group, std::string_view block) {
    for (std::string_view row : rowsOf(block, MaxArenaRows)) {
        VU5Wave* wave = parseWave(row, arenaKeywords);
        // An arena unit is a single monster, so a mixed model is settled here: the flag is cleared
        // and one candidate becomes the fixed type. parseWave has already called initModel by
        // then.
        if (std::exchange(wave->mixed, false))
            wave->monsterType = wave->drawCandidate();
        group->waves.emplace_back(wave);
    }
}
