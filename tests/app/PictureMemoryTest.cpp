// The real application on the phone keeps its pictures as copies at the sizes they are
// drawn at: once the dealt table rests, its pictures hold no more full-size pixels than the
// renderer's budget for them, and after the phone is turned and turned back (every copy
// dropped and made again, from the files where the pixels went) the table shows the very
// pixels it showed before.

#include "AppFixture.h"

#include "platform/harness/HarnessHost.h"
#include "platform/sdl/SdlRenderer.h"
#include "storage/GameSettings.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

TEST(PictureMemoryTest, TheRestingTableHoldsItsPicturesAtTheirDrawnSizesAndLooksTheSameAfterTurns) {
    AppFixture f("phone");
    f.app->Settings().isAutoHintSet = false; // nothing blinks while it rests
    f.Settle();
    f.Step(2.0);
    platform::SdlRenderer& r = f.harness.Host().Backend();
    const platform::PictureSources& full = r.FullSizePictures();
    EXPECT_LE(full.Bytes(), full.Budget()) << full.Count() << " pictures hold their own pixels";
    EXPECT_GT(r.ScaledCopies().Copies(), 0u);
    int w = 0, h = 0;
    const std::vector<std::uint8_t> before = r.ReadPixels(w, h);
    const std::size_t rereads = r.PictureRereads();

    for (int turn = 0; turn < 2; ++turn) {
        f.harness.Host().TurnDevice();
        f.Settle();
        f.Step(1.0);
    }
    int w2 = 0, h2 = 0;
    const std::vector<std::uint8_t> after = r.ReadPixels(w2, h2);
    ASSERT_EQ(w2, w);
    ASSERT_EQ(h2, h);
    EXPECT_GT(r.PictureRereads(), rereads) << "the copies of the new layouts came from the files";
    std::size_t differ = 0;
    for (std::size_t i = 0; i < before.size() && i < after.size(); ++i)
        differ += before[i] != after[i] ? 1 : 0;
    EXPECT_EQ(differ, 0u) << "bytes of the upright table that changed over two turns";
}

} // namespace
