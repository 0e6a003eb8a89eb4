// A frame that redraws only the part of the screen a text change touched shows the
// same pixels as a full redraw of the same scene, under a picture, a translucent
// veil and a rotated picture around it; a text that outgrows the part gets the whole
// frame drawn.
#include "platform/harness/SceneHarness.h"
#include "platform/scene/DrawContext.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace platform {
namespace {

// A translucent fill over its node.
class Veil : public ComponentOf<Veil> {
public:
    void Draw(DrawContext& context) const override {
        context.FillRect(GetNode().GetLocalRect(), {20, 40, 200, 120});
    }
};

HarnessOptions Options() {
    HarnessOptions o;
    o.assets = std::filesystem::path(SOLITAIRE_SOURCE_DIR) / "assets";
    o.profile = "phone";
    return o;
}

Node* Place(Node& parent, const char* name, Vec2 position, Vec2 size, float angle = 0) {
    Node* n = parent.CreateChild(name);
    RectTransform r;
    r.anchorMin = r.anchorMax = {0, 0};
    r.pivot = {0.5f, 0.5f};
    r.anchoredPosition = position;
    r.sizeDelta = size;
    n->SetRect(r);
    n->SetLocalRotation(angle);
    return n;
}

std::vector<std::uint8_t> Pixels(SceneHarness& h) {
    int w = 0, hgt = 0;
    return h.Host().Backend().ReadPixels(w, hgt);
}

std::size_t Differences(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
    if (a.size() != b.size())
        return a.size() + b.size();
    std::size_t n = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        n += a[i] != b[i];
    return n;
}

struct TextChange {
    const char* what;
    std::string from, to;
    bool partOnly; // the frame drew only the text's part of the screen
};

TEST(AreaRedraw, ATextChangeRedrawsItsPartAndShowsWhatAFullRedrawShows) {
    const TextChange cases[] = {
        {"clock's second", "00:59", "01:00", true},
        {"shorter", "1,234", "7", true},
        {"outgrows its rect", "9", "a line far wider than the box it sits in", false},
    };
    for (const auto& c : cases) {
        SceneHarness h(Options());
        Node& root = h.GetScene().Root();
        const Vec2 screen = h.GetScene().ScreenSize();
        Place(root, "bg", screen * 0.5f, screen)->AddComponent<Image>()->SetSprite(
            "backgrounds/table_0_portrait");
        Place(root, "card", {500, 1500}, {240, 330}, 12)->AddComponent<Image>()->SetSprite(
            "cards/back_0");
        Node* label = Place(root, "clock", {520, 1450}, {220, 70});
        Text* text = label->AddComponent<Text>();
        text->SetFontSize(48);
        text->SetAlign(TextAlign::Center);
        text->SetText(c.from);
        Place(root, "veil", {560, 1460}, {300, 60})->AddComponent<Veil>();
        h.StepFrames(2);
        const std::uint64_t draws = h.Host().Draws(), parts = h.Host().AreaDraws();

        text->SetText(c.to);
        h.StepFrames(1);
        EXPECT_EQ(h.Host().Draws(), draws + 1) << c.what;
        EXPECT_EQ(h.Host().AreaDraws(), parts + (c.partOnly ? 1 : 0)) << c.what;
        const std::vector<std::uint8_t> part = Pixels(h);

        h.GetScene().MarkDirty();
        h.StepFrames(1);
        EXPECT_EQ(h.Host().AreaDraws(), parts + (c.partOnly ? 1 : 0)) << c.what;
        EXPECT_EQ(Differences(part, Pixels(h)), 0u) << c.what;
    }
}

} // namespace
} // namespace platform
