#include "platform/ads/AdStandIn.h"
#include "platform/ads/AdOverlayClient.h"
#include "platform/input/InputEvents.h"

#include "common/LogCapture.h"
#include "common/RecordingRenderer.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using platform::AdEvent;
using platform::AdEventType;
using platform::AdKind;
using platform::InputEvent;

constexpr float kW = 1080, kH = 2340;

class AdStandInTest : public ::testing::Test {
protected:
    // Pointer events carry positions but no screen size, so the size is sent first; the close
    // button and the banner strip are placed from it.
    AdStandInTest() {
        ads.SetListener([this](const AdEvent& e) { events.push_back(e); });
        ads.HandleInput(Resize());
    }
    static InputEvent Resize() {
        return platform::ResizeEvent(static_cast<int>(kW), static_cast<int>(kH));
    }
    // A click at the centre of a rectangle.
    void Click(const platform::RectF& r) {
        // Both halves of the click must be taken by the ads. A press expected to fall through to
        // the game therefore calls HandleInput directly instead of using this helper.
        EXPECT_TRUE(ads.HandleInput(platform::PointerDownEvent(r.x + r.w / 2, r.y + r.h / 2)));
        EXPECT_TRUE(ads.HandleInput(platform::PointerUpEvent(r.x + r.w / 2, r.y + r.h / 2)));
    }
    void Step(double seconds, double frame = 1.0 / 60) {
        // The small tolerance keeps rounding in the summed frames from adding one more: 0.95 s
        // gives 57 frames and 0.05 s gives 3, together the 60 of a full second.
        for (double t = 0; t < seconds - 1e-9; t += frame)
            ads.Update(frame);
    }
    // Leaves the ad ready and the event list empty, so a test's expected events start after
    // Loaded. A failed ASSERT here leaves this helper but not the calling test.
    void LoadAndWait(AdKind kind) {
        ads.Load(kind, "unit");
        Step(1.0);
        ASSERT_TRUE(ads.IsLoaded(kind));
        events.clear();
    }

    // As the tests show, loads take 1 s, a video pays after 5 s, loads do not fail, the banner is
    // 140 high and the reward is "coins".
    platform::AdStandIn ads{{1.0, 5.0, false, 140, "coins"}};
    std::vector<AdEvent> events;
};

TEST_F(AdStandInTest, EachKindLoadsAfterItsDelayOnTheCallersClock) {
    for (AdKind kind : {AdKind::Banner, AdKind::Interstitial, AdKind::RewardedVideo}) {
        events.clear();
        ads.Load(kind, "unit");
        Step(0.95);
        EXPECT_FALSE(ads.IsLoaded(kind));
        EXPECT_TRUE(events.empty());
        Step(0.05);
        EXPECT_TRUE(ads.IsLoaded(kind));
        EXPECT_EQ(events, (std::vector<AdEvent>{{kind, AdEventType::Loaded, ""}}));
    }
}

TEST_F(AdStandInTest, FailedLoadsAreReportedAndNothingShows) {
    platform::AdStandIn offline({1.0, 5.0, true, 140, "coins"});
    offline.SetListener([this](const AdEvent& e) { events.push_back(e); });
    offline.Load(AdKind::Interstitial, "unit");
    ads.Load(AdKind::RewardedVideo, ""); // no unit id configured
    offline.Update(1.0);
    ads.Update(1.0);
    EXPECT_EQ(events, (std::vector<AdEvent>{
                          {AdKind::Interstitial, AdEventType::FailedToLoad, "No fill"},
                          {AdKind::RewardedVideo, AdEventType::FailedToLoad, "No ad unit id"}}));
    EXPECT_FALSE(offline.Show(AdKind::Interstitial));
    EXPECT_FALSE(ads.Show(AdKind::RewardedVideo));
    EXPECT_FALSE(offline.IsShowingFullScreen());
    EXPECT_FALSE(ads.IsShowingFullScreen());
}

