#pragma once
// A renderer double that draws nothing and records every call, so tests can
// read draw order, rectangles and clips.

#include "platform/render/NullRenderer.h"

#include <string>
#include <vector>

namespace platform::testing {

/// One recorded draw call.
struct DrawCall {
    enum class Kind { Texture, Fill, PushClip, PopClip } kind = Kind::Texture;
    TextureHandle texture;
    RectI src;
    RectF dst;
    float angle = 0;
    float pivotX = 0, pivotY = 0;
    Color color;
    RectI clip;
};

/// Records draw calls over the null renderer (record false: only counts them).
class RecordingRenderer : public NullRenderer {
public:
    explicit RecordingRenderer(int width = 1080, int height = 1920, bool record = true)
        : NullRenderer(width, height), record_(record) {}

    std::vector<DrawCall> calls;
    std::vector<TextRequest> rendered;

    TextImage RenderText(const TextRequest& request) override {
        if (record_)
            rendered.push_back(request);
        return NullRenderer::RenderText(request);
    }
    void DrawTexture(TextureHandle t, const RectI& src, const RectF& dst, float angle, float px,
                     float py, Color tint) override {
        if (record_)
            calls.push_back({DrawCall::Kind::Texture, t, src, dst, angle, px, py, tint, {}});
        else
            NullRenderer::DrawTexture(t, src, dst, angle, px, py, tint);
    }
    void FillRect(const RectF& rect, Color color) override {
        if (record_)
            calls.push_back({DrawCall::Kind::Fill, {}, {}, rect, 0, 0, 0, color, {}});
        else
            NullRenderer::FillRect(rect, color);
    }
    void PushClip(const RectI& rect) override {
        if (record_)
            calls.push_back({DrawCall::Kind::PushClip, {}, {}, {}, 0, 0, 0, {}, rect});
    }
    void PopClip() override {
        if (record_)
            calls.push_back({DrawCall::Kind::PopClip, {}, {}, {}, 0, 0, 0, {}, {}});
    }

private:
    bool record_;
};

} // namespace platform::testing
