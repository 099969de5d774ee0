#pragma once

#include <string>
#include <string_view>
#include <vector>

/// One comma-separated table in memory. Its rows are the lines of the file that are not empty, counted from 0, and may
/// differ in length. A field may be quoted but never spans lines; nothing is trimmed.
class ZBCSVFile {
public:
    /// Reads a resource file; false when there is none.
    bool openFile(const std::string& path);
    /// Appends the rows of a file's content.
    void parse(std::string_view content);

    bool hasData(int row, int col) const;
    /// A field; empty outside the table.
    std::string_view getData(int row, int col) const;
    /// The first row whose field in the column equals the text, or -1.
    int findColsData(int col, std::string_view text) const;

private:
    using Fields = std::vector<std::string>;

    static void StringSplit(std::string_view text, std::vector<std::string_view>& pieces, char delimiter);
    static void split(Fields& fields, std::string_view line);
    /// Both read one field and return the position of the separator, or the line end, that follows it.
    static size_t advquoted(std::string_view line, std::string& field, size_t position);
    static size_t advplain(std::string_view line, std::string& field, size_t position);

    std::vector<Fields> rows;
};
