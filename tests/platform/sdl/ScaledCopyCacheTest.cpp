#include "platform/sdl/ScaledCopyCache.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

namespace platform {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A picture 1..n drawn at width x 10 pixels: width * 40 bytes a copy (up to 300 bytes,
// width 7, made on the first use).
ScaledCopyKey Key(std::uint32_t texture, int width) {
    return {texture, {0, 0, 4, 4}, width, 10};
}

class ScaledCopyCacheTest : public ::testing::Test {
protected:
    std::vector<ScaledCopyKey> made;
    std::vector<std::uint32_t> released;
    std::uint32_t next = 100;
    ScaledCopyCache cache{1000,
                          [this](const ScaledCopyKey& k) {
                              made.push_back(k);
                              return TextureHandle{next++};
                          },
                          [this](TextureHandle t) { released.push_back(t.id); }, 300};
};

TEST_F(ScaledCopyCacheTest, ALargeCopyIsMadeOnTheSecondUseASmallOneAtOnce) {
    const TextureHandle small = cache.Find(Key(9, 7));
    EXPECT_TRUE(small) << "cheaper made than drawn scaled once";
    EXPECT_EQ(cache.Find(Key(9, 7)), small);
    made.clear();
    EXPECT_FALSE(cache.Find(Key(1, 10))) << "one use may be a size passing by";
    EXPECT_THAT(made, IsEmpty());
    const TextureHandle copy = cache.Find(Key(1, 10));
    EXPECT_EQ(copy.id, 101u);
    EXPECT_EQ(cache.Find(Key(1, 10)), copy);
    EXPECT_EQ(cache.Copies(), 2u);
    EXPECT_EQ(cache.Bytes(), 280u + 400u);

    // Another size, another region or another picture is another copy.
    ScaledCopyKey region = Key(1, 10);
    region.src.x = 2;
    for (const ScaledCopyKey& k : {Key(1, 11), region, Key(2, 10)}) {
        EXPECT_FALSE(cache.Find(k));
        EXPECT_TRUE(cache.Find(k));
    }
    EXPECT_EQ(made.size(), 4u);
}

TEST_F(ScaledCopyCacheTest, TheBudgetDropsTheLeastRecentlyUsedCopies) {
    for (std::uint32_t t : {1u, 2u}) {
        cache.Find(Key(t, 10));
        cache.Find(Key(t, 10));
    }
    cache.Find(Key(1, 10)); // 1 is now the most recent
    cache.Find(Key(3, 10));
    cache.Find(Key(3, 10)); // 1200 bytes: the copy of 2 goes
    EXPECT_THAT(released, ElementsAre(101u));
    EXPECT_EQ(cache.Bytes(), 800u);
    EXPECT_EQ(cache.Find(Key(1, 10)).id, 100u);

    // A copy larger than the whole budget is never made: it is drawn scaled.
    cache.Find(Key(4, 30));
    EXPECT_FALSE(cache.Find(Key(4, 30)));
    EXPECT_EQ(made.size(), 3u);
}

TEST_F(ScaledCopyCacheTest, ForgettingAPictureReleasesOnlyItsCopies) {
    for (const ScaledCopyKey& k : {Key(1, 5), Key(1, 6), Key(2, 5)}) {
        cache.Find(k);
        cache.Find(k);
    }
    cache.Forget(1);
    EXPECT_THAT(released, ElementsAre(101u, 100u));
    EXPECT_EQ(cache.Copies(), 1u);
    EXPECT_FALSE(cache.Find(Key(1, 10))) << "starts over: seen once";
    cache.Clear();
    EXPECT_THAT(released, ElementsAre(101u, 100u, 102u));
    EXPECT_EQ(cache.Bytes(), 0u);
}

// The budget follows the screen: a smaller one drops the least recently used copies at once,
// and the cache then stays within it however many pictures and sizes come.
TEST_F(ScaledCopyCacheTest, ASmallerBudgetDropsTheOldestAtOnceAndHoldsFromThenOn) {
    for (std::uint32_t t : {1u, 2u, 1u}) // copies of 400 bytes; 2 the most recent
        for (int use = 0; use < 2; ++use)
            cache.Find(Key(t, 10));
    cache.Find(Key(2, 10));
    cache.SetBudget(500);
    EXPECT_THAT(released, ElementsAre(100u));
    EXPECT_EQ(cache.Bytes(), 400u);
    EXPECT_EQ(cache.Find(Key(2, 10)).id, 101u) << "the most recent copy stays";
    for (int i = 0; i < 60; ++i) {
        cache.Find(Key(std::uint32_t(3 + i % 5), 5 + i % 3));
        ASSERT_LE(cache.Bytes(), cache.Budget()) << "find " << i;
    }
    EXPECT_EQ(made.size(), released.size() + cache.Copies()) << "every copy dropped was released";
}

// With frames counted, what the last two frames drew stays past the budget (dropped, it
// would be made again the very next frame); older copies go as before.
TEST_F(ScaledCopyCacheTest, TheCopiesOfTheLastTwoFramesStayPastTheBudget) {
    cache.EndFrame();
    for (std::uint32_t t : {1u, 2u, 3u}) // 1200 bytes of copies in one frame
        for (int use = 0; use < 2; ++use)
            ASSERT_EQ(bool(cache.Find(Key(t, 10))), use == 1) << "picture " << t;
    cache.EndFrame();
    EXPECT_EQ(cache.Bytes(), 1200u);
    EXPECT_THAT(released, IsEmpty()) << "the last frame's";
    cache.Find(Key(2, 10));
    cache.Find(Key(3, 10));
    cache.EndFrame();
    EXPECT_THAT(released, ElementsAre(100u)) << "not drawn for a frame, past the budget";
    EXPECT_EQ(cache.Bytes(), 800u);
    cache.Find(Key(2, 10));
    cache.Find(Key(4, 10));
    cache.Find(Key(4, 10));
    EXPECT_THAT(released, ElementsAre(100u)) << "3 was drawn in the last frame";
    cache.EndFrame();
    EXPECT_THAT(released, ElementsAre(100u, 102u));
    EXPECT_EQ(cache.Find(Key(2, 10)).id, 101u);
}

TEST_F(ScaledCopyCacheTest, AFailedCopyIsTriedAgainAndCostsNothing) {
    ScaledCopyCache failing{1000, [](const ScaledCopyKey&) { return TextureHandle{}; },
                            [this](TextureHandle t) { released.push_back(t.id); }};
    failing.Find(Key(1, 10));
    EXPECT_FALSE(failing.Find(Key(1, 10)));
    EXPECT_EQ(failing.Copies(), 0u);
    EXPECT_EQ(failing.Bytes(), 0u);
    failing.Clear();
    EXPECT_THAT(released, IsEmpty());
}

} // namespace
} // namespace platform
