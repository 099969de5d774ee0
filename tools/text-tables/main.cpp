// Builds the game's CSV text tables from sparse "row<TAB>text" sources. See docs/resources.md.

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

namespace fs = std::filesystem;

namespace {

// Bounds the filler lines that one large row number can make writeTable emit.
constexpr int MaxRow = 999'999;

struct Row {
    std::string text;
    std::string origin; ///< file:line, for error messages
};
using Table = std::map<int, Row>;

// Returns false so that callers can report and fail in one expression.
bool fail(const std::string& where, const std::string& what) {
    std::fprintf(stderr, "%s: error: %s\n", where.c_str(), what.c_str());
    return false;
}

// Directory iteration order is unspecified; the set sorts the paths, so messages come in a stable
// order.
std::set<fs::path> sortedEntries(const fs::path& folder) {
    return {fs::directory_iterator{folder}, fs::directory_iterator{}};
}

// The number stays -1 if parsing fails or overflows, so the range check covers those cases too.
// "12<TAB>Hello" gives row 12 with "Hello"; an empty text is accepted.
bool addRow(Table& table, const std::string& line, const std::string& origin) {
    int number = -1;
    const char* end = line.data() + line.size();
    const char* tab = std::from_chars(line.data(), end, number).ptr;
    if (number < 0 || number > MaxRow || tab == end || *tab != '\t')
        return fail(origin, "expected a row number, a tab and a text");

    const std::string text{tab + 1, end};
    // try_emplace keeps the first entry, so a repeated row passes only if its text is identical.
    const Row& row = table.try_emplace(number, Row{text, origin}).first->second;
    return row.text == text || fail(origin, "row " + std::to_string(number) + " has another text in " + row.origin);
}

bool readSource(Table& table, const fs::path& source) {
    std::ifstream file{source};
    if (!file)
        return fail(source.string(), "cannot be read");
    bool sound = true;
    std::string line;
    for (int number = 1; std::getline(file, line); ++number) {
        if (line.ends_with('\r'))
            line.pop_back();
        // Skipped lines still count towards the number in the origin. Unlike &&, &= still calls
        // addRow after a failure, so one run reports every bad line.
        if (!line.empty() && line.front() != '#')
            sound &= addRow(table, line, source.string() + ':' + std::to_string(number));
    }
    return sound;
}

std::string csvField(const std::string& text) {
    std::string field = "\"";
    // Quotes are doubled: a"b becomes "a""b".
    for (const char character : text)
        field.append(character == '"' ? 2 : 1, character);
    return field + '"';
}

/// The game counts lines to find a row, so each gap gets a filler: a line with no text column.
bool writeTable(const Table& table, const fs::path& path) {
    std::ofstream file{path, std::ios::binary};
    int next = 0;
    for (const auto& [number, row] : table) {
        // Rows 1 and 3 alone give four lines: filler, row 1, filler, row 3. This relies on the
        // map's ascending order.
        for (; next < number; ++next)
            file << "-\n";
        file << next++ << ',' << csvField(row.text) << '\n';
    }
    // Flushing brings out late write errors; a failed open also shows here.
    return file.flush() || fail(path.string(), "cannot be written");
}

bool buildTable(const fs::path& folder, const fs::path& output) {
    Table table;
    bool sound = true;
    for (const fs::path& source : sortedEntries(folder))
        if (source.extension() == ".tsv")
            sound &= readSource(table, source);
    // Any bad source stops the write, so an existing CSV stays as it was.
    return sound && writeTable(table, output / (folder.filename().string() + ".csv"));
}

} // namespace

int main(int argc, char** argv) try {
    if (argc != 3) {
        std::fputs("usage: text-tables SOURCE_FOLDER OUTPUT_FOLDER\n", stderr);
        return 2;
    }
    fs::create_directories(argv[2]);
    bool sound = true;
    // A failed folder doesn't stop the others from being built, but the exit code becomes 1.
    for (const fs::path& folder : sortedEntries(argv[1]))
        if (fs::is_directory(folder))
            sound &= buildTable(folder, argv[2]);
    return sound ? 0 : 1;
} catch (const fs::filesystem_error& error) {
    fail("text-tables", error.what());
    return 1;
}
