/*
 * Follows texts from their sources to the finished string. generateSample writes two source files,
 * runs the generator on them and loads the result into the global tables, where tableText and
 * findText look rows up by number. The other tests feed the CSV reader, the printf-like formatter
 * and the keyed tables directly. Lookups and formats that go wrong do not throw but leave defects,
 * which the tests collect with takeDefects.
 */
#include "app/VU5Global.h"
#include "desktop/Paths.h"
#include "support/TestEngine.h"
#include "util/CsvTools.h"
#include "util/ParseCsv.h"

using namespace testing;

namespace {

/// Runs the generator on two sources of one table, and loads what it wrote as the table "sample".
bool generateSample(const std::string& first, const std::string& second) {
    TempFolder folder;
    std::filesystem::create_directories(folder / "texts/sample");
    writeFileAtomically(folder / "texts/sample/a.tsv", first);
    writeFileAtomically(folder / "texts/sample/b.tsv", second);
    const std::string command =
        fmt::format("'{}/bin/text-tables' '{}' '{}' 2>/dev/null", desktop::buildFolder().string(),
                    (folder / "texts").string(), folder.path().string());
    // The table is loaded only if the generator succeeded, so false can come from either step.
    return std::system(command.c_str()) == 0 && global().csvTables["sample"].openFile(folder / "sample.csv");
}

} // namespace

TEST(CsvFile, SplitsLinesIntoPlainAndQuotedFields) {
    // Inside quotes a comma does not split and a doubled quote stands for one. Text behind the
    // closing quote joins the field, an unclosed quote runs to the end of the line, and a quote
    // after a space is an ordinary character.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"a,,b,", {"a", "", "b", ""}},   {R"(x,"say ""hi"", now",y)", {"x", R"(say "hi", now)", "y"}},
        {R"("ab"cd,e)", {"abcd", "e"}},  {R"(a,"unclosed,b)", {"a", "unclosed,b"}},
        {R"( "a",b)", {R"( "a")", "b"}}, {"a,b\r", {"a", "b\r"}},
    };
    for (const auto& [line, expected] : cases) {
        ZBCSVFile file;
        // Blank lines are not counted, so "first" is row 0 and the line under test is row 1.
        file.parse(std::string{"\nfirst\n\n\n"} + line + "\n");
        std::vector<std::string> fields;
        for (int col = 0; file.hasData(1, col); ++col)
            fields.emplace_back(file.getData(1, col));
        EXPECT_EQ(fields, expected) << line;
        EXPECT_EQ(file.findColsData(0, expected.front()), 1);
        EXPECT_EQ(file.findColsData(0, "absent"), -1);
        EXPECT_FALSE(file.hasData(2, 0) || file.hasData(-1, 0));
    }
}

TEST(TextTables, KeepTheRowNumbersOfSparseSourcesAndReportAGap) {
    TestEngine engine;
    // Row numbers may leave gaps and come in any order. A written \n turns into a line break, a
    // trailing space is kept, and row 2 may stand in both files because its text is the same.
    ASSERT_TRUE(generateSample("# comment\n7\t他说,\"好\"\\n再见 \n\n2\t\n", "19050\t末\r\n2\t\n"));
    EXPECT_EQ(tableText("sample", 7), "他说,\"好\"\n再见 ");
    EXPECT_EQ(tableText("sample", 19050), "末");
    EXPECT_EQ(tableText("sample", 2), "");
    EXPECT_EQ(findText("sample", 3), std::nullopt);
    EXPECT_THAT(takeDefects(), IsEmpty());

    // A missing row, a negative row and an unknown table leave one defect each, whereas findText
    // above reported its missing row without any.
    EXPECT_EQ(tableText("sample", 3) + tableText("sample", -1) + tableText("unknown", 0), "");
    EXPECT_THAT(takeDefects(), SizeIs(3));
}

TEST(TextTables, AreNotGeneratedFromContradictoryOrMalformedSources) {
    TestEngine engine;
    // In order: another text for the same row, no tab, a row that is no number, and a negative
    // row.
    for (const char* second : {"1\t乙\n", "2 乙\n", "x\t乙\n", "-2\t乙\n"})
        EXPECT_FALSE(generateSample("1\t甲\n", second)) << second;
}

TEST(TextFormat, FillsPrintfConversions) {
    EXPECT_EQ(formatText("%02d:%-3s|%.1f%%|%lld", 5, std::string{"a"}, 2.25f, 1LL << 40), "05:a  |2.2%|1099511627776");
    // A percent sign that starts no supported conversion stays as text, even before a space and an
    // s, where printf would see a conversion. An integer may fill %.0f, and a surplus argument is
    // ignored.
    EXPECT_EQ(formatText("提升%.0f%的伤害, 100% sure", 15, "unused"), "提升15%的伤害, 100% sure");
    // Inserted text is not searched for conversions again.
    EXPECT_EQ(formatText("%s", "%d%n"), "%d%n");
}

TEST(TextFormat, ReportsAnArgumentThatIsMissingOrOfTheWrongKind) {
    TestEngine engine;
    // The mismatched 3 is used up although its %s stays in the text, so %d receives the 4.
    EXPECT_EQ(formatText("%s有%d个", 3, 4), "%s有4个");
    EXPECT_EQ(formatText("%d%n", 1.5), "%d%n");
    EXPECT_EQ(formatText("%d和%s", 1), "1和%s");
    EXPECT_THAT(takeDefects(), SizeIs(3));
}

TEST(ParseCsv, KeysRowsByTheirFirstColumn) {
    TestEngine engine;
    TempFolder folder;
    // The second row 7 replaces the first. Row 8 ends before its hp column, which then reads as
    // empty.
    writeFileAtomically(folder / "units.txt", "id\tname\thp\r\n7\told\t1\r\n8\tshort\r\n7\tnew\t\textra\r\n");
    ParseCsv tables;
    EXPECT_FALSE(tables._loadCsv("units", folder / "absent.txt"));
    ASSERT_TRUE(tables._loadCsv("units", folder / "units.txt"));
    EXPECT_EQ(tables.GetData("units", 7, "name"), "new");
    EXPECT_EQ(tables.GetData("units", "8", "name"), "short");
    EXPECT_EQ(tables.GetData("units", 8, "hp") + tables.GetData("units", 9, "id") + tables.GetData("x", 7, "id"), "");
}
