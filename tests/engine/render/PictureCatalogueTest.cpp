/*
 * Feeds small catalogues of picture entries to the shared catalogue and checks which entry a file
 * name picks, how styles are filled in, that animation frames differ, and that faulty entries are
 * reported while the rest is still painted. Sizes show which entry was chosen; sampled pixels show
 * what was painted.
 */
#include "engine/render/RenderFixture.h"

using namespace engine;

namespace {

class Catalogue : public RenderFixture {
protected:
    static Color paintedAt(std::string_view name, int x, int y) {
        const Bitmap bitmap = pictureCatalogue().paint(name).toBitmap();
        // Takes y from the bottom, so y = 0 reads the bitmap's last row.
        return bitmap.at(x, bitmap.height - 1 - y);
    }
};

} // namespace

TEST_F(Catalogue, PicksTheEntryThatSpellsOutMostOfTheName) {
    pictureCatalogue().addFile("test", R"(
qq* 1x1
qq# 2x2
qq{10-19,x} 3x3
qq12.png,qqa 4x4
qq*_die# 5x5
qqBig{,X}_* 6x6
qqButton button
qqCopy# picture qq$1.png
)");
    // Folder and extension play no part in the match. 100 lies outside 10-19 and falls to qq#, and
    // qqBigY fits neither choice of {,X}, which leaves qq*. qqCopy15 hands its number on to
    // qq15.png and so gets that picture's width, 3.
    const std::pair<const char*, float> widths[] = {
        {"qq.png", 1},           {"qq9.png", 2},         {"qq100.png", 2},        {"qq19.png", 3},
        {"qqx.png", 3},          {"qq12.jpg", 4},        {"ui/qqa.png", 4},       {"qqb_die3.png", 5},
        {"qqBigX_idle1.png", 6}, {"qqBig_walk2.png", 6}, {"qqBigY_idle1.png", 1}, {"qqButton.png", 160},
        {"qqCopy15.png", 3}};
    for (const auto& [name, width] : widths)
        EXPECT_EQ(pictureCatalogue().sizeOf(name).width, width) << name;
}

TEST_F(Catalogue, FillsStylesFromArgumentsCapturesAndChoices) {
    pictureCatalogue().addFile("test", R"(
style qqFlag 40x20 left=#ff0000 right
  rect $left size=50%,100% at=25%,50% | rect $right-50 size=50s+10,100% at=100%-10,50% if=$right
qqPlain qqFlag
qqFlag# qqFlag "" {#00ff00,#0000ff}[$1]
qqPlace# qqFlag "" {#00ff00,#0000ff,#ff0000}[$1-1]
)");
    EXPECT_THAT(paintedAt("qqPlain.png", 10, 10), LooksLike(Color::Red));
    // No value was given for right, so the condition on the second rectangle fails and that half
    // stays transparent.
    EXPECT_EQ(paintedAt("qqPlain.png", 30, 10).a, 0);
    // The index wraps round the list: of two colours, 4 picks the first and 5 the second. The -50
    // behind the colour halves it, 255 to 127.
    EXPECT_THAT(paintedAt("qqFlag4.png", 30, 10), LooksLike(Color(0, 127, 0)));
    EXPECT_THAT(paintedAt("qqFlag5.png", 30, 10), LooksLike(Color(0, 0, 127)));
    // Taking one off makes the choice count from 1: number 1 picks green at index 0, number 3 red
    // at index 2.
    EXPECT_THAT(paintedAt("qqPlace1.png", 30, 10), LooksLike(Color(0, 127, 0)));
    EXPECT_THAT(paintedAt("qqPlace3.png", 30, 10), LooksLike(Color(127, 0, 0)));
    EXPECT_THAT(takeDefects(), testing::IsEmpty());
}

TEST_F(Catalogue, PaintsEveryFrameOfOneEntryDifferently) {
    pictureCatalogue().addFile("test", "qqWolf_* unit 🐺\nqqBoom# burst frames=4");
    for (const char* animation : {"qqWolf_idle", "qqWolf_walk", "qqWolf_attack", "qqWolf_die", "qqBoom"}) {
        const auto frame = [&](int number) {
            return pictureCatalogue().paint(fmt::format("{}{}.png", animation, number)).toBitmap().pixels;
        };
        // Compares neighbours, 1 with 2 up to 3 with 4, as two equal frames in a row would make
        // the animation halt.
        for (int number = 1; number < 4; ++number)
            EXPECT_TRUE(frame(number) != frame(number + 1)) << animation << number;
    }
}

TEST_F(Catalogue, ReportsFaultyEntriesAndPaintsTheRest) {
    // An entry and a text its report must contain. The rows have to stay in order, because the
    // picture painted below is named by counting them, qq1 to qq7. Two entries refer to
    // themselves, which must end in a report and not in endless recursion.
    const std::pair<const char*, const char*> faults[] = {
        {"qq1 rect rouge", "rouge"},
        {"qq2 blob red", "blob"},
        {"qq3 rect red colour=1", "colour"},
        {"qq4 rect red motion=dance", "dance"},
        {"qq5 picture qq5", "qq5"},
        {"style qqLoop\n  qqLoop\nqq6 qqLoop", "qqLoop"},
        {"color qqBad 12\nqq7 polygon red", "test:1"},
    };
    int number = 0;
    for (const auto& [entry, culprit] : faults) {
        // The added green rectangle lies last in the entry, so it shows only if painting goes on
        // after the faulty part.
        pictureCatalogue().addFile("test", std::string{entry} + " | rect #00ff00");
        EXPECT_THAT(paintedAt(fmt::format("qq{}.png", ++number), 30, 30), LooksLike(Color::Green));
        EXPECT_THAT(takeDefects(), testing::Contains(testing::HasSubstr(culprit)));
    }
}
