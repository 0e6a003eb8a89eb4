#pragma once
// The windows the screen flow opens and closes over the table.

namespace game::flow {

/// The pop-up manager as the screen flow uses it.
class IFlowWindows {
public:
    virtual ~IFlowWindows() = default;
    /// Puts the main menu over the table.
    virtual void ShowMenu() = 0;
    /// Opens the daily-challenge calendar.
    virtual void ShowCalendar() = 0;
    /// Opens the settings screen.
    virtual void ShowSettings() = 0;
    /// Closes the top window.
    virtual void Close() = 0;
    /// Closes the main menu by identity, wherever it lies in the stack (nothing when it is gone).
    virtual void CloseMenu() = 0;
    /// Closes the calendar by identity, wherever it lies in the stack (nothing when it is gone).
    virtual void CloseCalendar() = 0;
};

} // namespace game::flow
