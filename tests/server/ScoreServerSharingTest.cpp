// Two servers with stores of their own over one database, as two processes behind a
// balancer: posts racing through both are all kept with the higher score; and the rate
// limits and HTTPS of one server.

#include "common/SelfSignedCert.h"
#include "server/BoardServer.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace {

using testutil::Backend;

// Runs real score servers on loopback and checks both their replies and what ends up in the store.
// Ask turns a GET into a status and a body, with status 0 when no reply came, so a lost connection
// fails a status check instead of reading an empty result. Where two servers share a database, the
// second is built from the first: the data is common, but each has its own store and its own
// cached copy. The first is declared first and so outlives the second, which matters because it
// holds the temporary folder of the SQLite file.
std::pair<int, std::string> Ask(httplib::Client& client, const std::string& query) {
    auto res = client.Get("/score/score.php?" + query);
    return res ? std::pair{res->status, res->body} : std::pair{0, std::string("no reply")};
}

class SharedDatabaseTest : public ::testing::TestWithParam<Backend> {};

TEST_P(SharedDatabaseTest, PostsRacingThroughTwoServersAreAllKeptWithTheHigherScore) {
    // Asked before any server is built, since a PostgreSQL board needs the cluster to create its
    // database.
    if (const std::string why = testutil::Unavailable(GetParam()); !why.empty())
        GTEST_SKIP() << why;
    testutil::BoardServer first(GetParam(), testutil::OpenOptions());
    testutil::BoardServer second(first, GetParam(), testutil::OpenOptions());
    constexpr int kThreads = 8, kPlayers = 5, kRounds = 6;
    std::atomic<int> failures{0};
    std::vector<std::thread> threads;
    // The thread number is captured by value because the loop changes t. The rest is captured by
    // reference, which holds because the threads are joined before those locals end.
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            httplib::Client a(first.Base()), b(second.Base());
            a.set_tcp_nodelay(true);
            b.set_tcp_nodelay(true);
            // every thread posts every player, each round a higher score, through either server
            for (int round = 0; round < kRounds; ++round)
                for (int p = 0; p < kPlayers; ++p) {
                    // With t below 100, no two threads post the same score, and any later round
                    // beats every earlier one: round 4 ends at 407, round 5 starts at 500.
                    const int score = round * 100 + t;
                    // The parity sends a thread's posts for one player through alternate servers
                    // from round to round, and its neighbouring players through different ones.
                    auto [status, body] =
                        Ask((round + t + p) % 2 ? a : b,
                            "action=set&app_id=dev-" + std::to_string(p) + "&name=P" +
                                std::to_string(t) + "&score=" + std::to_string(score));
                    // Counted here and checked after the join, so the worker threads make no test
                    // assertions of their own.
                    if (status != 200)
                        ++failures;
                }
        });
    for (auto& t : threads)
        t.join();
    EXPECT_EQ(failures.load(), 0);
    // The 240 posts use 8 names but only 5 ids, and it is the id that makes a player.
    EXPECT_EQ(first.store->PlayerCount(), kPlayers);
    for (int p = 0; p < kPlayers; ++p) {
        std::int32_t score = 0;
        ASSERT_TRUE(second.store->ScoreOf("dev-" + std::to_string(p), score));
        // The highest post is 5 * 100 + 7 = 507. Thread 7 need not be the last to write, so a
        // lower score that lands later must not replace it.
        EXPECT_EQ(score, (kRounds - 1) * 100 + kThreads - 1) << p;
    }
}

// Each back end becomes a test of its own with a readable name, so a missing PostgreSQL skips one
// and leaves the other running.
INSTANTIATE_TEST_SUITE_P(Stores, SharedDatabaseTest,
                         ::testing::Values(Backend::Sqlite, Backend::Postgres),
                         [](const auto& info) { return testutil::BackendName(info.param); });

TEST(ScoreServerCache, APostThroughTheServerShowsAtOnceOneThroughAnotherOnceTheCopyAges) {
    auto o = testutil::OpenOptions();
    // Only the first server gets this setting, and all the fetches below go through it.
    o.cacheMs = 60000; // the copy never ages within the test
    testutil::BoardServer first(Backend::Sqlite, o);
    testutil::BoardServer second(first, Backend::Sqlite, testutil::OpenOptions());
    httplib::Client a(first.Base()), b(second.Base());
    const auto names = [&](const std::string& id) {
        std::vector<std::string> out;
        auto [status, body] = Ask(a, "action=get&app_id=" + id);
        // A lambda that returns a value cannot use the ASSERT macros, which return nothing, so the
        // status is only expected here.
        EXPECT_EQ(status, 200) << body;
        for (const auto& line : nlohmann::json::parse(body))
            out.push_back(line["name"]);
        return out;
    };
    ASSERT_EQ(Ask(a, "action=set&app_id=dev-a&name=Ann&score=5").first, 200);
    EXPECT_EQ(names("dev-a"), std::vector<std::string>{"Ann"});
    ASSERT_EQ(Ask(b, "action=set&app_id=dev-b&name=Bob&score=9").first, 200);
    EXPECT_EQ(names("dev-a"), std::vector<std::string>{"Ann"}); // the other server's post waits
    // Even a post with score 0 makes this server drop its copy. The next fetch then brings both
    // the new name and Bob, whose 9 puts him first.
    ASSERT_EQ(Ask(a, "action=set&app_id=dev-a&name=Annie&score=0").first, 200);
    EXPECT_EQ(names("dev-a"), (std::vector<std::string>{"Bob", "Annie"}));
    // the cached lines still show each requester only its own raw id
    auto [status, body] = Ask(a, "action=get&app_id=dev-b");
    const auto lines = nlohmann::json::parse(body);
    EXPECT_EQ(lines[0]["app_id"], "dev-b");
    // The request comes from dev-b, so Bob's line shows his id, while Annie's must carry something
    // other than dev-a although the copy was made for her request.
    EXPECT_NE(lines[1]["app_id"], "dev-a");
}

