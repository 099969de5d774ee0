#include "engine/render/paint/PictureCatalogue.h"
#include "support/ContactSheet.h"
#include "support/TestEngine.h"

using namespace engine;

namespace {

/// Each word is a picture name, or else a part of a catalogue file's name and stands for that file's entries.
std::vector<std::string> namesAskedFor(std::string_view words) {
    std::vector<std::string> names;
    for (const std::string& word : split(words, " ")) {
        const bool isPicture = word.ends_with(".png") || word.ends_with(".jpg");
        std::ranges::copy(isPicture ? std::vector{word} : pictureCatalogue().sampleNames(word), back_inserter(names));
    }
    return names;
}

/// Backdrops show their faults at a small size too, and much sooner.
Size atMost(Size size, float side) {
    return {std::min(size.width, side), std::min(size.height, side)};
}

} // namespace

// With PICTURES set, it also writes those pictures to the file named by SHEET, for a person to look at.
TEST(PictureGallery, PaintsEveryEntryWithoutDefects) {
    TestEngine engine;
    if (const char* asked = std::getenv("PICTURES")) {
        const char* sheet = std::getenv("SHEET");
        EXPECT_TRUE(writeContactSheet(namesAskedFor(asked), sheet ? sheet : "pictures.png"));
    } else {
        for (const std::string& name : pictureCatalogue().sampleNames())
            pictureCatalogue().paint(name, atMost(pictureCatalogue().sizeOf(name), 200));
    }
    EXPECT_THAT(takeDefects(), testing::IsEmpty());
}
