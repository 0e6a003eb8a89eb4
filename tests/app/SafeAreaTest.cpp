// The tall phone with its notch and gesture bar, and the tablet, with the advert
// banner: upright, lying and with either hand, no control of the HUD, the table
// or a window lies outside the safe area or under the banner, and the table's
// handle slides the bottom panel away and back. Screenshots with the banner
// drawn go to the artifacts.

#include "AppFixture.h"

#include "game/hud/HUDController.h"
#include "game/hud/HideBottomPanelAnim.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "screens/PopUpManager.h"
#include "app/StageScreen.h"
#include "storage/GameSettings.h"
#include "table/CardItem.h"
#include "table/SolitaireStageViewHelperClass.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

/// A node's rect on the screen (pixels, y down).
platform::RectF ScreenRect(platform::Scene& scene, const platform::Node& node) {
    const platform::LocalRect r = node.GetLocalRect();
    const platform::Vec2 a = node.TransformPoint(r.min), b = node.TransformPoint(r.Max());
    const platform::Vec2 lo{std::min(a.x, b.x), std::min(a.y, b.y)};
    const platform::Vec2 hi{std::max(a.x, b.x), std::max(a.y, b.y)};
    const float h = scene.ScreenSize().y;
    return {lo.x, h - hi.y, hi.x - lo.x, hi.y - lo.y};
}

/// Every shown button below a node.
std::vector<platform::Node*> ShownButtons(platform::Node& root) {
    std::vector<platform::Node*> out;
    for (platform::Button* b : root.GetComponentsInChildren<platform::Button>())
        out.push_back(&b->GetNode());
    return out;
}

struct Pose {
    const char* profile;
    const char* name;
    bool lying;
    bool leftHanded;
};

class SafeAreaTest : public ::testing::TestWithParam<Pose> {
protected:
    SafeAreaTest() : f(GetParam().profile, true, true) {
        f.profile = std::string(GetParam().profile) + "_ads_" + GetParam().name;
        f.Step(0.2);
        if (GetParam().lying) {
            f.harness.Host().TurnDevice();
            f.harness.Host().Device().RequestScreenOrientation(
                platform::DeviceOrientation::LandscapeLeft);
            f.harness.StepFrames(2);
        }
        f.Step(4.2);
        f.Settle();
        // The first-run settings pick a hand; each pose sets its own.
        f.app->Settings().isHandSet = GetParam().leftHanded;
        f.app->Stage()->View().UpdateViewSettings();
        f.Step(2.5); // the quiet second and the banner's load
        f.Settle();
    }

    /// Every shown control (HUD, table handle, windows) is inside the safe area and clear of
    /// the banner strip, whether the banner shows now or not.
    void ExpectControlsClear(const std::string& what) {
        SCOPED_TRACE(what);
        platform::Scene& scene = f.harness.GetScene();
        const platform::RectI safe = f.harness.Host().Device().SafeArea();
        const platform::RectF banner =
            f.ads->BannerRect(scene.ScreenSize().x, scene.ScreenSize().y);
        std::vector<platform::Node*> controls;
        for (const char* root : {"HUD", "WindowSafeArea", "Table/BottomPanelHandle"})
            if (platform::Node* n = f.harness.Find(root))
                for (platform::Node* b : ShownButtons(*n))
                    controls.push_back(b);
        ASSERT_FALSE(controls.empty());
        for (platform::Node* c : controls) {
            const platform::RectF r = ScreenRect(scene, *c);
            if (r.y >= scene.ScreenSize().y)
                continue; // slid away below the screen: neither seen nor touched
            EXPECT_GE(r.x, safe.x - 0.5f) << c->Path();
            EXPECT_GE(r.y, safe.y - 0.5f) << c->Path();
            EXPECT_LE(r.x + r.w, safe.x + safe.w + 0.5f) << c->Path();
            EXPECT_LE(r.y + r.h, safe.y + safe.h + 0.5f) << c->Path();
            EXPECT_LE(r.y + r.h, banner.y + 0.5f) << c->Path() << " runs under the banner";
        }
    }

    AppFixture f;
};

} // namespace

