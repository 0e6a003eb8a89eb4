#pragma once
// A renderer that draws nothing: pictures are numbered by name, a text is
// measured as half its pixel size a byte, and every draw call is counted. It
// measures what the scene itself costs to draw, with no backend beneath.

#include "platform/render/Renderer.h"

#include <cstdint>
#include <map>
#include <string>

namespace platform {

/// Counts draw calls; textures are numbered by name, texts measured as 10 px a byte at 20 px.
class NullRenderer : public IRenderer {
public:
    explicit NullRenderer(int width = 1080, int height = 1920) : width_(width), height_(height) {}

    std::map<std::string, TextureHandle> loaded; ///< the pictures asked for, by name
    int measureCalls = 0;                        ///< texts measured without rendering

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
        int w = 0, h = 0;
        Measure(request, w, h);
        return {TextureHandle{1000}, w, h};
    }
    void MeasureText(const TextRequest& request, int& w, int& h) override {
        ++measureCalls;
        Measure(request, w, h);
    }
    void DrawTexture(TextureHandle, const RectI&, const RectF&, float, float, float,
                     Color) override {
        ++count_;
    }
    void FillRect(const RectF&, Color) override { ++count_; }
    void PushClip(const RectI&) override {}
    void PopClip() override {}
    void BeginTarget(TextureHandle) override {}
    void EndTarget() override {}

    /// Pictures and fills drawn so far.
    long Count() const { return count_; }

    /// A text is 10 px wide per byte at a pixel size of 20 (scaled), and pixelSize high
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
    std::uint32_t next_ = 1;
    long count_ = 0;
};

} // namespace platform
