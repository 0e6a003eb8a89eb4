#pragma once
// The HUD's nodes over the table: the status strip, the two bottom button
// panels (upright and lying), the auto-complete button, the no-hints notice,
// the choice panel and the touch shields, laid out inside the HUD's safe-area
// panel (clear of cut-outs and of the advert banner).

namespace platform {
class Node;
}

namespace game::hud {
class HUDController;
}

namespace screens {

/// Builds the HUD under parent (above the table) and wires its buttons to hud.
platform::Node* BuildHud(platform::Node& parent, game::hud::HUDController& hud);

} // namespace screens
