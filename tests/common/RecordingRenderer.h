#pragma once
// A renderer double that draws nothing and records every call, so tests can
// read draw order, rectangles, clips and the texts asked for.

#include "platform/render/NullRenderer.h"

#include <algorithm>
#include <string>
#include <vector>

namespace testutil {

/// One recorded draw call.
struct DrawCall {
    enum class Kind { Texture, Fill, PushClip, PopClip } kind = Kind::Texture;
    platform::TextureHandle texture;
    platform::RectI src;
    platform::RectF dst;
    float angle = 0;
    float pivotX = 0, pivotY = 0;
    platform::Color color;
    platform::RectI clip;
};

/// Records draw calls and rendered texts over the null renderer.
class RecordingRenderer : public platform::NullRenderer {
public:
    explicit RecordingRenderer(int width = 1080, int height = 1920) : NullRenderer(width, height) {}

    std::vector<DrawCall> calls;
    std::vector<platform::TextRequest> rendered;

    /// The rectangles filled, in order.
    std::vector<platform::RectF> Fills() const {
        std::vector<platform::RectF> out;
        for (const DrawCall& c : calls)
            if (c.kind == DrawCall::Kind::Fill)
                out.push_back(c.dst);
        return out;
    }
    /// True when a text of exactly these characters was rendered.
    bool HasText(const std::string& utf8) const {
        return std::any_of(rendered.begin(), rendered.end(),
                           [&](const platform::TextRequest& r) { return r.utf8 == utf8; });
    }
    /// Forgets the calls and texts recorded so far.
    void Clear() {
        calls.clear();
        rendered.clear();
    }

    platform::TextImage RenderText(const platform::TextRequest& request) override {
        rendered.push_back(request);
        return NullRenderer::RenderText(request);
    }
    void DrawTexture(platform::TextureHandle t, const platform::RectI& src,
                     const platform::RectF& dst, float angle, float px, float py,
                     platform::Color tint) override {
        calls.push_back({DrawCall::Kind::Texture, t, src, dst, angle, px, py, tint, {}});
    }
    void FillRect(const platform::RectF& rect, platform::Color color) override {
        calls.push_back({DrawCall::Kind::Fill, {}, {}, rect, 0, 0, 0, color, {}});
    }
    void PushClip(const platform::RectI& rect) override {
        calls.push_back({DrawCall::Kind::PushClip, {}, {}, {}, 0, 0, 0, {}, rect});
    }
    void PopClip() override {
        calls.push_back({DrawCall::Kind::PopClip, {}, {}, {}, 0, 0, 0, {}, {}});
    }
};

} // namespace testutil
