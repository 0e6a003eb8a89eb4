#pragma once
// The card's blink: a switchable effect whose picture pulses (its alpha runs
// back and forth between 0 and 1) while it is on.

#include "platform/render/Renderer.h"
#include "platform/scene/Component.h"
#include "table/SimpleEffectAbstract.h"

namespace platform {
class Graphic;
}

namespace table {

/// A pulsing picture.
class BlinkEffect : public platform::ComponentOf<BlinkEffect, SimpleEffectAbstract> {
public:
    platform::Graphic* sprite = nullptr; ///< the pulsing element (the node's own when unset)
    platform::Color spriteColor{};       ///< its colour when the pulse began
    float alpha = 0.2f;                  ///< current alpha
    int fade_direction = 1;              ///< +1 brighter, -1 fainter
    float speed_magic_number = 2.0f;     ///< alpha change per second

    void start() override;
    void Update(double dt) override;
    void OnCloned(const platform::CloneMap& map) override;
};

} // namespace table
