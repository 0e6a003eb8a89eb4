// The score server over HTTP on loopback, on each of its stores (a SQLite file, a
// PostgreSQL database): the reply format, ranks with ties, the limit, the ids it hides, the
// removal of a line, and the queries it refuses.

#include "server/BoardServer.h"
#include "server/ScoreQuery.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <string>

namespace {

using testutil::Backend;

// Drives a score server over HTTP on loopback once per store backend and checks the replies, the
// rows behind them and the request log. SetUp builds a fresh board with a limit of three lines;
// Ask sends a raw query, while Post and Fetch wrap it for the set and get actions. Each TEST_P
// body is run against SQLite and against PostgreSQL, so what it expects must hold for both. The
// tests at the end bypass HTTP and open the store classes directly, to check persistence,
// in-memory use and failures to open.
class ScoreServerTest : public ::testing::TestWithParam<Backend> {
protected:
    void SetUp() override {
        // GTEST_SKIP returns from SetUp and leaves board null; GoogleTest then does not run the
        // test body, which would dereference it.
        if (const std::string why = testutil::Unavailable(GetParam()); !why.empty())
            GTEST_SKIP() << why;
        board = std::make_unique<testutil::BoardServer>(3, GetParam());
    }
    // GET path on the board; the status and body.
    std::pair<int, std::string> Ask(const std::string& pathAndQuery) {
        httplib::Client client(board->Base());
        client.set_connection_timeout(5);
        client.set_read_timeout(5);
        auto res = client.Get(pathAndQuery);
        // A request without a reply becomes status 0, which no HTTP reply carries, so the caller's
        // status check fails and prints the text.
        if (!res)
            return {0, "no reply"};
        return {res->status, res->body};
    }
    void Post(const std::string& id, const std::string& name, int score) {
        // The values are joined in without escaping, so callers pass ids and names that need none.
        // The ASSERT below ends only Post, not the test that called it.
        auto [status, body] = Ask("/score/score.php?action=set&app_id=" + id + "&name=" + name +
                                  "&score=" + std::to_string(score));
        ASSERT_EQ(status, 200) << body;
    }
    nlohmann::json Fetch(const std::string& id) {
        auto [status, body] = Ask("/score/score.php?action=get&app_id=" + id);
        // EXPECT and not ASSERT, because ASSERT returns without a value and this method has to
        // return JSON. A body that is not JSON makes parse throw, which GoogleTest also reports as
        // a failure.
        EXPECT_EQ(status, 200) << body;
        return nlohmann::json::parse(body);
    }

    std::unique_ptr<testutil::BoardServer> board;
};

TEST_P(ScoreServerTest, AFetchRanksByScoreWithTiesAndStopsAtTheLimit) {
    Post("dev-a", "Ann", 10);
    Post("dev-b", "Bob", 30);
    Post("dev-c", "Cy", 30);
    Post("dev-d", "Dee", 5);
    const auto lines = Fetch("dev-c");
    ASSERT_TRUE(lines.is_array());
    ASSERT_EQ(lines.size(), 3u) << lines.dump();
    struct Want {
        int position;
        const char* name;
        int score;
    };
    // The two scores of 30 share position 1, and the 10 takes position 3 because two lines stand
    // above it. Bob before Cy is checked too, so both stores must order a tie the same way.
    const Want want[] = {{1, "Bob", 30}, {1, "Cy", 30}, {3, "Ann", 10}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(lines[i]["position"], want[i].position) << i;
        EXPECT_EQ(lines[i]["name"], want[i].name) << i;
        EXPECT_EQ(lines[i]["score"], want[i].score) << i;
        for (const char* key : {"position", "name", "app_id", "score"})
            EXPECT_TRUE(lines[i].contains(key)) << key;
    }
    // The limit cuts the reply and not the store: Dee's 5 is missing from the lines but still
    // counted.
    EXPECT_EQ(board->store->PlayerCount(), 4);
}

TEST_P(ScoreServerTest, OnlyTheRequestersOwnLineCarriesItsRawId) {
    Post("dev-a", "Ann", 10);
    Post("dev-b", "Bob", 20);
    const auto seenByAnn = Fetch("dev-a");
    const auto seenByBob = Fetch("dev-b");
    // dev-z has posted nothing, so it gets the board with both ids hidden.
    const auto seenByStranger = Fetch("dev-z");
    ASSERT_EQ(seenByAnn.size(), 2u);
    // Bob's 20 ranks above Ann's 10, so index 0 is Bob's line and index 1 is Ann's in all three
    // replies.
    EXPECT_EQ(seenByAnn[1]["app_id"], "dev-a");
    EXPECT_NE(seenByAnn[0]["app_id"], "dev-b");
    EXPECT_EQ(seenByBob[0]["app_id"], "dev-b");
    EXPECT_NE(seenByBob[1]["app_id"], "dev-a");
    for (const auto& line : seenByStranger) {
        const std::string id = line["app_id"];
        EXPECT_TRUE(id != "dev-a" && id != "dev-b") << id;
    }
    // the token is stable, so it names a player without handing out the credential
    EXPECT_EQ(seenByAnn[0]["app_id"], seenByStranger[0]["app_id"]);
}

TEST_P(ScoreServerTest, APostOfZeroRenamesWithoutLoweringTheScore) {
    // The second post of each id lands on an existing line: 0 leaves Ann's 40 alone but takes the
    // new name, and 25 replaces Bob's 15. Four posts therefore make two players.
    Post("dev-a", "Ann", 40);
    Post("dev-a", "Annie", 0);
    Post("dev-b", "Bob", 15);
    Post("dev-b", "Bob", 25);
    const auto lines = Fetch("dev-a");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["name"], "Annie");
    EXPECT_EQ(lines[0]["score"], 40);
    EXPECT_EQ(lines[1]["score"], 25);
    EXPECT_EQ(board->store->PlayerCount(), 2);
}

