#pragma once
// A blinking text: its alpha runs back and forth between 0 and 1, one way a
// second.

#include "platform/render/Renderer.h"
#include "platform/scene/Component.h"

namespace platform {
class Graphic;
}

namespace table {

/// A pulsing text.
class BlinkTextEffect : public platform::ComponentOf<BlinkTextEffect> {
public:
    platform::Graphic* text = nullptr; ///< the pulsing text (the node's own when unset)
    platform::Color spriteColor{};     ///< its colour when the pulse began
    float alpha = 1.0f;                ///< current alpha
    int fade_direction = 1;            ///< +1 brighter, -1 fainter
    float speed_magic_number = 1.0f;   ///< alpha change per second

    void Start() override;
    void Update(double dt) override;
};

} // namespace table
