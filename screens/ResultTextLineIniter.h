#pragma once
// One created text line of a window: a single text, or two columns with an
// optional cup mark.

#include "game/UserWindow.h"
#include "platform/scene/Component.h"

#include <optional>

namespace platform {
class Node;
}

namespace UserWindow {

/// The behaviour of one window text line (nodes "Single", "Left", "Mark", "Right").
class ResultTextLineIniter : public platform::ComponentOf<ResultTextLineIniter> {
public:
    /// Keeps the line's data.
    void Init(const ResultTextLineData& data) { data_ = data; }
    /// Writes the texts and colours and shows the parts the line uses.
    void Show();

private:
    std::optional<ResultTextLineData> data_;
};

/// Makes a line node (for a list or a title) under parent, shows data on it and answers it.
platform::Node* BuildLine(platform::Node& parent, const std::string& name,
                          const ResultTextLineData& data, float width);

/// Sets the text of the first descendant of root with this name (when it has a text).
void SetTextOf(platform::Node& root, const std::string& name, const std::string& text);
/// Shows or hides the first descendant of root with this name (when there is one).
void ShowNode(platform::Node& root, const std::string& name, bool shown);

} // namespace UserWindow
