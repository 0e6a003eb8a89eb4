#include "platform/render/TextCache.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

namespace platform {
namespace {

TextRequest Req(std::string text, Color color = {255, 255, 255, 255}) {
    TextRequest r;
    r.utf8 = std::move(text);
    r.color = color;
    return r;
}

// 10x10 pixels: 400 bytes an entry.
TextImage Img(std::uint32_t id) {
    return {TextureHandle{id}, 10, 10};
}

class TextCacheTest : public ::testing::Test {
protected:
    std::vector<std::uint32_t> released;
    TextCache cache{1000, [this](TextureHandle t) { released.push_back(t.id); }};
};

TEST_F(TextCacheTest, EqualRequestsHitAndAnyDifferenceMisses) {
    cache.Insert(Req("Score"), Img(1));
    ASSERT_NE(cache.Find(Req("Score")), nullptr);
    EXPECT_EQ(cache.Find(Req("Score"))->texture.id, 1u);

    TextRequest bigger = Req("Score");
    bigger.pixelSize = 48;
    TextRequest wrapped = Req("Score");
    wrapped.wrapWidth = 200;
    TextRequest centred = wrapped;
    centred.align = TextAlign::Center;
    TextRequest bold = Req("Score");
    bold.font = "DejaVuSans-Bold";
    for (const TextRequest& other :
         {Req("score"), Req("Score", {255, 0, 0, 255}), bigger, wrapped, centred, bold})
        EXPECT_EQ(cache.Find(other), nullptr) << other.utf8 << " size " << other.pixelSize;
    EXPECT_EQ(cache.Hits(), 2u);
    EXPECT_EQ(cache.Misses(), 6u);
}

TEST_F(TextCacheTest, OverTheBudgetTheLeastRecentlyUsedGoesAndItsTextureIsFreed) {
    // The budget of 1000 bytes holds two 400-byte entries.
    cache.Insert(Req("a"), Img(1));
    cache.Insert(Req("b"), Img(2));
    ASSERT_NE(cache.Find(Req("a")), nullptr);
    cache.Insert(Req("c"), Img(3));
    EXPECT_THAT(released, ::testing::ElementsAre(2u));
    EXPECT_EQ(cache.Find(Req("b")), nullptr);
    EXPECT_NE(cache.Find(Req("a")), nullptr);
    EXPECT_EQ(cache.Count(), 2u);
    EXPECT_EQ(cache.Bytes(), 800u);
}

TEST_F(TextCacheTest, AnEntryLargerThanTheBudgetStaysUntilTheNextOne) {
    cache.Insert(Req("small"), Img(1));
    cache.Insert(Req("huge"), TextImage{TextureHandle{2}, 100, 100});
    EXPECT_THAT(released, ::testing::ElementsAre(1u));
    ASSERT_NE(cache.Find(Req("huge")), nullptr);
    cache.Insert(Req("next"), Img(3));
    EXPECT_THAT(released, ::testing::ElementsAre(1u, 2u));
}

// The budget follows the screen: a smaller one drops the oldest entries at once, and the
// cache then stays within it whatever is asked of it.
TEST_F(TextCacheTest, ASmallerBudgetDropsTheOldestAtOnceAndHoldsFromThenOn) {
    for (std::uint32_t id = 1; id <= 2; ++id)
        cache.Insert(Req(std::to_string(id)), Img(id));
    ASSERT_NE(cache.Find(Req("1")), nullptr); // 2 is now the oldest
    cache.SetBudget(500);
    EXPECT_THAT(released, ::testing::ElementsAre(2u));
    EXPECT_EQ(cache.Bytes(), 400u);
    ASSERT_NE(cache.Find(Req("1")), nullptr) << "the newest stays";
    for (std::uint32_t id = 3; id < 40; ++id) {
        cache.Insert(Req(std::to_string(id % 7)),
                     TextImage{TextureHandle{id}, 5 + int(id % 4), 10});
        ASSERT_LE(cache.Bytes(), cache.Budget()) << "after text " << id;
    }
    EXPECT_EQ(released.size() + cache.Count(), 39u) << "every texture dropped was released";
}

TEST_F(TextCacheTest, ReplacingAnEntryAndClearingFreeEveryTexture) {
    cache.Insert(Req("a"), Img(1));
    cache.Insert(Req("a"), Img(2));
    EXPECT_THAT(released, ::testing::ElementsAre(1u));
    EXPECT_EQ(cache.Count(), 1u);
    cache.Clear();
    EXPECT_THAT(released, ::testing::ElementsAre(1u, 2u));
    EXPECT_EQ(cache.Bytes(), 0u);
}

} // namespace
} // namespace platform