TEST_P(ScoreServerTest, AnEmptyBoardIsAnEmptyList) {
    // The client's ParseScore refuses a body that is not an array, so an empty board has to answer
    // [] and not null or an object.
    EXPECT_EQ(Fetch("dev-a"), nlohmann::json::array());
}

// The browser game lives on another origin: it can read the board, a refusal's reason
// too, only when the replies say so, and a preflight must not meet a 405.
TEST_P(ScoreServerTest, APageOfAnotherOriginMayReadTheBoard) {
    httplib::Client client(board->Base());
    client.set_connection_timeout(5);
    client.set_read_timeout(5);
    const httplib::Headers origin{{"Origin", "http://127.0.0.1:8018"}};
    // The third query lacks its app_id and is refused, so the header is checked on an error reply
    // as well.
    for (const char* query : {"action=get&app_id=dev-a", "action=set&app_id=dev-a&name=Ann&score=3",
                              "action=get"}) {
        auto res = client.Get(std::string("/score/score.php?") + query, origin);
        ASSERT_TRUE(res) << query;
        EXPECT_EQ(res->get_header_value("Access-Control-Allow-Origin"), "*") << query;
    }
    // A browser sends the real request only if the preflight succeeds. GET is the one method to
    // allow, since posts travel as GET requests too.
    auto preflight = client.Options("/score/score.php?action=get&app_id=dev-a",
                                    {{"Origin", "http://127.0.0.1:8018"},
                                     {"Access-Control-Request-Method", "GET"}});
    ASSERT_TRUE(preflight);
    EXPECT_EQ(preflight->status, 204);
    EXPECT_EQ(preflight->get_header_value("Access-Control-Allow-Origin"), "*");
    EXPECT_EQ(preflight->get_header_value("Access-Control-Allow-Methods"), "GET");
}

TEST_P(ScoreServerTest, MalformedQueriesGetA400WithAReasonAndChangeNothing) {
    struct Case {
        std::string query;
        const char* reason;
    };
    const std::string base = "/score/score.php?";
    // A parameter that is present but empty counts as malformed, not missing. %26 is decoded
    // before the name is checked, so the & is what gets it refused, and 99999999999 is past the
    // 2147483647 that a 32-bit score can hold.
    const Case cases[] = {
        {"", "missing action"},
        {"action=drop&app_id=a", "unknown action"},
        {"action=get", "missing app_id"},
        {"action=get&app_id=", "malformed app_id"},
        {"action=get&app_id=a%20b", "malformed app_id"},
        {"action=get&app_id=" + std::string(65, 'x'), "malformed app_id"},
        {"action=get&app_id=a&app_id=b", "app_id given more than once"},
        {"action=set&app_id=a&score=1", "missing name"},
        {"action=set&app_id=a&name=Ann", "missing score"},
        {"action=set&app_id=a&name=Ann%26x&score=1", "malformed name"},
        {"action=set&app_id=a&name=" + std::string(25, 'n') + "&score=1", "malformed name"},
        {"action=set&app_id=a&name=Ann&score=12x", "malformed score"},
        {"action=set&app_id=a&name=Ann&score=", "malformed score"},
        {"action=set&app_id=a&name=Ann&score=99999999999", "malformed score"},
        {"action=set&app_id=a&name=Ann&score=1&score=2", "score given more than once"},
        {"action=get&app_id=a&pad=" + std::string(600, 'p'), "query too long"},
    };
    for (const Case& c : cases) {
        auto [status, body] = Ask(base + c.query);
        EXPECT_EQ(status, 400) << c.query;
        EXPECT_EQ(body, c.reason) << c.query;
    }
    // Many of the refused queries are set actions with a usable id, so a write made before the
    // last check would show up here as a player.
    EXPECT_EQ(board->store->PlayerCount(), 0);
}

