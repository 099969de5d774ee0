/*
 * Checks where a sprite's picture comes from, how it is cut and stretched, and when it is painted
 * and dropped. Tests write real files into a temporary folder and then add that folder as a root,
 * after which names resolve to those files before the catalogue's entries. Pictures are told apart
 * by content size, since the catalogue's testFrame pictures are 10 x 10 and the written square is
 * 100 x 100, or by colour through seenAt.
 */
#include "engine/render/RenderFixture.h"

using namespace engine;

namespace {

// The engine does not look into the art folder until a test passes it to files().addRoot.
class Sprites : public RenderFixture {
protected:
    /// Writes the four-coloured square as a real file.
    void writeQuarters(std::string_view name) {
        auto* picture = make<Sprite>("testQuarters.png");
        picture->setPosition({50, 50});
        Renderer renderer{100, 100};
        // Draws the sprite directly as the root of the frame, so it never joins the scene and
        // cannot show up in later pixels.
        renderer.drawFrame(picture, {100, 100});
        // A failed ASSERT leaves only this helper; the calling test runs on.
        ASSERT_TRUE(renderer.saveScreenshot(art / name));
    }

    // Three frames of 0.1 s each. The names match the numbered testFrame# entry, so no real files
    // are needed.
    static Animation threeFrames(bool restore) {
        Animation animation{.delayPerFrame = 0.1f, .restoreOriginalFrame = restore};
        for (const char* name : {"testFrame1.png", "testFrame2.png", "testFrame3.png"})
            animation.addFrame(name);
        return animation;
    }

    TempFolder art;
};

} // namespace

TEST_F(Sprites, PreferRealFilesAndSurviveDamagedOnes) {
    writeQuarters("testFrame1.png");
    writeFileAtomically(art / "testFrame2.png", "\x89PNG broken");
    writeFileAtomically(art / "cut.plist", "<plist><dict><key>frames");
    files().addRoot(art.path());

    spriteFrameCache().addSpriteFramesWithFile("cut.plist");
    spriteFrameCache().addSpriteFramesWithFile("absent.plist");
    // The real file wins over the catalogue entry of the same name. The damaged one below falls
    // back to its entry of 10 x 10.
    EXPECT_EQ(make<Sprite>("testFrame1.png")->getContentSize(), Size(100, 100));
    EXPECT_EQ(make<Sprite>("testFrame2.png")->getContentSize(), Size(10, 10));
    EXPECT_THAT(takeDefects(), testing::IsEmpty());

    addCentred<Sprite>("neverHeardOf.png");
    EXPECT_THAT(takeDefects(), testing::ElementsAre(testing::HasSubstr("neverHeardOf.png")));
    // An unknown picture is reported, yet something visible is still drawn in its place.
    EXPECT_NE(seenAt(30, 50), Color::Black);
    // Empties the list again, in case drawing reported the picture once more.
    takeDefects();
}

TEST_F(Sprites, UnpackTurnedAndTrimmedFramesOfASheet) {
    writeQuarters("sheet.png");
    // The turned frame is 50 x 100 upright but lies on its side in the sheet, as the 100 x 50
    // strip at the top: red on the left, green on the right. Turned back, green is above red. The
    // offset of 25 moves it into the right half of its 100 x 100 source, and the trimmed left half
    // stays empty. The second entry has an incomplete rectangle and is passed over, so
    // testFrame1.png keeps its catalogue size.
    writeFileAtomically(art / "sheet.plist", R"(<plist><dict><key>frames</key><dict>
        <key>turned.png</key><dict>
            <key>frame</key><string>{{0,0},{50,100}}</string> <key>rotated</key><true/>
            <key>offset</key><string>{25,0}</string> <key>sourceSize</key><string>{100,100}</string></dict>
        <key>testFrame1.png</key><dict><key>frame</key><string>{{0,0}}</string></dict>
        </dict></dict></plist>)");
    files().addRoot(art.path());
    spriteFrameCache().addSpriteFramesWithFile("sheet.plist");

    EXPECT_EQ(addCentred<Sprite>("turned.png")->getContentSize(), Size(100, 100));
    EXPECT_THAT(seenAt(75, 75), LooksLike(Color::Green));
    EXPECT_THAT(seenAt(75, 25), LooksLike(Color::Red));
    EXPECT_THAT(seenAt(25, 75), LooksLike(Color::Black));
    EXPECT_EQ(make<Sprite>("testFrame1.png")->getContentSize(), Size(10, 10));
}

