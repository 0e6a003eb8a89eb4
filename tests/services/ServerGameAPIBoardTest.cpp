// The score board client against our own score server on loopback, over SQLite and over
// PostgreSQL: a post and a fetch round trip, the player's own line, the server's limit and a
// nickname it refuses; and the certificate check of an https server.

#include "services/ServerGameAPI.h"

#include "BoardPump.h"
#include "common/LogCapture.h"
#include "common/SelfSignedCert.h"
#include "platform/sdl/CurlHttp.h"
#include "platform/time/VirtualClock.h"
#include "server/BoardServer.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using Server::ServerGameAPI;
using Server::ServerMainData;

// Runs the score board client over curl against the score server on loopback, once per store
// backend. Post and Fetch name the player with Init, start a request and pump until its callback
// has run, so they read like blocking calls. The virtual wall clock is not advanced here, so a
// slow server cannot use up the client's own time limit. The https test stands apart and builds
// its own board with a certificate.
class ServerGameAPIBoardTest : public ::testing::TestWithParam<testutil::Backend> {
protected:
    void SetUp() override {
        if (const std::string why = testutil::Unavailable(GetParam()); !why.empty())
            GTEST_SKIP() << why;
        board = std::make_unique<testutil::BoardServer>(2, GetParam());
        api = std::make_unique<ServerGameAPI>(client, wall, board->Base());
    }
    template <typename F> void PumpUntil(F done) {
        // ASSERT returns from this method only, so after a pump that gave up the callers go on
        // with an unset result and must allow for it.
        ASSERT_TRUE(testutil::PumpUntil(client, *api, done));
    }
    bool Post(const std::string& id, const std::string& name, int score) {
        api->Init(id);
        // Unset means no answer yet, which keeps it apart from a reported failure. The callback
        // holds a reference to this local, so Post has to wait for it before returning.
        std::optional<bool> ok;
        EXPECT_TRUE(api->Set(name, score, [&](bool success) { ok = success; }));
        PumpUntil([&] { return ok.has_value(); });
        return ok.value_or(false);
    }
    std::optional<ServerMainData> Fetch(const std::string& id) {
        api->Init(id);
        // The outer optional tells whether the callback ran, the inner one whether the fetch
        // succeeded. A failed fetch and a pump that gave up both return nullopt.
        std::optional<std::optional<ServerMainData>> got;
        EXPECT_TRUE(api->Get([&](const std::optional<ServerMainData>& d) { got = d; }));
        PumpUntil([&] { return got.has_value(); });
        return got ? *got : std::nullopt;
    }

    testutil::LogCapture log;
    std::unique_ptr<testutil::BoardServer> board;
    platform::CurlHttpClient client;
    platform::VirtualClock wall;
    // Declared after client and wall, which it is built on, so it is destroyed before them.
    std::unique_ptr<ServerGameAPI> api;
};

TEST_P(ServerGameAPIBoardTest, PostsComeBackRankedWithOnlyTheOwnLineBearingTheDeviceId) {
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

TEST_P(ServerGameAPIBoardTest, ANicknameTheServerRefusesIsAFailedPostAndKeepsNothing) {
    // The client escapes the &, so the server sees one odd name and refuses it instead of reading
    // a second score.
    EXPECT_FALSE(Post("dev-a", "Ann&score=99999", 0));
    EXPECT_FALSE(Post("dev-a", "", 0));
    auto data = Fetch("dev-a");
    ASSERT_TRUE(data.has_value());
    EXPECT_TRUE(data->scores.empty());
    EXPECT_TRUE(log.Has("the post failed"));
}

INSTANTIATE_TEST_SUITE_P(Stores, ServerGameAPIBoardTest,
                         ::testing::Values(testutil::Backend::Sqlite, testutil::Backend::Postgres),
                         [](const auto& info) { return testutil::BackendName(info.param); });

TEST(ServerGameAPIHttps, TheServersCertificateIsVerifiedAgainstTheCaFileAndNeverSkipped) {
    testutil::LogCapture log;
    testutil::TempFolder keys;
    const auto cert = testutil::MakeSelfSignedCert(keys.Path());
    auto o = testutil::OpenOptions();
    o.certFile = cert.certFile;
    o.keyFile = cert.keyFile;
    testutil::BoardServer board(testutil::Backend::Sqlite, o);
    platform::CurlHttpClient client;
    platform::VirtualClock wall;
    struct Case {
        const char* what;
        std::string caFile;
        bool succeeds;
    };
    testutil::TempFolder otherKeys;
    // A self-signed certificate is vouched for only by itself, so neither the system's authorities
    // nor a certificate made from another key can verify it.
    const Case cases[] = {
        {"the server's own certificate", cert.certFile, true},
        {"the system's certificates", "", false},
        {"another certificate", testutil::MakeSelfSignedCert(otherKeys.Path()).certFile, false},
    };
    // The accepted case comes first on the shared client, so the refusals after it also show that
    // its connection is not reused under a different CA file.
    for (const Case& c : cases) {
        ServerGameAPI api(client, wall, board.Base(), c.caFile);
        api.Init("dev-a");
        std::optional<bool> ok;
        ASSERT_TRUE(api.Set("Ann", 4, [&](bool success) { ok = success; }));
        ASSERT_TRUE(testutil::PumpUntil(client, api, [&] { return ok.has_value(); })) << c.what;
        EXPECT_EQ(*ok, c.succeeds) << c.what;
    }
    std::int32_t score = 0;
    EXPECT_TRUE(board.store->ScoreOf("dev-a", score));
    EXPECT_EQ(board.Log().size(), 1u); // the refused handshakes never reached the board
}

} // namespace
