// The largest all-opaque rectangle of a picture, from pictures drawn as text rows.
#include "platform/sdl/OpaqueCore.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace platform {
namespace {

// '#' an opaque pixel, '+' a half transparent one, '.' a transparent one.
std::vector<std::uint8_t> Rows(const std::vector<std::string>& rows) {
    std::vector<std::uint8_t> px;
    for (const std::string& row : rows)
        for (char c : row)
            px.insert(px.end(), {10, 20, 30, std::uint8_t(c == '#' ? 255 : c == '+' ? 254 : 0)});
    return px;
}

TEST(OpaqueCore, IsTheLargestRectangleOfOpaquePixels) {
    struct Case {
        const char* what;
        std::vector<std::string> rows;
        RectI core;
    };
    const Case cases[] = {
        {"all opaque", {"###", "###"}, {0, 0, 3, 2}},
        {"nothing opaque", {"++.", "..."}, {0, 0, 0, 0}},
        {"rounded corners and a shadow",
         {".+++++.", "+#####+", "+#####+", "+#####+", ".+++++."},
         {1, 1, 5, 3}},
        {"a card's body beats its wider top row",
         {"########", ".######.", ".######.", ".######."},
         {1, 0, 6, 4}},
        {"a hole splits the body: the larger side",
         {"##.####", "##.####", "##.####"},
         {3, 0, 4, 3}},
        {"one level short of opaque counts as a hole", {"####", "#+##", "####"}, {2, 0, 2, 3}},
    };
    for (const Case& c : cases) {
        const int w = int(c.rows[0].size()), h = int(c.rows.size());
        const std::vector<std::uint8_t> px = Rows(c.rows);
        EXPECT_EQ(OpaqueCore(w, h, px.data(), w * 4), c.core) << c.what;
    }
}

TEST(OpaqueCore, ReadsRowsPitchBytesApart) {
    // Rows of 2 pixels, each padded to 3 with an opaque pixel that is no part of the picture.
    const std::vector<std::uint8_t> px = Rows({"###", ".##", ".##"});
    EXPECT_EQ(OpaqueCore(2, 3, px.data(), 12), (RectI{1, 0, 1, 3}));
}

} // namespace
} // namespace platform
