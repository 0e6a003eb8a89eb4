// The tall phone with its notch and gesture bar, the tablet and the desktop
// window, with the advert banner: upright, lying and with either hand, no
// control of the HUD, the table or a window (the settings, statistics, pickers,
// manual and help pages included) lies outside the safe area or under the
// banner; every control of the table, its HUD, the main menu and every window is at
// least 48 dp high and wide; and the table's handle slides the bottom panel away and back.
// Screenshots with the banner drawn go to the artifacts.
//
// Index
//   1. poses, the clipped rect of a control and the fixture
//   2. the table, the choice panel and the game's windows
//   3. the option windows: settings, pickers, statistics, manual, help pages, message box;
//      the daily challenge's calendar, medal collection and record table
//   4. the table's handle and the bottom panel
//   5. the phone, desktop and tablet poses

#include "AppFixture.h"

#include "app/StageScreen.h"
#include "game/hud/HUDController.h"
#include "game/hud/HideBottomPanelAnim.h"
#include "platform/device/IDevice.h"
#include "platform/input/InputEvents.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "screens/DialogWindowsBuilder.h"
#include "screens/PopUpManager.h"
#include "screens/ResultButtonIniter.h"
#include "storage/GameSettings.h"
#include "table/CardItem.h"
#include "table/SolitaireStageViewHelperClass.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

/// Every shown button below a node (the windows' result buttons take their touches
/// themselves).
std::vector<platform::Node*> ShownButtons(platform::Node& root) {
    std::vector<platform::Node*> out;
    for (platform::Button* b : root.GetComponentsInChildren<platform::Button>())
        out.push_back(&b->GetNode());
    for (UserWindow::ResultButtonIniter* b :
         root.GetComponentsInChildren<UserWindow::ResultButtonIniter>())
        out.push_back(&b->GetNode());
    return out;
}

struct Pose {
    const char* profile;
    const char* name;
    bool lying;
    bool leftHanded;
    int width = 0, height = 0; ///< a window resized to this (desktop), else the profile's
};

