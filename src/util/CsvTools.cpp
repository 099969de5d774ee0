/*
 * Loads the text tables into a map in the global state and looks texts up there by table, row and
 * language. Text lookups run through findCell(), which gives nothing for an absent table or cell;
 * getTranslateText() turns that into a report and an empty string, while findText() passes it on.
 * loadZBCSVFiles() has to run first, or the lookups find no table.
 */
#include "util/CsvTools.h"

#include "app/VU5Global.h"
#include "util/GameDataUtils.h"

namespace {

std::optional<std::string> findCell(std::string_view name, int row, VU5LanguageType language) {
    const ZBCSVFile* table = CsvTools::getCSVData(name);
    // The enum's value is the column number, so the languages must keep the order of the columns.
    const int column = static_cast<int>(language);
    if (!table || !table->hasData(row, column))
        return std::nullopt;
    std::string text{table->getData(row, column)};
    // A cell holds a line break as a backslash followed by n; here the pair becomes a real one.
    GameDataUtils::stringReplace(text, "\\n", "\n");
    return text;
}

} // namespace

void CsvTools::loadZBCSVFiles() {
    for (const std::string_view name : textTable::InLoadOrder)
        if (ZBCSVFile table; table.openFile(formatText("csvFiles/%s.csv", name)))
            global().csvTables.insert_or_assign(std::string{name}, std::move(table));
}

const ZBCSVFile* CsvTools::getCSVData(std::string_view name) {
    const auto& tables = global().csvTables;
    const auto found = tables.find(name);
    // The pointer leads into the registry, so the caller does not own the table.
    return found == tables.end() ? nullptr : &found->second;
}

std::string CsvTools::getTranslateText(std::string_view table, int row, VU5LanguageType language) {
    std::optional<std::string> text = findCell(table, row, language);
    if (!text)
        reportDefect("missing text: row {} of {}", row, table);
    return std::move(text).value_or("");
}

std::string tableText(std::string_view table, int row) {
    return CsvTools::getTranslateText(table, row, global().language);
}

std::optional<std::string> findText(std::string_view table, int row) {
    return findCell(table, row, global().language);
}
