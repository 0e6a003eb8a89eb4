// The score board client as the application owns it: its transfers move on with the
// frames, outcomes reach their callbacks on the next frame, and the wait is wall time; and
// the settings' removal of the player's line, asked first, then told how it went.

#include "AppFixture.h"

#include "app/StageScreen.h"
#include "platform/ui/Text.h"
#include "screens/PopUpManager.h"
#include "services/ServerGameAPI.h"
#include "storage/GameSettings.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using Server::ServerMainData;

// On the table, the board started for "dev-1" and a fetch into got under way.
void StartFetch(AppFixture& f, std::optional<std::optional<ServerMainData>>& got) {
    f.StartToTable();
    Server::ServerGameAPI& board = f.app->ScoreBoard();
    // The id must be set before the fetch, as it becomes the app_id of the request.
    board.Init("dev-1");
    // The callback writes through a reference, so the caller's variable has to live until the
    // outcome arrives. A failed assertion here leaves this helper alone, which is why the callers
    // ask for fatal failures afterwards.
    ASSERT_TRUE(board.Get([&got](const std::optional<ServerMainData>& d) { got = d; }));
}

TEST(ScoreBoardApp, TheApplicationMovesTheBoardOnEveryFrame) {
    AppFixture f("phone", false);
    // The outer optional tells whether the callback ran at all, the inner one whether it brought
    // data. Empty outside means still waiting; filled outside and empty inside means the fetch
    // failed.
    std::optional<std::optional<ServerMainData>> got;
    StartFetch(f, got);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    ASSERT_EQ(f.scoreHttp.requests.size(), 1u);
    EXPECT_EQ(f.scoreHttp.requests[0].request->Url(),
              f.app->Settings().url + "/score/score.php?action=get&app_id=dev-1");
    f.harness.StepFrames(3);
    EXPECT_FALSE(got.has_value()) << "no answer yet";
    f.scoreHttp.Reply(0, 200, R"([{"position":1,"name":"Ann","app_id":"dev-1","score":9}])");
    // The reply alone calls nothing back; this frame hands it over.
    f.harness.StepFrames(1);
    ASSERT_TRUE(got.has_value());
    ASSERT_TRUE(got->has_value());
    ASSERT_EQ((*got)->scores.size(), 1u);
    EXPECT_EQ((*got)->scores[0].name, "Ann");
}

TEST(ScoreBoardApp, AFetchGivesUpAfterFiveSecondsOfWallTimeWhateverTheFrames) {
    AppFixture f("phone", false);
    std::optional<std::optional<ServerMainData>> got;
    StartFetch(f, got);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    // The test moves the wall clock by hand: 4.9 s is still within the wait, and another 0.1 s
    // makes the five. A frame follows each step because the board notices the time when a frame
    // moves it on.
    f.wall.Advance(4.9);
    f.harness.StepFrames(1);
    EXPECT_FALSE(got.has_value());
    f.wall.Advance(0.1);
    f.harness.StepFrames(1);
    ASSERT_TRUE(got.has_value()) << "one frame after five seconds of wall time";
    EXPECT_FALSE(got->has_value());
}

TEST(ScoreBoardApp, TheSettingsRemoveThePlayersLineAfterAskingAndSayHowItWent) {
    const std::string settings = std::string(kWindows) + "SettingsPref/Panel/";
    const std::string dialog = std::string(kWindows) + "DialogPref/Panel/";
    struct Case {
        const char* what;
        bool confirmed;
        int status; // the server's answer (0: no connection)
        // Null for the cancelled case, which leaves the loop before any outcome is read.
        const char* told;
    };
    const Case cases[] = {
        {"cancelled", false, 0, nullptr},
        {"removed", true, 200, "Your entry is gone from the score board."},
        {"no connection", true, 0, "Pleace check your network connection"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AppFixture f("phone", false);
        f.StartToTable();
        f.harness.TapNode("HUD/BottomPanel/MainButtons/Options");
        f.harness.StepSeconds(0.5);
        f.TapInView(settings + "Viewport/Content/ScoreBoard/RemoveEntry");
        f.harness.StepSeconds(0.6);
        // Looks the node up at each call, so it reads the question first and later the window with
        // the outcome, both found under the same path.
        const auto text = [&](const char* part) {
            return f.harness.Get(dialog + part).GetComponent<platform::Text>()->GetText();
        };
        ASSERT_EQ(WindowStack(*f.app->Stage()), (std::vector<std::string>{"SettingsPref", "DialogPref"}));
        EXPECT_EQ(text("TitleStrip/Head"), "SCORE BOARD");
        if (std::string(c.what) == "removed")
            f.Shot("settings_remove_entry");
        // Button0 agrees and Button1 declines.
        f.harness.TapNode(dialog + (c.confirmed ? "Buttons/Button0" : "Buttons/Button1"));
        f.harness.StepSeconds(0.6);
        auto& requests = f.scoreHttp.requests;
        if (!c.confirmed) {
            EXPECT_TRUE(requests.empty()) << "nothing is sent without the player's word";
            EXPECT_EQ(WindowStack(*f.app->Stage()), std::vector<std::string>{"SettingsPref"});
            continue;
        }
        ASSERT_EQ(requests.size(), 1u);
        // Here the id comes from the settings, since this test does not start the board with one
        // of its own.
        EXPECT_EQ(requests[0].request->Url(),
                  f.app->Settings().url + "/score/score.php?action=remove&app_id=" +
                      f.app->Settings().deviceUniqueIdentifier);
        // Status 0 stands for a connection that fails, so the request is failed instead of
        // answered.
        if (c.status)
            f.scoreHttp.Reply(0, c.status, "ok");
        else
            f.scoreHttp.FailRequest(0, "connection refused");
        // Gives the frames time to deliver the outcome and open its window. The stack is again two
        // deep, with the outcome where the question was.
        f.harness.StepSeconds(0.6);
        ASSERT_EQ(WindowStack(*f.app->Stage()), (std::vector<std::string>{"SettingsPref", "DialogPref"}));
        EXPECT_EQ(text("Info"), c.told);
        f.harness.TapNode(dialog + "Buttons/Button0"); // Ok
        f.harness.StepSeconds(0.6);
        EXPECT_EQ(WindowStack(*f.app->Stage()), std::vector<std::string>{"SettingsPref"});
    }
}

} // namespace
