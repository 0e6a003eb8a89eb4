// The score board client as the application owns it: its transfers move on with the
// frames, outcomes reach their callbacks on the next frame, and the wait is wall time.

#include "AppFixture.h"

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
    board.Init("dev-1");
    ASSERT_TRUE(board.Get([&got](const std::optional<ServerMainData>& d) { got = d; }));
}

TEST(ScoreBoardApp, TheApplicationMovesTheBoardOnEveryFrame) {
    AppFixture f("phone", false);
    std::optional<std::optional<ServerMainData>> got;
    StartFetch(f, got);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    ASSERT_EQ(f.scoreHttp.requests.size(), 1u);
    EXPECT_EQ(f.scoreHttp.requests[0].request->Url(),
              f.app->Settings().url + "/score/score.php?action=get&app_id=dev-1");
    f.harness.StepFrames(3);
    EXPECT_FALSE(got.has_value()) << "no answer yet";
    f.scoreHttp.Reply(0, 200, R"([{"position":1,"name":"Ann","app_id":"dev-1","score":9}])");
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
    f.wall.Advance(4.9);
    f.harness.StepFrames(1);
    EXPECT_FALSE(got.has_value());
    f.wall.Advance(0.1);
    f.harness.StepFrames(1);
    ASSERT_TRUE(got.has_value()) << "one frame after five seconds of wall time";
    EXPECT_FALSE(got->has_value());
}

} // namespace
