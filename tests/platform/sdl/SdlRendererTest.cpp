#include "platform/sdl/SdlRenderer.h"
#include "platform/Log.h"
#include "platform/sdl/SdlPlatform.h"
#include "platform/ui/Image.h"
#include "platform/world/Scene.h"

#include "common/LogCapture.h"
#include "common/TempFolder.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// gcc names AddressSanitizer with a macro, clang with a feature test
#if defined(__SANITIZE_ADDRESS__)
#define UNDER_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define UNDER_ADDRESS_SANITIZER 1
#endif
#endif

namespace platform {
namespace {

namespace fs = std::filesystem;

// A small headless screen over a temporary asset folder, drawn by the software
// renderer (straight alpha) and by a GPU renderer (premultiplied alpha) where one exists.
class SdlRendererTest : public ::testing::TestWithParam<RendererKind> {
protected:
    static constexpr int kW = 64, kH = 48;

    void SetUp() override {
        root = temp.Path();
        fs::create_directories(root / "pics");
        assets = std::make_unique<AssetStore>(root);
        SdlPlatformOptions options;
        options.profile = DeviceProfile{"test", "", kW, kH, {}, false};
        options.headless = true;
        options.renderer = GetParam();
#if defined(UNDER_ADDRESS_SANITIZER)
        // The GL drivers behind the GPU renderer keep memory the leak checker cannot
        // see once they are unloaded; the software renderer is checked here instead.
        if (GetParam() == RendererKind::Accelerated)
            GTEST_SKIP() << "GPU renderer not run under AddressSanitizer";
#endif
        try {
            platform = std::make_unique<SdlPlatform>(options, *assets);
        } catch (const std::runtime_error& e) {
            GTEST_SKIP() << "no such renderer here: " << e.what();
        }
        r = &platform->Backend();
        EXPECT_EQ(r->Premultiplied(), GetParam() == RendererKind::Accelerated);
        r->Clear({0, 0, 0, 255});
    }
    void TearDown() override {
        platform.reset();
    }

    // The screen pixel at (x, y) as RGBA.
    Color Pixel(int x, int y) {
        int w = 0, h = 0;
        const std::vector<std::uint8_t> px = r->ReadPixels(w, h);
        const std::size_t i = (std::size_t(y) * w + x) * 4;
        return {px[i], px[i + 1], px[i + 2], px[i + 3]};
    }
    // Writes a PNG of one colour into the asset folder.
    void WritePng(const std::string& name, int w, int h, Color c) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a));
        ASSERT_EQ(IMG_SavePNG(s, (root / (name + ".png")).string().c_str()), 0);
        SDL_FreeSurface(s);
    }
    TextureHandle Solid(Color c, int w = 4, int h = 4) {
        std::vector<std::uint8_t> px;
        for (int i = 0; i < w * h; ++i)
            px.insert(px.end(), {c.r, c.g, c.b, c.a});
        return r->CreateTexture(w, h, px.data());
    }

    testutil::TempFolder temp;
    fs::path root;
    std::unique_ptr<AssetStore> assets;
    std::unique_ptr<SdlPlatform> platform;
    SdlRenderer* r = nullptr;
};

MATCHER_P2(Near, colour, tolerance, "") {
    auto close = [&](int a, int b) { return std::abs(a - b) <= tolerance; };
    return close(arg.r, colour.r) && close(arg.g, colour.g) && close(arg.b, colour.b);
}

TEST_P(SdlRendererTest, TexturesAreTintedAndBlendedOverWhatIsBelow) {
    EXPECT_EQ(r->Width(), kW);
    EXPECT_EQ(r->Height(), kH);
    const TextureHandle white = Solid({255, 255, 255, 255});
    const TextureHandle halfRed = Solid({255, 0, 0, 128});
    r->FillRect({0, 0, float(kW), float(kH)}, {0, 0, 255, 255});
    r->DrawTexture(white, {}, {0, 0, 16, 16}, 0, 0, 0, {0, 255, 0, 255});        // tinted green
    r->DrawTexture(halfRed, {}, {20, 0, 16, 16}, 0, 0, 0, {255, 255, 255, 255}); // half over blue
    r->DrawTexture(white, {}, {40, 0, 16, 16}, 0, 0, 0, {255, 255, 255, 0});     // invisible
    EXPECT_THAT(Pixel(8, 8), Near(Color{0, 255, 0, 255}, 2));
    EXPECT_THAT(Pixel(28, 8), Near(Color{128, 0, 127, 255}, 3));
    EXPECT_THAT(Pixel(48, 8), Near(Color{0, 0, 255, 255}, 0));
    int w = 0, h = 0;
    r->TextureSize(white, w, h);
    EXPECT_EQ(w, 4);
    r->DestroyTexture(white);
    r->TextureSize(white, w, h);
    EXPECT_EQ(w, 0);
}

