// The advert hooks, the banner's one owner and the advert requests over the
// platform's stand-in network: one banner a run, adverts only when loaded, the
// connectivity check, requests without personal data, the banner computed from
// state, full-screen adverts kept off a busy table, and videos only ever offered.

#include "services/AdConsent.h"
#include "services/AdSettings.h"
#include "services/AdsManager.h"
#include "services/AdvertHooks.h"
#include "services/BannerVisibility.h"

#include "common/TempFolder.h"
#include "game/doubles/ScreenDoubles.h"
#include "platform/AssetStore.h"
#include "platform/prefs/MemoryPrefsStore.h"
#include "platform/ads/AdStandIn.h"
#include "platform/net/FakeHttpClient.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using platform::AdKind;

const std::filesystem::path kAssets = std::filesystem::path(SOLITAIRE_SOURCE_DIR) / "assets";

// Load throws on a missing or damaged record, so a bad packaged file fails the tests that call
// this instead of giving them empty units.
services::AdSettings Packaged() {
    return services::AdSettings::Load(platform::AssetStore(kAssets));
}

class AdvertHooksTest : public ::testing::Test {
protected:
    AdvertHooksTest() : hooks(network, Packaged()) {
        hooks.Start(true);
        network.Update(1.5); // everything requested at the start has loaded
    }

    // Declared before hooks, which is constructed from it: members are built in this order and
    // destroyed in reverse.
    platform::AdStandIn network;
    services::AdvertHooks hooks;
};

TEST_F(AdvertHooksTest, StartMakesOneBannerPerRunAndLoadsAVideoAndAnInterstitial) {
    EXPECT_TRUE(network.IsBannerVisible());
    EXPECT_TRUE(network.IsLoaded(AdKind::Interstitial));
    EXPECT_TRUE(network.IsLoaded(AdKind::RewardedVideo));
    // The argument says whether the banner shows. A second Start reuses the banner already made,
    // so the count stays at 1 and only its visibility changes.
    hooks.Start(false); // a second table screen in the same run
    EXPECT_EQ(network.BannersMade(), 1);
    EXPECT_FALSE(network.IsBannerVisible());
}

TEST_F(AdvertHooksTest, TheUnitsAreTheSettingsOnes) {
    const services::AdSettings s = Packaged();
    EXPECT_EQ(network.LastUnit(AdKind::Banner), s.bannerUnit);
    EXPECT_EQ(network.LastUnit(AdKind::Interstitial), s.interstitialUnit);
    EXPECT_EQ(network.LastUnit(AdKind::RewardedVideo), s.rewardedUnit);
}

TEST_F(AdvertHooksTest, AnInterstitialTwiceInARowShowsOnceUntilTheNextHasLoaded) {
    hooks.ShowInterstitialDirect();
    EXPECT_TRUE(network.IsShowingFullScreen());
    // The close uses up the loaded interstitial and leads to a request for the next. After 0.1
    // that one is not ready, so the call shows nothing and only sets the message; another 1.5
    // finishes the load. Both show methods draw on the same loaded advert.
    network.CloseFullScreen();
    network.Update(0.1);
    hooks.ShowInterstitial();
    EXPECT_FALSE(network.IsShowingFullScreen()) << "the next one is still loading";
    EXPECT_EQ(hooks.OutputMessage(), "Interstitial is not ready yet");
    network.Update(1.5);
    hooks.ShowInterstitial();
    EXPECT_TRUE(network.IsShowingFullScreen());
}

