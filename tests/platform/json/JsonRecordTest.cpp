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

// A number the member cannot hold is refused, never converted (a fraction or 1e95 into an
// int was undefined behaviour, a number past the int range was cut silently); the edges of
// the range are taken.
TEST(JsonRecordTest, NumbersThatDoNotFitTheirMemberAreRefusedWithTheMemberNamed) {
    struct Case {
        const char* text;
        const char* refused; // the member the error names; null when the text is taken
    };
    const Case cases[] = {
        {R"({"score":2147483647})", nullptr},
        {R"({"score":-2147483648})", nullptr},
        {R"({"score":2147483648})", "score"},
        {R"({"score":-2147483649})", "score"},
        {R"({"score":18446744073709551615})", "score"},
        {R"({"score":1e95})", "score"},
        {R"({"score":-1e95})", "score"},
        {R"({"score":2.5})", "score"},
        {R"({"lines":[{"score":1e95}]})", "score"}, // one level down
        {R"({"counts":[1,1e95,3]})", "counts"},     // inside a list of numbers
        {R"({"counts":[1,-7,3]})", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        // Board reads counts and lines, Line reads score
        const bool taken = platform::FromJsonText<Board>(c.text, &error).has_value() &&
                           platform::FromJsonText<Line>(c.text, &error).has_value();
        EXPECT_EQ(taken, c.refused == nullptr);
        if (c.refused) {
            EXPECT_NE(error.find(c.refused), std::string::npos) << error;
        }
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