TEST_P(SdlRendererTest, PiecesThatShareAnEdgeMeetWithoutAGap) {
    // Two pieces whose shared edge lies just below a whole pixel, as float sums leave it:
    // drawn side by side they must cover every pixel between them.
    const TextureHandle white = Solid({255, 255, 255, 255});
    r->FillRect({0, 0, float(kW), float(kH)}, {0, 0, 255, 255});
    const float edge = 20.99998f;
    r->DrawTexture(white, {}, {3.00001f, 2, edge - 3.00001f, 8}, 0, 0, 0, {255, 255, 255, 255});
    r->DrawTexture(white, {}, {edge, 2, 40 - edge, 8}, 0, 0, 0, {255, 255, 255, 255});
    for (int x = 3; x < 40; ++x)
        EXPECT_THAT(Pixel(x, 5), Near(Color{255, 255, 255, 255}, 2)) << x;
}

TEST_P(SdlRendererTest, RotationTurnsAboutTheGivenPivot) {
    // A 40x8 bar turned a quarter turn about its left end points down from there.
    const TextureHandle white = Solid({255, 255, 255, 255});
    r->DrawTexture(white, {}, {10, 10, 30, 6}, 90, 0, 3, {255, 255, 255, 255});
    EXPECT_THAT(Pixel(10, 30), Near(Color{255, 255, 255, 255}, 10)); // below the pivot
    EXPECT_THAT(Pixel(30, 13), Near(Color{0, 0, 0, 255}, 10));       // where it was not turned
}

// A picture with four coloured quarters drawn by a scene node with negative scales: one
// negative axis mirrors it along that axis, both turn it half round; none turns it over.
TEST_P(SdlRendererTest, NegativeScalesMirrorThePictureAlongTheirAxis) {
    const Color tl{255, 0, 0, 255}, tr{0, 255, 0, 255}, bl{0, 0, 255, 255}, br{255, 255, 255, 255};
    std::vector<std::uint8_t> px;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            const Color c = y < 2 ? (x < 2 ? tl : tr) : (x < 2 ? bl : br);
            px.insert(px.end(), {c.r, c.g, c.b, c.a});
        }
    const TextureHandle quarters = r->CreateTexture(4, 4, px.data());
    struct Case {
        Vec2 scale;
        float degrees;
        Color upperLeft, upperRight, lowerLeft, lowerRight; // as seen on the screen
    };
    const Case cases[] =
        {
            {{1, 1}, 0, tl, tr, bl, br},   {{-1, 1}, 0, tr, tl, br, bl},
            {{1, -1}, 0, bl, br, tl, tr},  {{-1, -1}, 0, br, bl, tr, tl},
            {{-1, 1}, 90, tl, bl, tr, br}, // mirrored left to right, then a quarter turn
        };
    for (const Case& c : cases) {
        Scene scene(kW, kH);
        Node* n = scene.Root().CreateChild("quarters");
        n->SetSizeDelta({20, 20});
        n->SetWorldPosition({32, 24}); // the screen's centre
        n->SetLocalScale(c.scale);
        n->SetLocalRotation(c.degrees);
        n->AddComponent<Image>()->SetTexture(quarters);
        r->Clear({0, 0, 0, 255});
        scene.Draw(*r);
        const std::string what =
            fmt::format("scale ({}, {}), {}°", c.scale.x, c.scale.y, c.degrees);
        EXPECT_EQ(Pixel(27, 19), c.upperLeft) << what;
        EXPECT_EQ(Pixel(37, 19), c.upperRight) << what;
        EXPECT_EQ(Pixel(27, 29), c.lowerLeft) << what;
        EXPECT_EQ(Pixel(37, 29), c.lowerRight) << what;
    }
}