TEST_P(SafeAreaTest, NoControlUnderTheNotchOrTheBannerOnAnyScreen) {
    app::StageScreen& s = *f.app->Stage();
    ExpectControlsClear("table");
    f.ShotWithAds("table");
    // The hand mirrors the layout: the stock on the hand's side; lying, the button block on
    // that side of the figures.
    const float middle = f.harness.GetScene().ScreenSize().x / 2;
    const bool left = GetParam().leftHanded;
    EXPECT_EQ(s.View().stockStack->GetNode().WorldPosition().x < middle, left);
    if (GetParam().lying) {
        const char* buttons = "HUD/BottomPanelLandscape/MainButtons/";
        const float block = (f.harness.ScreenCentre(std::string(buttons) + "New").x +
                             f.harness.ScreenCentre(std::string(buttons) + "Back").x) /
                            2;
        EXPECT_EQ(block < f.harness.ScreenCentre("HUD/StatusBarLandscape").x, left);
    }

    s.Hud().OnNewPressed();
    f.harness.StepFrames(2);
    ExpectControlsClear("choice panel");
    f.ShotWithAds("choice_panel");
    s.Hud().OnNewPressed();

    using UserWindow::ResultButtonData;
    using UserWindow::ResultTextLineData;
    s.PopUps().ShowDialog("CHANGE SETTING",
                          "A new game starts with the new setting.\nWould you like to continue?",
                          {ResultButtonData("Ok", 1, {}), ResultButtonData("Later", 0, {}),
                           ResultButtonData("Cancel", 2, {})});
    f.harness.StepSeconds(0.5);
    ExpectControlsClear("dialog");
    f.ShotWithAds("dialog");
    s.PopUps().Close();
    f.harness.StepSeconds(0.5);

    s.PopUps().ShowWin({});
    f.harness.StepSeconds(0.6);
    ExpectControlsClear("win");
    f.ShotWithAds("win");
    s.PopUps().Close();
    s.PopUps().ShowResult(
        ResultTextLineData("Total Score", UserWindow::kWhite, true, "4,850", UserWindow::kGreen),
        {ResultTextLineData("Time", UserWindow::kWhite, false, "00:03:12", UserWindow::kWhite),
         ResultTextLineData("Moves", UserWindow::kWhite, false, "118", UserWindow::kWhite),
         ResultTextLineData("Time bonus", UserWindow::kWhite, false, "4,120", UserWindow::kWhite),
         ResultTextLineData("Total score", UserWindow::kWhite, false, "4,850", UserWindow::kGreen)},
        false,
        {ResultButtonData("New Game", 2, {}), ResultButtonData("Restart", 0, {}),
         ResultButtonData("Continue", 1, {})});
    f.harness.StepSeconds(1);
    ExpectControlsClear("result");
    f.ShotWithAds("result");
    s.PopUps().Close();
    f.harness.StepSeconds(0.5);
    s.PopUps().ShowMenu();
    f.ShotWithAds("menu");
    ExpectControlsClear("menu");
}

TEST_P(SafeAreaTest, TheTablesHandleSlidesTheBottomPanelAwayAndBack) {
    game::hud::HUDController& hud = f.app->Stage()->Hud();
    game::hud::HideBottomPanelAnim* panel =
        GetParam().lying ? hud.bottomPanelLandscape : hud.bottomPanel;
    platform::Node& node = *panel->targetPanel.Get();
    ASSERT_TRUE(f.harness.IsShown("Table/BottomPanelHandle"));
    const float openTop = ScreenRect(f.harness.GetScene(), node).y;
    // The handle rides just above the panel.
    const platform::RectF handle =
        ScreenRect(f.harness.GetScene(), f.harness.Get("Table/BottomPanelHandle"));
    EXPECT_NEAR(handle.y + handle.h, openTop, 1.0f);

    f.harness.TapNode("Table/BottomPanelHandle");
    f.Step(1);
    EXPECT_FALSE(hud.isBottomPanelShown);
    EXPECT_EQ(node.Rect().anchoredPosition, panel->closedAnchor);
    EXPECT_GE(ScreenRect(f.harness.GetScene(), node).y, f.harness.GetScene().ScreenSize().y)
        << "away means off the screen";
    EXPECT_FALSE(f.ads->IsBannerVisible()) << "the banner goes with the panel";
    // The handle stays where the panel's foot was, clear of the banner, and brings it back.
    ExpectControlsClear("panel away");
    f.ShotWithAds("panel_away");
    f.harness.TapNode("Table/BottomPanelHandle");
    f.Step(1);
    EXPECT_TRUE(hud.isBottomPanelShown);
    EXPECT_EQ(node.Rect().anchoredPosition, panel->openedAnchor);
    // The banner comes back with the panel, upright; a lying table shows none at all.
    EXPECT_EQ(f.ads->IsBannerVisible(), !GetParam().lying) << "with the panel back";
}

INSTANTIATE_TEST_SUITE_P(TallPhone, SafeAreaTest,
                         ::testing::Values(Pose{"phone", "upright", false, false},
                                           Pose{"phone", "lying_right", true, false},
                                           Pose{"phone", "lying_left", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(Tablet, SafeAreaTest,
                         ::testing::Values(Pose{"tablet", "upright", false, true},
                                           Pose{"tablet", "lying_right", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });
