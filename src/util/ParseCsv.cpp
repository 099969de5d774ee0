/*
 * Loads tab-separated resource files into maps and answers lookups by table, row key and column.
 * Loading cuts the text into lines and the lines into fields, then names each field after the
 * column in the first line. Lookups go down the three levels and insert nothing.
 */
#include "util/ParseCsv.h"

#include "util/GameDataUtils.h"

namespace {

// The pointer leads into the map and holds only while that entry stays, so `GetData` returns a
// copy.
template <class Value>
const Value* lookUp(const std::map<std::string, Value>& values, const std::string& key) {
    const auto found = values.find(key);
    return found == values.end() ? nullptr : &found->second;
}

} // namespace

bool ParseCsv::_loadCsv(const std::string& name, const std::string& path) {
    const std::vector<std::string> lines = SplitString(files().read(path).value_or(""), "\r\n");
    // Returns before `tables` is touched, so an earlier table of the same name survives a failed
    // load.
    if (lines.empty())
        return false;

    const std::vector<std::string> columns = SplitString(lines.front(), "\t");
    CsvData table{name};
    for (const std::string& line : std::span{lines}.subspan(1)) {
        const std::vector<std::string> fields = SplitString(line, "\t");
        std::map<std::string, std::string> row;
        // Stops at the shorter of the two lists: surplus fields are dropped, and missing ones stay
        // out of the row, which `GetData` answers like an empty value.
        for (size_t i = 0; i < std::min(columns.size(), fields.size()); ++i)
            row[columns[i]] = fields[i];
        // The test for an empty row also protects `columns.front()`, since without columns no row
        // gets a field.
        const std::string key = row.empty() ? "" : row[columns.front()];
        // Of two rows with the same key, the later one replaces the earlier.
        table.rows[key] = std::move(row);
    }
    tables[name] = std::move(table);
    return true;
}

std::string ParseCsv::GetData(const std::string& name, const std::string& rowKey, const std::string& column) const {
    const auto* table = lookUp(tables, name);
    const auto* row = table ? lookUp(table->rows, rowKey) : nullptr;
    const auto* value = row ? lookUp(*row, column) : nullptr;
    return value ? *value : "";
}

std::string ParseCsv::GetData(const std::string& name, int row, const std::string& column) const {
    return GetData(name, std::to_string(row), column);
}

std::vector<std::string> ParseCsv::SplitString(const std::string& text, const std::string& delimiter) {
    std::vector<std::string> pieces = GameDataUtils::split(text, delimiter);
    // A closing delimiter leaves an empty last piece: "a\r\nb\r\n" gives "a", "b" and an empty
    // one, which goes. Only one is removed.
    if (!pieces.empty() && pieces.back().empty())
        pieces.pop_back();
    return pieces;
}
