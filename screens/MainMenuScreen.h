#pragma once
// The main menu window. It does not wait: once it has been created it saves
// the preferences and hands straight back to the game; its buttons stay bound
// to the calendar, settings, statistics and centre.

#include "platform/scene/Component.h"

#include <functional>

namespace screens {
class PopUpManager;
}

namespace UserWindow {

/// The behaviour of the menu window.
class MainMenuScreen : public platform::ComponentOf<MainMenuScreen> {
public:
    screens::PopUpManager* popUps = nullptr; ///< the manager that opened the window
    platform::NodeRef calebdarDoublerObj;    ///< the daily-challenge "2x" badge

    /// Back to the game (closes the menu, deals when no game is in progress).
    void PlayGame();
    /// To the settings.
    void ShowSettings();
    /// To the calendar, asking first to switch to standard scoring when needed.
    void ShowCallendar();
    /// Opens the statistics.
    void ShowStats();
    /// Opens the centre window.
    void ShowCenter();
    /// The scoring dialog's Ok: standard scoring, one-card draw, then the calendar.
    void OnOk();
    /// The scoring dialog's Cancel.
    void OnCancel();
    /// The daily challenge needs standard scoring.
    bool IsCalendarApproveGame() const;
    /// The "2x" badge is never offered.
    bool IsShow2x() const { return false; }
    /// Shows or hides the "2x" badge.
    void Show2x(bool isShow);
    /// Debug: the daily calendar starts on 1 November 2016 (in memory only).
    void OnDebug();
    /// Debug: every stored value goes and the settings take the debug defaults.
    void OnDebugSettingsClear();

    void Start() override;
};

} // namespace UserWindow
