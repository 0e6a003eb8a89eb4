/*
 * Passes a press on to the view; without a view it does nothing.
 */
#include "table/VoidTouchHandler.h"

#include "table/SolitaireStageViewHelperClass.h"

namespace table {

void VoidTouchHandler::OnPointerDown(platform::PointerEventData&) {
    if (view)
        view->pressByVoid();
}

} // namespace table
