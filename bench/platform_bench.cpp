// Frame cost of the SDL backend on the tall phone screen (1080x2340) with the
// software renderer: a table of 52 card pictures and 30 texts drawn in full,
// an idle frame with nothing changed, and the text cache's hit and miss.

#include "platform/harness/SceneHarness.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <memory>
#include <vector>

namespace {

using namespace platform;

// A card-sized picture with transparent corners, so blending is part of the cost.
TextureHandle MakeCard(IRenderer& r, int w, int h) {
    // Every byte starts at 255, opaque white; the loop then rewrites only the alpha. The cast
    // comes first so that the product is worked out in size_t and not in int.
    std::vector<std::uint8_t> px(std::size_t(w) * h * 4, 255);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // For a card 150 wide, x from 0 to 7 or 142 to 149 counts as an edge; with the same
            // test on y this leaves four 8 by 8 squares clear.
            const bool corner = (x < 8 || x >= w - 8) && (y < 8 || y >= h - 8);
            // Four bytes a pixel, alpha last: at width 150, the pixel x 1, y 2 has its alpha at (2
            // * 150 + 1) * 4 + 3 = 1207.
            px[(std::size_t(y) * w + x) * 4 + 3] = corner ? 0 : 255;
        }
    return r.CreateTexture(w, h, px.data());
}

// One harness for every benchmark: SDL starts once.
SceneHarness& Table() {
    // Built on the first call, which each benchmark makes before its loop, so the set-up is not
    // timed. The scene is shared: what one benchmark leaves changed, the next one finds.
    static std::unique_ptr<SceneHarness> harness = [] {
        auto h = std::make_unique<SceneHarness>(HarnessOptions{});
        Node& root = h->GetScene().Root();
        Node* felt = root.CreateChild("Felt");
        // Anchors at opposite corners with no size delta stretch the felt over the whole root.
        felt->SetAnchors({0, 0}, {1, 1});
        felt->SetSizeDelta({0, 0});
        felt->AddComponent<Image>()->SetColor({18, 110, 52, 255});
        const TextureHandle card = MakeCard(h->Host().Renderer(), 150, 210);
        for (int i = 0; i < 52; ++i) {
            Node* n = felt->CreateChild(fmt::format("Card{}", i));
            // Seven columns 153 apart, rows 40 apart, so cards 210 high overlap down a column as
            // in a pile. Card 51 is in column 2, row 7: x -154, y 620.
            n->SetSize({150, 210});
            n->SetAnchoredPosition(
                {-460.0f + 153.0f * float(i % 7), 900.0f - 40.0f * float(i / 7)});
            n->AddComponent<Image>()->SetTexture(card);
        }
        for (int i = 0; i < 30; ++i) {
            // Two columns of 15 rows, each row as far apart as a text is high, so none overlap.
            // Text 29 lies at x 250, y -1140.
            Node* n = felt->CreateChild(fmt::format("Text{}", i));
            n->SetSize({500, 60});
            n->SetAnchoredPosition(
                {-250.0f + 500.0f * float(i % 2), -300.0f - 60.0f * float(i / 2)});
            n->AddComponent<Text>(fmt::format("Score {} - Moves {}", i * 10, i))->SetFontSize(40);
        }
        h->StepFrames(2);
        return h;
    }();
    return *harness;
}

void BM_FullRedraw(benchmark::State& state) {
    SceneHarness& h = Table();
    for (auto _ : state) {
        // Without this the scene has nothing new to show and the frame would not be drawn, which
        // is the case BM_IdleFrame measures.
        h.GetScene().MarkDirty();
        h.StepFrames(1);
    }
    // The host's running total, set-up and earlier benchmarks included, not draws per iteration.
    state.counters["draws"] = double(h.Host().Draws());
}
BENCHMARK(BM_FullRedraw)->Unit(benchmark::kMillisecond);

void BM_IdleFrame(benchmark::State& state) {
    SceneHarness& h = Table();
    // Uses up any change left by an earlier benchmark, so the count below starts from a scene at
    // rest.
    h.StepFrames(1);
    const auto before = h.Host().Draws();
    for (auto _ : state)
        h.StepFrames(1);
    if (h.Host().Draws() != before)
        state.SkipWithError("an idle frame was drawn");
}
BENCHMARK(BM_IdleFrame)->Unit(benchmark::kMicrosecond);

// What a HUD and a pile do every frame: set their texts, pictures and places again,
// mostly to the values they already have.
class SameValuesEveryFrame : public ComponentOf<SameValuesEveryFrame> {
public:
    void Update(double) override {
        Node& felt = GetNode();
        for (std::size_t i = 0; i < felt.ChildCount(); ++i) {
            Node* n = felt.Child(i);
            n->SetAnchoredPosition(n->Rect().anchoredPosition);
            n->SetSize(n->Size());
            // The string is made afresh each frame, so its cost is part of the figure.
            if (auto* text = n->GetComponent<Text>())
                text->SetText(std::string(text->GetText()));
            if (auto* image = n->GetComponent<Image>())
                image->SetColor(image->GetColor());
        }
    }
};

void BM_IdleFrameSettingUnchangedValues(benchmark::State& state) {
    SceneHarness& h = Table();
    Node* felt = h.GetScene().Find("Felt");
    auto* same = felt->AddComponent<SameValuesEveryFrame>();
    // Lets the new component run and the scene settle before the draws are counted.
    h.StepFrames(2);
    const auto before = h.Host().Draws();
    for (auto _ : state)
        h.StepFrames(1);
    const bool drawn = h.Host().Draws() != before;
    // The felt outlives this benchmark; left on, the component would add its work to every later
    // frame of the shared scene.
    same->SetEnabled(false);
    if (drawn)
        state.SkipWithError("a frame that set only unchanged values was drawn");
}
BENCHMARK(BM_IdleFrameSettingUnchangedValues)->Unit(benchmark::kMicrosecond);

void BM_TextCacheHit(benchmark::State& state) {
    IRenderer& r = Table().Host().Renderer();
    TextRequest req;
    req.utf8 = "Score 1,234  Time 05:07";
    req.pixelSize = 40;
    // Fills the cache, so that the loop finds the text already there from its first pass.
    r.RenderText(req);
    for (auto _ : state)
        benchmark::DoNotOptimize(r.RenderText(req));
}
BENCHMARK(BM_TextCacheHit);

void BM_TextCacheMiss(benchmark::State& state) {
    IRenderer& r = Table().Host().Renderer();
    TextRequest req;
    req.pixelSize = 40;
    int n = 0;
    for (auto _ : state) {
        // Making the text is timed along with drawing it.
        req.utf8 = fmt::format("Score {}  Time 05:07", n++);
        benchmark::DoNotOptimize(r.RenderText(req));
    }
}
BENCHMARK(BM_TextCacheMiss)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
