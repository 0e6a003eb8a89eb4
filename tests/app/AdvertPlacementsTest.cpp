// The advert placements of the running application on the platform's stand-in
// network: each fires at its count, interstitials come before the deal they
// were asked with and the cards wait for them, the game holds still under a
// full-screen advert, none opens during a drag, and videos are only offered.

#include "AppFixture.h"

#include "game/ManagerLogic.h"
#include "game/ITableView.h"
#include "game/StageManager.h"
#include "game/hud/HUDController.h"
#include "platform/scene/Node.h"
#include "platform/ui/Text.h"
#include "screens/HudLayout.h"
#include "screens/PopUpManager.h"
#include "screens/ResultButtonIniter.h"
#include "services/AdsManager.h"
#include "services/BannerVisibility.h"
#include "app/StageScreen.h"
#include "table/CardItem.h"
#include "table/SolitaireStageViewHelperClass.h"

#include <gtest/gtest.h>

using platform::AdKind;

namespace {

const std::string kMain = "HUD/BottomPanel/MainButtons/";

// The table up with adverts loaded.
void StartWithAds(AppFixture& f) {
    f.Step(4.2);
    f.Settle();
    f.Step(1.5);
    ASSERT_NE(f.app->Stage(), nullptr);
    ASSERT_NE(f.app->Stage()->Adverts(), nullptr);
}

// The path (below the root) of a button of the top window by its caption, or "".
std::string WindowButton(AppFixture& f, const std::string& caption) {
    app::StageScreen& s = *f.app->Stage();
    if (s.PopUps().Animator().window.empty())
        return "";
    platform::Node* top = s.PopUps().Animator().window.back().Obj();
    for (auto* b : top->GetComponentsInChildren<UserWindow::ResultButtonIniter>())
        if (b->Data() && b->Data()->Name() == caption) {
            std::string path = b->GetNode().Path();
            return path.erase(0, path.find('/') + 1);
        }
    return "";
}

// The heading of the top window, or "".
std::string TopHead(AppFixture& f) {
    app::StageScreen& s = *f.app->Stage();
    if (s.PopUps().Animator().window.empty())
        return "";
    const platform::Node* head = s.PopUps().Animator().window.back().Obj()->FindDescendant("Head");
    const auto* text = head ? head->GetComponent<platform::Text>() : nullptr;
    return text ? text->GetText() : "";
}

bool Offered(AppFixture& f) {
    return WindowStack(*f.app->Stage()) == std::vector<std::string>{"DialogPref"} &&
           TopHead(f) == services::AdsManager::kOfferHead &&
           !WindowButton(f, services::AdsManager::kWatch).empty();
}

TEST(AdvertPlacements, HintAndUndoOfferAVideoOnTheirSixthPressAndTheVideoPlaysWhenAccepted) {
    for (const char* button : {"Hint", "Undo"}) {
        SCOPED_TRACE(button);
        AppFixture f("phone", false, true);
        StartWithAds(f);
        for (int i = 1; i <= 5; ++i) {
            f.harness.TapNode(kMain + button);
            f.Step(0.5);
            ASSERT_FALSE(Offered(f)) << "press " << i;
            ASSERT_FALSE(f.ads->IsShowingFullScreen()) << "press " << i;
        }
        f.harness.TapNode(kMain + button);
        f.Step(1.0);
        ASSERT_TRUE(Offered(f));
        EXPECT_FALSE(f.ads->IsShowingFullScreen()) << "offered, never forced";
        if (std::string(button) == "Hint")
            f.ShotWithAds("advert_offer");
        f.harness.TapNode(WindowButton(f, services::AdsManager::kWatch));
        f.Step(0.5);
        EXPECT_TRUE(f.ads->IsShowingFullScreen());
        if (std::string(button) == "Hint")
            f.ShotWithAds("advert_video");
    }
}

// Solve asks first: only a press the player goes ahead with counts, and the third one's offer
// waits for the playback's deal to land instead of meeting the question.
TEST(AdvertPlacements, EveryThirdSolutionTheQuestionAgreedToOffersAVideoAfterItsDeal) {
    AppFixture f("phone", false, true);
    StartWithAds(f);
    app::StageScreen& s = *f.app->Stage();
    const auto press = [&](bool agree) {
        s.Hud().OnSolutionPressed();
        f.Step(0.6);
        ASSERT_EQ(WindowStack(s), std::vector<std::string>{"DialogPref"});
        ASSERT_EQ(TopHead(f), app::StageScreen::kSolveHead) << "the question";
        f.harness.TapNode(WindowButton(f, agree ? app::StageScreen::kSolveWatch : "Cancel"));
        f.Step(0.6);
    };
    for (int i = 0; i < 4; ++i) {
        press(false); // cancelled: not counted
        ASSERT_FALSE(testing::Test::HasFatalFailure());
        EXPECT_TRUE(WindowStack(s).empty());
    }
    for (int i = 1; i <= 2; ++i) {
        press(true);
        ASSERT_FALSE(testing::Test::HasFatalFailure());
        f.Settle();
        EXPECT_FALSE(Offered(f)) << "agreed press " << i;
    }
    press(true);
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    EXPECT_TRUE(s.View().IsDealing() || s.Stage().IsDealPending()) << "the playback's deal runs";
    EXPECT_FALSE(Offered(f)) << "not over the deal";
    f.Settle();
    f.Step(0.5);
    EXPECT_TRUE(Offered(f)) << "offered once the cards have landed";
    EXPECT_FALSE(f.ads->IsShowingFullScreen()) << "offered, never forced";
}

TEST(AdvertPlacements, TheChoicePanelShowsThreeInterstitialsBeforeTheirDealsThenOffersAVideo) {
    AppFixture f("phone", false, true);
    StartWithAds(f);
    game::StageManager& stage = f.app->Stage()->Stage();
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        f.harness.TapNode(kMain + "New");
        f.harness.TapNode("HUD/ChoicePanel/Entry2"); // a winning deal
        f.Step(1.0);
        ASSERT_TRUE(f.ads->IsShowingFullScreen());
        EXPECT_TRUE(stage.IsDealPending()) << "the deal waits for the advert";
        if (round == 1)
            f.ShotWithAds("advert_interstitial");
        f.ads->CloseFullScreen();
        f.Step(0.3);
        EXPECT_FALSE(stage.IsDealPending()) << "dealt once it closed";
        f.Settle();
        f.Step(1.5); // the next interstitial loads
    }
    f.harness.TapNode(kMain + "New");
    f.harness.TapNode("HUD/ChoicePanel/Entry2");
    f.Settle();
    EXPECT_FALSE(f.ads->IsShowingFullScreen());
    EXPECT_TRUE(Offered(f)) << "the fourth new game offers a video, once the deal is done";
}

