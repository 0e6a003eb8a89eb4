#pragma once
// The record-table result window: the day, the title line, a scrolling list of
// records and the buttons.

#include "game/UserWindow.h"
#include "platform/scene/Component.h"

#include <optional>
#include <vector>

namespace UserWindow {

/// The content of a scroll window.
class ScrollWindowScreen : public platform::ComponentOf<ScrollWindowScreen> {
public:
    /// Keeps the content and reads the game's won flag.
    void Init(const std::optional<ResultTextLineData>& title,
              const std::vector<ResultTextLineData>& list, bool isAwarded,
              const std::vector<ResultButtonData>& buttons);
    /// Makes the logo, date, title, list lines and buttons.
    void Build();

    bool isTitle = false; ///< a title was given
    bool isWin = false;   ///< the game was won

private:
    std::optional<ResultTextLineData> title_;
    std::vector<ResultTextLineData> list_;
    std::vector<ResultButtonData> buttons_;
};

} // namespace UserWindow
