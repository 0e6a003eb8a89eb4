#pragma once
// The two switchable card effects (selection highlight and blink) and the
// pulsing alpha they and a text can run: the alpha runs back and forth between
// 0 and 1 while the effect is on.

#include "platform/render/Renderer.h"
#include "platform/scene/Component.h"

namespace platform {
class Graphic;
}

namespace table {

/// A switchable effect: start shows its node, stop hides it.
class SimpleEffectAbstract : public platform::Component {
public:
    /// Shows the effect's node.
    virtual void start();
    /// Hides the effect's node.
    virtual void stop();
};

/// The selection highlight (nothing beyond showing and hiding).
class HightlightEffect : public platform::ComponentOf<HightlightEffect, SimpleEffectAbstract> {};

/// One step of a pulsing alpha: turns at 1 and at 0, then moves by speed * dt.
float PulseStep(float alpha, int& fade_direction, float speed_magic_number, double dt);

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
