/*
 * Lays out temporary folders with and without the expected subfolders and checks that the resource
 * check accepts a complete pair and otherwise throws an error that names the missing folder on a
 * single line.
 */
#include "desktop/Paths.h"
#include "support/TestEngine.h"

#include <gmock/gmock.h>

using testing::HasSubstr;

TEST(BuiltInResources, AreFoundWhereTheBuildLeftThemAndAMissingFolderIsNamed) {
    TempFolder temp;
    std::filesystem::create_directories(temp / "written/layouts");
    std::filesystem::create_directories(temp / "generated/csvFiles");
    std::filesystem::create_directories(temp / "empty");
    const struct {
        // The path the error must contain, relative to the temporary folder; null marks the pair
        // that is complete.
        const char *written, *generated, *named;
    } cases[] = {
        {"written", "generated", nullptr},       {"gone", "generated", "gone/layouts"},
        {"empty", "generated", "empty/layouts"}, {"written", "empty", "empty/csvFiles"},
        {"written", "gone", "gone/csvFiles"},
    };
    for (const auto& [written, generated, named] : cases) {
        const auto check = [&] { desktop::checkBuiltInResources(temp / written, temp / generated); };
        if (!named) {
            EXPECT_NO_THROW(check()) << written << " " << generated;
            continue;
        }
        try {
            check();
            ADD_FAILURE() << "no complaint of " << named;
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), HasSubstr((temp / named).string()));
            EXPECT_THAT(error.what(), testing::Not(HasSubstr("\n")));
        }
    }
    // Without arguments the check turns to its default folders, so this fails if the build did not
    // leave the resources there.
    EXPECT_NO_THROW(desktop::checkBuiltInResources());
}
