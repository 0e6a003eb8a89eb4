// Scene costs: hit-testing a pointer over 100 nodes, and the draw pass of a
// table-sized scene (52 card images, 30 texts) into a renderer that draws nothing.
#include "platform/render/NullRenderer.h"
#include "platform/scene/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/world/Scene.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using platform::Node;
using platform::Scene;

// Builds synthetic scenes in memory and times three operations on them: pointer hit tests, full
// draws, and steps with nothing to do. The two table benchmarks share BuildTable and take one step
// before timing starts, so construction and that first step stay out of the measured loop. Each
// benchmark owns its scene, so no state passes from one to another.
constexpr int kWidth = 1080, kHeight = 2340;

// Seven piles of cards, each card a child of the one below, like the table.
void BuildTable(Scene& scene, int cards, int texts) {
    Node* canvas = scene.Root().CreateChild("Canvas");
    canvas->AddComponent<platform::Canvas>();
    Node* table = canvas->CreateChild("Table");
    table->SetAnchors({0, 0}, {1, 1});
    table->SetSizeDelta({0, 0});
    Node* piles[7];
    for (int p = 0; p < 7; ++p) {
        piles[p] = table->CreateChild("Pile" + std::to_string(p));
        piles[p]->SetSizeDelta({140, 190});
        // Spaces the piles evenly about x = 0: p = 0 gives -450, p = 3 gives 0 and p = 6 gives
        // 450.
        piles[p]->SetAnchoredPosition({-450.0f + p * 150.0f, 600});
        piles[p]->AddComponent<platform::Image>("piles/base");
    }
    for (int i = 0; i < cards; ++i) {
        // Cards are dealt round the piles, each going under the deepest node of its chain.
        // Following Child(0) is enough because a pile or card never gets a second child here. With
        // 52 cards, piles 0 to 2 hold 8 and the others 7.
        Node* below = piles[i % 7];
        while (below->ChildCount() > 0)
            below = below->Child(0);
        Node* card = below->CreateChild("Card id: " + std::to_string(i + 1));
        card->SetSizeDelta({140, 190});
        card->SetAnchoredPosition({0, -40});
        card->AddComponent<platform::Image>("cards/face_" + std::to_string(i));
    }
    Node* hud = canvas->CreateChild("HUD");
    for (int i = 0; i < texts; ++i) {
        Node* label = hud->CreateChild("Label" + std::to_string(i));
        label->SetSizeDelta({300, 60});
        // Three columns, with integer division picking the row: i = 7 gives column 1, row 2, so x
        // = 0 and y = -860.
        label->SetAnchoredPosition({-400.0f + (i % 3) * 400.0f, -1000.0f + (i / 3) * 70.0f});
        auto* text = label->AddComponent<platform::Text>("Score: " + std::to_string(i * 1234));
        text->SetFontSize(36);
        text->SetShrinkToFit(true);
    }
}

void BM_HitTest100Nodes(benchmark::State& state) {
    Scene scene(kWidth, kHeight);
    // 100 hit-testable nodes in a 10 × 10 grid; the pointer sweeps across them.
    for (int i = 0; i < 100; ++i) {
        Node* n = scene.Root().CreateChild("n" + std::to_string(i));
        n->SetSizeDelta({100, 200});
        n->SetWorldPosition({60.0f + (i % 10) * 105.0f, 120.0f + (i / 10) * 220.0f});
        n->AddComponent<platform::Image>();
    }
    float x = 0;
    for (auto _ : state) {
        // The wrap tests the previous x, so the sweep runs 37, 74 and so on up to 1110, just past
        // the width, before returning to 0.
        x = x > kWidth ? 0 : x + 37;
        benchmark::DoNotOptimize(scene.Events().HitTest({x, 1200}));
    }
}
BENCHMARK(BM_HitTest100Nodes);

void BM_DrawTable52Images30Texts(benchmark::State& state) {
    Scene scene(kWidth, kHeight);
    BuildTable(scene, 52, 30);
    platform::NullRenderer renderer(kWidth, kHeight);
    scene.Step(0.016);
    for (auto _ : state) {
        scene.Draw(renderer);
        benchmark::ClobberMemory();
    }
    // Only the timed loop draws into this renderer, so dividing by the iterations gives an average
    // per draw.
    state.counters["calls/frame"] =
        static_cast<double>(renderer.Count()) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_DrawTable52Images30Texts);

void BM_IdleFrameStep(benchmark::State& state) {
    Scene scene(kWidth, kHeight);
    BuildTable(scene, 52, 30);
    platform::NullRenderer renderer(kWidth, kHeight);
    scene.Step(0.016);
    // Drawn once before the loop so that the new scene's first draw is not taken for an idle one.
    scene.Draw(renderer);
    // What the main loop pays when nothing changed: a step, and no draw.
    int draws = 0;
    for (auto _ : state) {
        scene.Step(0.016);
        if (scene.NeedsRedraw()) {
            scene.Draw(renderer);
            ++draws;
        }
    }
    if (draws > 0)
        state.SkipWithError("an idle frame was drawn");
}
BENCHMARK(BM_IdleFrameStep);

} // namespace

BENCHMARK_MAIN();
