// A table screen destroyed while its scene lives on: the scene keeps stepping, and nothing
// of the screen (the stage manager's frame step, the orientation handler's) may be called
// once it is gone, whatever the screen was doing when it went.

#include "platform/AssetStore.h"
#include "platform/harness/SceneHarness.h"
#include "platform/scene/Node.h"
#include "StageParts.h"
#include "app/StageScreen.h"
#include "platform/world/Scene.h"
#include "storage/GameSettings.h"
#include "storage/StatsSettings.h"
#include "table/CardItem.h"
#include "table/SolitaireStageViewHelperClass.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

namespace {

platform::HarnessOptions Options() {
    platform::HarnessOptions o;
    o.assets = std::filesystem::path(SOLITAIRE_SOURCE_DIR) / "assets";
    o.drawFrames = false;
    return o;
}

struct LifetimeCase {
    const char* what;
    /// Brings the screen into the state it is destroyed in.
    std::function<void(platform::SceneHarness&, app::StageScreen&)> before;
};

class ScreenLifetime : public ::testing::TestWithParam<LifetimeCase> {};

} // namespace

TEST_P(ScreenLifetime, TheSceneStepsOnCleanlyAfterTheTableScreenIsDestroyed) {
    platform::SceneHarness harness(Options());
    StageParts parts;
    // with the orientation handler
    auto screen = app::BuildStageScreen(harness.GetScene(), parts.Options(&harness.Host().Device()));
    GetParam().before(harness, *screen);
    screen.reset();

    // The nodes the screen built stay in the scene; the scene steps on and the device turns.
    harness.StepSeconds(1.0);
    harness.Host().TurnDevice();
    harness.StepSeconds(2.0);
    EXPECT_NE(harness.Find("Card id: -105"), nullptr) << "the table's nodes outlive the screen";
}

INSTANTIATE_TEST_SUITE_P(
    States, ScreenLifetime,
    ::testing::Values(LifetimeCase{"Dealing", [](platform::SceneHarness& h,
                                                 app::StageScreen&) { h.StepSeconds(0.6); }},
                      LifetimeCase{"Playing", [](platform::SceneHarness& h,
                                                 app::StageScreen&) { h.StepSeconds(8.0); }},
                      LifetimeCase{"Turning",
                                   [](platform::SceneHarness& h, app::StageScreen&) {
                                       // Destroyed inside the orientation handler's quiet time.
                                       h.StepSeconds(8.0);
                                       h.Host().TurnDevice();
                                       h.StepSeconds(0.3);
                                   }},
                      LifetimeCase{"Dragging",
                                   [](platform::SceneHarness& h, app::StageScreen& s) {
                                       // Destroyed with a card in the finger and the stage
                                       // manager's frame step following it.
                                       h.StepSeconds(8.0);
                                       table::CardItem* card =
                                           s.View().tableuStacks[6]->getChildestCard();
                                       const platform::Vec2 at = card->rect().WorldPosition();
                                       const float y = h.GetScene().ScreenSize().y - at.y;
                                       h.Host().PointerDown(at.x, y);
                                       h.StepFrames(1);
                                       h.Host().PointerMove(at.x - 60, y - 60);
                                       h.StepFrames(2);
                                   }}),
    [](const auto& info) { return std::string(info.param.what); });
