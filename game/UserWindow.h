#pragma once
// The content records of the windows the caller fills: a button and a text line.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

namespace UserWindow {

/// An RGBA colour of a window text.
struct Rgba {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    bool operator==(const Rgba&) const = default;
};

/// White, the colour of most window texts.
inline constexpr Rgba kWhite{255, 255, 255, 255};
/// Green, the colour of a total score.
inline constexpr Rgba kGreen{0, 200, 0, 255};
/// Pale gold, the colour of the column heads over figure lines.
inline constexpr Rgba kHeadGold{242, 201, 110, 255};

/// One button of a window: caption, skin 0..2 and the action run on click.
class ResultButtonData {
public:
    /// A button with its caption, skin index and click action (may be empty).
    ResultButtonData(std::string name, int color, std::function<void()> callback)
        : name(std::move(name)), color(color), callback(std::move(callback)) {}
    /// The caption.
    const std::string& Name() const { return name; }
    /// The skin index.
    int Color() const { return color; }
    /// The click action.
    const std::function<void()>& Callback() const { return callback; }

private:
    std::string name;
    int color;
    std::function<void()> callback;
};

/// One text line of a window: two columns, or a single text. A two-column line may lead with
/// a caption that says what its figures are ("Score"); lines with captions lay out in three
/// columns, and a captioned line with an empty caption heads the columns.
class ResultTextLineData {
public:
    /// An empty line (no title).
    ResultTextLineData() = default;
    /// A two-column line.
    ResultTextLineData(std::string text1, Rgba colorText1, bool isImageMark, std::string text2,
                       Rgba colorText2)
        : text1(std::move(text1)), colorText1(colorText1), isImageMark(isImageMark),
          text2(std::move(text2)), colorText2(colorText2), isOneString(false) {}
    /// A single-text line.
    ResultTextLineData(std::string text1, Rgba colorText1)
        : text1(std::move(text1)), colorText1(colorText1), isOneString(true) {}

    /// The left (or only) text.
    const std::string& Text1() const { return text1; }
    /// Its colour.
    Rgba ColorText1() const { return colorText1; }
    /// The cup mark is shown beside the line.
    bool IsImageMark() const { return isImageMark; }
    /// The right text.
    const std::string& Text2() const { return text2; }
    /// Its colour.
    Rgba ColorText2() const { return colorText2; }
    /// A single-text line.
    bool IsOneString() const { return isOneString; }
    /// The same line led by a caption.
    ResultTextLineData WithCaption(std::string text) const {
        ResultTextLineData line = *this;
        line.caption = std::move(text);
        line.hasCaption = true;
        return line;
    }
    /// The line leads with a caption (possibly empty: a head line).
    bool HasCaption() const { return hasCaption; }
    /// The caption.
    const std::string& Caption() const { return caption; }

private:
    std::string text1;
    Rgba colorText1{};
    bool isImageMark = false;
    std::string text2;
    Rgba colorText2{};
    bool isOneString = false;
    std::string caption;
    bool hasCaption = false;
};

} // namespace UserWindow
