#include "table/CardTouchHandler.h"

#include "platform/scene/CloneMap.h"
#include "table/CardItem.h"
#include "table/ICardItemActions.h"

namespace table {

namespace {
constexpr int kWasteBase = -300;
constexpr int kStockBase = -100;
} // namespace

void CardTouchHandler::OnCloned(const platform::CloneMap& map) {
    targetCard = map.Map(targetCard);
    pressedIn = false;
}

bool CardTouchHandler::CoveredOnWaste() const {
    const CardItem* first = targetCard->FirstCard();
    return first && first->Id == kWasteBase && targetCard->hasChildCard();
}

bool CardTouchHandler::OnStock() const {
    const CardItem* first = targetCard->FirstCard();
    return first && first->Id == kStockBase;
}

void CardTouchHandler::OnPointerDown(platform::PointerEventData&) {
    if (!targetCard || !view)
        return;
    pressedIn = false;
    stockPress_ = false;
    if (OnStock()) {
        // The top card of the stock covers the stock's slot: the press is the stock's.
        stockPress_ = true;
        view->pressOnStock();
        return;
    }
    if (CoveredOnWaste()) {
        view->ShakeCard(targetCard);
        return;
    }
    view->pressByCard(targetCard);
    pressedIn = true;
    if (playTouchSound)
        playTouchSound();
}

void CardTouchHandler::OnPointerUp(platform::PointerEventData&) {
    if (!pressedIn || !targetCard || !view)
        return;
    pressedIn = false;
    view->clickByCard(targetCard);
}

void CardTouchHandler::OnPointerClick(platform::PointerEventData&) {}

void CardTouchHandler::OnBeginDrag(platform::PointerEventData& event) {
    if (!targetCard || !view || stockPress_)
        return;
    if (CoveredOnWaste()) {
        view->ShakeCard(targetCard);
        return;
    }
    pressedIn = false;
    if (!draggable)
        return;
    view->startDragCard(targetCard);
    // The drag begins only once the finger has gone some way from where it pressed; the
    // card is held at the point that was pressed, so it stays under the finger from there
    // rather than trailing it by that first stretch.
    view->dragCard(event.pressPosition);
}

void CardTouchHandler::OnDrag(platform::PointerEventData& event) {
    if (draggable && view && !stockPress_)
        view->dragCard(event.position);
}

void CardTouchHandler::OnEndDrag(platform::PointerEventData&) {
    if (draggable && view && targetCard && !stockPress_)
        view->endDragCard(targetCard);
}

} // namespace table
