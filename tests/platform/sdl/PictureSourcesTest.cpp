#include "platform/sdl/PictureSources.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace platform {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

// Pictures kept two frames after they were last drawn from.
TEST(PictureSourcesTest, PixelsNotDrawnFromForTheKeptFramesAreLetGoOnce) {
    PictureSources sources(1000, 2);
    EXPECT_THAT(sources.Held(1, 100), IsEmpty());
    sources.Held(2, 300);
    sources.Held(3, 50);
    EXPECT_EQ(sources.Bytes(), 450u);
    EXPECT_THAT(sources.EndFrame(), IsEmpty());
    sources.Used(2, false);
    EXPECT_THAT(sources.EndFrame(), IsEmpty());
    sources.Released(3); // destroyed meanwhile: never answered
    EXPECT_THAT(sources.EndFrame(), ElementsAre(1u));
    EXPECT_EQ(sources.Bytes(), 300u);
    EXPECT_THAT(sources.EndFrame(), ElementsAre(2u))
        << "two whole frames after the one it was used in";
    EXPECT_EQ(sources.Count(), 0u);
    EXPECT_EQ(sources.Bytes(), 0u);

    // Read again, a picture counts from then; its bytes are counted once however often held.
    sources.Held(1, 100);
    sources.Held(1, 100);
    sources.Held(4, 20);
    EXPECT_EQ(sources.Bytes(), 120u);
    EXPECT_EQ(sources.PeakBytes(), 450u);
    sources.EndFrame();
    sources.EndFrame();
    EXPECT_THAT(sources.EndFrame(), UnorderedElementsAre(1u, 4u));
    sources.Used(1, true); // no longer held: nothing to keep
    EXPECT_THAT(sources.EndFrame(), IsEmpty());
    EXPECT_EQ(sources.Bytes(), 0u);
}

// Past the budget, the least recently used go at once to make room for the picture read.
TEST(PictureSourcesTest, ReadingPastTheBudgetLetsTheLeastRecentlyUsedGo) {
    PictureSources sources(500, 100);
    EXPECT_THAT(sources.Held(1, 200), IsEmpty());
    sources.EndFrame();
    EXPECT_THAT(sources.Held(2, 200), IsEmpty());
    sources.EndFrame();
    sources.Used(1, false); // 2 is now the least recently used
    EXPECT_THAT(sources.Held(3, 200), ElementsAre(2u));
    EXPECT_EQ(sources.Bytes(), 400u);
    EXPECT_THAT(sources.Held(4, 900), UnorderedElementsAre(1u, 3u))
        << "one larger than the budget is held alone";
    EXPECT_EQ(sources.Bytes(), 900u);
    EXPECT_EQ(sources.PeakBytes(), 900u);
    EXPECT_EQ(sources.Count(), 1u);

    // What this frame draws from directly stays past the budget: it is drawn again next frame.
    sources.EndFrame();
    sources.Used(4, true);
    EXPECT_THAT(sources.Held(5, 300), IsEmpty());
    EXPECT_EQ(sources.Bytes(), 1200u);
    sources.EndFrame();
    sources.Used(5, false);
    EXPECT_THAT(sources.Held(6, 100), ElementsAre(4u)) << "not drawn from in this frame";
}

} // namespace
} // namespace platform