TEST(AdvertPlacements, TheClockAndTheAutomaticHintHoldStillUnderAFullScreenAdvert) {
    AppFixture f("phone", false, true);
    StartWithAds(f);
    game::StageManager& stage = f.app->Stage()->Stage();
    f.harness.TapNode("Card id: " + std::to_string(f.app->Stage()->View().stockStack->Id));
    f.Step(2.0); // the game has begun: the clock runs
    const int before = stage.GetManagerLogic().WholeSeconds();
    ASSERT_GT(before, 0);
    f.harness.TapNode(kMain + "New");
    f.harness.TapNode("HUD/ChoicePanel/Entry3"); // restart: an interstitial first
    f.Step(0.2);
    ASSERT_TRUE(f.ads->IsShowingFullScreen());
    const int underAd = stage.GetManagerLogic().WholeSeconds();
    f.Step(15.0); // longer than the idle time of the automatic hint
    EXPECT_EQ(stage.GetManagerLogic().WholeSeconds(), underAd);
    EXPECT_TRUE(f.app->Stage()->View().blinkCards.empty()) << "no automatic hint under it";
    f.ads->CloseFullScreen();
    f.Step(0.5);
    EXPECT_FALSE(f.ads->IsShowingFullScreen());
}

TEST(AdvertPlacements, NoInterstitialOpensWhileACardIsDragged) {
    AppFixture f("phone", false, true);
    StartWithAds(f);
    app::StageScreen& s = *f.app->Stage();
    table::CardItem* top = s.View().GetCardAutoMove().front();
    const std::string card = "Card id: " + std::to_string(top->Id);
    const platform::Vec2 from = f.harness.ScreenCentre(card);
    f.harness.Host().PointerDown(from.x, from.y, 0);
    f.harness.StepFrames(2);
    f.harness.Host().PointerMove(from.x + 80, from.y + 200, 0);
    f.harness.StepFrames(2);
    // a second finger asks for a new deal while the first still drags
    f.harness.TapNode(kMain + "New", 1);
    f.harness.TapNode("HUD/ChoicePanel/Entry2", 1);
    f.Step(0.3);
    EXPECT_FALSE(f.ads->IsShowingFullScreen()) << "not over a dragged card";
    f.harness.Host().PointerUp(from.x + 80, from.y + 200, 0);
    f.Step(0.5);
}

