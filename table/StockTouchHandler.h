#pragma once
// The stock base's pointer handler: a press draws a card or turns the deck over.

#include "platform/events/EventHandlers.h"
#include "platform/scene/Component.h"

namespace table {

class CardItemsDeck;

/// The pointer handler of the stock base.
class StockTouchHandler : public platform::ComponentOf<StockTouchHandler>,
                          public platform::IPointerDownHandler {
public:
    CardItemsDeck* deck = nullptr; ///< the controller it reports to
    void OnPointerDown(platform::PointerEventData& event) override;
};

} // namespace table
