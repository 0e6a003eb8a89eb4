/*
 * Lays out text and rasterises it on the CPU with stb_truetype. FontFor loads a font on first use
 * and keeps it; Layout splits the text into lines with their widths; Measure turns these into a
 * pixel size. Render uses the same layout and size, gathers the glyphs in a one-byte coverage
 * buffer and finally colours it as RGBA.
 */
#include "platform/web/StbText.h"

#include "platform/Log.h"
#include "platform/prefs/AtomicFile.h"
#include "platform/ui/Utf8.h"

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

#include <algorithm>
#include <cmath>

namespace platform {

// info points into bytes, so the bytes must stay unchanged and in place while the font is used.
// The map holds fonts by pointer, so they do not move when it grows.
struct StbText::Font {
    std::string bytes;
    stbtt_fontinfo info{};
    int ascent = 0, descent = 0, lineGap = 0;
};

StbText::StbText(const AssetStore& assets) : assets_(assets) {}
// Defined here, where Font is complete, since the map's unique_ptrs need that to delete it.
StbText::~StbText() = default;

StbText::Font* StbText::FontFor(const std::string& name) {
    if (auto it = fonts_.find(name); it != fonts_.end())
        return it->second.get();
    const std::filesystem::path file = assets_.FontPath(name); // raises when missing
    std::string error;
    auto font = std::make_unique<Font>();
    if (std::optional<std::string> bytes = ReadWholeFile(file, error))
        font->bytes = std::move(*bytes);
    const auto* data = reinterpret_cast<const unsigned char*>(font->bytes.data());
    // The empty check comes first, so stb_truetype is not handed a file without data.
    if (font->bytes.empty() ||
        !stbtt_InitFont(&font->info, data, stbtt_GetFontOffsetForIndex(data, 0))) {
        LogError("render", "font \"{}\" could not be opened{}{}", name, error.empty() ? "" : ": ",
                 error);
        font.reset();
    } else {
        stbtt_GetFontVMetrics(&font->info, &font->ascent, &font->descent, &font->lineGap);
    }
    // A font that failed is stored as null, so later calls neither read the file nor log again.
    return fonts_.emplace(name, std::move(font)).first->second.get();
}

// Widths are advances plus kerning in unrounded pixels, and Render steps its pen by the same sums.
// If the two differed, centred and right-aligned lines would be misplaced.
std::vector<StbText::Line> StbText::Layout(Font& font, float scale,
                                           const TextRequest& request) const {
    auto advance = [&](char32_t c, char32_t next) {
        int adv = 0, lsb = 0;
        stbtt_GetCodepointHMetrics(&font.info, int(c), &adv, &lsb);
        float w = adv * scale;
        if (next)
            w += stbtt_GetCodepointKernAdvance(&font.info, int(c), int(next)) * scale;
        return w;
    };
    auto widthOf = [&](const std::u32string& s) {
        float w = 0;
        for (std::size_t i = 0; i < s.size(); ++i)
            w += advance(s[i], i + 1 < s.size() ? s[i + 1] : 0);
        return w;
    };
    std::vector<Line> lines;
    const std::u32string text = DecodeUtf8(request.utf8);
    std::size_t start = 0;
    // Paragraphs at line feeds; inside one, words are added while they fit the width.
    while (start <= text.size()) {
        std::size_t end = text.find(U'\n', start);
        if (end == std::u32string::npos)
            end = text.size();
        const std::u32string paragraph = text.substr(start, end - start);
        if (request.wrapWidth <= 0) {
            lines.push_back({paragraph, widthOf(paragraph)});
        } else {
            std::u32string line;
            std::size_t i = 0;
            // The <= lets an empty paragraph pass once with an empty word, so a blank line still
            // takes up a line.
            while (i <= paragraph.size()) {
                std::size_t space = paragraph.find(U' ', i);
                if (space == std::u32string::npos)
                    space = paragraph.size();
                const std::u32string word = paragraph.substr(i, space - i);
                const std::u32string joined = line.empty() ? word : line + U' ' + word;
                // With a wrap width of 100, words 60, 30 and 40 wide and spaces of 5, the first
                // two make 95 and stay together; the third would make 140 and starts a new line. A
                // word too wide by itself is not split.
                if (!line.empty() && widthOf(joined) > float(request.wrapWidth)) {
                    lines.push_back({line, widthOf(line)});
                    line = word;
                } else {
                    line = joined;
                }
                i = space + 1;
            }
            lines.push_back({line, widthOf(line)});
        }
        start = end + 1;
    }
    return lines;
}

void StbText::Measure(const TextRequest& request, int& width, int& height) {
    width = height = 0;
    Font* font = request.pixelSize > 0 ? FontFor(request.font) : nullptr;
    if (!font)
        return;
    const float scale = stbtt_ScaleForPixelHeight(&font->info, float(request.pixelSize));
    // descent is negative below the baseline, so subtracting it adds height. Ascent 800, descent
    // -200 and gap 90 at scale 0.02 give 21.8, rounded up to 22.
    const int lineHeight = int(std::ceil((font->ascent - font->descent + font->lineGap) * scale));
    if (request.utf8.empty()) {
        height = lineHeight;
        return;
    }
    const std::vector<Line> lines = Layout(*font, scale, request);
    float widest = 0;
    for (const Line& l : lines)
        widest = std::max(widest, l.width);
    width = int(std::ceil(widest));
    height = lineHeight * int(lines.size());
}

TextPixels StbText::Render(const TextRequest& request) {
    TextPixels out;
    Font* font = request.pixelSize > 0 ? FontFor(request.font) : nullptr;
    if (!font || request.utf8.empty())
        return out;
    const float scale = stbtt_ScaleForPixelHeight(&font->info, float(request.pixelSize));
    const int lineHeight = int(std::ceil((font->ascent - font->descent + font->lineGap) * scale));
    const std::vector<Line> lines = Layout(*font, scale, request);
    // Taking the size from Measure keeps the image equal to what callers were told when fitting
    // the text.
    Measure(request, out.width, out.height);
    if (out.width <= 0 || out.height <= 0)
        return out;
    std::vector<std::uint8_t> coverage(std::size_t(out.width) * out.height, 0);
    const int baseline0 = int(std::lround(font->ascent * scale));
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const Line& line = lines[n];
        float x = request.align == TextAlign::Center  ? (out.width - line.width) / 2
                  : request.align == TextAlign::Right ? out.width - line.width
                                                      : 0.0f;
        const int baseline = baseline0 + int(n) * lineHeight;
        for (std::size_t i = 0; i < line.chars.size(); ++i) {
            const int c = int(line.chars[i]);
            int adv = 0, lsb = 0;
            stbtt_GetCodepointHMetrics(&font->info, c, &adv, &lsb);
            // The glyph is rasterised at the pen's fraction of a pixel and placed at the whole
            // part: x 10.25 gives shift 0.25 and column 10 plus x0.
            const float shift = x - std::floor(x);
            int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
            stbtt_GetCodepointBitmapBoxSubpixel(&font->info, c, scale, scale, shift, 0, &x0, &y0,
                                                &x1, &y1);
            const int gw = x1 - x0, gh = y1 - y0;
            // A space has an empty box: nothing is drawn, but the pen still moves on below.
            if (gw > 0 && gh > 0) {
                std::vector<unsigned char> glyph(std::size_t(gw) * gh);
                stbtt_MakeCodepointBitmapSubpixel(&font->info, glyph.data(), gw, gh, gw, scale,
                                                  scale, shift, 0, c);
                // y0 is measured downwards from the baseline, so it is negative for parts above
                // it: baseline 16 and y0 -14 start at row 2.
                const int ox = int(std::floor(x)) + x0, oy = baseline + y0;
                for (int gy = 0; gy < gh; ++gy)
                    for (int gx = 0; gx < gw; ++gx) {
                        const int px = ox + gx, py = oy + gy;
                        // A glyph may reach outside its advance, and so past the edge of the
                        // image; those pixels are cut off.
                        if (px < 0 || py < 0 || px >= out.width || py >= out.height)
                            continue;
                        std::uint8_t& dst = coverage[std::size_t(py) * out.width + px];
                        // Neighbouring glyph boxes can overlap; the maximum keeps an empty corner
                        // of one from erasing the other.
                        dst = std::max(dst, glyph[std::size_t(gy) * gw + gx]);
                    }
            }
            x += adv * scale;
            if (i + 1 < line.chars.size())
                x += stbtt_GetCodepointKernAdvance(&font->info, c, int(line.chars[i + 1])) * scale;
        }
    }
    out.rgba.resize(coverage.size() * 4);
    for (std::size_t i = 0; i < coverage.size(); ++i) {
        out.rgba[i * 4 + 0] = request.color.r;
        out.rgba[i * 4 + 1] = request.color.g;
        out.rgba[i * 4 + 2] = request.color.b;
        // Adding 127 rounds to the nearest value: full coverage with alpha 200 stays 200.
        // Uncovered pixels keep the text's colour at alpha 0, so smooth scaling does not darken
        // the edges.
        out.rgba[i * 4 + 3] = std::uint8_t((coverage[i] * request.color.a + 127) / 255);
    }
    return out;
}

} // namespace platform
