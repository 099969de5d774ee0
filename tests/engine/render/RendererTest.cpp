/*
 * Draws small scenes of known colours through the real renderer and checks what comes out, mostly
 * single pixels. A test adds nodes to the running engine, lets time pass with wait where something
 * moves, and then calls seenAt, which renders a fresh frame without stepping the engine. Points
 * are in design coordinates with y upward, except where a test reads the bitmap itself, whose rows
 * count from the top. Nodes added later are drawn over earlier ones, and some tests rely on that.
 */
#include "engine/render/RenderFixture.h"

using namespace engine;

using Drawing = RenderFixture;

TEST_F(Drawing, FitsTheDesignAreaBetweenBlackBars) {
    add<ColorLayer>(Color::Red, Size{500, 500})->setPosition({-200, -200});
    add<ColorLayer>(Color::Green, Size{10, 10});
    // The scale is the smaller of 400 / 100 and 200 / 100, so 2, which leaves a bar of 100 pixels
    // on either side. The red layer reaches far past the design area, so black at column 99 shows
    // that drawing is cut off at the bar.
    Renderer renderer{400, 200};
    renderer.drawFrame();
    const Bitmap frame = renderer.readPixels();
    EXPECT_THAT(frame.at(99, 100), LooksLike(Color::Black));
    EXPECT_THAT(frame.at(100, 100), LooksLike(Color::Red));
    EXPECT_THAT(frame.at(300, 100), LooksLike(Color::Black));
    // The green 10 x 10 square covers columns 100 to 119 and rows 180 to 199 of the frame.
    EXPECT_THAT(frame.at(119, 180), LooksLike(Color::Green));
    EXPECT_THAT(frame.at(120, 180), LooksLike(Color::Red));
    EXPECT_FALSE(renderer.saveScreenshot("/no/such/folder/frame.png"));
}

TEST_F(Drawing, TurnsAndMirrorsSprites) {
    const Color red = Color::Red, green = Color::Green, blue = Color::Blue;
    // Unturned, the picture is red at top left, green at top right and blue below. Mirroring acts
    // before the clockwise turn: mirrored in x, green comes left of red, and a turn of 90 then
    // brings blue to the top left, green to the top right and red to the bottom right. A scale of
    // -1 equals a half turn. At scale 8 the picture overflows the area, but its quarters still
    // meet in the middle.
    const struct {
        float rotation, scale;
        bool flipX, flipY;
        Color topLeft, topRight, bottomRight;
    } cases[] = {
        {0, 1, false, false, red, green, blue}, {0, 1, true, false, green, red, blue},
        {0, 1, false, true, blue, blue, green}, {90, 1, false, false, blue, red, green},
        {90, 1, true, false, blue, green, red}, {90, 8, true, false, blue, green, red},
        {0, -1, false, false, blue, blue, red}, {-90, 1, false, true, blue, green, red},
    };
    auto* sprite = addCentred<Sprite>("testQuarters.png");
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        sprite->setRotation(c.rotation);
        sprite->setScale(c.scale);
        sprite->setFlippedX(c.flipX);
        sprite->setFlippedY(c.flipY);
        EXPECT_THAT(seenAt(20, 80), LooksLike(c.topLeft));
        EXPECT_THAT(seenAt(80, 80), LooksLike(c.topRight));
        EXPECT_THAT(seenAt(80, 20), LooksLike(c.bottomRight));
    }
}

TEST_F(Drawing, RecoloursTintsAndBlends) {
    auto* sprite = addCentred<Sprite>("testQuarters.png");
    // Normal comes last so that the sprite is plain green again beneath the cover.
    const std::pair<ColorMode, Color> greenInModes[] = {{ColorMode::Grey, {150, 150, 150}},
                                                        {ColorMode::White, {250, 250, 250}},
                                                        {ColorMode::Red, {179, 77, 0}},
                                                        {ColorMode::Blue, {0, 214, 179}},
                                                        {ColorMode::Normal, Color::Green}};
    for (const auto& [mode, expected] : greenInModes) {
        sprite->setColorMode(mode);
        EXPECT_THAT(seenAt(80, 80), LooksLike(expected));
    }

    auto* cover = addCentred<Sprite>("testWhite.png");
    cover->setColor(Color::Red);
    cover->setOpacity(128);
    // Red at 128 of 255 leaves 127 of the green below.
    EXPECT_THAT(seenAt(80, 80), LooksLike(Color(128, 127, 0)));
    cover->setBlendMode(BlendMode::Additive);
    // Adding keeps the green at its full 255 and puts the 128 of red on top.
    EXPECT_THAT(seenAt(80, 80), LooksLike(Color(128, 255, 0)));
}