TEST_F(AdStandInTest, AnInterstitialShowsOnceAndClosesWithItsButton) {
    LoadAndWait(AdKind::Interstitial);
    EXPECT_TRUE(ads.Show(AdKind::Interstitial));
    EXPECT_FALSE(ads.Show(AdKind::Interstitial)); // used up: the second show does nothing
    EXPECT_FALSE(ads.IsLoaded(AdKind::Interstitial));
    // A zero-length update gives waiting events a chance to reach the listener without adding to
    // the time watched.
    ads.Update(0);
    EXPECT_EQ(events, (std::vector<AdEvent>{{AdKind::Interstitial, AdEventType::Opened, ""}}));

    // presses anywhere else are swallowed but do not close it
    Click({100, 1000, 10, 10});
    EXPECT_TRUE(ads.IsShowingFullScreen());
    Click(platform::AdStandIn::CloseButtonRect(kW, kH));
    EXPECT_FALSE(ads.IsShowingFullScreen());
    ads.Update(0);
    EXPECT_EQ(events.back(), (AdEvent{AdKind::Interstitial, AdEventType::Closed, ""}));
}

TEST_F(AdStandInTest, ARewardedVideoPaysOnlyWhenWatchedToItsEnd) {
    struct Case {
        double watch;
        bool rewarded;
    };
    // With 60 frames a second, 4.9 s is 294 frames and falls short, while 5.0 s is 300 and just
    // earns the reward. At 8.0 s the reward must still come once, and before Closed. Every case
    // loads again because the previous show used the video up.
    for (const Case& c : {Case{4.9, false}, Case{5.0, true}, Case{8.0, true}}) {
        SCOPED_TRACE(c.watch);
        LoadAndWait(AdKind::RewardedVideo);
        ASSERT_TRUE(ads.Show(AdKind::RewardedVideo));
        Step(c.watch);
        ads.CloseFullScreen();
        ads.Update(0);
        std::vector<AdEvent> expected = {{AdKind::RewardedVideo, AdEventType::Opened, ""}};
        if (c.rewarded)
            expected.push_back({AdKind::RewardedVideo, AdEventType::Rewarded, "coins"});
        expected.push_back({AdKind::RewardedVideo, AdEventType::Closed, ""});
        EXPECT_EQ(events, expected);
    }
}

TEST_F(AdStandInTest, AVideoRequestedBeforeOneLoadedDoesNothing) {
    ads.Load(AdKind::RewardedVideo, "unit");
    Step(0.5);
    EXPECT_FALSE(ads.Show(AdKind::RewardedVideo));
    EXPECT_FALSE(ads.IsShowingFullScreen());
    // Load time is now 1.5 s, past the delay. The early Show must not have been remembered, or the
    // video would have opened here and no longer count as loaded.
    Step(1.0);
    EXPECT_TRUE(ads.IsLoaded(AdKind::RewardedVideo)); // still loads, still unused
}

TEST_F(AdStandInTest, TheBackKeyClosesAFullScreenAdAndNoInputReachesTheGameMeanwhile) {
    // Counts what gets past the overlay: inputs by number and time by sum, so a swallowed press or
    // an altered step shows at once.
    struct Game : platform::IFrameClient {
        int inputs = 0;
        double time = 0;
        void HandleInput(const InputEvent&) override { ++inputs; }
        void Step(double dt) override { time += dt; }
        bool NeedsRedraw() const override { return false; }
        void Draw(platform::IRenderer&) override {}
    } game;
    platform::AdOverlayClient overlay(game, ads);

    LoadAndWait(AdKind::Interstitial);
    ads.Show(AdKind::Interstitial);
    InputEvent back;
    back.type = InputEvent::Type::KeyDown;
    back.key = platform::Key::Back;
    overlay.HandleInput(platform::PointerDownEvent(500, 500));
    overlay.HandleInput(platform::PointerUpEvent(500, 500));
    EXPECT_EQ(game.inputs, 0);
    overlay.HandleInput(back);
    EXPECT_FALSE(ads.IsShowingFullScreen());
    EXPECT_EQ(game.inputs, 0); // the back key closed the ad, it did not also leave the game
    overlay.HandleInput(platform::PointerDownEvent(500, 500));
    EXPECT_EQ(game.inputs, 1);
    overlay.Step(0.5);
    EXPECT_DOUBLE_EQ(game.time, 0.5);
}