TEST_F(Sprites, KeepTheirBordersWhenSliced) {
    writeQuarters("real.png");
    files().addRoot(art.path());
    auto* real = add<NineSliceSprite>("real.png");
    real->setAnchorPoint({0, 0});
    // The left 60 columns keep their natural width, so the change from red to green stays at x =
    // 50. Stretched as a whole to 1000, the picture would be red up to 500.
    real->setCapInsets({60, 60, 20, 20});
    real->setContentSize({1000, 100});
    EXPECT_THAT(seenAt(45, 75), LooksLike(Color::Red));
    EXPECT_THAT(seenAt(55, 75), LooksLike(Color::Green));

    // No insets are set for this one. A plain tenfold stretch would widen the red border tenfold
    // too and colour x = 4 red.
    pictureCatalogue().addFile("test", "testBox 10x10 rect #ffffff stroke=#ff0000 width=2");
    addCentred<NineSliceSprite>("testBox.png")->setContentSize({100, 100});
    EXPECT_THAT(seenAt(1, 50), LooksLike(Color::Red));
    EXPECT_THAT(seenAt(4, 50), LooksLike(Color::White));
}

TEST_F(Sprites, AreNotPaintedUntilDrawnAndDroppedWhenUnused) {
    int paintings = 0;
    // The first function gives the size from the number in the name, so 30 means 30 x 20, and the
    // second one paints. Asking for a size must not cause a painting.
    pictureCatalogue().addPainter("testMap#.jpg", {[](const Captures& id) {
                                                       return Size{std::stoi(id[0]), 20};
                                                   },
                                                   [&](Canvas&, const Captures&) { ++paintings; }});
    // Weak references keep nothing alive, so they can show which texture the cache lets go.
    const Weak<Texture> unused = make<Sprite>("testMap7.jpg")->getTexture();
    const Weak<Texture> shown = addCentred<Sprite>("testMap30.jpg")->getTexture();
    EXPECT_EQ(shown->getContentSize(), Size(30, 20));
    EXPECT_EQ(paintings, 0);
    seenAt(0, 0);
    seenAt(0, 0);
    // Two frames share one painting, and the picture that is not on the stage is not painted at
    // all.
    EXPECT_EQ(paintings, 1);

    textureCache().removeUnusedTextures();
    step();
    EXPECT_FALSE(unused);
    EXPECT_EQ(textureCache().addImage("testMap30.jpg"), shown.get());
}

TEST_F(Sprites, PlayAnimationsOnTime) {
    const struct {
        bool restore, reverse;
        std::vector<std::string> shown;
    } cases[] = {{false, false, {"testFrame1.png", "testFrame2.png", "testFrame3.png", "testFrame3.png"}},
                 {true, false, {"testFrame1.png", "testFrame2.png", "testFrame3.png", "testWhite.png"}},
                 {false, true, {"testFrame3.png", "testFrame2.png", "testFrame1.png", "testFrame1.png"}}};
    for (const auto& [restore, reverse, shown] : cases) {
        auto* sprite = add<Sprite>("testWhite.png");
        Action* action = act::animate(threeFrames(restore));
        bool ended = false;
        sprite->runAction(act::sequence(reverse ? action->reverse() : action->clone(), [&] { ended = true; }));
        std::vector<std::string> seen;
        // Ten steps make one frame of 0.1 s. The checks fall after 9, 10, 29 and 30 steps, just
        // before and at a change, so the animation must end exactly on the thirtieth step. Only
        // then does the restoring case go back to testWhite.png.
        for (const int steps : {9, 1, 19, 1}) {
            EXPECT_FALSE(ended);
            step(steps);
            seen.push_back(sprite->pictureName());
        }
        EXPECT_EQ(seen, shown);
        EXPECT_TRUE(ended);
    }
}
