// A 9-slice picture at scales that are not whole: every piece starts and ends on a whole
// pixel and touches its neighbours, so no seam line shows between them.
#include "common/RecordingRenderer.h"
#include "platform/ui/Image.h"
#include "platform/world/Scene.h"

#include <gtest/gtest.h>

#include <cmath>

namespace platform {
namespace {

using namespace testutil;

bool Whole(float v) {
    return std::fabs(v - std::round(v)) < 1e-3f;
}

TEST(NineSliceTest, PiecesMeetOnWholePixelsAtScalesThatAreNotWhole) {
    struct Case {
        float scale;
        Vec2 position;
    };
    const Case cases[] = {{0.837f, {400.3f, 900.6f}},
                          {1.0f, {150.5f, 1820.25f}},
                          {1.37f, {541.1f, 960.9f}},
                          {0.5333f, {200.0f, 1000.0f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        Scene scene{1080, 1920};
        RecordingRenderer renderer;
        Node* canvas = scene.Root().CreateChild("canvas");
        canvas->SetLocalScale({c.scale, c.scale});
        Node* panel = canvas->CreateChild("panel");
        panel->SetSizeDelta({301, 203});
        panel->SetWorldPosition(c.position);
        panel->AddComponent<Image>("panel")->SetSlice({10, 10, 10, 10});
        scene.Draw(renderer);
        ASSERT_EQ(renderer.calls.size(), 9u);
        for (std::size_t i = 0; i < 9; ++i) {
            const RectF& d = renderer.calls[i].dst;
            EXPECT_TRUE(Whole(d.x) && Whole(d.y) && Whole(d.w) && Whole(d.h))
                << "piece " << i << " at " << d.x << ", " << d.y << " size " << d.w << " × " << d.h;
            if (i % 3 != 2) { // the piece to the right starts where this one ends
                const RectF& next = renderer.calls[i + 1].dst;
                EXPECT_FLOAT_EQ(d.x + d.w, next.x) << "piece " << i;
            }
            if (i < 6) { // and the piece below
                const RectF& below = renderer.calls[i + 3].dst;
                EXPECT_FLOAT_EQ(d.y + d.h, below.y) << "piece " << i;
            }
        }
        // The whole stays within a pixel of the panel's own size on screen.
        const RectF& first = renderer.calls[0].dst;
        const RectF& last = renderer.calls[8].dst;
        EXPECT_NEAR(last.x + last.w - first.x, 301 * c.scale, 1.0f);
        EXPECT_NEAR(last.y + last.h - first.y, 203 * c.scale, 1.0f);
    }
}

} // namespace
} // namespace platform
