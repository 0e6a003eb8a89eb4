#pragma once
// The windows the stage manager opens over the table.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/UserWindow.h"

namespace game {

/// The pop-up manager as the game uses it.
class IPopUpManager {
public:
    virtual ~IPopUpManager() = default;
    /// Opens the manual.
    virtual void ShowManual() = 0;
    /// Opens the statistics.
    virtual void ShowStats() = 0;
    /// Opens the win window; onClosed runs when it closes by itself.
    virtual void ShowWin(std::function<void()> onClosed) = 0;
    /// Opens the game result window.
    virtual void ShowResult(const std::optional<UserWindow::ResultTextLineData>& titleData,
                            const std::vector<UserWindow::ResultTextLineData>& listData,
                            bool isAwarded,
                            const std::vector<UserWindow::ResultButtonData>& buttonData) = 0;
    /// Opens the scrolling result window.
    virtual void ShowScroll(const std::optional<UserWindow::ResultTextLineData>& titleData,
                            const std::vector<UserWindow::ResultTextLineData>& listData,
                            bool isAwarded,
                            const std::vector<UserWindow::ResultButtonData>& buttonData) = 0;
    /// Shows data as line index of the open scrolling result window (none open: nothing).
    virtual void SetScrollLine(std::size_t index, const UserWindow::ResultTextLineData& data) = 0;
    /// Opens a message dialog with a heading, a text and buttons.
    virtual void ShowDialog(const std::string& headData, const std::string& infoData,
                            const std::vector<UserWindow::ResultButtonData>& buttonData) = 0;
    /// Closes the top window.
    virtual void Close() = 0;
};

} // namespace game