TEST(ScoreServerLimits, ADeviceOrAnAddressOverItsRateGetsA429WithItsReason) {
    auto o = testutil::OpenOptions();
    // At 0.001 a second a token takes 1000 s to return, so only the burst counts during the test.
    o.perAppId = {0.001, 2};    // two requests, then next to none
    o.perAddress = {0.001, 5};
    testutil::BoardServer board(Backend::Sqlite, o);
    httplib::Client client(board.Base());
    struct Step {
        const char* query;
        int status;
        const char* body;
    };
    // The address is charged for every request, including the one refused for its app_id and the
    // one without an id. That makes five by the fifth step, so the sixth is refused although
    // app_id c is new. If refused requests were free, it would still get through.
    const Step steps[] = {
        {"action=get&app_id=a", 200, nullptr},
        {"action=set&app_id=a&name=Ann&score=3", 200, "ok"},
        {"action=get&app_id=a", 429, "too many requests for this app_id"},
        {"action=get&app_id=b", 200, nullptr}, // another device still may
        {"action=get", 400, "missing app_id"},  // the fifth from this address
        {"action=get&app_id=c", 429, "too many requests from this address"},
    };
    for (const Step& s : steps) {
        auto [status, body] = Ask(client, s.query);
        EXPECT_EQ(status, s.status) << s.query;
        // A null body means that only the status matters for this step.
        if (s.body) {
            EXPECT_EQ(body, s.body) << s.query;
        }
    }
    std::int32_t score = 0;
    ASSERT_TRUE(board.store->ScoreOf("a", score));
    EXPECT_EQ(score, 3);
    const auto log = board.Log();
    ASSERT_EQ(log.size(), 6u);
    // Finding the text at position 0 is a prefix test. What follows "id=" is left out of the
    // comparison.
    EXPECT_EQ(log[2].rfind("get 429 app_id id=", 0), 0u) << log[2];
    EXPECT_EQ(log[5].rfind("get 429 address from=", 0), 0u) << log[5];
}

TEST(ScoreServerTls, ServesHttpsThatVerifiesAgainstItsCertificateAndNothingElse) {
    testutil::TempFolder keys;
    const auto cert = testutil::MakeSelfSignedCert(keys.Path());
    auto o = testutil::OpenOptions();
    o.certFile = cert.certFile;
    o.keyFile = cert.keyFile;
    testutil::BoardServer board(Backend::Sqlite, o);
    ASSERT_EQ(board.Base().rfind("https://", 0), 0u);

    httplib::SSLClient trusting("127.0.0.1", board.server->Port());
    trusting.set_ca_cert_path(cert.certFile.c_str());
    trusting.enable_server_certificate_verification(true);
    auto res = trusting.Get("/score/score.php?action=get&app_id=a");
    ASSERT_TRUE(res) << httplib::to_string(res.error());
    EXPECT_EQ(res->status, 200);
    // A board without players answers with an empty list and not with an error.
    EXPECT_EQ(res->body, "[]");

    // a client that trusts another certificate refuses the server
    testutil::TempFolder otherKeys;
    const auto other = testutil::MakeSelfSignedCert(otherKeys.Path());
    httplib::SSLClient stranger("127.0.0.1", board.server->Port());
    stranger.set_ca_cert_path(other.certFile.c_str());
    stranger.enable_server_certificate_verification(true);
    // The result is false because the handshake fails, so there is no HTTP status to compare.
    EXPECT_FALSE(stranger.Get("/score/score.php?action=get&app_id=a"));
}

TEST(ScoreServerTls, ACertificateWithoutItsKeyOrUnreadableIsRefusedAtStart) {
    testutil::TempFolder keys;
    const auto cert = testutil::MakeSelfSignedCert(keys.Path());
    testutil::TempFolder folder;
    // A bare store is enough, as the server is expected to throw in its constructor, before there
    // is anything to run or stop.
    scoreserver::SqliteScoreStore store((folder.Path() / "b.db").string());
    auto o = testutil::OpenOptions();
    o.certFile = cert.certFile;
    EXPECT_THROW(scoreserver::ScoreServer(store, o), std::runtime_error);
    // The same options now name a file that exists and can be read, so the refusal has to come
    // from its content and not from a missing path.
    o.keyFile = cert.certFile; // not a key
    EXPECT_THROW(scoreserver::ScoreServer(store, o), std::runtime_error);
}

} // namespace
