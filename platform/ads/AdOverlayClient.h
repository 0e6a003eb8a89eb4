#pragma once
// Puts the advert stand-in over whatever the main loop runs: its placeholders
// are drawn on top and take the input they cover, and its clock is the loop's.

#include "platform/ads/AdStandIn.h"
#include "platform/render/FrameClient.h"

#include <algorithm>

namespace platform {

/// An IFrameClient that runs an inner one with the ad placeholders over it.
class AdOverlayClient : public IFrameClient {
public:
    /// Both must outlive the overlay.
    AdOverlayClient(IFrameClient& inner, AdStandIn& ads) : inner_(inner), ads_(ads) {}

    void HandleInput(const InputEvent& event) override {
        if (!ads_.HandleInput(event))
            inner_.HandleInput(event);
    }
    void Step(double dt) override {
        inner_.Step(dt);
        ads_.Update(dt);
    }
    double NextDueIn() const override { return std::min(inner_.NextDueIn(), ads_.NextDueIn()); }
    bool NeedsRedraw() const override { return inner_.NeedsRedraw() || ads_.NeedsRedraw(); }
    bool WantsTextInput() const override { return inner_.WantsTextInput(); }
    void Draw(IRenderer& renderer) override {
        inner_.Draw(renderer);
        ads_.Draw(renderer);
    }
    bool RedrawArea(RectI& area) const override {
        return !ads_.NeedsRedraw() && inner_.RedrawArea(area);
    }
    void DrawArea(IRenderer& renderer, const RectI& area) override {
        inner_.DrawArea(renderer, area);
        ads_.Draw(renderer); // clipped to the area like the rest
    }

private:
    IFrameClient& inner_;
    AdStandIn& ads_;
};

} // namespace platform