TEST_P(SdlRendererTest, ClipsNestByIntersectionAndAnEmptyClipShowsNothing) {
    r->PushClip({0, 0, 32, 48});
    r->PushClip({16, 0, 48, 24}); // leaves x 16..31, y 0..23
    r->FillRect({0, 0, float(kW), float(kH)}, {255, 255, 255, 255});
    r->PopClip();
    r->PushClip({40, 40, 0, 0});
    r->FillRect({0, 0, float(kW), float(kH)}, {255, 0, 0, 255});
    r->PopClip();
    r->PopClip();
    r->FillRect({60, 44, 4, 4}, {0, 255, 0, 255}); // every clip is gone
    EXPECT_THAT(Pixel(20, 10), Near(Color{255, 255, 255, 255}, 0));
    EXPECT_THAT(Pixel(8, 10), Near(Color{0, 0, 0, 255}, 0));
    EXPECT_THAT(Pixel(20, 30), Near(Color{0, 0, 0, 255}, 0));
    EXPECT_THAT(Pixel(40, 10), Near(Color{0, 0, 0, 255}, 0));
    EXPECT_THAT(Pixel(41, 41), Near(Color{0, 0, 0, 255}, 0));
    EXPECT_THAT(Pixel(62, 46), Near(Color{0, 255, 0, 255}, 0));
}

TEST_P(SdlRendererTest, ATargetIsComposedThenDrawnAndKeepsItsOwnClips) {
    const TextureHandle target = r->CreateTargetTexture(16, 16);
    r->PushClip({0, 0, 8, 8}); // the screen's clip does not reach into the target
    r->BeginTarget(target);
    r->FillRect({0, 0, 16, 8}, {255, 0, 0, 255});
    r->EndTarget();
    r->PopClip();
    r->DrawTexture(target, {}, {32, 16, 16, 16}, 0, 0, 0, {255, 255, 255, 255});
    EXPECT_THAT(Pixel(44, 20), Near(Color{255, 0, 0, 255}, 0));
    EXPECT_THAT(Pixel(44, 28), Near(Color{0, 0, 0, 255}, 0)) << "the untouched half is clear";
    EXPECT_THAT(Pixel(2, 2), Near(Color{0, 0, 0, 255}, 0)) << "nothing went to the screen";
}

// Composed faces with soft edges: a half-covered target drawn over blue must look
// like the same fill drawn straight onto blue, which only premultiplied alpha gives.
TEST_P(SdlRendererTest, TranslucentTargetsComposeExactlyWithPremultipliedAlpha) {
    if (!r->Premultiplied())
        GTEST_SKIP() << "the software renderer blends straight alpha";
    const TextureHandle target = r->CreateTargetTexture(16, 16);
    r->BeginTarget(target);
    r->FillRect({0, 0, 16, 16}, {255, 0, 0, 128});
    r->EndTarget();
    r->FillRect({0, 0, float(kW), float(kH)}, {0, 0, 255, 255});
    r->DrawTexture(target, {}, {0, 0, 16, 16}, 0, 0, 0, {255, 255, 255, 255});
    r->FillRect({32, 0, 16, 16}, {255, 0, 0, 128});
    EXPECT_THAT(Pixel(8, 8), Near(Pixel(40, 8), 3));
    EXPECT_THAT(Pixel(8, 8), Near(Color{128, 0, 127, 255}, 3));
}