/// The part of a node's screen rect its clipping ancestors let show (empty when none).
platform::RectF Visible(platform::Scene& scene, const platform::Node& node) {
    platform::RectF r = ScreenRect(scene, node);
    for (const platform::Node* n = node.Parent(); n; n = n->Parent()) {
        bool clips = false;
        for (const platform::Component* c : n->GetComponents<platform::Component>())
            clips = clips || c->ClipsChildren();
        if (!clips)
            continue;
        const platform::RectF m = ScreenRect(scene, *n);
        const float x0 = std::max(r.x, m.x), y0 = std::max(r.y, m.y);
        const float x1 = std::min(r.x + r.w, m.x + m.w), y1 = std::min(r.y + r.h, m.y + m.h);
        r = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    return r;
}

class SafeAreaTest : public ::testing::TestWithParam<Pose> {
protected:
    SafeAreaTest() : f(GetParam().profile, true, true) {
        f.profile = std::string(GetParam().profile) + "_ads_" + GetParam().name;
        if (GetParam().width > 0)
            f.harness.Host().Resize(GetParam().width, GetParam().height);
        f.StartInPose(GetParam().lying, GetParam().leftHanded, 2.5); // and the banner's load
    }

    /// Every shown control (HUD, table handle, windows) is inside the safe area and clear of
    /// the banner strip, whether the banner shows now or not.
    /// fingerSized: each is also at least 48 dp high and wide. only: the controls below this
    /// node alone (a window over others, whose backdrop takes the touches meant for those
    /// under it).
    void ExpectControlsClear(const std::string& what, bool fingerSized = true,
                             const std::string& only = {}) {
        SCOPED_TRACE(what);
        platform::Scene& scene = f.harness.GetScene();
        const platform::RectI safe = f.harness.Host().Device().SafeArea();
        const platform::RectF banner =
            f.ads->BannerRect(scene.ScreenSize().x, scene.ScreenSize().y);
        std::vector<platform::Node*> controls;
        std::vector<std::string> roots{"HUD", "WindowSafeArea", "Table/BottomPanelHandle"};
        if (!only.empty())
            roots = {only};
        for (const std::string& root : roots)
            if (platform::Node* n = f.harness.Find(root))
                for (platform::Node* b : ShownButtons(*n))
                    controls.push_back(b);
        ASSERT_FALSE(controls.empty());
        for (platform::Node* c : controls) {
            const platform::RectF r = Visible(scene, *c);
            if (r.y >= scene.ScreenSize().y || r.w <= 0 || r.h <= 0)
                continue; // slid away below the screen or scrolled out: neither seen nor touched
            EXPECT_GE(r.x, safe.x - 0.5f) << c->Path();
            EXPECT_GE(r.y, safe.y - 0.5f) << c->Path();
            EXPECT_LE(r.x + r.w, safe.x + safe.w + 0.5f) << c->Path();
            EXPECT_LE(r.y + r.h, safe.y + safe.h + 0.5f) << c->Path();
            EXPECT_LE(r.y + r.h, banner.y + 0.5f) << c->Path() << " runs under the banner";
            if (fingerSized)
                ExpectFingerSized(ScreenRect(scene, *c), c->Path());
        }
    }

    /// A control at least 48 dp high and wide on this screen.
    void ExpectFingerSized(const platform::RectF& r, const std::string& what) {
        const float finger = platform::kMinTouchDp * f.harness.Host().Device().PixelsPerDp();
        EXPECT_GE(std::min(r.w, r.h), finger - 0.5f)
            << what << " is " << r.w << " x " << r.h << " px, under " << finger << " px";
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

    // The advert stand-in's close button fits a finger too, and closes the advert.
    s.Hud().OnNewPressed();
    f.harness.StepFrames(2);
    f.harness.TapNode("HUD/ChoicePanel/Entry3"); // restart: an interstitial first
    f.Step(0.2);
    ASSERT_TRUE(f.ads->IsShowingFullScreen());
    const platform::Vec2 screen = f.harness.GetScene().ScreenSize();
    const platform::RectF close = platform::AdStandIn::CloseButtonRect(
        screen.x, screen.y, f.harness.Host().Device().PixelsPerDp());
    ExpectFingerSized(close, "the advert's close button");
    f.ShotWithAds("advert");
    // Pressed where a fingertip near its inner corner lands, 48 dp from the screen's corner.
    const float finger = platform::kMinTouchDp * f.harness.Host().Device().PixelsPerDp();
    const float x = close.x + close.w - finger + 2, y = close.y + finger - 2;
    EXPECT_TRUE(f.ads->HandleInput(platform::PointerDownEvent(x, y)));
    EXPECT_TRUE(f.ads->HandleInput(platform::PointerUpEvent(x, y)));
    f.Step(0.5);
    EXPECT_FALSE(f.ads->IsShowingFullScreen());
    f.Settle();

    s.Hud().OnNewPressed();
    f.harness.StepFrames(2);
    ExpectControlsClear("choice panel");
    f.ShotWithAds("choice_panel");
    s.Hud().OnNewPressed();

    using UserWindow::ResultButtonData;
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
    ShowSampleResult(s, false);
    f.harness.StepSeconds(1);
    ExpectControlsClear("result");
    f.ShotWithAds("result");
    s.PopUps().Close();
    f.harness.StepSeconds(0.5);
    s.PopUps().ShowMenu();
    f.ShotWithAds("menu");
    ExpectControlsClear("menu");
}

TEST_P(SafeAreaTest, NoControlOfTheOptionWindowsUnderTheNotchOrTheBanner) {
    app::StageScreen& s = *f.app->Stage();
    const std::string buttons =
        GetParam().lying ? "HUD/BottomPanelLandscape/MainButtons/" : "HUD/BottomPanel/MainButtons/";
    const std::string settings = std::string(kWindows) + "SettingsPref/Panel/Viewport/Content/";
    const auto look = [&](const std::string& what) {
        f.harness.StepSeconds(0.6);
        ExpectControlsClear(what);
        f.ShotWithAds(what);
    };
    const auto back = [&] {
        f.harness.PressKey(platform::Key::Back);
        f.harness.StepSeconds(0.6);
    };
    f.harness.TapNode(buttons + "Options");
    look("settings");
    f.TapInView(settings + "Play/CumulativeVegas");
    look("settings_dialog");
    back();
    look("settings_play");
    for (const char* picker : {"Background", "CardBack", "CardFace"}) {
        f.TapInView(settings + "Appearance/" + picker);
        look(std::string("picker_") + picker);
        back();
    }
    f.TapInView(settings + "Links/Statistics");
    look("statistics");
    back();
    back(); // the settings
    ASSERT_TRUE(WindowStack(s).empty());
    f.harness.TapNode(buttons + "Manual");
    look("manual");
    for (const char* topic : {"Rules", "Controls", "Scoring", "DailyChallenge", "Tips"}) {
        f.TapInView(std::string(kWindows) + "ManualPref/Panel/Viewport/Content/" + topic +
                    "/Button");
        look(std::string("help_") + topic);
        back();
    }
    EXPECT_EQ(WindowStack(s), std::vector<std::string>{"ManualPref"});
    s.Messages().ShowLaterMessage(
        "A new version is ready.\nInstall it now?", [] {}, [] {}, [] {});
    look("message_box");
    back();
}

TEST_P(SafeAreaTest, NoControlOfTheDailyWindowsUnderTheNotchOrTheBanner) {
    const std::string buttons =
        GetParam().lying ? "HUD/BottomPanelLandscape/MainButtons/" : "HUD/BottomPanel/MainButtons/";
    f.harness.TapNode(buttons + "New");
    f.harness.StepFrames(2);
    f.harness.TapNode("HUD/ChoicePanel/Entry0"); // the daily challenge
    f.harness.StepSeconds(0.6);
    const platform::Node* window = f.app->Stage()->PopUps().Animator().FindWindow("CalendarPref");
    ASSERT_NE(window, nullptr);
    std::string layout; // the one of its three layouts this screen shows
    for (const char* shape : {"Portrait", "Landscape", "LandscapeTablet"})
        if (f.harness.IsShown(HarnessPath(*window) + "/" + shape))
            layout = HarnessPath(*window) + "/" + shape + "/";
    ASSERT_FALSE(layout.empty());
    ExpectControlsClear("calendar");
    f.ShotWithAds("calendar");
    // The medal collection: lying, its medals stand in one row so its button keeps on screen.
    f.harness.TapNode(layout + "Ranking/Collection");
    f.harness.StepSeconds(0.6);
    const platform::Node* medals =
        f.app->Stage()->PopUps().Animator().FindWindow("CollectionPref");
    ASSERT_NE(medals, nullptr);
    ExpectControlsClear("collection", true, HarnessPath(*medals));
    f.ShotWithAds("collection");
    f.harness.PressKey(platform::Key::Back);
    f.harness.StepSeconds(0.6);
    f.harness.TapNode(layout + "Ranking/TopPlayers");
    f.harness.StepSeconds(0.6);
    ExpectControlsClear("record_table");
    f.ShotWithAds("record_table");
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
INSTANTIATE_TEST_SUITE_P(Desktop, SafeAreaTest,
                         ::testing::Values(Pose{"desktop", "lying", true, false},
                                           Pose{"desktop", "upright", false, true, 800, 1280}),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(Tablet, SafeAreaTest,
                         ::testing::Values(Pose{"tablet", "upright", false, true},
                                           Pose{"tablet", "lying_right", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });
