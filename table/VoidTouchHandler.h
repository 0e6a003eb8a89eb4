#pragma once
// The table background's pointer handler: a press on no card or pile is a
// touch anywhere (it drops the selection, for one).

#include "platform/events/EventHandlers.h"
#include "platform/scene/Component.h"

namespace table {

class SolitaireStageViewHelperClass;

/// The press handler of the table background: a touch anywhere.
class VoidTouchHandler : public platform::ComponentOf<VoidTouchHandler>,
                         public platform::IPointerDownHandler {
public:
    SolitaireStageViewHelperClass* view = nullptr; ///< the table view it reports to
    void OnPointerDown(platform::PointerEventData& event) override;
};

} // namespace table
