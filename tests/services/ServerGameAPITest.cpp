// The score board client against a loopback server: what it sends, how it reads the
// reply, and when it gives up (on a wall clock the test moves by hand).

#include "services/ServerGameAPI.h"

#include "BoardPump.h"
#include "common/LogCapture.h"
#include "platform/net/FakeHttpClient.h"
#include "platform/net/LoopbackServer.h"
#include "platform/scene/Node.h"
#include "platform/sdl/CurlHttp.h"
#include "platform/time/VirtualClock.h"
#include "platform/world/Scene.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cctype>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace {

using Server::ServerGameAPI;
using Server::ServerMainData;

// Checks the client piece by piece: curl transfers against small loopback handlers for what it
// sends and how it reports replies and failures, a fake HTTP client for the exact addresses, and
// ParseScore alone on a table of bodies. Get and Set start requests, and the tests then pump
// transfers and Update until the callbacks have run. Handlers answer on a server thread while the
// test pumps on its own. The client's time limit counts wall time, which moves only when a test
// advances the clock.
class ServerGameAPITest : public ::testing::Test {
protected:
    template <typename F> void PumpUntil(F done) {
        ASSERT_TRUE(testutil::PumpUntil(client, api, done));
    }
    // Answers "/score/score.php" with body and keeps every query's parameters.
    void Serve(std::string body, int status = 200) {
        // The route is registered before the server starts. body and status are captured by value,
        // because the handler outlives this call.
        server.server.Get("/score/score.php", [this, body, status](const httplib::Request& req,
                                                                   httplib::Response& res) {
            // Handlers may run on several server threads at once, so adding to queries is locked.
            std::lock_guard<std::mutex> lock(mutex);
            queries.push_back(req.params);
            res.status = status;
            res.set_content(body, "application/json");
        });
        server.Start();
    }

    testutil::LogCapture log;
    testutil::LoopbackServer server;
    platform::CurlHttpClient client;
    platform::VirtualClock wall;
    // Built from client, wall and server, so it has to be declared after them. The address is
    // taken before the server starts, so it must already be known by then.
    ServerGameAPI api{client, wall, server.Url("/")};
    std::mutex mutex;
    std::vector<httplib::Params> queries;
};

TEST(ServerGameAPIOffline, NothingIsSentBeforeInit) {
    platform::FakeHttpClient http;
    platform::VirtualClock wall;
    ServerGameAPI api(http, wall, "http://127.0.0.1:1");
    bool called = false;
    // Without an id the call is refused by its return value alone. The callback does not run, not
    // even once ten seconds have passed, so a caller must look at the result.
    EXPECT_FALSE(api.Get([&](const std::optional<ServerMainData>&) { called = true; }));
    EXPECT_FALSE(api.Set("Ann", 0, [&](bool) { called = true; }));
    wall.Advance(10);
    api.Update();
    EXPECT_FALSE(called);
    EXPECT_TRUE(http.requests.empty());
    // Constructing the client is enough to make it the one that Instance returns.
    EXPECT_EQ(ServerGameAPI::Instance(), &api);
}

TEST(ServerGameAPIOffline, TheLastInitNamesLaterRequestsAndStartedOnesKeepTheirAddress) {
    platform::FakeHttpClient http;
    platform::VirtualClock wall;
    // The base ends in a slash here, yet the addresses below have a single one before "score".
    ServerGameAPI api(http, wall, "http://127.0.0.1:1/");
    api.Init("first");
    // An empty callback is accepted. The address is put together when the request starts, so the
    // later Init leaves this one under "first".
    EXPECT_TRUE(api.Get({}));
    api.Init("second");
    EXPECT_TRUE(api.Set("Ann", 12, {}));
    ASSERT_EQ(http.requests.size(), 2u);
    EXPECT_EQ(http.requests[0].request->Url(),
              "http://127.0.0.1:1/score/score.php?action=get&app_id=first");
    EXPECT_EQ(http.requests[1].request->Url(),
              "http://127.0.0.1:1/score/score.php?action=set&app_id=second&name=Ann&score=12");
}

