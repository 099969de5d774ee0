/*
 * Runs the built simulator's tables command through the shell, sends its output to a file in a
 * temporary folder, and parses that file as JSON. The counts pin the size of the whole output,
 * while a few entries are read cell by cell.
 */
#include "desktop/Paths.h"
#include "support/TestEngine.h"

#include <fstream>

namespace {

TEST(SimTables, PrintsEveryStageAndMapAsJson) {
    const TempFolder folder;
    const std::string command =
        fmt::format("'{}' tables > '{}'", (desktop::buildFolder() / "bin/vastmach-sim").string(),
                    (folder / "tables.json").string());
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::ifstream file{folder / "tables.json"};
    rapidjson::Document tables;
    tables.Parse(std::string{std::istreambuf_iterator{file}, {}});
    ASSERT_FALSE(tables.HasParseError());

    EXPECT_EQ(tables["waves"].MemberCount(), 348u);
    // End() points past the last record, so one step back gives the wave's final entry.
    const auto& boss = *(tables["waves"]["0/0/1"].End() - 1);
    EXPECT_STREQ(boss[0].GetString(), "骷髅盗贼");
    EXPECT_EQ(boss[1].GetInt(), 120);
    EXPECT_EQ(boss[2].GetInt(), 1);

    EXPECT_EQ(tables["maps"].MemberCount(), 124u);
    EXPECT_EQ(tables["maps"]["0"]["path"][0][0].GetInt(), -1);
    EXPECT_EQ(tables["maps"]["200"]["tower_cells"].Size(), 7u);
}

} // namespace