TEST_P(ScoreServerTest, NegativeScoresAreKeptAndEachRequestIsLoggedWithoutItsIds) {
    // There is no earlier line to compare with, so -104 is stored as it is, although it is below
    // zero.
    Post("secret-device", "Ann", -104);
    const auto lines = Fetch("secret-device");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["score"], -104);
    const auto log = board->Log();
    ASSERT_EQ(log.size(), 2u);
    // rfind from position 0 can match only at the start, which makes this a prefix test: 0 on a
    // match, npos otherwise.
    EXPECT_EQ(log[0].rfind("set 200 id=", 0), 0u) << log[0];
    EXPECT_EQ(log[1].rfind("get 200 id=", 0), 0u) << log[1];
    // one device's requests carry one hash, and neither its id nor the address is written
    EXPECT_EQ(log[0].substr(4), log[1].substr(4));
    for (const std::string& line : log) {
        EXPECT_EQ(line.find("secret-device"), std::string::npos) << line;
        EXPECT_EQ(line.find("127.0.0.1"), std::string::npos) << line;
    }
}

TEST_P(ScoreServerTest, ARemovalForgetsOnlyTheRequestersOwnLine) {
    Post("dev-a", "Ann", 10);
    Post("dev-b", "Bob", 20);
    for (const char* id : {"dev-a", "dev-a", "dev-z"}) { // again, and a stranger: still "ok"
        auto [status, body] = Ask(std::string("/score/score.php?action=remove&app_id=") + id);
        EXPECT_EQ(status, 200) << id;
        EXPECT_EQ(body, "ok") << id;
    }
    const auto lines = Fetch("dev-b");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["name"], "Bob");
    // a later post makes the line again, from nothing
    Post("dev-a", "Ann", 0);
    // A post of 0 does not lower an existing score, so a line that had survived the removal would
    // still read 10. Starting from -1 shows that ScoreOf wrote the 0.
    std::int32_t score = -1;
    ASSERT_TRUE(board->store->ScoreOf("dev-a", score));
    EXPECT_EQ(score, 0);
}

// The lambda names each instance after its backend, so a failure says which store it came from.
INSTANTIATE_TEST_SUITE_P(Stores, ScoreServerTest,
                         ::testing::Values(Backend::Sqlite, Backend::Postgres),
                         [](const auto& info) { return testutil::BackendName(info.param); });

TEST(ScoreStoreFile, TheBoardOutlivesTheServerInItsFile) {
    // Declared before the stores, so it outlives both of them.
    testutil::TempFolder folder;
    const std::string path = (folder.Path() / "board.db").string();
    {
        // The block destroys this store before the second one opens, so the second can find only
        // what reached the file.
        scoreserver::SqliteScoreStore store(path);
        store.Set("dev-a", "Ann", 7);
    }
    scoreserver::SqliteScoreStore again(path);
    const auto lines = again.Top(10);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].name, "Ann");
    EXPECT_EQ(lines[0].score, 7);
    // The store hands out raw ids; the hiding seen in the HTTP replies happens above it.
    EXPECT_EQ(lines[0].app_id, "dev-a");
}

// An in-memory board is one connection's: its reads must not open a second, empty one.
TEST(ScoreStoreFile, AnInMemoryBoardReadsWhatWasPosted) {
    scoreserver::SqliteScoreStore store(":memory:");
    store.Set("dev-a", "Ann", 7);
    EXPECT_EQ(store.PlayerCount(), 1);
    std::int32_t score = 0;
    ASSERT_TRUE(store.ScoreOf("dev-a", score));
    EXPECT_EQ(score, 7);
    const auto lines = store.Top(10);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].name, "Ann");
    EXPECT_TRUE(store.Remove("dev-a"));
    EXPECT_EQ(store.PlayerCount(), 0);
}

TEST(ScoreStoreFile, AnUnopenableDatabaseIsAClearError) {
    testutil::TempFolder folder;
    // SQLite creates a missing file but not missing folders, so this path cannot be opened.
    EXPECT_THROW(scoreserver::SqliteScoreStore((folder.Path() / "no" / "such" / "board.db").string()),
                 scoreserver::StoreError);
}

TEST(PostgresStore, AnUnreachableDatabaseIsAClearError) {
    // Nothing should be listening on a port just found free, so the connection is refused quickly;
    // connect_timeout, in seconds, bounds the wait otherwise.
    const std::string c = "host=127.0.0.1 port=" + std::to_string(scoreserver::FreeLoopbackPort()) +
                          " user=board dbname=board connect_timeout=2";
    try {
        scoreserver::PostgresScoreStore store(c, 2);
        // Reached only if the constructor returns, so the store has to contact the database while
        // it is built and not at its first query.
        FAIL() << "a store over no database";
    } catch (const scoreserver::StoreError& e) {
        EXPECT_NE(std::string(e.what()).find("cannot reach the database"), std::string::npos)
            << e.what();
    }
}

} // namespace
