#pragma once

#include "app/ids/TextTables.h"
#include "util/TextFormat.h"

#include <optional>
#include <string>
#include <string_view>

class ZBCSVFile;

/// The text tables: nearly everything the player reads is looked up here by table and row.
class CsvTools {
public:
    /// Loads every table into the registry. One whose file is missing is left out.
    static void loadZBCSVFiles();
    /// The loaded table of that name, or null.
    static const ZBCSVFile* getCSVData(std::string_view name);
    /// The text of a row. A row that was never written is reported and reads as empty.
    static std::string getTranslateText(std::string_view table, int row, VU5LanguageType language);
};

/// A row of a table in the current language: tableText(textTable::Skill, id).
std::string tableText(std::string_view table, int row);

/// The same for a row that need not exist, such as one named by the server. Reports nothing.
std::optional<std::string> findText(std::string_view table, int row);

/// A row of the general table.
inline std::string allText(int row) {
    return tableText(textTable::All, row);
}

/// A row of the general table used as a printf-style format.
template <class... Arguments>
std::string formatText(int row, const Arguments&... arguments) {
    return formatText(allText(row), arguments...);
}
