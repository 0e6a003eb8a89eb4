// The whole application on the phone, drawn by the software renderer with its drawing
// held back (covered parts left out, opaque cores copied, the tool bar's panel from a
// kept copy, the dimmed table kept behind a window) shows the very pixels it shows
// drawn as it comes: the dealt table, a card held up by a drag, a window sliding in
// and resting on the table.
#include "AppFixture.h"
#include "app/StageScreen.h"
#include "platform/sdl/SdlRenderer.h"
#include "screens/PopUpAnimator.h"
#include "screens/PopUpManager.h"
#include "table/CardItem.h"
#include "table/SolitaireStageViewHelperClass.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace {

struct Look {
    std::vector<std::uint8_t> held, plain;
};

// The current frame drawn both ways (nothing steps between them).
Look BothWays(AppFixture& f, const std::string& name) {
    platform::SdlRenderer& r = f.harness.Host().Backend();
    Look look;
    int w = 0, h = 0;
    std::filesystem::create_directories(AppFixture::ArtifactDir());
    EXPECT_TRUE(f.harness.Host().Screenshot(AppFixture::ArtifactDir() / ("held_" + name + ".png")));
    look.held = r.ReadPixels(w, h);
    r.SetHeldDrawing(false);
    f.harness.Host().Screenshot(AppFixture::ArtifactDir() / ("plain_" + name + ".png"));
    look.plain = r.ReadPixels(w, h);
    r.SetHeldDrawing(true);
    return look;
}

TEST(HeldDrawingApp, TheTableAndAWindowOverItLookTheSameEitherWay) {
    AppFixture f("phone");
    f.StartToTable();
    f.Settle();
    const platform::SoftwareDrawList& held = f.harness.Host().Backend().Held();
    ASSERT_NE(f.app->Stage(), nullptr);
    app::StageScreen& stage = *f.app->Stage();

    const std::uint64_t panels = held.PreparedFills();
    const Look table = BothWays(f, "table");
    EXPECT_TRUE(table.held == table.plain) << "the dealt table";
    EXPECT_GT(held.PreparedFills(), panels) << "the tool bar's panel was blended again";

    // The last pile's top card held up half way to the first pile.
    const table::CardItem* card = stage.View().tableuStacks[6]->getChildestCard();
    ASSERT_NE(card, nullptr);
    const platform::RectF at = ScreenRect(f.harness.GetScene(), card->GetNode());
    const float x = at.x + at.w / 2, y = at.y + at.h / 2;
    f.harness.Host().PointerDown(x, y);
    f.harness.StepFrames(2);
    f.harness.Host().PointerMove(x - 400, y + 300);
    f.harness.StepFrames(2);
    const Look drag = BothWays(f, "drag");
    EXPECT_TRUE(drag.held == drag.plain) << "a card dragged";
    f.harness.Host().PointerUp(x - 400, y + 300);
    f.Settle();

    const std::uint64_t kept = held.BackdropUses();
    stage.PopUps().ShowSettings();
    f.harness.StepFrames(12); // half way in: the dimmed table is kept by now
    ASSERT_TRUE(stage.PopUps().Animator().isAnimating);
    const Look slide = BothWays(f, "slide");
    EXPECT_TRUE(slide.held == slide.plain) << "a window sliding in";
    f.harness.StepSeconds(1);
    const Look window = BothWays(f, "window");
    EXPECT_TRUE(window.held == window.plain) << "the window at rest";
    EXPECT_GT(held.BackdropUses(), kept) << "the dimmed table was drawn again every frame";
}

} // namespace