// What the software renderer does to keep its frames short must not show: the same
// drawing with its shortcuts on and off gives the same pixels (translucent fills within
// two levels of rounding).
TEST_P(SdlRendererTest, TheSoftwareShortcutsLeaveThePictureAsItWas) {
    EXPECT_EQ(r->Software(), GetParam() != RendererKind::Accelerated);
    std::vector<std::uint8_t> soft(12 * 10 * 4), opaque(7 * 5 * 4);
    for (std::size_t i = 0; i < soft.size(); ++i)
        soft[i] = std::uint8_t(i * 37 % 251); // every pixel its own colour and alpha
    for (std::size_t i = 0; i < opaque.size(); ++i)
        opaque[i] = i % 4 == 3 ? 255 : std::uint8_t(i * 53 % 241);
    const TextureHandle pattern = r->CreateTexture(12, 10, soft.data());
    const TextureHandle solid = r->CreateTexture(7, 5, opaque.data());
    auto draw = [&] {
        r->Clear({10, 60, 30, 255});
        r->DrawTexture(solid, {}, {-3, -2, 70, 52}, 0, 0, 0, {255, 255, 255, 255});
        for (int i = 0; i < 2; ++i) { // a second use makes the copies
            r->DrawTexture(pattern, {}, {1, 1 + 20.0f * i, 31, 17}, 0, 0, 0, {255, 255, 255, 255});
            r->DrawTexture(pattern, {2, 1, 8, 7}, {33, 1 + 20.0f * i, 29, 13}, 0, 0, 0,
                           {200, 255, 90, 180});
            r->DrawTexture(solid, {}, {40, 30.0f + 8 * i, 20, 7}, 0, 0, 0, {255, 255, 255, 120});
        }
        int w = 0, h = 0;
        return r->ReadPixels(w, h);
    };
    r->SetSoftwareShortcuts(false);
    const std::vector<std::uint8_t> plain = draw();
    r->SetSoftwareShortcuts(true);
    draw();
    EXPECT_EQ(draw(), plain) << "the copies drawn in place of scaled pictures";
    if (r->Software()) {
        EXPECT_GT(r->ScaledCopies().Copies(), 0u);
    }

    // Cut by a clip, a scaled picture shows the very pixels it has there unclipped (the
    // renderer's own clipped scaling may sample them a source pixel off).
    auto scaled = [&](bool clipped) {
        r->Clear({0, 0, 0, 255});
        if (clipped)
            r->PushClip({5, 5, 40, 30});
        r->DrawTexture(pattern, {}, {0, 0, 50, 40}, 0, 0, 0, {255, 255, 255, 255});
        if (clipped)
            r->PopClip();
        int w = 0, h = 0;
        return r->ReadPixels(w, h);
    };
    const std::vector<std::uint8_t> whole = scaled(false), cut = scaled(true);
    for (int y = 5; y < 35; ++y)
        for (int x = 5; x < 45; ++x) {
            const std::size_t i = (std::size_t(y) * kW + x) * 4;
            ASSERT_TRUE(std::equal(&cut[i], &cut[i] + 4, &whole[i])) << x << "," << y;
        }

    auto fills = [&] {
        r->Clear({0, 0, 0, 255});
        r->DrawTexture(solid, {}, {0, 0, float(kW), float(kH)}, 0, 0, 0, {255, 255, 255, 255});
        r->FillRect({-20, -7, 200, 30}, {8, 20, 14, 170});   // a backdrop past the edges
        r->FillRect({3, 30, 41, 9}, {250, 240, 10, 200});    // a panel
        r->FillRect({30, 20, 10, 20}, {255, 255, 255, 255}); // opaque: filled as before
        int w = 0, h = 0;
        return r->ReadPixels(w, h);
    };
    const std::vector<std::uint8_t> stripped = fills();
    r->SetSoftwareShortcuts(false);
    const std::vector<std::uint8_t> filled = fills();
    ASSERT_EQ(stripped.size(), filled.size());
    int worst = 0;
    for (std::size_t i = 0; i < filled.size(); ++i)
        worst = std::max(worst, std::abs(int(stripped[i]) - int(filled[i])));
    EXPECT_LE(worst, 2);
}

// A card-like picture: an opaque body of changing colours inside rounded transparent
// corners and a soft shadow two pixels wide.
std::vector<std::uint8_t> CardPixels(int w, int h, int seed) {
    std::vector<std::uint8_t> px;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int edge = std::min({x, y, w - 1 - x, h - 1 - y});
            const int cx = std::max(0, 5 - std::min(x, w - 1 - x));
            const int cy = std::max(0, 5 - std::min(y, h - 1 - y));
            std::uint8_t a = edge < 2 ? std::uint8_t(60 + 70 * edge) : 255;
            if (cx * cx + cy * cy > 16)
                a = cx * cx + cy * cy > 25 ? 0 : 90; // the rounded corner
            px.insert(px.end(), {std::uint8_t(x * 9 + seed), std::uint8_t(y * 7),
                                 std::uint8_t(seed * 31 + x * y), a});
        }
    return px;
}

