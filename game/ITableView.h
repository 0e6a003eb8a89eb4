#pragma once
// The table view operations the stage manager calls besides the commands.

#include <functional>

namespace game {

/// The table view as the stage manager uses it outside the commands.
class ITableView {
public:
    virtual ~ITableView() = default;
    /// Destroys every card view.
    virtual void RemoveCards() = 0;
    /// No blinking cards, HUD out of the solution layout, every flight landed.
    virtual void ResetView() = 0;
    /// The face of the view item id (a pile base is never face up).
    virtual bool IsItemOpen(int id) const = 0;
    /// Shows or locks the stock slot's recycle picture.
    virtual void SetDeckImage(bool canRecycle) = 0;
    /// Plays the win celebration; onFinished runs when it ends.
    virtual void ShowDance(std::function<void()> onFinished) = 0;
};

} // namespace game
