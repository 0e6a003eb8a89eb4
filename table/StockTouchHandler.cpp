/*
 * Forwards a press to the deck controller, if one is set.
 */
#include "table/StockTouchHandler.h"

#include "table/CardItemsDeck.h"

namespace table {

void StockTouchHandler::OnPointerDown(platform::PointerEventData&) {
    if (deck)
        deck->OnStockPressed();
}

} // namespace table
