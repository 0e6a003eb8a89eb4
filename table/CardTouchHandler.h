#pragma once
// The pointer handler of one card view: turns presses, releases and drags on
// the card into the table view's card events. A press on a covered waste card
// shakes it; a press on a card of the stock is the stock's, not the card's.

#include "platform/events/EventHandlers.h"
#include "platform/scene/Component.h"

#include <functional>

namespace table {

class CardItem;
class ICardItemActions;

/// Pointer handler added to every card view by attachListener.
class CardTouchHandler : public platform::ComponentOf<CardTouchHandler>,
                         public platform::IPointerDownHandler,
                         public platform::IPointerUpHandler,
                         public platform::IPointerClickHandler,
                         public platform::IBeginDragHandler,
                         public platform::IDragHandler,
                         public platform::IEndDragHandler {
public:
    /// Debug logging switch (logging does nothing).
    static constexpr bool PRINT_DEBUG = false;
    bool draggable = true;                ///< drag events are forwarded
    CardItem* targetCard = nullptr;       ///< the card this handler belongs to
    ICardItemActions* view = nullptr;     ///< the table view
    bool pressedIn = false;               ///< a press is waiting to become a tap
    std::function<void()> playTouchSound; ///< the touch sound (from the table view; empty: silent)

    void OnPointerDown(platform::PointerEventData& event) override;
    void OnPointerUp(platform::PointerEventData& event) override;
    void OnPointerClick(platform::PointerEventData& event) override;
    void OnBeginDrag(platform::PointerEventData& event) override;
    void OnDrag(platform::PointerEventData& event) override;
    void OnEndDrag(platform::PointerEventData& event) override;
    void OnCloned(const platform::CloneMap& map) override;

private:
    bool CoveredOnWaste() const;
    bool OnStock() const;
    bool stockPress_ = false;
};

} // namespace table
