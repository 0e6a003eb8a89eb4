#include "platform/json/JsonRecord.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace jsontest {

// Members deliberately out of alphabetical order: the text must follow declaration order.
struct Line {
    int score = 0;
    std::string name;
    bool isWon = false;
};
SOLITAIRE_JSON_RECORD(Line, score, name, isWon)

struct Board {
    std::string zone = "none";
    std::vector<Line> lines;
    std::array<int, 3> counts{};
};
SOLITAIRE_JSON_RECORD(Board, zone, lines, counts)

} // namespace jsontest

namespace {

using jsontest::Board;
using jsontest::Line;

TEST(JsonRecordTest, WritesMembersInDeclarationOrderCompact) {
    Board board{"day", {{5, "ann", true}, {0, "bo", false}}, {1, 2, 3}};
    EXPECT_EQ(platform::ToJsonText(board),
              R"({"zone":"day","lines":[{"score":5,"name":"ann","isWon":true},)"
              R"({"score":0,"name":"bo","isWon":false}],"counts":[1,2,3]})");
}

TEST(JsonRecordTest, JsonTextInsideAStringIsEscapedAndComesBackWhole) {
    Line line{1, R"({"private_ad":[0,0]} "quoted" \ back)", false};
    const std::string text = platform::ToJsonText(line);
    EXPECT_EQ(text,
              R"({"score":1,"name":"{\"private_ad\":[0,0]} \"quoted\" \\ back","isWon":false})");
    auto back = platform::FromJsonText<Line>(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->name, line.name);
}

TEST(JsonRecordTest, ReadingIgnoresUnknownMembersAndKeepsDefaultsOfMissingOnes) {
    auto board = platform::FromJsonText<Board>(R"({"lines":[{"name":"x","extra":7}],"other":1})");
    ASSERT_TRUE(board);
    EXPECT_EQ(board->zone, "none");
    ASSERT_EQ(board->lines.size(), 1u);
    EXPECT_EQ(board->lines[0].name, "x");
    EXPECT_EQ(board->lines[0].score, 0);
    EXPECT_EQ(board->counts, (std::array<int, 3>{0, 0, 0}));
}

TEST(JsonRecordTest, BadTextGivesNoRecordAndAReasonInsteadOfRaising) {
    const char* cases[] = {
        "",                                // empty
        R"({"zone":)",                     // cut short
        "[1,2]",                           // not an object
        R"("text")",                       // not an object
        R"({"zone":5})",                   // wrong member type
        R"({"lines":{"score":1}})",        // object where an array belongs
        R"({"lines":[{"score":"five"}]})", // wrong type one level down
    };
    for (const char* text : cases) {
        std::string error;
        EXPECT_FALSE(platform::FromJsonText<Board>(text, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

TEST(JsonRecordTest, BytesThatAreNotUtf8AreReplacedNotRaised) {
    Line line{2,
              std::string("ab\xff\xfe"
                          "c"),
              false};
    std::string text;
    ASSERT_NO_THROW(text = platform::ToJsonText(line));
    auto back = platform::FromJsonText<Line>(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->name, "ab\xEF\xBF\xBD\xEF\xBF\xBD"
                          "c"); // two U+FFFD
}

TEST(JsonRecordTest, ParsedTextKeepsItsMemberOrder) {
    auto json = platform::ParseJson(R"({ "b" : 1, "a" : [ 2 ] })");
    ASSERT_TRUE(json);
    EXPECT_EQ(platform::DumpCompact(*json), R"({"b":1,"a":[2]})");
}

} // namespace
