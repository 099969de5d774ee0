/*
 * Checks how labels break and measure text, how letter colours, outline and alignment show in the
 * rendered picture, and how damaged fonts and texts are borne. Layout is read from the label
 * itself, while drawing is judged by sampling pixels.
 */
#include "engine/render/RenderFixture.h"

using namespace engine;

using Labels = RenderFixture;

TEST_F(Labels, WrapAtOnceBetweenChineseCharactersAndWords) {
    // At size 20 a Chinese character is 20 wide.
    const struct {
        const char* text;
        // Zero sets no limit, so that only line feeds break the text.
        float width;
        // A comma may not begin a line and takes the character before it along: at width 60, four
        // characters ending in a comma split into two and two. A space at a break vanishes, a
        // final line feed opens an empty line, and a width too small for one character still gets
        // one per line.
        int lines;
        float widest;
    } cases[] = {{"", 0, 0, 0},
                 {"一二三四五", 0, 1, 100},
                 {"一二三四五", 100, 1, 100},
                 {"一二三四五", 70, 2, 60},
                 {"一二三，四", 60, 2, 60},
                 {"一二三，", 60, 2, 40},
                 {"一二 三四", 40, 2, 40},
                 {"一\n\n二三\n", 0, 4, 40},
                 {"一二", 5, 2, 20}};
    for (const auto& [text, width, lines, widest] : cases) {
        SCOPED_TRACE(text);
        // Begins with another text, so setString() has to lay out anew within the width already
        // set.
        auto* label = make<Label>("旧", "font.ttf", 20);
        label->setDimensions({width, 0});
        label->setString(text);
        EXPECT_EQ(label->getLineCount(), lines);
        EXPECT_EQ(label->getTextSize().width, widest);
        EXPECT_EQ(label->getContentSize(), Size(width > 0 ? width : widest, lines * label->getLineHeight()));
    }

    auto* words = make<Label>("tower tower");
    // One unit too narrow for both words, which forces a break at the space.
    words->setDimensions({words->getContentSize().width - 1, 0});
    EXPECT_EQ(words->getTextSize().width, make<Label>("tower")->getContentSize().width);
}

TEST_F(Labels, DrawLetterColoursOutlineAndAlignment) {
    auto* label = addCentred<Label>("██", "", 30);
    label->setDimensions({100, 100});
    label->setHorizontalAlignment(TextHAlignment::Right);
    label->setVerticalAlignment(TextVAlignment::Bottom);
    label->setTextColor(Color::Green);
    label->setLetterColor(1, Color::Red);
    // The text has no third letter; a colour for it must do no harm.
    label->setLetterColor(2, Color::Blue);
    label->enableOutline(Color::Blue, 4);
    const int width = int(label->getTextSize().width);
    // The text ends at x = 100, so the middles of its two blocks lie three quarters and one
    // quarter of its width to the left of that. Two units beyond its start lies the outline.
    EXPECT_THAT(seenAt(100 - width * 3 / 4, 18), LooksLike(Color::Green));
    EXPECT_THAT(seenAt(100 - width / 4, 18), LooksLike(Color::Red));
    EXPECT_THAT(seenAt(100 - width - 2, 18), LooksLike(Color::Blue));
    EXPECT_THAT(seenAt(90, 80), LooksLike(Color::Black));

    // A new text drops the colours of single letters, and letter 1 returns to the text colour.
    label->setString("███");
    EXPECT_EQ(label->getLetterColor(1), Color::Green);
}

TEST_F(Labels, CopeWithDamagedFontsAndTexts) {
    TempFolder folder;
    writeFileAtomically(folder / "broken.ttf", "not a font");
    files().addRoot(folder.path());
    EXPECT_EQ(make<Label>("一二", "broken.ttf", 20)->getContentSize().width, 40);

    auto* label = addCentred<Label>("\xe4\xb8 \xff😀", "", 0);
    label->enableShadow();
    // Draws the label; the colour does not matter, only that drawing copes.
    seenAt(0, 0);
    // Two stray bytes, a space, another stray byte and the emoji.
    EXPECT_EQ(label->getStringLength(), 5);
}
