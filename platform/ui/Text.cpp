/*
 * Turns the text settings into a renderer request and places the resulting image in the node's
 * rect. A setter that changes a value asks for a redraw, and SetText narrows this to drawn_, the
 * screen area that Draw last recorded. Draw scales local units to pixels for the request, lets
 * FitPixelSize lower the size when shrinking is on, then scales the image back to local units to
 * align it.
 */
#include "platform/ui/Text.h"

#include "platform/scene/DrawContext.h"
#include "platform/scene/Node.h"

#include <cmath>
#include <utility>

namespace platform {

void Text::SetText(const std::string& utf8) {
    if (text_ == utf8)
        return;
    text_ = utf8;
    const Node* node = NodeOrNull();
    if (node && !node->ActiveInHierarchy())
        return; // not shown: showing it draws everything again
    // drawn_ counts only for the node that drew it; before a first draw there is no area to mark,
    // so MarkDirty is used instead.
    if (drawnBy_ && drawnBy_ == node) {
        MarkDirtyArea(drawn_);
        redrawnInPlace_ = true;
    } else {
        MarkDirty();
    }
}

void Text::SetFont(const std::string& font) {
    if (font_ == font)
        return;
    font_ = font;
    MarkDirty();
}

void Text::SetFontSize(int size) {
    if (fontSize_ == size)
        return;
    fontSize_ = size;
    MarkDirty();
}

void Text::SetAlign(TextAlign align) {
    if (align_ == align)
        return;
    align_ = align;
    MarkDirty();
}

void Text::SetVAlign(VerticalAlign align) {
    if (valign_ == align)
        return;
    valign_ = align;
    MarkDirty();
}

void Text::SetWrap(bool wrap) {
    if (wrap_ == wrap)
        return;
    wrap_ = wrap;
    MarkDirty();
}

void Text::SetShrinkToFit(bool on, int minSize) {
    if (shrink_ == on && minSize_ == minSize)
        return;
    shrink_ = on;
    minSize_ = minSize;
    MarkDirty();
}

int Text::FitPixelSize(IRenderer& renderer, TextRequest& request, float maxW, float maxH,
                       float scale) const {
    // Remember the last answer: measuring happens only when something changed.
    if (request == fitKey_ && fitW_ == maxW && fitH_ == maxH)
        return fitSize_;
    // The key keeps the size asked for. Draw puts the fitted size into its request only
    // afterwards, so an unchanged text matches again on the next draw.
    fitKey_ = request;
    fitW_ = maxW;
    fitH_ = maxH;
    const int largest = request.pixelSize;
    const int smallest = std::max(1, static_cast<int>(std::lround(minSize_ * scale)));
    auto fits = [&](int px) {
        TextRequest probe = request;
        probe.pixelSize = px;
        int w = 0, h = 0;
        renderer.MeasureText(probe, w, h);
        // Measured sizes are whole pixels while the rect's may be fractional: 100 pixels still fit
        // a width of 99.6.
        return w <= maxW + 0.5f && h <= maxH + 0.5f;
    };
    int answer = largest;
    if (!fits(largest)) {
        // The largest size that fits, by halving the range.
        int lo = smallest, hi = largest - 1;
        // Stays the answer when no probe fits, so the text may then overflow its rect.
        answer = smallest;
        // With sizes 8 to 32 and 20 the largest that fits, mid goes 19, 25, 22, 20, 21 and the
        // answer is 20.
        while (lo <= hi) {
            const int mid = (lo + hi) / 2;
            if (fits(mid)) {
                answer = mid;
                lo = mid + 1;
            } else
                hi = mid - 1;
        }
    }
    fitSize_ = answer;
    return answer;
}

void Text::Draw(DrawContext& context) const {
    // Recorded before the early returns, so that an empty text also leaves an area for SetText to
    // mark.
    const LocalRect rect = GetNode().GetLocalRect();
    // A pixel of margin: the text's edges are rounded where the renderer places them.
    drawn_ = Grown(context.ScreenBounds(rect), 1);
    drawnBy_ = &GetNode();
    const bool inPlace = std::exchange(redrawnInPlace_, false);
    if (text_.empty() || color_.a == 0)
        return;
    const Vec2 scale = context.World().ScaleXY();
    const float sx = std::fabs(scale.x), sy = std::fabs(scale.y);
    if (sx <= 0 || sy <= 0)
        return;
    TextRequest request;
    request.utf8 = text_;
    request.font = font_;
    request.pixelSize = std::max(1, static_cast<int>(std::lround(fontSize_ * sy)));
    request.color = {color_.r, color_.g, color_.b, 255}; // alpha goes in the tint
    request.align = align_;
    const float maxW = rect.size.x * sx, maxH = rect.size.y * sy;
    // 0 means no wrapping, so a rect less than a pixel wide asks for 1 instead.
    request.wrapWidth = wrap_ ? std::max(1, static_cast<int>(maxW)) : 0;
    if (shrink_)
        request.pixelSize = FitPixelSize(context.Renderer(), request, maxW, maxH, sy);
    const TextImage image = context.Renderer().RenderText(request);
    last_ = request;
    if (!image.texture || image.width <= 0 || image.height <= 0)
        return;
    // An image 96 pixels wide at scale 1.5 takes 64 local units.
    const float w = image.width / sx, h = image.height / sy;
    float x = rect.min.x;
    if (align_ == TextAlign::Center)
        x = rect.min.x + (rect.size.x - w) / 2;
    else if (align_ == TextAlign::Right)
        x = rect.Max().x - w;
    float y = rect.min.y + (rect.size.y - h) / 2;
    if (valign_ == VerticalAlign::Top)
        y = rect.Max().y - h;
    else if (valign_ == VerticalAlign::Bottom)
        y = rect.min.y;
    const LocalRect placed{{x, y}, {w, h}};
    const RectI bounds = Grown(context.ScreenBounds(placed), 1);
    // Text can reach beyond the rect; without this union its old pixels could stay behind when
    // only drawn_ is redrawn.
    drawn_ = Union(drawn_, bounds);
    // A frame that draws only the part where the text was must hold the whole new text.
    if (const RectI* area = context.Area(); inPlace && area && !Contains(*area, bounds))
        MarkDirty();
    context.DrawTexture(image.texture, {}, placed, {255, 255, 255, color_.a});
}

} // namespace platform
