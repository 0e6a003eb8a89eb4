#pragma once
// A text element: UTF-8 text in a font and size (local units), colour,
// horizontal and vertical alignment in the node's rect, optional wrapping at
// the rect's width and shrink-to-fit (the size steps down until the text fits).

#include "platform/ui/Graphic.h"

#include <string>

namespace platform {

/// Vertical placement of a text block in its rect.
enum class VerticalAlign { Top, Middle, Bottom };

/// A text drawn in its node's rect.
class Text : public ComponentOf<Text, Graphic> {
public:
    /// A text that pointers pass through (labels sit on the buttons they name).
    Text() { hitTestable_ = false; }
    /// A text with content.
    explicit Text(std::string utf8) : Text() { text_ = std::move(utf8); }

    /// The text shown.
    const std::string& GetText() const { return text_; }
    /// Sets the text shown.
    void SetText(const std::string& utf8);
    /// The font name ("DejaVuSans" by default).
    const std::string& Font() const { return font_; }
    /// Sets the font by name.
    void SetFont(const std::string& font);
    /// Font size in local units.
    int FontSize() const { return fontSize_; }
    /// Sets the font size in local units.
    void SetFontSize(int size);
    /// Horizontal alignment.
    TextAlign Align() const { return align_; }
    /// Sets the horizontal alignment.
    void SetAlign(TextAlign align);
    /// Vertical alignment.
    VerticalAlign VAlign() const { return valign_; }
    /// Sets the vertical alignment.
    void SetVAlign(VerticalAlign align);
    /// True when lines wrap at the rect's width.
    bool Wrap() const { return wrap_; }
    /// Switches wrapping.
    void SetWrap(bool wrap);
    /// Shrinks the size (down to minSize) until the text fits the rect.
    void SetShrinkToFit(bool on, int minSize = 8);

    /// The request the text was last drawn with (empty text before the first draw).
    const TextRequest& LastRequest() const { return last_; }

    void Draw(DrawContext& context) const override;

private:
    int FitPixelSize(IRenderer& renderer, TextRequest& request, float maxW, float maxH,
                     float scale) const;

    std::string text_;
    std::string font_ = "DejaVuSans";
    int fontSize_ = 32;
    TextAlign align_ = TextAlign::Left;
    VerticalAlign valign_ = VerticalAlign::Middle;
    bool wrap_ = false;
    bool shrink_ = false;
    int minSize_ = 8;
    mutable TextRequest last_;
    mutable TextRequest fitKey_;
    mutable float fitW_ = -1, fitH_ = -1;
    mutable int fitSize_ = 0;
    // Where the last draw put the text and its rect on the screen (by drawnBy_): a new
    // string is drawn again just there.
    mutable RectI drawn_{};
    mutable const Node* drawnBy_ = nullptr;
    mutable bool redrawnInPlace_ = false; // changed since drawn, in the part drawn_ marks
};

} // namespace platform