// Held-back drawing leaves out what opaque pixels drawn later cover and copies the
// opaque body of translucent pictures; the frame must come out exactly as drawn in
// full, whatever covers what: piles of cards at their own size and scaled, a clip, a
// tinted and a faded card, a translucent fill over cards and one over the table alone
// (drawn from a kept copy), a turned card between them, a window's opaque background
// over everything.
TEST_P(SdlRendererTest, HeldDrawingLeavesThePictureAsItWas) {
    if (!r->Software())
        GTEST_SKIP() << "only the software renderer holds its drawing back";
    const std::vector<std::uint8_t> a = CardPixels(16, 22, 1), b = CardPixels(16, 22, 7);
    const TextureHandle card = r->CreateTexture(16, 22, a.data());
    const TextureHandle other = r->CreateTexture(16, 22, b.data());
    const TextureHandle mark = Solid({200, 10, 10, 140}, 6, 6);
    std::vector<std::uint8_t> ground;
    for (int i = 0; i < kW * kH; ++i)
        ground.insert(ground.end(), {std::uint8_t(i * 3), std::uint8_t(i / 7), 90, 255});
    const TextureHandle table = r->CreateTexture(kW, kH, ground.data());
    const Color white{255, 255, 255, 255};
    struct Case {
        const char* what;
        bool windowOver; // an opaque picture over the screen, a card on it
    };
    const Case cases[] = {{"table", false}, {"window over the table", true}};
    for (const Case& c : cases) {
        auto draw = [&] {
            r->Clear({0, 0, 0, 255});
            r->DrawTexture(table, {}, {0, 0, float(kW), float(kH)}, 0, 0, 0, white);
            for (int k = 0; k < 5; ++k) { // a pile, each card showing its top strip
                r->DrawTexture(k % 2 ? other : card, {}, {2, 1.0f + 4 * k, 16, 22}, 0, 0, 0, white);
                if (k == 2) // a mark on its face, wholly under the next card
                    r->DrawTexture(mark, {}, {6, 20, 6, 6}, 0, 0, 0, white);
            }
            r->DrawTexture(card, {}, {2, 17, 16, 22}, 0, 0, 0, white); // the same place twice
            r->DrawTexture(other, {}, {2, 17, 16, 22}, 0, 0, 0, white);
            r->PushClip({20, 0, 22, 30});
            for (int k = 0; k < 4; ++k) // a fan, drawn scaled
                r->DrawTexture(k % 2 ? card : other, {}, {19.0f + 5 * k, 3, 20, 27}, 0, 0, 0,
                               white);
            r->PopClip();
            r->FillRect({0, 30, 50, 10}, {250, 240, 10, 160});
            r->FillRect({44, -4, 30, 12}, {10, 20, 200, 150}); // a panel over the table alone
            r->DrawTexture(other, {}, {38, -8, 16, 22}, 0, 0, 0, white); // over the panel
            r->DrawTexture(card, {}, {30, 28, 16, 22}, 0, 0, 0, {120, 255, 60, 255});   // tinted
            r->DrawTexture(other, {}, {34, 30, 16, 22}, 0, 0, 0, {255, 255, 255, 180}); // faded
            r->DrawTexture(card, {}, {46, 20, 16, 22}, 30, 8, 11, white);               // turned
            r->DrawTexture(other, {}, {48, 24, 16, 22}, 0, 0, 0, white);
            if (c.windowOver) {
                r->DrawTexture(table, {}, {0, 0, float(kW), float(kH)}, 0, 0, 0, white);
                r->DrawTexture(card, {}, {10, 10, 16, 22}, 0, 0, 0, white);
            }
            int w = 0, h = 0;
            return r->ReadPixels(w, h);
        };
        r->SetHeldDrawing(false);
        const std::vector<std::uint8_t> full = draw();
        r->SetHeldDrawing(true);
        draw(); // the scaled copies are made on a second use
        const std::uint64_t before = r->Held().LeftOut(), panels = r->Held().PreparedFills();
        EXPECT_EQ(draw(), full) << c.what;
        EXPECT_GT(r->Held().LeftOut(), before) << c.what << ": the covered card was drawn";
        EXPECT_GT(r->Held().PreparedFills(), panels) << c.what << ": the panel was blended";
    }
}