TEST_F(AdvertHooksTest, AVideoEarnsOnlyWhenWatchedToItsEndAndAClosedOneLoadsTheNext) {
    struct Case {
        const char* what;
        double watched;
        int rewards;
    };
    const Case cases[] = {{"closed after a second", 1.0, 0}, {"watched to its end", 5.5, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // In the second round this finishes the load that the first round's close began; without
        // it ShowRewardBasedVideo would return false and the ASSERT would stop the test.
        network.Update(1.5); // a video has loaded
        int rewards = 0;
        ASSERT_TRUE(hooks.ShowRewardBasedVideo([&rewards] { ++rewards; }));
        network.Update(c.watched);
        network.CloseFullScreen();
        network.Update(0.1); // the closed event asks for the next video
        EXPECT_EQ(rewards, c.rewards);
        EXPECT_FALSE(hooks.ShowRewardBasedVideo()) << "requested before it loaded: nothing";
        EXPECT_FALSE(network.IsShowingFullScreen());
    }
}

TEST(AdRequests, CarryTheSettingsAndNoPersonalDataUnlessThePlayerAgreed) {
    const services::AdSettings s = Packaged();
    // The player's answer reaches the personalised flag of all three requests, while the keywords
    // and extras stay the same whichever way it went.
    for (bool agreed : {false, true}) {
        SCOPED_TRACE(agreed);
        platform::AdStandIn network;
        services::AdvertHooks hooks(network, s, [agreed] { return agreed; });
        hooks.Start(true);
        for (AdKind kind : {AdKind::Banner, AdKind::Interstitial}) {
            const platform::AdRequest& r = network.LastRequest(kind);
            EXPECT_EQ(r.testDevices,
                      (std::vector<std::string>{"SIMULATOR", "0123456789ABCDEF0123456789ABCDEF"}));
            EXPECT_EQ(r.keywords, std::vector<std::string>{"game"});
            EXPECT_EQ(r.extras, (std::vector<std::pair<std::string, std::string>>{
                                    {"color_bg", "9B30FF"}}));
            EXPECT_EQ(r.personalised, agreed);
        }
        const platform::AdRequest& video = network.LastRequest(AdKind::RewardedVideo);
        EXPECT_TRUE(video.keywords.empty() && video.extras.empty()) << "a plain request";
        EXPECT_EQ(video.personalised, agreed);
    }
}

TEST(AdConsentSetting, IsOffUntilThePlayerTurnsItOnAndIsKept) {
    platform::MemoryPrefsStore prefs;
    services::AdConsent consent(prefs);
    EXPECT_FALSE(consent.Personalised());
    prefs.SetInt(services::AdConsent::Key, 7); // a damaged value is not a yes
    EXPECT_FALSE(consent.Personalised());
    consent.SetPersonalised(true);
    // A new AdConsent over the same prefs reads the choice back, so it is kept in the store and
    // not in the object that set it.
    EXPECT_TRUE(services::AdConsent(prefs).Personalised());
    consent.SetPersonalised(false);
    EXPECT_FALSE(consent.Personalised());
}

TEST(AdConnectivity, TheBannerWaitsForTheNetworkToAnswer) {
    struct Case {
        const char* what;
        int answer; // 0: none yet, 1: reply 204, 2: transport failure
        bool space;
    };
    const Case cases[] = {{"no answer yet", 0, false},
                          {"answered", 1, true},
                          {"unreachable", 2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::AdStandIn network;
        platform::FakeHttpClient http;
        // Passing an HTTP client is what turns the connectivity check on: the fixtures pass none
        // and get their banner without an answer. The {} leaves the consent callback empty.
        services::AdvertHooks hooks(network, Packaged(), {}, &http);
        services::BannerVisibility banner(hooks);
        int changes = 0;
        // Set before Start so that no change is missed, and after banner is built because the
        // callback uses it.
        hooks.onStateChanged = [&] {
            ++changes;
            banner.Refresh();
        };
        hooks.Start(true);
        ASSERT_EQ(http.requests.size(), 1u);
        EXPECT_EQ(http.requests[0].request->Url(), Packaged().connectivityUrl);
        EXPECT_FALSE(hooks.isSpaceUI()) << "a request just made has not answered";
        if (c.answer == 1)
            http.Reply(0, 204, "");
        else if (c.answer == 2)
            http.FailRequest(0, "could not resolve host");
        hooks.Update();
        network.Update(1.5);
        EXPECT_EQ(hooks.isSpaceUI(), c.space);
        // Without an answer, or after a failure, the state does not change and the callback does
        // not run. Refreshing by hand shows that the banner stays hidden even when it is worked
        // out again.
        banner.Refresh();
        EXPECT_EQ(network.IsBannerVisible(), c.space);
        EXPECT_EQ(changes, c.space ? 1 : 0);
    }
}

TEST(BannerOwner, TheBannerFollowsEveryInputSoNoWriterOverrulesAnother) {
    platform::AdStandIn network;
    services::AdvertHooks hooks(network, Packaged());
    hooks.Start(true);
    network.Update(1.5);
    services::BannerVisibility banner(hooks);
    struct Step {
        const char* what;
        std::function<void()> act;
        bool visible;
    };
    // The steps build on one another, and inputs that a step leaves alone keep their values. The
    // results fit one rule: the banner shows when the calendar is open, or when the panel is open,
    // the flow shows the game and the table is upright, unless a full-screen advert covers it.
    // When the panel comes back, for example, the table still lies, so the banner stays hidden
    // until it stands up.
    const std::vector<Step> steps = {
        {"at the start", [] {}, true},
        {"the panel slides away", [&] { banner.SetBottomPanelOpen(false); }, false},
        {"the flow shows the game", [&] { banner.SetFlowShows(true); }, false},
        {"the table turns lying", [&] { banner.SetUpright(false); }, false},
        {"the panel comes back", [&] { banner.SetBottomPanelOpen(true); }, false},
        {"the table stands up", [&] { banner.SetUpright(true); }, true},
        {"the settings open", [&] { banner.SetFlowShows(false); }, false},
        {"the calendar opens", [&] { banner.SetCalendarOpen(true); }, true},
        {"lying under the calendar", [&] { banner.SetUpright(false); }, true},
        {"the calendar closes", [&] { banner.SetCalendarOpen(false); }, false},
        {"back upright in the game",
         [&] {
             banner.SetUpright(true);
             banner.SetFlowShows(true);
         },
         true},
        {"an interstitial covers the screen",
         [&] {
             // The banner has no setter for a full-screen advert, so Refresh must follow for it to
             // be worked out again.
             hooks.ShowInterstitial();
             banner.Refresh();
         },
         false},
        {"it closes",
         [&] {
             network.CloseFullScreen();
             banner.Refresh();
         },
         true},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.act();
        // Visible is the computed answer and IsBannerVisible is what reached the network; they
        // have to agree after each step.
        EXPECT_EQ(banner.Visible(), s.visible);
        EXPECT_EQ(network.IsBannerVisible(), s.visible);
    }
}

class AdsManagerTest : public ::testing::Test {
protected:
    AdsManagerTest() : hooks(network, Packaged()), ads(hooks) {
        hooks.Start(true);
        network.Update(1.5);
        // Both are handed over after construction. busy is a callback that reads the member at the
        // time of the call, so a test changes the table's state just by setting the flag.
        ads.dialogs = &dialogs;
        ads.busy = [this] { return busy; };
    }
    platform::AdStandIn network;
    services::AdvertHooks hooks;
    services::AdsManager ads;
    gametest::PopUpDouble dialogs;
    bool busy = false;
};

TEST_F(AdsManagerTest, NoInterstitialOpensOverADragADealOrTheCelebration) {
    busy = true;
    // Neither way in may open an advert over a busy table. The blocked calls do not use up the
    // loaded interstitial, so the call after them can show it without another load.
    ads.ShowInterstitial();
    ads.ShowInterstitialDirect();
    EXPECT_FALSE(network.IsShowingFullScreen());
    busy = false;
    ads.ShowInterstitial();
    EXPECT_TRUE(network.IsShowingFullScreen());
    EXPECT_TRUE(ads.IsShowingFullScreen());
}

TEST_F(AdsManagerTest, AVideoIsOfferedWhenTheTableIsQuietAndOnlyPlaysWhenAccepted) {
    busy = true;
    // A request made while the table is busy is kept, and the first Update after it falls quiet
    // opens the dialog.
    ads.ShowRewardVideo();
    EXPECT_EQ(dialogs.Count("Dialog"), 0) << "no offer over a busy table";
    EXPECT_TRUE(ads.OfferWaiting());
    busy = false;
    ads.Update();
    ASSERT_EQ(dialogs.Count("Dialog"), 1);
    EXPECT_EQ(dialogs.Last("Dialog").head, services::AdsManager::kOfferHead);
    EXPECT_NE(dialogs.Last("Dialog").info.find("next 3 adverts"), std::string::npos);
    EXPECT_FALSE(network.IsShowingFullScreen()) << "offered, not forced";
    // Declining closes the dialog and grants nothing, but the loaded video is not used up, so the
    // request below can offer it again without waiting for a load.
    dialogs.Press("Dialog", services::AdsManager::kNoThanks);
    EXPECT_TRUE(dialogs.open.empty());
    EXPECT_FALSE(network.IsShowingFullScreen());
    EXPECT_EQ(ads.AdFreeLeft(), 0);

    ads.ShowRewardVideo();
    EXPECT_TRUE(dialogs.open.empty()) << "the press that asked finishes its own work first";
    ads.Update();
    dialogs.Press("Dialog", services::AdsManager::kWatch);
    EXPECT_TRUE(dialogs.open.empty());
    ASSERT_TRUE(network.IsShowingFullScreen());
}

TEST_F(AdsManagerTest, AWatchedVideoSparesTheNextInterstitialsItsOfferNames) {
    ads.ShowRewardVideo();
    ads.Update();
    dialogs.Press("Dialog", services::AdsManager::kWatch);
    network.Update(5.5); // watched to its end
    network.CloseFullScreen();
    network.Update(1.5);
    // The reward matches the "next 3 adverts" that the offer promises.
    ASSERT_EQ(ads.AdFreeLeft(), 3);
    for (int i = 0; i < 3; ++i) {
        // Each request uses up one of the spared three, so AdFreeLeft goes 3, 2, 1, 0 and the next
        // request shows its advert.
        ads.ShowInterstitial();
        EXPECT_FALSE(network.IsShowingFullScreen()) << "spared " << i;
    }
    EXPECT_EQ(ads.AdFreeLeft(), 0);
    ads.ShowInterstitial();
    EXPECT_TRUE(network.IsShowingFullScreen()) << "the fourth shows again";
}

TEST_F(AdsManagerTest, AVideoClosedEarlyEarnsNothingAndNoVideoNoOffer) {
    ads.ShowRewardVideo();
    ads.Update();
    dialogs.Press("Dialog", services::AdsManager::kWatch);
    network.Update(1.0);
    network.CloseFullScreen();
    network.Update(0.1);
    EXPECT_EQ(ads.AdFreeLeft(), 0);
    // A busy table makes an offer wait, but a video that has not loaded drops it: no dialog opens
    // and nothing is left waiting. The count of 1 is the first offer's.
    ads.ShowRewardVideo(); // the next video is still loading
    ads.Update();
    EXPECT_EQ(dialogs.Count("Dialog"), 1) << "no second offer";
    EXPECT_FALSE(ads.OfferWaiting());
}

TEST(AdSettingsRecord, AMissingOrDamagedRecordIsRefusedWithItsMember) {
    struct Case {
        const char* what;
        const char* content; // null: no record
        const char* error;
    };
    // Each written record has a single fault, so the error can be tied to it. A missing unit and a
    // negative count are reported by member name, while a value of the wrong type gives the
    // general message.
    const Case cases[] = {
        {"no record", nullptr, "Asset can't found"},
        {"no banner unit",
         R"({"applicationId":"a","interstitialUnit":"i","rewardedUnit":"r","connectivityUrl":"u","keyword":"k"})",
         "bannerUnit is missing"},
        {"a unit that is a number",
         R"({"applicationId":"a","bannerUnit":5,"interstitialUnit":"i","rewardedUnit":"r","connectivityUrl":"u","keyword":"k"})",
         "AdSettings: unusable"},
        {"a negative spare count",
         R"({"applicationId":"a","bannerUnit":"b","interstitialUnit":"i","rewardedUnit":"r","connectivityUrl":"u","keyword":"k","adFreeInterstitials":-2})",
         "adFreeInterstitials is negative"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testutil::TempFolder folder;
        std::filesystem::create_directories(folder.Path() / "settings");
        // A null content leaves the settings folder in place but empty. The stream is a temporary,
        // closed at the end of its statement, so the record is fully written before Load opens it.
        if (c.content)
            std::ofstream(folder.Path() / "settings" / "AdSettings.json") << c.content;
        try {
            services::AdSettings::Load(platform::AssetStore(folder.Path()));
            // Marks the test as failed and carries on, so the remaining cases still run.
            ADD_FAILURE() << "loaded";
        } catch (const std::exception& e) {
            EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
        }
    }
}

} // namespace
