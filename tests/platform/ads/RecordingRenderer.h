/*
 * Lets drawing code be checked without a window or graphics device. FillRect and RenderText append
 * to two lists in call order, and a test reads these after drawing and empties them with Clear
 * before the next draw. The remaining calls do nothing or answer with fixed values.
 */
#pragma once
// A renderer that draws nothing and records the rectangles and texts asked for.

#include "platform/render/Renderer.h"

#include <string>
#include <vector>

namespace testutil {

class RecordingRenderer : public platform::IRenderer {
public:
    RecordingRenderer(int w, int h) : w_(w), h_(h) {}
    int Width() const override { return w_; }
    int Height() const override { return h_; }
    platform::TextureHandle LoadTexture(const std::string&) override { return {1}; }
    platform::TextureHandle CreateTexture(int, int, const std::uint8_t*) override { return {1}; }
    platform::TextureHandle CreateTargetTexture(int, int) override { return {1}; }
    void DestroyTexture(platform::TextureHandle) override {}
    void TextureSize(platform::TextureHandle, int& w, int& h) const override { w = h = 0; }
    platform::TextImage RenderText(const platform::TextRequest& request) override {
        texts.push_back(request.utf8);
        // The width is 10 per UTF-8 byte, not per character: "Reward in 5 s" has 13 bytes and
        // comes out 130 by 20.
        return {{2}, static_cast<int>(request.utf8.size()) * 10, 20};
    }
    void MeasureText(const platform::TextRequest&, int& w, int& h) override { w = h = 0; }
    void DrawTexture(platform::TextureHandle, const platform::RectI&, const platform::RectF&, float,
                     float, float, platform::Color) override {}
    void FillRect(const platform::RectF& rect, platform::Color) override { rects.push_back(rect); }
    void PushClip(const platform::RectI&) override {}
    void PopClip() override {}
    void BeginTarget(platform::TextureHandle) override {}
    void EndTarget() override {}

    void Clear() {
        texts.clear();
        rects.clear();
    }
    // Matches whole texts rendered since the last Clear; a caller that draws a text image it kept
    // from earlier adds nothing to find.
    bool HasText(const std::string& t) const {
        for (const auto& x : texts)
            if (x == t)
                return true;
        return false;
    }

    std::vector<std::string> texts;
    std::vector<platform::RectF> rects;

private:
    int w_, h_;
};

} // namespace testutil
