#pragma once
// A full-screen cover that keeps touches away from the table (during the
// deal, for example); a press on it runs its action when one is set.

#include "platform/events/EventHandlers.h"
#include "platform/scene/Component.h"

#include <functional>

namespace table {

/// The touch shield over the table.
class TouchShield : public platform::ComponentOf<TouchShield>,
                    public platform::IPointerDownHandler {
public:
    std::function<void()> action; ///< runs on a press (empty: the press is only swallowed)

    /// Raises the shield with an action.
    void Raise(std::function<void()> onTouch);
    /// Lowers the shield.
    void Lower();
    /// The shield is up.
    bool Raised() const;

    void OnPointerDown(platform::PointerEventData& event) override;
};

} // namespace table
