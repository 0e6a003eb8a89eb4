#pragma once
// The game result window: win or lose logo, award leaf, the daily-challenge
// panel, the title and figure lines and the buttons (portrait and landscape
// rows); after a best time it plays the high-score effect half a second later.
// It follows the screen's turns through the orientation handler: upright one
// column, lying three (logos, lines, buttons), and the panel's height, which
// fits what it shows, a tenth of a second later.

#include "game/UserWindow.h"
#include "platform/scene/Component.h"
#include "screens/WinOrientationListener.h"

#include <optional>
#include <vector>

namespace screens {
class PopUpManager;
}

namespace UserWindow {

/// The sizes of one layout of the result window, in the window's units.
struct ResultLayout {
    float width = 0;  ///< the panel's width
    float head = 0;   ///< the panel's height above its bottom panel (title strip, logos, day)
    float bottom = 0; ///< the bottom panel's height: the list and the buttons, nothing empty
    float scale = 1;  ///< the panel's scale: lying it grows into the wide screen
};

/// The content of a result window.
class ResultWindowScreen : public platform::ComponentOf<ResultWindowScreen> {
public:
    screens::PopUpManager* popUps = nullptr;       ///< the manager that opened the window
    static constexpr double HIGH_SCORE_WAIT = 0.5; ///< seconds before the high-score effect
    static constexpr double MIN_HEIGHT_WAIT = 0.1; ///< seconds before the panel's new height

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
    /// The sizes the content takes upright or lying on the window's present room.
    ResultLayout LayoutFor(bool portrait) const;

    /// Stops following the screen's turns.
    void OnDestroy() override;

private:
    platform::Routine BuildSteps();
    platform::Routine SetMinHeightLater(bool portrait);
    void BuildCalendarPanel();
    void FollowOrientation();
    float ListHeight() const;
    bool ShowsCalendar() const;
    void PlaceButtons(bool portrait);

    std::optional<ResultTextLineData> title_;
    std::vector<ResultTextLineData> list_;
    bool isAwarded_ = false;
    std::vector<ResultButtonData> buttons_;
    int appliedPortrait_ = -1;
    WinOrientationListener turns_;
    platform::RoutineHandle minHeight_{};
};

} // namespace UserWindow