TEST(AdvertPlacements, NoOfferOpensOverTheCelebrationAndOnlyMarkedResultButtonsOfferOne) {
    AppFixture f("phone", false, true);
    StartWithAds(f);
    app::StageScreen& s = *f.app->Stage();
    int ended = 0;
    s.Table().ShowDance([&] { ++ended; });
    f.Step(1.0);
    s.Adverts()->ShowRewardVideo(); // asked while the cards dance
    f.Step(1.0);
    EXPECT_FALSE(Offered(f)) << "not over the celebration";
    EXPECT_TRUE(s.Adverts()->OfferWaiting());
    f.harness.TapNode("HUD/TriggerFull");
    f.Step(1.0);
    EXPECT_EQ(ended, 1);
    ASSERT_TRUE(Offered(f)) << "once the celebration has ended";
    f.harness.TapNode(WindowButton(f, services::AdsManager::kNoThanks));
    f.Step(1.0);
    ASSERT_TRUE(WindowStack(s).empty());

    struct Case {
        const char* caption;
        bool marked; // listed in the advert settings as offering a video first
    };
    for (const Case& c : {Case{"Winning Deal", true}, Case{"Random Shuffle", false}}) {
        SCOPED_TRACE(c.caption);
        int ran = 0;
        s.PopUps().ShowResult(std::nullopt, {}, true,
                              {UserWindow::ResultButtonData(c.caption, 1, [&] {
                                  ++ran;
                                  s.PopUps().Close();
                              })});
        f.Step(1.0);
        f.harness.TapNode(WindowButton(f, c.caption));
        f.Step(1.0);
        EXPECT_EQ(ran, 1) << "the button does what it says either way";
        EXPECT_EQ(Offered(f), c.marked);
        EXPECT_FALSE(f.ads->IsShowingFullScreen()) << "offered, never forced";
        if (Offered(f)) {
            f.harness.TapNode(WindowButton(f, services::AdsManager::kNoThanks));
            f.Step(1.0);
        }
        EXPECT_TRUE(WindowStack(s).empty());
    }
}

