#include "services/SoundButton.h"

#include "game/ISoundPlayer.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"

namespace services {

void SoundButton::OnPointerDown(platform::PointerEventData&) {
    if (!sound)
        return;
    switch (buttonSoundType) {
    case ButtonSoundType::Click:
        sound->Play(game::GameSound::ButtonClick);
        break;
    case ButtonSoundType::Hint:
        sound->Play(game::GameSound::HintCard);
        break;
    case ButtonSoundType::Undo:
        sound->Play(game::GameSound::UndoCard);
        break;
    case ButtonSoundType::None:
        break;
    }
}

int AddHudButtonSounds(platform::Node& hud, game::ISoundPlayer& sound) {
    int given = 0;
    // Every button below the HUD, hidden ones included (the choice panel's entries, the
    // lying panel, auto-complete); the touch shields are not buttons and stay silent.
    for (platform::Button* button : hud.GetComponentsInChildren<platform::Button>(true)) {
        platform::Node& node = button->GetNode();
        if (node.GetComponent<SoundButton>())
            continue;
        auto* s = node.AddComponent<SoundButton>();
        s->sound = &sound;
        if (node.Name() == "Hint")
            s->buttonSoundType = ButtonSoundType::Hint;
        else if (node.Name() == "Undo")
            s->buttonSoundType = ButtonSoundType::Undo;
        ++given;
    }
    return given;
}

} // namespace services
