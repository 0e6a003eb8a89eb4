#pragma once
// Desktop keyboard shortcuts of the table: U or Z undo, H hint, N new deal,
// R restart, D or space draw from the stock (exactly as a tap on it).

#include "platform/events/EventHandlers.h"
#include "platform/scene/Component.h"

#include <functional>

namespace game {
class StageManager;
}

namespace table {

class SolitaireStageViewHelperClass;

/// The shortcut keys; keeps the keyboard focus while no other node wants it.
class TableShortcuts : public platform::ComponentOf<TableShortcuts>,
                       public platform::IKeyboardHandler {
public:
    game::StageManager* stage = nullptr;           ///< receives undo, hint, new deal and restart
    SolitaireStageViewHelperClass* view = nullptr; ///< its stock takes the draw key
    /// Forgets the stored deal before N asks for a new one, so that a fresh deal is drawn as
    /// the choice panel's "Random Shuffle" draws it (none: N re-deals the stored deal).
    std::function<void()> forgetDeal;

    /// Runs the shortcut of a typed character; false when the character has none.
    bool Run(char32_t character);

    bool OnKey(const platform::InputEvent& event) override;
    void OnTextInput(const std::string&) override {}
    bool TakesText() const override { return false; } // keys only: no on-screen keyboard
    void Update(double dt) override;
};

} // namespace table