TEST(AdvertPlacements, TheBannerIsHiddenWithThePanelAndLyingAndBackWithTheGame) {
    AppFixture f("phone", false, true);
    StartWithAds(f);
    EXPECT_TRUE(f.ads->IsBannerVisible());
    f.harness.TapNode("Table/BottomPanelHandle");
    f.Step(1.0);
    EXPECT_FALSE(f.ads->IsBannerVisible()) << "the panel slid away";
    f.harness.TapNode("Table/BottomPanelHandle");
    f.Step(1.0);
    EXPECT_TRUE(f.ads->IsBannerVisible());
    f.harness.Host().TurnDevice();
    f.harness.Host().Device().RequestScreenOrientation(platform::DeviceOrientation::LandscapeLeft);
    f.Step(2.0);
    EXPECT_FALSE(f.ads->IsBannerVisible()) << "the table lies";
    f.harness.Host().TurnDevice();
    f.harness.Host().Device().RequestScreenOrientation(platform::DeviceOrientation::Portrait);
    f.Step(2.0);
    EXPECT_TRUE(f.ads->IsBannerVisible()) << "upright again";
    f.harness.TapNode(kMain + "Options");
    f.Step(1.0);
    EXPECT_FALSE(f.ads->IsBannerVisible()) << "hidden under the settings";
    EXPECT_FALSE(f.app->Stage()->Banner()->Visible());
    f.harness.PressKey(platform::Key::Back);
    f.Step(1.0);
    EXPECT_TRUE(f.ads->IsBannerVisible()) << "back over the game";
    // The calendar shows the banner while its window is open, though the flow leaves the game.
    f.harness.TapNode(kMain + "New");
    f.harness.StepFrames(2);
    f.harness.TapNode("HUD/ChoicePanel/Entry0"); // Daily Challenge
    f.Step(1.0);
    ASSERT_EQ(WindowStack(*f.app->Stage()), std::vector<std::string>{"CalendarPref"});
    EXPECT_TRUE(f.ads->IsBannerVisible()) << "over the calendar";
    f.harness.PressKey(platform::Key::Back);
    f.Step(1.0);
    EXPECT_TRUE(WindowStack(*f.app->Stage()).empty());
    EXPECT_TRUE(f.ads->IsBannerVisible()) << "back over the game";
}

// Until the network has answered no banner shows, so the buttons, the windows and the cards
// keep no room for one; an answer gives the room (the table re-lays into what is left), a
// failed check leaves the whole screen to the game.
TEST(AdvertPlacements, ThePanelsKeepRoomForTheBannerOnlyOnceTheNetworkAnswers) {
    for (bool answered : {true, false}) {
        SCOPED_TRACE(answered ? "the network answers" : "the network cannot be reached");
        AppFixture f("phone", false, true, false, {}, true);
        StartWithAds(f);
        app::StageScreen& s = *f.app->Stage();
        platform::Scene& scene = f.harness.GetScene();
        const auto foot = [&](const char* path) {
            const platform::RectF r = ScreenRect(scene, f.harness.Get(path));
            return r.y + r.h;
        };
        // Before the answer the buttons and the windows reach as low as the cut-outs allow.
        const float panelFoot = foot("HUD/BottomPanel"), windowsFoot = foot("WindowSafeArea");
        const float freeBefore = s.View().Layout().tableauFreeHeight;
        EXPECT_FALSE(f.ads->IsBannerVisible());
        EXPECT_FLOAT_EQ(panelFoot, windowsFoot);

        ASSERT_EQ(f.adsHttp.requests.size(), 1u);
        if (answered)
            f.adsHttp.Reply(0, 204, "");
        else
            f.adsHttp.FailRequest(0, "could not resolve host");
        f.Step(1.0);
        EXPECT_EQ(f.ads->IsBannerVisible(), answered);
        const float room = answered ? screens::kBannerHeight : 0;
        EXPECT_FLOAT_EQ(foot("HUD/BottomPanel"), panelFoot - room);
        EXPECT_FLOAT_EQ(foot("WindowSafeArea"), windowsFoot - room);
        if (answered)
            EXPECT_LT(s.View().Layout().tableauFreeHeight, freeBefore) << "the piles re-laid";
        else
            EXPECT_FLOAT_EQ(s.View().Layout().tableauFreeHeight, freeBefore);
    }
}

} // namespace
