// Text placement and shrink-to-fit, and the particle burst's life.
#include "common/RecordingRenderer.h"
#include "platform/anim/ParticleBurst.h"
#include "platform/ui/Text.h"
#include "platform/world/Scene.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

using testutil::RecordingRenderer;

// The recording renderer measures a text as pixelSize / 2 per byte, pixelSize high.
struct AlignCase {
    TextAlign align;
    VerticalAlign valign;
    RectF dst; // on screen, for a 200 × 100 rect whose top-left is the screen's top-left
};

TEST(Text, AlignsInItsRect) {
    const AlignCase cases[] = {
        {TextAlign::Left, VerticalAlign::Top, {0, 0, 40, 20}},
        {TextAlign::Center, VerticalAlign::Middle, {80, 40, 40, 20}},
        {TextAlign::Right, VerticalAlign::Bottom, {160, 80, 40, 20}},
    };
    for (const auto& c : cases) {
        Scene scene(1000, 1000);
        Node* n = scene.Root().CreateChild("Label");
        n->SetSizeDelta({200, 100});
        n->SetWorldPosition({100, 950});
        Text* text = n->AddComponent<Text>("1234");
        text->SetFontSize(20);
        text->SetAlign(c.align);
        text->SetVAlign(c.valign);
        RecordingRenderer renderer;
        scene.Draw(renderer);
        ASSERT_EQ(renderer.calls.size(), 1u);
        EXPECT_EQ(renderer.calls[0].dst, c.dst) << int(c.align);
    }
}

TEST(Text, PixelSizeFollowsScaleAndShrinkToFitFindsTheLargestThatFits) {
    Scene scene(1000, 1000);
    Node* n = scene.Root().CreateChild("Label");
    n->SetSizeDelta({100, 50});
    n->SetLocalScale({2, 2});
    Text* text = n->AddComponent<Text>("0123456789"); // 10 bytes
    text->SetFontSize(30);
    RecordingRenderer renderer;
    scene.Draw(renderer);
    EXPECT_EQ(text->LastRequest().pixelSize, 60);
    // 200 px wide on screen: 10 bytes at 41 / 2 = 20 px each just fit; 42 would be 210.
    text->SetShrinkToFit(true, 8);
    scene.Draw(renderer);
    EXPECT_EQ(text->LastRequest().pixelSize, 41);
    const int measured = renderer.measureCalls;
    scene.Draw(renderer);
    EXPECT_EQ(renderer.measureCalls, measured); // unchanged text is not measured again
    text->SetText(std::string(100, 'x'));
    scene.Draw(renderer);
    EXPECT_EQ(text->LastRequest().pixelSize, 16); // the smallest allowed, 8 × 2
}

TEST(ParticleBurst, ParticlesFlyFadeAndEndWithinTheirLife) {
    Scene scene(1000, 1000);
    Node* n = scene.Root().CreateChild("Salute");
    auto* burst = n->AddComponent<ParticleBurst>();
    burst->count = 12;
    burst->SetSeed(7);
    scene.Step(0.016);
    burst->Play();
    EXPECT_EQ(burst->Alive(), 12u);
    RecordingRenderer renderer;
    scene.Step(0.1);
    scene.Draw(renderer);
    ASSERT_EQ(renderer.calls.size(), 12u);
    for (const auto& c : renderer.calls)
        EXPECT_LT(c.color.a, 255);
    double t = 0.1;
    while (burst->IsPlaying() && t < 5) {
        scene.Step(0.05);
        t += 0.05;
    }
    EXPECT_FALSE(burst->IsPlaying());
    EXPECT_LE(t, burst->maxLife + 0.05);
}

} // namespace
} // namespace platform
