// The score board client against our own score server on loopback: a post and a fetch
// round trip, the player's own line, the server's limit and a nickname it refuses.

#include "services/ServerGameAPI.h"

#include "BoardPump.h"
#include "common/LogCapture.h"
#include "platform/sdl/CurlHttp.h"
#include "platform/time/VirtualClock.h"
#include "server/BoardServer.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using Server::ServerGameAPI;
using Server::ServerMainData;

class ServerGameAPIBoardTest : public ::testing::Test {
protected:
    template <typename F> void PumpUntil(F done) {
        ASSERT_TRUE(testutil::PumpUntil(client, api, done));
    }
    bool Post(const std::string& id, const std::string& name, int score) {
        api.Init(id);
        std::optional<bool> ok;
        EXPECT_TRUE(api.Set(name, score, [&](bool success) { ok = success; }));
        PumpUntil([&] { return ok.has_value(); });
        return ok.value_or(false);
    }
    std::optional<ServerMainData> Fetch(const std::string& id) {
        api.Init(id);
        std::optional<std::optional<ServerMainData>> got;
        EXPECT_TRUE(api.Get([&](const std::optional<ServerMainData>& d) { got = d; }));
        PumpUntil([&] { return got.has_value(); });
        return got ? *got : std::nullopt;
    }

    testutil::LogCapture log;
    testutil::BoardServer board{2};
    platform::CurlHttpClient client;
    platform::VirtualClock wall;
    ServerGameAPI api{client, wall, board.Base()};
};

TEST_F(ServerGameAPIBoardTest, PostsComeBackRankedWithOnlyTheOwnLineBearingTheDeviceId) {
    ASSERT_TRUE(Post("dev-a", "Ann", 3));
    ASSERT_TRUE(Post("dev-b", "Bob", 9));
    ASSERT_TRUE(Post("dev-c", "Cy", 1)); // one over the server's limit of two
    auto data = Fetch("dev-a");
    ASSERT_TRUE(data.has_value());
    ASSERT_EQ(data->scores.size(), 2u);
    EXPECT_EQ(data->scores[0].name, "Bob");
    EXPECT_EQ(data->scores[0].position, 1);
    EXPECT_NE(data->scores[0].app_id, "dev-b");
    EXPECT_EQ(data->scores[1].name, "Ann");
    EXPECT_EQ(data->scores[1].app_id, "dev-a");
}

TEST_F(ServerGameAPIBoardTest, ANicknameTheServerRefusesIsAFailedPostAndKeepsNothing) {
    EXPECT_FALSE(Post("dev-a", "Ann&score=99999", 0));
    EXPECT_FALSE(Post("dev-a", "", 0));
    auto data = Fetch("dev-a");
    ASSERT_TRUE(data.has_value());
    EXPECT_TRUE(data->scores.empty());
    EXPECT_TRUE(log.Has("the post failed"));
}

} // namespace