TEST_F(AdStandInTest, TheBannerIsOneStripThatShowsHidesAndTakesItsOwnPresses) {
    testutil::RecordingRenderer renderer(static_cast<int>(kW), static_cast<int>(kH));
    // The strip spans the full width at the bottom edge: y is 2340 - 140 = 2200. It appears on
    // loading, without a call to Show.
    const platform::RectF strip{0, kH - 140, kW, 140};
    LoadAndWait(AdKind::Banner);
    EXPECT_EQ(ads.BannerRect(kW, kH), strip);
    ASSERT_TRUE(ads.NeedsRedraw());
    ads.Draw(renderer);
    EXPECT_EQ(renderer.Fills(), (std::vector<platform::RectF>{strip}));
    EXPECT_FALSE(ads.NeedsRedraw());

    Click(strip); // a press on the strip is the banner's, not the game's
    EXPECT_FALSE(ads.HandleInput(platform::PointerDownEvent(500, 500)));

    ads.HideBanner();
    // Hiding must ask for a redraw too, or the old strip would stay on the screen.
    EXPECT_TRUE(ads.NeedsRedraw());
    renderer.Clear();
    ads.Draw(renderer);
    EXPECT_TRUE(renderer.Fills().empty());
    // This point, y 2270, lies where the strip was; a hidden banner must not keep taking presses
    // there.
    EXPECT_FALSE(ads.HandleInput(platform::PointerDownEvent(500, kH - 70)));

    ads.Show(AdKind::Banner);
    EXPECT_TRUE(ads.IsBannerVisible());
    EXPECT_EQ(ads.BannersMade(), 1); // showing again makes no second banner
    // Unlike Show, Load makes a new banner, and HasBanner is true at once, before any update has
    // finished the load.
    ads.Load(AdKind::Banner, "unit");
    EXPECT_EQ(ads.BannersMade(), 2);
    EXPECT_TRUE(ads.HasBanner());
    ads.DestroyBanner();
    EXPECT_FALSE(ads.HasBanner());
}

TEST_F(AdStandInTest, TheVideoPlaceholderCountsDownAndRedrawsOnlyWhenItsTextChanges) {
    testutil::RecordingRenderer renderer(static_cast<int>(kW), static_cast<int>(kH));
    LoadAndWait(AdKind::RewardedVideo);
    ads.Show(AdKind::RewardedVideo);
    ads.Draw(renderer);
    EXPECT_TRUE(renderer.HasText("Reward in 5 s"));
    // The seconds left are rounded up: 4.5 still reads 5, so nothing needs drawing. After the next
    // half second exactly 4 are left and the text changes.
    ads.Update(0.5);
    EXPECT_FALSE(ads.NeedsRedraw());
    ads.Update(0.5);
    EXPECT_TRUE(ads.NeedsRedraw());
    renderer.Clear();
    ads.Draw(renderer);
    EXPECT_TRUE(renderer.HasText("Reward in 4 s"));
    Step(4.0);
    renderer.Clear();
    ads.Draw(renderer);
    EXPECT_TRUE(renderer.HasText("Reward earned"));
}

TEST_F(AdStandInTest, AListenerThatThrowsIsLoggedAndLaterEventsStillArrive) {
    testutil::LogCapture log;
    int calls = 0;
    ads.SetListener([&](const AdEvent&) {
        if (++calls == 1)
            throw std::runtime_error("Invalid near card!");
        if (calls == 2)
            throw 42; // not even a std::exception
    });
    ads.Load(AdKind::Interstitial, "unit");
    ads.Load(AdKind::RewardedVideo, "unit");
    ads.Load(AdKind::Banner, "unit");
    // All three loads fall due in this one update, so an exception from one callback must be
    // caught before the next event is sent, whatever its type.
    ads.Update(1.0);
    EXPECT_EQ(calls, 3);
    EXPECT_TRUE(log.Has("Invalid near card!"));
}

} // namespace
