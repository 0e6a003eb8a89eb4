#pragma once
// The window stack and its slides: a window slides in from off screen (or
// appears at once in the centre) and slides back out before it is destroyed.
// A push or a close that arrives during a slide first snaps that slide to its
// end; a window is taken off the stack before it is destroyed and before its
// callback runs, so a callback may open the next window.

#include "platform/scene/Component.h"
#include "screens/PopUpData.h"

#include <functional>
#include <vector>

namespace screens {

/// Keeps the stack of open windows and moves them in and out.
class PopUpAnimator : public platform::ComponentOf<PopUpAnimator> {
public:
    /// Where a window comes from.
    enum class Direction {
        None = 0,
        FromLeft = 1,
        FromRight = 2,
        FromDown = 3,
        FromUp = 4,
        Central = 5
    };

    static constexpr float SPEED = 2.5f; ///< slide progress per second (0.4 s a slide)

    std::vector<PopUpData> window; ///< the open windows, bottom first
    int windowsCount = 0;          ///< entries in window
    bool isAnimating = false;      ///< a slide runs
    bool isForvard = false;        ///< the running slide brings the top window in
    float animationTime = 0;       ///< slide progress 0..1

    /// Pushes a created window sliding from direction; func runs when it is destroyed.
    PopUpData& Show(platform::Node* origin, Direction direction, std::function<void()> func);
    /// Takes the top window out (a central one goes at once).
    void CloseLastWindow();
    /// Closes this window: the top one like CloseLastWindow, one under it at once.
    void CloseWindow(const platform::Node* obj);
    /// Destroys the top window at once.
    void DestroyLastWindow();
    /// True when a window named like the template is open.
    bool IsPresentWindowInPopUp(const std::string& templateName) const;
    /// The open window of this name, or null.
    platform::Node* FindWindow(const std::string& templateName) const;
    /// The top entry, or null.
    PopUpData* Top();
    /// The position a window of this direction slides from, in the holder's units.
    static platform::Vec2 StartPosition(Direction direction);

    void Update(double dt) override;

private:
    void FinishSlide();
    void DestroyAt(std::size_t index);
};

} // namespace screens
