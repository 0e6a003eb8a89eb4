// A 9-slice picture at scales that are not whole: every piece starts and ends on a whole
// pixel and touches its neighbours, so no seam line shows between them; and whatever its
// borders, the pieces cover the whole panel.
#include "common/RecordingRenderer.h"
#include "platform/ui/Image.h"
#include "platform/world/Scene.h"

#include <gtest/gtest.h>

#include <algorithm>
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

// A pill picture whose round ends take its whole height has no middle row of its own; a
// panel taller than its borders must still be covered, not show the table through a hole.
TEST(NineSliceTest, PiecesCoverThePanelWhenThePictureHasNoMiddle) {
    struct Case {
        const char* what;
        RectI picture;
        SliceBorder border;
        float sliceScale;
        Vec2 size;
    };
    const Case cases[] = {
        {"pill, taller panel", {0, 0, 128, 72}, {36, 36, 36, 36}, 1.0f, {800, 110}},
        {"pill at half scale", {0, 0, 128, 72}, {36, 36, 36, 36}, 0.5f, {200, 60}},
        {"pill, narrow and tall", {0, 0, 72, 72}, {36, 36, 36, 36}, 1.0f, {90, 300}},
        {"borders crossing in the picture", {8, 4, 64, 64}, {40, 40, 40, 40}, 1.0f, {300, 200}},
        {"panel shorter than its borders", {0, 0, 128, 72}, {36, 36, 48, 16}, 1.0f, {300, 40}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scene scene{1080, 1920};
        RecordingRenderer renderer;
        Node* panel = scene.Root().CreateChild("panel");
        panel->SetSizeDelta(c.size);
        panel->SetWorldPosition({500, 900});
        auto* image = panel->AddComponent<Image>("strip");
        image->SetRegion(c.picture);
        image->SetSlice(c.border);
        image->SetSliceScale(c.sliceScale);
        scene.Draw(renderer);
        ASSERT_FALSE(renderer.calls.empty());
        float area = 0;
        const RectF& first = renderer.calls.front().dst;
        float minX = first.x, minY = first.y, maxX = first.x, maxY = first.y;
        for (const DrawCall& call : renderer.calls) {
            const RectI& s = call.src;
            EXPECT_TRUE(s.w > 0 && s.h > 0 && s.x >= c.picture.x && s.y >= c.picture.y &&
                        s.x + s.w <= c.picture.x + c.picture.w &&
                        s.y + s.h <= c.picture.y + c.picture.h)
                << "piece from " << s.x << ", " << s.y << " size " << s.w << " × " << s.h;
            area += call.dst.w * call.dst.h;
            minX = std::min(minX, call.dst.x);
            minY = std::min(minY, call.dst.y);
            maxX = std::max(maxX, call.dst.x + call.dst.w);
            maxY = std::max(maxY, call.dst.y + call.dst.h);
        }
        // the pieces lie in a grid without overlap, so their areas add up to the panel's
        // exactly when nothing of it is left uncovered
        EXPECT_NEAR(maxX - minX, c.size.x, 0.01f);
        EXPECT_NEAR(maxY - minY, c.size.y, 0.01f);
        EXPECT_NEAR(area, c.size.x * c.size.y, 0.5f);
    }
}

} // namespace
} // namespace platform
