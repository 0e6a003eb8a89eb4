#pragma once
// A renderer double that draws nothing and records every call, so tests can
// read draw order, rectangles and clips; the benchmarks use it as a null renderer.

#include "platform/render/Renderer.h"

#include <map>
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

/// Records draw calls; textures are numbered by name, texts measured as 10 px a byte.
class RecordingRenderer : public IRenderer {
public:
    explicit RecordingRenderer(int width = 1080, int height = 1920, bool record = true)
        : width_(width), height_(height), record_(record) {}

    std::vector<DrawCall> calls;
    std::map<std::string, TextureHandle> loaded;
    std::vector<TextRequest> rendered;
    int measureCalls = 0;

    int Width() const override { return width_; }
    int Height() const override { return height_; }
    TextureHandle LoadTexture(const std::string& assetName) override {
        auto it = loaded.find(assetName);
        if (it != loaded.end())
            return it->second;
        TextureHandle h{next_++};
        loaded[assetName] = h;
        return h;
    }
    TextureHandle CreateTexture(int, int, const std::uint8_t*) override { return {next_++}; }
    TextureHandle CreateTargetTexture(int, int) override { return {next_++}; }
    void DestroyTexture(TextureHandle) override {}
    void TextureSize(TextureHandle, int& w, int& h) const override {
        w = 64;
        h = 64;
    }
    TextImage RenderText(const TextRequest& request) override {
        if (record_)
            rendered.push_back(request);
        int w = 0, h = 0;
        Measure(request, w, h);
        return {TextureHandle{1000}, w, h};
    }
    void MeasureText(const TextRequest& request, int& w, int& h) override {
        ++measureCalls;
        Measure(request, w, h);
    }
    void DrawTexture(TextureHandle t, const RectI& src, const RectF& dst, float angle, float px,
                     float py, Color tint) override {
        if (record_)
            calls.push_back({DrawCall::Kind::Texture, t, src, dst, angle, px, py, tint, {}});
        else
            ++count_;
    }
    void FillRect(const RectF& rect, Color color) override {
        if (record_)
            calls.push_back({DrawCall::Kind::Fill, {}, {}, rect, 0, 0, 0, color, {}});
        else
            ++count_;
    }
    void PushClip(const RectI& rect) override {
        if (record_)
            calls.push_back({DrawCall::Kind::PushClip, {}, {}, {}, 0, 0, 0, {}, rect});
    }
    void PopClip() override {
        if (record_)
            calls.push_back({DrawCall::Kind::PopClip, {}, {}, {}, 0, 0, 0, {}, {}});
    }
    void BeginTarget(TextureHandle) override {}
    void EndTarget() override {}

    /// Draw calls made while not recording.
    long Count() const { return count_; }

    /// A text is 10 px wide per byte a pixel size of 20 (scaled), and pixelSize high
    /// per line; wrapping splits at the wrap width.
    static void Measure(const TextRequest& r, int& w, int& h) {
        const int perChar = r.pixelSize / 2;
        const int full = static_cast<int>(r.utf8.size()) * perChar;
        if (r.wrapWidth > 0 && full > r.wrapWidth) {
            const int lines = (full + r.wrapWidth - 1) / r.wrapWidth;
            w = r.wrapWidth;
            h = lines * r.pixelSize;
        } else {
            w = full;
            h = r.pixelSize;
        }
    }

private:
    int width_, height_;
    bool record_;
    std::uint32_t next_ = 1;
    long count_ = 0;
};

} // namespace platform::testing