// Behind a window the table is dimmed; once the same table and dim come twice, later
// frames copy what they gave instead of drawing them again. Every frame must still show
// what drawing it in full shows while the window moves, after a composed picture under
// the dim is drawn into again, after a card under it moves and with the dim gone.
TEST_P(SdlRendererTest, TheDimmedTableIsKeptOnlyWhileNothingUnderTheDimChanges) {
    if (!r->Software())
        GTEST_SKIP() << "only the software renderer holds its drawing back";
    const std::vector<std::uint8_t> a = CardPixels(16, 22, 3);
    const TextureHandle card = r->CreateTexture(16, 22, a.data());
    const TextureHandle table = Solid({30, 90, 40, 255}, kW, kH);
    const TextureHandle face = r->CreateTargetTexture(8, 8);
    const Color white{255, 255, 255, 255};
    auto compose = [&](Color c) {
        r->BeginTarget(face);
        r->FillRect({0, 0, 8, 8}, c);
        r->EndTarget();
    };
    const Color kNotDrawn{0, 0, 0, 0};
    struct Frame {
        const char* what;
        float window; // where the window's card is
        Color face;   // drawn into the composed picture before the frame (a == 0: not)
        float cardX;  // where the card under the dim is
        bool dimmed;
    };
    const Frame frames[] = {
        {"first", 4, {200, 0, 0, 255}, 2, true},
        {"second alike", 10, kNotDrawn, 2, true},
        {"third alike", 16, kNotDrawn, 2, true},
        {"fourth alike", 22, kNotDrawn, 2, true},
        {"composed picture drawn into", 28, {0, 0, 200, 255}, 2, true},
        {"alike again", 34, kNotDrawn, 2, true},
        {"and again", 40, kNotDrawn, 2, true},
        {"card under the dim moved", 46, kNotDrawn, 9, true},
        {"no dim", 46, kNotDrawn, 9, false},
    };
    auto draw = [&](const Frame& f) {
        if (f.face.a)
            compose(f.face);
        r->Clear({0, 0, 0, 255});
        r->DrawTexture(table, {}, {0, 0, float(kW), float(kH)}, 0, 0, 0, white);
        r->DrawTexture(card, {}, {f.cardX, 12, 16, 22}, 0, 0, 0, white);
        r->DrawTexture(face, {}, {30, 30, 8, 8}, 0, 0, 0, white);
        if (f.dimmed)
            r->FillRect({-10, -10, float(kW) + 20, float(kH) + 20}, {0, 0, 0, 170});
        r->DrawTexture(card, {}, {f.window, 20, 16, 22}, 0, 0, 0, white);
        int w = 0, h = 0;
        return r->ReadPixels(w, h);
    };
    r->SetHeldDrawing(false);
    std::vector<std::vector<std::uint8_t>> full;
    for (const Frame& f : frames)
        full.push_back(draw(f));
    r->SetHeldDrawing(true);
    const std::uint64_t uses = r->Held().BackdropUses();
    for (std::size_t i = 0; i < std::size(frames); ++i)
        EXPECT_EQ(draw(frames[i]), full[i]) << frames[i].what;
    EXPECT_GE(r->Held().BackdropUses() - uses, 3u) << "the kept table was not used";
    EXPECT_FALSE(r->Held().HoldsBackdrop()) << "kept after the dim went";
}

TEST_P(SdlRendererTest, TheClearIsLeftOutOnlyWhenAnOpaquePictureCoversTheScreen) {
    const TextureHandle red = Solid({255, 0, 0, 255});
    const TextureHandle halfRed = Solid({255, 0, 0, 128});
    const Color blue{0, 0, 255, 255};
    r->Clear(blue);
    EXPECT_THAT(Pixel(5, 5), Near(blue, 0)) << "nothing drawn: the clear still shows";
    r->Clear(blue);
    r->DrawTexture(red, {}, {0, 0, float(kW) / 2, float(kH)}, 0, 0, 0, {255, 255, 255, 255});
    EXPECT_THAT(Pixel(kW - 2, 5), Near(blue, 0)) << "half covered";
    r->Clear(blue);
    r->DrawTexture(halfRed, {}, {0, 0, float(kW), float(kH)}, 0, 0, 0, {255, 255, 255, 255});
    EXPECT_THAT(Pixel(5, 5), Near(Color{128, 0, 127, 255}, 3)) << "blended over the clear";
    r->Clear(blue);
    r->DrawTexture(red, {}, {0, 0, float(kW), float(kH)}, 0, 0, 0, {255, 255, 255, 128});
    EXPECT_THAT(Pixel(5, 5), Near(Color{128, 0, 127, 255}, 3)) << "faded: blended, not copied";
    r->Clear(blue);
    const TextureHandle target = r->CreateTargetTexture(8, 8);
    r->BeginTarget(target);
    r->FillRect({0, 0, 8, 8}, {0, 255, 0, 255});
    r->EndTarget();
    r->DrawTexture(target, {}, {0, 0, 8, 8}, 0, 0, 0, {255, 255, 255, 255});
    EXPECT_THAT(Pixel(4, 4), Near(Color{0, 255, 0, 255}, 0));
    EXPECT_THAT(Pixel(20, 20), Near(blue, 0)) << "cleared before the target was drawn into";
    r->Clear(blue);
    r->DrawTexture(red, {}, {0, 0, float(kW), float(kH)}, 0, 0, 0, {255, 255, 255, 255});
    EXPECT_THAT(Pixel(kW - 1, kH - 1), Near(Color{255, 0, 0, 255}, 0));
}