TEST_F(Drawing, ClipsToNestedStencilsWhateverTheirColour) {
    auto* triangle = make<DrawNode>();
    // Only the stencil's shape counts, so a fully transparent one still lets the white layer
    // through. Once moved, its corners are (10, 10), (50, 10) and (10, 50), with (20, 20) inside
    // and (45, 45) outside.
    triangle->drawPolygon({{0, 0}, {40, 0}, {0, 40}}, Color::Clear);
    triangle->setPosition({10, 10});
    auto* inner = make<ClippingNode>(triangle);
    inner->addChild(make<ColorLayer>(Color::White));
    // Without a stencil this node clips to its content size, so x = 80 stays black even while the
    // inner stencil is inverted.
    auto* outer = add<ClippingNode>();
    outer->setContentSize({70, 100});
    outer->addChild(inner);
    // Lies partly beyond x = 70 and is drawn after the clipping nodes, to show that their clipping
    // ends with them.
    add<ColorLayer>(Color::Red, Size{100, 5});

    for (const bool inverted : {false, true}) {
        inner->setInverted(inverted);
        EXPECT_THAT(seenAt(20, 20), LooksLike(inverted ? Color::Black : Color::White));
        EXPECT_THAT(seenAt(45, 45), LooksLike(inverted ? Color::White : Color::Black));
        EXPECT_THAT(seenAt(80, 50), LooksLike(Color::Black));
        EXPECT_THAT(seenAt(90, 2), LooksLike(Color::Red));
    }
}

TEST_F(Drawing, ShowsProgressAsSectorOrBar) {
    auto* progress = addCentred<ProgressNode>("testWhite.png");
    progress->runAction(act::progressTo(1, 60));
    wait(0.5);
    EXPECT_NEAR(progress->getPercentage(), 30, 0.01);
    // 30 percent is a sector of 108 degrees, clockwise from the top. (95, 42) lies at about 100
    // degrees and is covered, (80, 20) at 135 is not.
    EXPECT_THAT(seenAt(95, 95), LooksLike(Color::White));
    EXPECT_THAT(seenAt(95, 42), LooksLike(Color::White));
    EXPECT_THAT(seenAt(80, 20), LooksLike(Color::Black));
    EXPECT_THAT(seenAt(20, 80), LooksLike(Color::Black));
    progress->setReverseDirection(true);
    // Counted the other way round, this point moves from 315 degrees to 45.
    EXPECT_THAT(seenAt(20, 80), LooksLike(Color::White));

    progress->setType(ProgressNode::Type::Bar);
    // The bar now grows from the left edge and in width only, so 30 percent fills x below 30 at
    // full height.
    progress->setMidpoint({0, 1});
    progress->setBarChangeRate({1, 0});
    EXPECT_THAT(seenAt(28, 2), LooksLike(Color::White));
    EXPECT_THAT(seenAt(32, 98), LooksLike(Color::Black));
    progress->setPercentage(250);
    EXPECT_EQ(progress->getPercentage(), 100);
}

TEST_F(Drawing, SetsCharacterMapsCellByCell) {
    auto* label = add<CharMapLabel>("1x", "testQuarters.png", Size{50, 50});
    EXPECT_EQ(label->getContentSize(), Size(100, 50));
    // The character 1 shows the second cell from the top left, the green one. The x has no cell
    // among the four: it draws nothing but still takes up its 50 of the width.
    EXPECT_THAT(seenAt(25, 25), LooksLike(Color::Green));
    EXPECT_THAT(seenAt(75, 25), LooksLike(Color::Black));
}

TEST_F(Drawing, LeavesAStreakThatFades) {
    auto* streak = add<MotionStreak>(1, 1, 20, Color::Green, "testWhite.png");
    streak->setPosition({0, 50});
    streak->runAction(act::moveBy(0.2f, {100, 0}));
    wait(0.2);
    // The streak passed here 0.1 s ago and has hardly faded. Its width of 20 reaches from y = 40
    // to 60, so 65 stays black.
    EXPECT_GT(seenAt(50, 55).g, 200);
    EXPECT_EQ(seenAt(50, 65).g, 0);
    wait(1.1);
    EXPECT_EQ(seenAt(50, 55).g, 0);
}

TEST_F(Drawing, SnowsWithoutTouchingTheGamesRolls) {
    // A copy of the generator's state. If the snow took even one number from the shared source,
    // the two would no longer give the same next number.
    RandomSource untouched = randomSource();
    auto* snow = add<SnowParticles>("testWhite.png");
    snow->setGravity({0, -180});
    wait(1);
    seenAt(0, 0);
    EXPECT_GT(snow->getParticleCount(), 0);
    EXPECT_EQ(randomSource().next(), untouched.next());
    snow->stopSystem();
    // A stopped system makes no new particles, so the count falls to zero once the living ones run
    // out.
    wait(3);
    EXPECT_EQ(snow->getParticleCount(), 0);
}
