#pragma once

#include <map>
#include <string>
#include <vector>

/// One table of ParseCsv: its values by row key and column name.
struct CsvData {
    std::string name;
    std::map<std::string, std::map<std::string, std::string>> rows;
};

/// Reads tab-separated tables with CR LF line ends, whose first line names the columns and whose first column keys the
/// rows. The texts that the player reads go through CsvTools instead.
class ParseCsv {
public:
    /// Loads a resource file as the table of that name; false when it has no line.
    bool _loadCsv(const std::string& name, const std::string& path);
    /// A value; empty when the table, the row or the column is missing.
    std::string GetData(const std::string& name, const std::string& rowKey, const std::string& column) const;
    std::string GetData(const std::string& name, int row, const std::string& column) const;
    /// The pieces between the delimiters, without an empty last one.
    static std::vector<std::string> SplitString(const std::string& text, const std::string& delimiter);

private:
    std::map<std::string, CsvData> tables;
};
