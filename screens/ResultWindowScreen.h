#pragma once
// The game result window: win or lose logo, award leaf, the daily-challenge
// panel, the title and figure lines and the buttons (portrait and landscape
// rows); after a best time it plays the high-score effect half a second later.

#include "game/UserWindow.h"
#include "platform/scene/Component.h"

#include <optional>
#include <vector>

namespace UserWindow {

/// The content of a result window.
class ResultWindowScreen : public platform::ComponentOf<ResultWindowScreen> {
public:
    static constexpr double HIGH_SCORE_WAIT = 0.5; ///< seconds before the high-score effect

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

    void Update(double dt) override;

private:
    platform::Routine BuildSteps();
    void BuildCalendarPanel();
    void ApplyOrientation(bool portrait);

    std::optional<ResultTextLineData> title_;
    std::vector<ResultTextLineData> list_;
    bool isAwarded_ = false;
    std::vector<ResultButtonData> buttons_;
    int appliedPortrait_ = -1;
};

} // namespace UserWindow
