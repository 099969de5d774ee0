/*
 * Checks how replies are read when their shape or their numbers are not as expected. Missing
 * paths, odd text and huge values must give defaults or limits instead of failing. The last test
 * covers values that outlive the document they came from.
 */
#include "net/Reply.h"

#include "net/NetJasonStruct.h"

#include <gmock/gmock.h>
#include <rapidjson/document.h>

#include <climits>

namespace {

Document parse(const std::string& text) {
    Document document;
    document.Parse(text);
    return document;
}

} // namespace

TEST(Reply, ReadsAnyPathOfAnyShapeAsAbsent) {
    for (const char* text :
         {"", "null", "7", "\"x\"", "[]", "[[1]]", "{}", R"({"status":{},"data":{"attr":[null]}})"}) {
        const Document document = parse(text);
        const Reply reply{document};
        // Every step along the path may meet a missing member or a wrong type, and the result must
        // still accept the next step.
        const ReplyValue gold = reply.data()["attr"]["gold"].at(3);
        int kept = 5;
        gold.readInto(kept);
        EXPECT_FALSE(reply.succeeded() || gold || gold.begin() != gold.end()) << text;
        EXPECT_EQ(kept, 5);
        EXPECT_EQ(gold.text("none"), "none");
    }
}

TEST(Reply, ReadsLeadingNumbersAndSaturates) {
    const std::pair<std::string, int> cases[] = {
        {R"(" -12abc")", -12}, {R"("3.9")", 3},    {R"("abc")", 0}, {R"("99999999999999999999")", INT_MAX}, {"42", 42},
        {"1e30", INT_MAX},     {"-1e30", INT_MIN}, {"[1]", -1},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(ReplyValue{parse(text)}.toInt(-1), expected) << text;
    EXPECT_EQ(ReplyValue{parse(R"("5000000000")")}.toInt64(), 5'000'000'000);
    EXPECT_EQ(ReplyValue{parse(R"("2.5")")}.toFloat(), 2.5f);
    EXPECT_EQ(ReplyValue{parse(R"("nan")")}.toFloat(), 0);
}

TEST(Reply, WalksArraysAndObjectsAlikeAlsoAfterTheDocumentIsGone) {
    for (const char* text : {R"(["a","b"])", R"({"0":"a","1":"b"})"}) {
        // The parsed document is a temporary that dies at the end of this line, so the struct must
        // hold its own copy. An array names its members by index, which gives "ab" and then "0a1b"
        // for both shapes.
        const NetJasonStruct kept{ReplyValue{parse(text)}};
        std::string walked;
        for (const ReplyValue element : kept.value())
            walked += element.text();
        for (const auto& [name, member] : kept.value().members())
            walked += name + member.text();
        EXPECT_EQ(walked, "ab0a1b");
    }
}
