/*
 * Cuts a text into lines and the lines into fields, and answers lookups by row and column. parse
 * makes views of the lines, and split copies each field into rows, so the content need not outlive
 * the call.
 */
#include "util/ZBCSVFile.h"

#include "app/Engine.h"

namespace {

constexpr char Separator = ',';
constexpr char Quote = '"';

} // namespace

bool ZBCSVFile::openFile(const std::string& path) {
    const std::optional<std::string> content = files().read(path);
    if (content)
        parse(*content);
    return content.has_value();
}

void ZBCSVFile::parse(std::string_view content) {
    std::vector<std::string_view> lines;
    StringSplit(content, lines, '\n');
    rows.reserve(rows.size() + lines.size());
    for (const std::string_view line : lines)
        split(rows.emplace_back(), line);
}

bool ZBCSVFile::hasData(int row, int col) const {
    return row >= 0 && row < std::ssize(rows) && col >= 0 && col < std::ssize(rows[row]);
}

std::string_view ZBCSVFile::getData(int row, int col) const {
    return hasData(row, col) ? rows[row][col] : std::string_view{};
}

// A field missing from a short row reads as empty, so a search for empty text can stop there.
int ZBCSVFile::findColsData(int col, std::string_view text) const {
    for (int row = 0; row < std::ssize(rows); ++row)
        if (getData(row, col) == text)
            return row;
    return -1;
}

void ZBCSVFile::StringSplit(std::string_view text, std::vector<std::string_view>& pieces, char delimiter) {
    for (size_t start = text.find_first_not_of(delimiter); start != text.npos;) {
        const size_t end = text.find(delimiter, start);
        // Without a further delimiter end is npos; substr then cuts at the end of the text, and
        // the next search ends the loop.
        pieces.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(delimiter, end);
    }
}

void ZBCSVFile::split(Fields& fields, std::string_view line) {
    // The <= lets a closing separator yield one more field: "a," gives "a" and an empty one.
    for (size_t position = 0; position <= line.size(); ++position) {
        std::string& field = fields.emplace_back();
        const bool quoted = position < line.size() && line[position] == Quote;
        position = quoted ? advquoted(line, field, position + 1) : advplain(line, field, position);
    }
}

size_t ZBCSVFile::advquoted(std::string_view line, std::string& field, size_t position) {
    for (; position < line.size(); ++position) {
        if (line[position] == Quote) {
            // A doubled quote stands for one, so "a""b" reads as a"b.
            const bool doubled = ++position < line.size() && line[position] == Quote;
            if (!doubled)
                break;
        }
        field += line[position];
    }
    // Takes in whatever follows the closing quote up to the separator; for an unclosed field
    // nothing is left to take.
    return advplain(line, field, position);
}

size_t ZBCSVFile::advplain(std::string_view line, std::string& field, size_t position) {
    const size_t end = std::min(line.find(Separator, position), line.size());
    field += line.substr(position, end - position);
    return end;
}
