#pragma once
// Gives a button its press sound: a click, the hint chime or the undo slide,
// played the moment the finger goes down (before the button's own action).

#include "platform/events/EventHandlers.h"
#include "platform/scene/Component.h"

namespace platform {
class Node;
}

namespace game {
class ISoundPlayer;
}

namespace services {

/// The press sound a button makes.
enum class ButtonSoundType { None = 0, Click = 1, Hint = 2, Undo = 3 };

/// The press sound of one button; silent without a player.
class SoundButton : public platform::ComponentOf<SoundButton>,
                    public platform::IPointerDownHandler {
public:
    ButtonSoundType buttonSoundType = ButtonSoundType::Click; ///< which sound
    game::ISoundPlayer* sound = nullptr;                      ///< the player (none: silent)

    void OnPointerDown(platform::PointerEventData& event) override;
};

/// Gives the HUD's buttons their press sounds: Hint the hint chime, Undo the undo slide,
/// every other button of the bottom panels, the choice panel, auto-complete and the
/// no-hints notice a click. Returns how many buttons were given one.
int AddHudButtonSounds(platform::Node& hud, game::ISoundPlayer& sound);

} // namespace services
