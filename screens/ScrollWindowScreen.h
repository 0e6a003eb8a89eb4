#pragma once
// The record-table result window: the day, the title line, a list of records
// and the buttons; it follows the screen's turns through the orientation handler.

#include "game/UserWindow.h"
#include "platform/scene/Component.h"
#include "screens/WinOrientationListener.h"

#include <optional>
#include <vector>

namespace screens {
class PopUpManager;
}

namespace UserWindow {

/// The content of a scroll window.
class ScrollWindowScreen : public platform::ComponentOf<ScrollWindowScreen> {
public:
    screens::PopUpManager* popUps = nullptr;            ///< the manager that opened the window
    static constexpr float WIDTH = 800;                 ///< the window's width, both ways
    static constexpr float PORTRAIT_Y = 150;            ///< the window's height above the middle
    static constexpr float LANDSCAPE_Y = -150;          ///< the same, lying
    static constexpr float PORTRAIT_LIST_HEIGHT = 0;    ///< the list area's least height upright
    static constexpr float LANDSCAPE_LIST_HEIGHT = 350; ///< the same, lying

    /// Keeps the content and reads the game's won flag.
    void Init(const std::optional<ResultTextLineData>& title,
              const std::vector<ResultTextLineData>& list, bool isAwarded,
              const std::vector<ResultButtonData>& buttons);
    /// Makes the logo, date, title, list lines and buttons, then follows the screen's turns.
    void Build();
    /// Shows data as list line index (one of those given to Init), built or not.
    void SetLine(std::size_t index, const ResultTextLineData& data);
    /// The list lines as they are now.
    const std::vector<ResultTextLineData>& Lines() const { return list_; }
    /// Lays the window out upright (portrait) or lying.
    void ApplyOrientation(bool portrait);
    /// True while the upright layout is shown (false before the build).
    bool IsPortraitLayout() const { return appliedPortrait_ == 1; }

    bool isTitle = false; ///< a title was given
    bool isWin = false;   ///< the game was won

    /// Stops following the screen's turns.
    void OnDestroy() override;

private:
    void FollowOrientation();

    std::optional<ResultTextLineData> title_;
    std::vector<ResultTextLineData> list_;
    std::vector<ResultButtonData> buttons_;
    int appliedPortrait_ = -1;
    WinOrientationListener turns_;
};

} // namespace UserWindow
