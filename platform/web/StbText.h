#pragma once
// Texts laid out and rasterised with stb_truetype from the DejaVu font files: one
// line, or lines wrapped at word breaks (and at line feeds) to a width, each line
// placed left, centred or right. The pixels are straight-alpha RGBA in the text's
// colour, the glyphs' coverage times the colour's alpha.

#include "platform/AssetStore.h"
#include "platform/render/Renderer.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {

/// A rasterised text.
struct TextPixels {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba; ///< width * height * 4 bytes, rows top to bottom
};

/// Lays out and draws texts in the fonts an asset store finds.
class StbText {
public:
    explicit StbText(const AssetStore& assets);
    ~StbText();
    StbText(const StbText&) = delete;
    StbText& operator=(const StbText&) = delete;

    /// The size the text takes (an empty text is one line high, no width); {0,0} when the
    /// font cannot be read.
    void Measure(const TextRequest& request, int& width, int& height);
    /// The text's pixels; empty when the font cannot be read or the text is empty.
    TextPixels Render(const TextRequest& request);

private:
    struct Font;
    struct Line {
        std::u32string chars;
        float width = 0;
    };
    Font* FontFor(const std::string& name);
    std::vector<Line> Layout(Font& font, float scale, const TextRequest& request) const;

    const AssetStore& assets_;
    std::map<std::string, std::unique_ptr<Font>> fonts_; // null: could not be read
};

} // namespace platform