TEST_F(ServerGameAPITest, AFetchReadsTheRecordsInTheServersOrder) {
    // The unknown key "extra" is ignored, and the two records sharing position 1 show that ranks
    // are copied from the reply and not worked out again.
    Serve(R"([{"position":1,"name":"Ann","app_id":"dev-1","score":1200,"extra":true},)"
          R"({"position":1,"name":"Bob","app_id":"x9","score":1200},{"name":"Cy"}])");
    api.Init("dev-1");
    std::optional<std::optional<ServerMainData>> got;
    ASSERT_TRUE(api.Get([&](const std::optional<ServerMainData>& data) { got = data; }));
    PumpUntil([&] { return got.has_value(); });
    ASSERT_TRUE(got->has_value());
    const auto& scores = (*got)->scores;
    ASSERT_EQ(scores.size(), 3u);
    EXPECT_EQ(scores[0].name, "Ann");
    EXPECT_EQ(scores[0].app_id, "dev-1");
    EXPECT_EQ(scores[0].score, 1200);
    EXPECT_EQ(scores[1].name, "Bob");
    EXPECT_EQ(scores[1].position, 1);
    // a missing key keeps its default
    EXPECT_EQ(scores[2].name, "Cy");
    EXPECT_EQ(scores[2].position, 0);
    EXPECT_EQ(scores[2].score, 0);
    ASSERT_EQ(queries.size(), 1u);
    EXPECT_EQ(queries[0].find("action")->second, "get");
    EXPECT_EQ(queries[0].find("app_id")->second, "dev-1");
}

TEST_F(ServerGameAPITest, AHostileNicknameAndDeviceIdArriveAsExactlyOneValueEach) {
    // A post succeeds on its status alone, so an empty body will do; ParseScore would refuse the
    // same body for a fetch.
    Serve("");
    // Left unescaped, & and = would add parameters, # would cut the address short, + would be read
    // as a space and %41 as A. The comparisons below need the exact text back.
    const std::string name = "A&score=999999&name=B c#frag/?x=%41+\"<'>";
    const std::string id = "id&action=get";
    api.Init(id);
    std::optional<bool> ok;
    ASSERT_TRUE(api.Set(name, 0, [&](bool success) { ok = success; }));
    PumpUntil([&] { return ok.has_value(); });
    EXPECT_TRUE(*ok);
    ASSERT_EQ(queries.size(), 1u);
    const auto& q = queries[0];
    // Params is a multimap, so a score smuggled in through the name would make this count 2.
    for (const char* key : {"action", "app_id", "name", "score"})
        EXPECT_EQ(q.count(key), 1u) << key;
    EXPECT_EQ(q.find("action")->second, "set");
    EXPECT_EQ(q.find("app_id")->second, id);
    EXPECT_EQ(q.find("name")->second, name);
    EXPECT_EQ(q.find("score")->second, "0");
}

TEST_F(ServerGameAPITest, FailedRequestsReportFailureOnce) {
    struct Case {
        const char* what;
        bool refused;
        int status;
    };
    const Case cases[] = {{"server error", false, 500}, {"bad query", false, 400},
                          {"refused connection", true, 0}};
    std::atomic<int> status{500};
    // One route serves both error cases by reading status as each request arrives. It is atomic
    // because the test writes it while a server thread reads it.
    server.server.Get("/score/score.php", [&status](const httplib::Request&, httplib::Response& res) {
        res.status = status.load();
        res.set_content("went wrong", "text/plain");
    });
    server.Start();
    for (const Case& c : cases) {
        status = c.status;
        // The address is given at construction, so each case needs a client of its own; the
        // refused one points at a port with no listener.
        ServerGameAPI other(client, wall,
                            c.refused ? "http://127.0.0.1:" +
                                            std::to_string(testutil::ClosedLoopbackPort())
                                      : server.Url(""));
        other.Init("dev");
        int posts = 0, fetches = 0;
        std::optional<bool> ok;
        std::optional<std::optional<ServerMainData>> got;
        other.Set("Ann", 0, [&](bool success) { ++posts; ok = success; });
        other.Get([&](const std::optional<ServerMainData>& d) { ++fetches; got = d; });
        testutil::PumpUntil(client, other, [&] { return other.PendingCount() == 0; });
        // Both requests are settled by now; one more Update gives a repeated report the chance to
        // raise a count above 1.
        other.Update();
        EXPECT_EQ(posts, 1) << c.what;
        EXPECT_EQ(fetches, 1) << c.what;
        EXPECT_EQ(ok, std::optional<bool>(false)) << c.what;
        ASSERT_TRUE(got.has_value()) << c.what;
        EXPECT_FALSE(got->has_value()) << c.what;
    }
}

