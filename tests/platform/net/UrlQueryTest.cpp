#include "platform/net/UrlQuery.h"

#include <gtest/gtest.h>

namespace {

TEST(UrlQueryTest, EscapesEverythingButUnreservedCharacters) {
    const std::pair<std::string, std::string> cases[] = {
        {"ID0123456789", "ID0123456789"},
        {"a-b.c_d~e", "a-b.c_d~e"},
        {"a&score=999", "a%26score%3D999"},
        {"x#frag", "x%23frag"},
        {"a b+c", "a%20b%2Bc"},
        {"../../admin?x=1", "..%2F..%2Fadmin%3Fx%3D1"},
        {"100%", "100%25"},
        {"Zoë", "Zo%C3%AB"},
        {std::string("\r\n\0", 3), "%0D%0A%00"},
    };
    for (const auto& [raw, escaped] : cases)
        EXPECT_EQ(platform::UrlEscape(raw), escaped) << raw;
}

TEST(UrlQueryTest, AppendQueryStartsTheQueryOnceThenJoinsWithAmpersands) {
    std::string url = platform::AppendQuery("http://h/score.php", "action", "get");
    EXPECT_EQ(url, "http://h/score.php?action=get");
    url = platform::AppendQuery(url, "name", "a&b");
    EXPECT_EQ(url, "http://h/score.php?action=get&name=a%26b");
}

} // namespace
