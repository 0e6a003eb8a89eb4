#pragma once
// The game result window: win or lose logo, award leaf, the daily-challenge
// panel, the title and figure lines and the buttons (portrait and landscape
// rows); after a best time it plays the high-score effect half a second later.
// It follows the screen's turns through the orientation handler: upright and
// lying layouts, and the bottom panel's minimum height a tenth of a second later.

#include "game/UserWindow.h"
#include "platform/scene/Component.h"
#include "screens/WinOrientationListener.h"

#include <optional>
#include <vector>

namespace screens {
class PopUpManager;
}

namespace UserWindow {

/// The content of a result window.
class ResultWindowScreen : public platform::ComponentOf<ResultWindowScreen> {
public:
    screens::PopUpManager* popUps = nullptr;             ///< the manager that opened the window
    static constexpr double HIGH_SCORE_WAIT = 0.5;       ///< seconds before the high-score effect
    static constexpr double MIN_HEIGHT_WAIT = 0.1;       ///< seconds before the panel's new height
    static constexpr float PORTRAIT_MIN_HEIGHT = 1200;   ///< the bottom panel's height upright
    static constexpr float LANDSCAPE_MIN_HEIGHT = 600;   ///< the bottom panel's height lying
    static constexpr float HEAD_HEIGHT = 360;            ///< the panel above its bottom panel
    static constexpr float PORTRAIT_PANEL_WIDTH = 960;   ///< the panel's width upright
    static constexpr float LANDSCAPE_PANEL_WIDTH = 1800; ///< the panel's width lying

    /// Keeps the content and reads the game's won and daily flags.
    void Init(const std::optional<ResultTextLineData>& title,
              const std::vector<ResultTextLineData>& list, bool isAwarded,
              const std::vector<ResultButtonData>& buttons);
    /// Starts the stepwise build.
    void StartBuild();

    bool isTitle = false;    ///< a title was given
    bool isList = false;     ///< a non-empty list was given
    bool isWin = false;      ///< the game was won
    bool isCalendar = false; ///< the game was a daily challenge

    /// Lays the window out upright (portrait) or lying; the bottom panel's height follows
    /// MIN_HEIGHT_WAIT later.
    void ApplyOrientation(bool portrait);
    /// True while the upright layout is shown (false before the build).
    bool IsPortraitLayout() const { return appliedPortrait_ == 1; }

    /// Stops following the screen's turns.
    void OnDestroy() override;

private:
    platform::Routine BuildSteps();
    platform::Routine SetMinHeightLater(bool portrait);
    void BuildCalendarPanel();
    void FollowOrientation();

    std::optional<ResultTextLineData> title_;
    std::vector<ResultTextLineData> list_;
    bool isAwarded_ = false;
    std::vector<ResultButtonData> buttons_;
    int appliedPortrait_ = -1;
    WinOrientationListener turns_;
    platform::RoutineHandle minHeight_{};
};

} // namespace UserWindow