TEST_F(ServerGameAPITest, AServerAnsweringAfterSixSecondsCountsAsFailedAndItsLateReplyIsDropped) {
    // The handler holds its reply until Release, so both requests stay open while the test moves
    // the clock.
    server.server.Get("/score/score.php", [this](const httplib::Request&, httplib::Response& res) {
        server.WaitForRelease();
        res.set_content("[]", "application/json");
    });
    server.Start();
    api.Init("dev");
    int posts = 0, fetches = 0;
    std::optional<bool> ok;
    std::optional<std::optional<ServerMainData>> got;
    api.Set("Ann", 0, [&](bool success) { ++posts; ok = success; });
    api.Get([&](const std::optional<ServerMainData>& d) { ++fetches; got = d; });
    // Slow frames: each lasts half a second of wall time but is handed a clamped frame time,
    // so frame time alone would wait 25 s.
    for (int frame = 0; frame < 9; ++frame) {
        wall.Advance(0.5);
        client.Poll(0.1);
        api.Update();
    }
    EXPECT_EQ(posts, 0) << "4.5 s of wall time is not yet the limit";
    // The tenth half second brings wall time to 5.0 s and both requests are given up, although the
    // frame times handed to Poll add up to only 1.0 s.
    wall.Advance(0.5);
    client.Poll(0.1);
    api.Update();
    EXPECT_EQ(ok, std::optional<bool>(false));
    ASSERT_TRUE(got.has_value());
    EXPECT_FALSE(got->has_value());
    // the reply comes after six seconds: it changes nothing
    wall.Advance(1.0);
    // Release lets the held handlers answer, and pumping until no transfer runs gives a late reply
    // its chance; the counts of 1 show that it was not reported again.
    server.Release();
    testutil::PumpUntil(client, api, [&] { return client.RunningCount() == 0; });
    EXPECT_EQ(posts, 1);
    EXPECT_EQ(fetches, 1);
}

TEST_F(ServerGameAPITest, ACallbackForAWindowThatIsGoneNeverRuns) {
    Serve("[]");
    platform::Scene scene(100, 100);
    platform::Node* window = scene.Root().CreateChild("Window");
    api.Init("dev");
    bool called = false;
    // The Ref ties the callback to its window. Destroy and SafePoint both come before the first
    // pump, so the owner is gone when the reply is handled; the request still finishes and leaves
    // PendingCount at 0.
    api.Get([&](const std::optional<ServerMainData>&) { called = true; }, window->Ref());
    window->Destroy();
    scene.SafePoint();
    PumpUntil([&] { return api.PendingCount() == 0; });
    EXPECT_FALSE(called);
    // a live owner still hears back
    platform::Node* open = scene.Root().CreateChild("Open");
    api.Get([&](const std::optional<ServerMainData>&) { called = true; }, open->Ref());
    PumpUntil([&] { return called; });
}

// One reply body with the number of records ParseScore must find in it; what also supplies the
// test's name.
struct ParseCase {
    const char* what;
    const char* text;
    int records; // -1: no table
};

class ParseScoreTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseScoreTest, OnlyAJsonArrayOfRecordsIsATable) {
    testutil::LogCapture log;
    const ParseCase& c = GetParam();
    auto data = ServerGameAPI::ParseScore(c.text);
    if (c.records < 0) {
        EXPECT_FALSE(data.has_value());
        EXPECT_FALSE(log.lines.empty()) << "a refused reply is logged";
    } else {
        ASSERT_TRUE(data.has_value());
        EXPECT_EQ(static_cast<int>(data->scores.size()), c.records);
    }
}

// One bad record refuses the whole reply. A position or score has to be a whole number that fits
// an int, so 1.5 and 1e95 are refused and not rounded or cut, while absent keys are fine: the two
// records carry no score.
INSTANTIATE_TEST_SUITE_P(
    Replies, ParseScoreTest,
    ::testing::Values(
        ParseCase{"empty list", "[]", 0},
        ParseCase{"two records", R"([{"position":1,"name":"a"},{"position":2,"name":"b"}])", 2},
        ParseCase{"garbage", "<html>oops</html>", -1}, ParseCase{"empty body", "", -1},
        ParseCase{"an object", R"({"scores":[]})", -1},
        ParseCase{"numbers, not records", "[1,2]", -1},
        ParseCase{"a record of the wrong type", R"([{"position":"first"}])", -1},
        // a score no int holds was converted with undefined behaviour
        ParseCase{"a score past any int", R"([{"app_id":"x","score":1e95}])", -1},
        ParseCase{"a fractional rank", R"([{"position":1.5,"name":"a"}])", -1},
        // text that only a wrapped parse would take: it closes the list and names "scores" again
        ParseCase{"a reply breaking out of a wrapper",
                  R"([{"position":1,"name":"a"}],"scores":[])", -1},
        ParseCase{"cut short", R"([{"position":1,"name":"a")", -1}),
    [](const ::testing::TestParamInfo<ParseCase>& info) {
        // GoogleTest wants names of letters, digits and underscores, so "two records" becomes
        // two_records; the texts must still differ after that. The cast is needed because isalnum
        // is undefined for a negative char.
        std::string name;
        for (const char* p = info.param.what; *p; ++p)
            name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return name;
    });

} // namespace
