/*
 * Checks the helpers for text, numbers, times, chance rolls, check fields, coloured labels, guide
 * rectangles and stored lists, mainly through tables of inputs and expected results. The text
 * conversions run on their own, while the other tests create a TestEngine first because they reach
 * labels, settings or global state.
 */
#include "util/GameDataUtils.h"

#include "app/VU5Global.h"
#include "net/wire/CheckFields.h"
#include "support/TestEngine.h"
#include "util/VU5Dice.h"

using namespace testing;
using Utils = GameDataUtils;

TEST(TextConversions, ReadTheLeadingNumber) {
    // Leading spaces are skipped and reading stops at the first character that is no digit. Text
    // without a number gives 0, and a number too large for an int is held at INT_MAX.
    const std::pair<const char*, int> cases[] = {
        {" 12,gold", 12}, {"-7", -7}, {"abc", 0}, {"", 0}, {"99999999999", INT_MAX}};
    for (const auto& [text, number] : cases)
        EXPECT_EQ(Utils::string2Int(text), number) << text;
    EXPECT_FLOAT_EQ(Utils::string2Float("0.5,buff"), 0.5f);
}

TEST(TextConversions, SplitKeepsEmptyPiecesAndReplaceSkipsWhatItInserted) {
    // Only the whole separator splits, so a single | stays inside its piece. Empty text gives no
    // pieces at all rather than one empty piece, and an empty separator leaves the text whole.
    EXPECT_THAT(Utils::split(",a,,b,", ","), ElementsAre("", "a", "", "b", ""));
    EXPECT_THAT(Utils::split("名||说明|续", "||"), ElementsAre("名", "说明|续"));
    EXPECT_THAT(Utils::split("", ","), IsEmpty());
    EXPECT_THAT(Utils::split("ab", ""), ElementsAre("ab"));

    std::string text = "aa";
    // The search goes on behind the inserted text: each of the two letters becomes two, giving
    // four. Searching the inserted letters again would never end. An empty pattern changes
    // nothing.
    Utils::stringReplace(text, "a", "aa");
    Utils::stringReplace(text, "", "x");
    EXPECT_EQ(text, "aaaa");
}

TEST(TextConversions, CountCharactersOfEveryLength) {
    // The five characters take 1, 2, 3, 4 and 1 bytes in UTF-8, so a count of bytes would give 11.
    // A cut must likewise fall between characters, and asking for more than there are returns the
    // whole text.
    EXPECT_EQ(Utils::getStringLength("aé中😀b"), 5);
    EXPECT_EQ(Utils::firstCharacters("aé中😀b", 4), "aé中😀");
    EXPECT_EQ(Utils::firstCharacters("中文", 9), "中文");
    EXPECT_EQ(Utils::firstCharacters("", -1), "");
    for (const char* name : {"玩家01", "a b"})
        EXPECT_TRUE(Utils::checkTextChineseOrNumberOrLetter(name)) << name;
    for (const char* name : {"", "a_b", "a-b"})
        EXPECT_FALSE(Utils::checkTextChineseOrNumberOrLetter(name)) << name;
}

TEST(TextConversions, UrlCodesAndQueries) {
    EXPECT_EQ(Utils::UrlEncode("a b/中*-._~"), "a+b%2F%E4%B8%AD%2A-._~");
    EXPECT_EQ(Utils::UrlDecode("a+b%2F%E4%B8%AD"), "a b/中");
    // Hex digits may be of either case, and an escape cut off at the end stays as it is.
    EXPECT_EQ(Utils::UrlDecode("%41%4a%4"), "AJ%4");
    // A value runs up to the next &, so it may itself contain an equals sign. The key must match a
    // whole name: "id" is not found within "uid".
    EXPECT_EQ(Utils::GetStringByKeyInCString("uid=12&lv=a=b", "lv"), "a=b");
    EXPECT_EQ(Utils::GetStringByKeyInCString("uid=12&lv=ab", "id"), "");
    EXPECT_EQ(Utils::GetStringByKeyInCString("flag&x=1", "flag"), "");
    EXPECT_EQ(Utils::GetIntByKeyInCString("flag&x=1", "x"), 1);
}