// A composed picture that is drawn into again shows what it holds now, not a copy
// kept from before (and a destroyed one leaves no copy behind).
TEST_P(SdlRendererTest, ScaledCopiesFollowTheirPicture) {
    const TextureHandle face = r->CreateTargetTexture(8, 8);
    auto compose = [&](Color c) {
        r->BeginTarget(face);
        r->FillRect({0, 0, 8, 8}, c);
        r->EndTarget();
    };
    compose({255, 0, 0, 255});
    for (int i = 0; i < 3; ++i)
        r->DrawTexture(face, {}, {0, 0, 20, 20}, 0, 0, 0, {255, 255, 255, 255});
    EXPECT_THAT(Pixel(10, 10), Near(Color{255, 0, 0, 255}, 0));
    compose({0, 255, 0, 255});
    r->DrawTexture(face, {}, {0, 0, 20, 20}, 0, 0, 0, {255, 255, 255, 255});
    EXPECT_THAT(Pixel(10, 10), Near(Color{0, 255, 0, 255}, 0));
    r->DrawTexture(face, {}, {0, 0, 20, 20}, 0, 0, 0, {255, 255, 255, 255});
    const std::size_t textures = r->TextureCount(), copies = r->ScaledCopies().Copies();
    EXPECT_EQ(copies, r->Software() ? 1u : 0u);
    r->DestroyTexture(face);
    EXPECT_EQ(r->TextureCount(), textures - 1 - copies) << "the picture and its copies are gone";
    EXPECT_EQ(r->ScaledCopies().Copies(), 0u);
}

TEST_P(SdlRendererTest, PicturesLoadOnceAndBadOnesAreReportedNotFatal) {
    WritePng("pics/red", 8, 4, {255, 0, 0, 255});
    const TextureHandle red = r->LoadTexture("pics/red");
    ASSERT_TRUE(red);
    EXPECT_EQ(r->LoadTexture("pics/red"), red);
    int w = 0, h = 0;
    r->TextureSize(red, w, h);
    EXPECT_EQ(w, 8);
    EXPECT_EQ(h, 4);

    EXPECT_THROW(r->LoadTexture("pics/missing"), AssetNotFound);

    std::ofstream(root / "pics/broken.png") << "not a picture";
    testutil::LogCapture log(LogLevel::Debug);
    const TextureHandle broken = r->LoadTexture("pics/broken");
    const TextureHandle again = r->LoadTexture("pics/broken");
    EXPECT_FALSE(broken);
    EXPECT_FALSE(again);
    ASSERT_EQ(log.texts.size(), 1u) << "reported once, not every frame";
    EXPECT_THAT(log.texts[0], ::testing::HasSubstr("pics/broken"));
    r->DrawTexture(broken, {}, {0, 0, 8, 8}, 0, 0, 0, {255, 255, 255, 255}); // draws nothing
}

// In software a picture is held as its copies at the sizes it is drawn at: its own pixels
// go once nothing draws from them, and it is read from its file again when a copy is due
// (another size, or the copies dropped for the layout of a screen of another shape),
// drawing exactly as a picture that never went. A file damaged meanwhile leaves the
// picture out with one logged error.
TEST_P(SdlRendererTest, PicturesLetTheirOwnPixelsGoAndAreReadAgainWhenACopyIsDue) {
    if (!r->Software())
        GTEST_SKIP() << "a GPU renderer draws every picture from its own pixels";
    constexpr int kPw = 12, kPh = 10;
    std::vector<std::uint8_t> pattern(kPw * kPh * 4);
    for (std::size_t i = 0; i < pattern.size(); ++i)
        pattern[i] = std::uint8_t(i * 37 % 251); // every pixel its own colour and alpha
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(pattern.data(), kPw, kPh, 32, kPw * 4,
                                                        SDL_PIXELFORMAT_RGBA32);
    ASSERT_EQ(IMG_SavePNG(s, (root / "pics/pattern.png").string().c_str()), 0);
    SDL_FreeSurface(s);
    const TextureHandle picture = r->LoadTexture("pics/pattern");
    const TextureHandle kept = r->CreateTexture(kPw, kPh, pattern.data()); // never let go
    ASSERT_TRUE(picture);
    auto frame = [&](TextureHandle t, const RectF& at) {
        r->Clear({10, 60, 30, 255});
        if (t)
            r->DrawTexture(t, {}, at, 0, 0, 0, {255, 255, 255, 255});
        int w = 0, h = 0;
        std::vector<std::uint8_t> pixels = r->ReadPixels(w, h);
        r->Present();
        return pixels;
    };
    auto idle = [&](const RectF& at) {
        for (std::uint64_t i = 0; i <= PictureSources::kKeepFrames; ++i)
            frame(picture, at);
    };
    const RectF small{1, 1, 31, 17}, large{2, 3, 40, 29};
    frame(kept, small);
    frame(kept, large);
    const std::vector<std::uint8_t> atSmall = frame(kept, small), atLarge = frame(kept, large);
    EXPECT_EQ(frame(picture, small), atSmall);
    idle(small);
    EXPECT_EQ(r->FullSizePictures().Count(), 0u) << "drawn from its copy alone";
    EXPECT_EQ(frame(picture, small), atSmall);
    EXPECT_EQ(r->PictureRereads(), 0u);
    int w = 0, h = 0;
    r->TextureSize(picture, w, h);
    EXPECT_EQ(w, kPw) << "its size is the picture's own still";
    EXPECT_EQ(h, kPh);

    EXPECT_EQ(frame(picture, large), atLarge) << "a new size";
    EXPECT_EQ(r->PictureRereads(), 1u);
    idle(large);
    r->SetOutputSize(kH, kW); // turned: the copies go with the old layout
    EXPECT_EQ(r->ScaledCopies().Copies(), 0u);
    r->SetOutputSize(kW, kH);
    EXPECT_EQ(frame(picture, large), atLarge) << "a new layout";
    EXPECT_EQ(r->PictureRereads(), 2u);

    idle(large);
    std::ofstream(root / "pics/pattern.png", std::ios::trunc) << "not a picture any more";
    r->SetOutputSize(kH, kW);
    r->SetOutputSize(kW, kH);
    testutil::LogCapture log(LogLevel::Debug);
    const std::vector<std::uint8_t> nothing = frame({}, large);
    EXPECT_EQ(frame(picture, large), nothing) << "left out";
    EXPECT_EQ(frame(picture, large), nothing);
    ASSERT_EQ(log.texts.size(), 1u) << "reported once, not every frame";
    EXPECT_THAT(log.texts[0], ::testing::HasSubstr("pattern"));
    EXPECT_EQ(frame(kept, large), atLarge) << "the rest is drawn as before";
}

