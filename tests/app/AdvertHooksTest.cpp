// The advert hooks over the platform's stand-in network: one banner per run, adverts
// shown only when loaded, and the game's counters reaching the network through the HUD.

#include "AppFixture.h"

#include "platform/ads/AdStandIn.h"
#include "screens/AdvertHooks.h"
#include "app/StageScreen.h"

#include <gtest/gtest.h>

using platform::AdKind;

namespace {

class AdvertHooksTest : public ::testing::Test {
protected:
    AdvertHooksTest() : hooks(network) {
        hooks.Start(true);
        network.Update(1.5); // everything requested at the start has loaded
    }

    platform::AdStandIn network;
    screens::AdvertHooks hooks;
};

} // namespace

TEST_F(AdvertHooksTest, StartMakesOneBannerPerRunAndLoadsAVideoAndAnInterstitial) {
    EXPECT_TRUE(network.IsBannerVisible());
    EXPECT_TRUE(network.IsLoaded(AdKind::Interstitial));
    EXPECT_TRUE(network.IsLoaded(AdKind::RewardedVideo));
    hooks.Start(false); // a second table screen in the same run
    EXPECT_EQ(network.BannersMade(), 1);
    EXPECT_FALSE(network.IsBannerVisible());
}

TEST_F(AdvertHooksTest, AnInterstitialTwiceInARowShowsOnceUntilTheNextHasLoaded) {
    hooks.ShowInterstitialDirect();
    EXPECT_TRUE(network.IsShowingFullScreen());
    network.CloseFullScreen();
    network.Update(0.1);
    hooks.ShowInterstitial();
    EXPECT_FALSE(network.IsShowingFullScreen()) << "the next one is still loading";
    network.Update(1.5);
    hooks.ShowInterstitial();
    EXPECT_TRUE(network.IsShowingFullScreen());
}

TEST_F(AdvertHooksTest, AVideoShowsOnlyWhenLoadedAndAClosedOneLoadsTheNext) {
    hooks.ShowRewardVideo();
    ASSERT_TRUE(network.IsShowingFullScreen());
    network.CloseFullScreen();
    network.Update(0.1); // the closed event asks for the next video
    hooks.ShowRewardVideo();
    EXPECT_FALSE(network.IsShowingFullScreen()) << "requested before it loaded: nothing";
    network.Update(1.5);
    EXPECT_TRUE(network.IsLoaded(AdKind::RewardedVideo));
}

TEST(AdvertHooksApp, TheHudsSixthHintPressShowsTheStandInsVideoOverTheTable) {
    AppFixture f("phone", true, true);
    f.Step(4.2);
    f.Settle();
    f.Step(1.5);
    ASSERT_NE(f.app->Stage()->Adverts(), nullptr);
    EXPECT_TRUE(f.ads->IsBannerVisible());
    for (int i = 1; i <= 5; ++i) {
        f.harness.TapNode("HUD/BottomPanel/MainButtons/Hint");
        f.Step(0.5);
        ASSERT_FALSE(f.ads->IsShowingFullScreen()) << "hint press " << i;
    }
    f.ShotWithAds("advert_banner");
    f.harness.TapNode("HUD/BottomPanel/MainButtons/Hint");
    f.Step(0.5);
    EXPECT_TRUE(f.ads->IsShowingFullScreen());
    f.ShotWithAds("advert_video");
}