TEST(TextConversions, ShortenLargeNumbers) {
    // The unit is chosen before rounding, so 999.6 becomes 1000 without a K. E stands for a
    // hundred million, which makes 2e9 come out as 20.0E. Negative numbers and fractions below 1
    // give an empty text.
    const std::pair<float, const char*> cases[] = {{0, "0"},
                                                   {0.5f, ""},
                                                   {-3, ""},
                                                   {999.6f, "1000"},
                                                   {1000, "1.0K"},
                                                   {150'000, "150.0K"},
                                                   {2'500'000, "2.5M"},
                                                   {2e9f, "20.0E"}};
    for (const auto& [number, text] : cases)
        EXPECT_EQ(Utils::processNumbers(number), text) << number;
}

TEST(TimeTexts, ShowDurationsAndDatesInTheServersZone) {
    TestEngine engine;
    // 93784 seconds are 1 day, 2 hours, 3 minutes and 4 seconds, and the seconds are dropped once
    // there are days. Dates are shown eight hours ahead of UTC: moment 0 reads 08:00, and
    // 951753600, still 28 February in UTC, is already the 29th. A full hour is written without
    // minutes.
    const std::pair<std::string, const char*> cases[] = {
        {Utils::serverTime2HSH(90061), "25:01:01"},
        {Utils::serverTime2DSD(59), "0小时00分59秒"},
        {Utils::serverTime2DSD(3725), "1小时02分05秒"},
        {Utils::serverTime2DSD(93784), "1天02小时03分"},
        {Utils::serverTime2DSDLabel(93784), "#2C1#2C天#2C02#2C小时#2C03#2C分"},
        {Utils::serverTime2DSD2(-90000), "小于1分钟"},
        {Utils::serverTime2DSD2(3599), "59分"},
        {Utils::serverTime2DSD2(3600), "1小时"},
        {Utils::serverTime2DSD2(172800), "2天"},
        {Utils::chatTime2HSH(0), "[08:00  01-01]"},
        {Utils::serverTime2GameTime(951753600), "2000-02-29"},
        {Utils::serverTime2LoginTime(1735660740), "24年12月31日"},
        {Utils::serverTime2DefineGameTime(1735660740), "2024年12月31日23时59分"},
        {Utils::serverTime2DefineGameTime(1614560400), "2021年03月01日09时"},
        {Utils::numbersChange2Chinese(20), "二十"},
        {Utils::numbersChange2Chinese(21), ""},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
}

TEST(Dice, SucceedAsOftenAsTheirChance) {
    TestEngine engine;
    // The chance is a share of the number in the function's name: 150 of 1000 should hit 1500
    // times in 10000 rolls, 150 of 10000 only 150 times. The tolerances are about four standard
    // deviations wide. A chance of -1 succeeds on every roll, as 100 does.
    const struct {
        bool (*roll)(int);
        int chance, expected, tolerance;
    } cases[] = {{VU5Dice::dice100, 0, 0, 0},         {VU5Dice::dice100, 100, 10000, 0},
                 {VU5Dice::dice100, -1, 10000, 0},    {VU5Dice::dice100, 1, 100, 40},
                 {VU5Dice::dice1000, 150, 1500, 150}, {VU5Dice::dice10000, 150, 150, 50}};
    for (const auto& [roll, chance, expected, tolerance] : cases) {
        int hits = 0;
        for (int i = 0; i < 10000; ++i)
            hits += roll(chance);
        EXPECT_NEAR(hits, expected, tolerance) << chance;
    }
}

TEST(CheckFields, AreReadBackOnlyWithTheSessionsKeys) {
    TestEngine engine;
    // The helpers encode with the keys held in global(), so a decoder must be built from the same
    // pair. One built without keys has to read something else. The values include both signs and
    // the largest long long, where careless arithmetic would overflow.
    global().setEncryptKey(-71234);
    global().setRoKey(905);
    const CheckFields server{-71234, 905};
    for (const long long value : {0LL, -1LL, 123456789012LL, LLONG_MAX}) {
        EXPECT_EQ(server.decode(std::stoll(Utils::getEncData(value))), value);
        EXPECT_EQ(server.decode2(std::stoll(Utils::getEncData2(value))), value);
        EXPECT_NE(CheckFields{}.decode(std::stoll(Utils::getEncData(value))), value);
    }
}

TEST(RichLabel, ColoursTheRunsBetweenPairsOfMarkers) {
    TestEngine engine;
    // One letter stands for each shown character: m for text between two markers, p for text
    // outside them, w for neither colour. Markers are not shown. In the second case the third
    // marker has no partner, so b stays p; a lone marker leaves the entire text uncoloured.
    const struct {
        const char *text, *shown, *colours;
    } cases[] = {
        {"选中#2C法师#2C标签", "选中法师标签", "ppmmpp"},
        {"#2Cé😀#2Ca#2Cb", "é😀ab", "mmpp"},
        {"#1 ABC", "#1 ABC", "pppppp"},
        {"a#2Cb", "ab", "ww"},
    };
    // One label serves all cases, so the last one also shows that colours of an earlier text do
    // not linger.
    auto* label = make<Label>();
    for (const auto& [text, shown, colours] : cases) {
        Utils::setLabelRich(label, text, Color::Red, Color::Blue);
        std::string actual;
        for (int i = 0; i < label->getStringLength(); ++i)
            actual += label->getLetterColor(i) == Color::Red    ? 'm'
                      : label->getLetterColor(i) == Color::Blue ? 'p'
                                                                : 'w';
        EXPECT_EQ(label->getString(), shown);
        EXPECT_EQ(actual, colours) << text;
    }
}

TEST(GuideRect, IsInScreenSpaceOrInThatOfTheTarget) {
    TestEngine engine;
    auto* parent = engine.add<Layout>(Size{400, 300});
    parent->setPosition({100, 50});
    auto* widget = make<Widget>();
    widget->setContentSize({80, 40});
    widget->setPosition({200, 100});
    parent->addChild(widget);
    auto* mask = engine.add<Layout>(Size{10, 10});
    mask->setScale(2);

    // The widget's position is its centre: 100 + 200 and 50 + 100 put it at (300, 150), and taking
    // off half of 80 by 40 gives the corner (260, 130). The mask's scale of 2 halves that corner
    // to (130, 65).
    EXPECT_EQ(Utils::getGuideNodeRect(widget), Rect(260, 130, 80, 40));
    EXPECT_EQ(Utils::getGuideNodeRect(widget, mask), Rect(130, 65, 160, 80));
}

TEST(StoredList, KeepsEmptyValuesAndIsNotErasedByAnEmptyList) {
    TestEngine engine;
    Utils::setValueVectorForKey({"a", "", "c"}, "account1");
    // Storing an empty list leaves the former entry in place, so the list below still has three
    // values, the empty one in the middle among them.
    Utils::setValueVectorForKey({}, "account1");
    EXPECT_EQ(storedSettings().getString("account1"), "a||c");
    EXPECT_THAT(Utils::getValueVectorByKey("account1"), ElementsAre("a", "", "c"));
    EXPECT_THAT(Utils::getValueVectorByKey("absent"), IsEmpty());
}