TEST_P(SdlRendererTest, TextsAreCachedPerLookAndMeasuredLikeTheyAreDrawn) {
    TextRequest hello;
    hello.utf8 = "Hello";
    hello.pixelSize = 20;
    const TextImage first = r->RenderText(hello);
    ASSERT_TRUE(first.texture);
    EXPECT_EQ(r->RenderText(hello).texture, first.texture);
    EXPECT_EQ(r->Texts().Hits(), 1u);
    int w = 0, h = 0;
    r->MeasureText(hello, w, h);
    EXPECT_EQ(w, first.width);
    EXPECT_EQ(h, first.height);

    TextRequest red = hello;
    red.color = {255, 0, 0, 255};
    EXPECT_NE(r->RenderText(red).texture, first.texture);

    TextRequest wrapped = hello;
    wrapped.utf8 = "Hello there, a rather long line";
    wrapped.wrapWidth = 80;
    const TextImage lines = r->RenderText(wrapped);
    EXPECT_LE(lines.width, 80);
    EXPECT_GE(lines.height, 2 * first.height - 4);

    TextRequest empty = hello;
    empty.utf8.clear();
    const TextImage none = r->RenderText(empty);
    EXPECT_FALSE(none.texture);
    EXPECT_EQ(none.width, 0);
    EXPECT_EQ(none.height, first.height) << "an empty text still takes one line";

    TextRequest unknown = hello;
    unknown.font = "../../etc/passwd";
    EXPECT_THROW(r->RenderText(unknown), AssetNotFound);

    r->DrawTexture(first.texture, {}, {0, 0, float(first.width), float(first.height)}, 0, 0, 0,
                   {255, 255, 255, 255});
    int lit = 0;
    for (int y = 0; y < first.height; ++y)
        for (int x = 0; x < first.width; ++x)
            lit += Pixel(x, y).r > 128;
    EXPECT_GT(lit, 20) << "the letters show";
}

TEST_P(SdlRendererTest, ScreenshotIsAPngOfTheScreen) {
    r->FillRect({0, 0, 32, float(kH)}, {255, 255, 0, 255});
    const fs::path file = root / "shot.png";
    ASSERT_TRUE(r->SavePng(file));
    SDL_Surface* shot = IMG_Load(file.string().c_str());
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->w, kW);
    EXPECT_EQ(shot->h, kH);
    SDL_FreeSurface(shot);
    EXPECT_FALSE(r->SavePng(root / "no_such_folder" / "shot.png"));
}

INSTANTIATE_TEST_SUITE_P(Renderers, SdlRendererTest,
                         ::testing::Values(RendererKind::Software, RendererKind::Accelerated),
                         [](const auto& info) {
                             return info.param == RendererKind::Software ? "Software" : "Gpu";
                         });

} // namespace
} // namespace platform
