#include "platform/sdl/CurlHttp.h"
#include "platform/sdl/LoggedUrl.h"

#include "common/LogCapture.h"
#include "platform/net/LoopbackServer.h"
#include "platform/net/UrlQuery.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using platform::CurlHttpClient;
using platform::HttpRequest;

class CurlHttpClientTest : public ::testing::Test {
protected:
    // Polls with no frame time until the request is done, waiting on socket activity in between
    // (bounded: a transfer that never finishes fails the test instead of hanging it).
    void RunUntilDone(const platform::HttpRequestRef& request) {
        for (int i = 0; i < 1000 && !request->IsDone(); ++i) {
            client.Poll(0.0);
            client.WaitForActivity(10);
        }
        ASSERT_TRUE(request->IsDone()) << request->Url();
    }

    testutil::LogCapture log;
    testutil::LoopbackServer server;
    CurlHttpClient client;
};

TEST_F(CurlHttpClientTest, ASuccessfulReplyGivesItsStatusAndText) {
    server.server.Get("/score/score.php", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(R"([{"position":1,"name":"ann","app_id":"x","score":5}])",
                        "application/json");
    });
    server.Start();
    auto request = client.Get(server.Url("/score/score.php?action=get"));
    EXPECT_FALSE(request->IsDone());
    RunUntilDone(request);
    EXPECT_TRUE(request->Succeeded()) << request->Error();
    EXPECT_EQ(request->StatusCode(), 200);
    EXPECT_EQ(request->Text(), R"([{"position":1,"name":"ann","app_id":"x","score":5}])");
    EXPECT_EQ(client.RunningCount(), 0u);
}

TEST_F(CurlHttpClientTest, HttpErrorStatusesFailAndKeepTheBody) {
    server.server.Get(R"(/status/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
        res.status = std::stoi(req.matches[1]);
        res.set_content("went wrong", "text/plain");
    });
    server.Start();
    for (int status : {400, 404, 500, 503}) {
        auto request = client.Get(server.Url("/status/" + std::to_string(status)));
        RunUntilDone(request);
        EXPECT_EQ(request->GetState(), HttpRequest::State::Failed) << status;
        EXPECT_EQ(request->StatusCode(), status);
        EXPECT_EQ(request->Text(), "went wrong");
        EXPECT_NE(request->Error().find(std::to_string(status)), std::string::npos);
    }
}

TEST_F(CurlHttpClientTest, ARefusedConnectionFails) {
    auto request =
        client.Get("http://127.0.0.1:" + std::to_string(testutil::ClosedLoopbackPort()) + "/");
    RunUntilDone(request);
    EXPECT_EQ(request->GetState(), HttpRequest::State::Failed);
    EXPECT_EQ(request->StatusCode(), 0);
    EXPECT_FALSE(request->Error().empty());
}

TEST_F(CurlHttpClientTest, AServerSlowerThanTheTimeOutFailsOnFrameTimeAndALateReplyChangesNothing) {
    server.server.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
        server.WaitForRelease();
        res.set_content("late", "text/plain");
    });
    server.Start();
    auto request = client.Get(server.Url("/slow"), {5.0, 1024, {}});
    for (int frame = 0; frame < 49; ++frame) // 4.9 s of frames
        client.Poll(0.1);
    EXPECT_FALSE(request->IsDone());
    client.Poll(0.1);
    EXPECT_EQ(request->GetState(), HttpRequest::State::Failed);
    EXPECT_NE(request->Error().find("timed out"), std::string::npos);
    EXPECT_EQ(client.RunningCount(), 0u);

    server.Release();
    for (int frame = 0; frame < 5; ++frame) {
        client.Poll(0.1);
        client.WaitForActivity(10);
    }
    EXPECT_EQ(request->GetState(), HttpRequest::State::Failed);
    EXPECT_EQ(request->Text(), "");
}

TEST_F(CurlHttpClientTest, AReplyOverTheSizeCapFailsWithOrWithoutALengthHeader) {
    const std::string big(200000, 'z');
    server.server.Get("/sized", [&](const httplib::Request&, httplib::Response& res) {
        res.set_content(big, "text/plain");
    });
    server.server.Get("/chunked", [&](const httplib::Request&, httplib::Response& res) {
        res.set_chunked_content_provider("text/plain", [&](size_t offset, httplib::DataSink& sink) {
            if (offset >= big.size()) {
                sink.done();
                return true;
            }
            const size_t n = std::min<size_t>(4096, big.size() - offset);
            return sink.write(big.data() + offset, n);
        });
    });
    server.Start();
    for (const char* path : {"/sized", "/chunked"}) {
        auto capped = client.Get(server.Url(path), {5.0, 1000, {}});
        RunUntilDone(capped);
        EXPECT_EQ(capped->GetState(), HttpRequest::State::Failed) << path;
        EXPECT_NE(capped->Error().find("larger than 1000"), std::string::npos) << capped->Error();

        auto fits = client.Get(server.Url(path), {5.0, big.size(), {}});
        RunUntilDone(fits);
        EXPECT_TRUE(fits->Succeeded()) << path << ": " << fits->Error();
        EXPECT_EQ(fits->Text().size(), big.size()) << path;
    }
}

TEST_F(CurlHttpClientTest, AFailureIsLoggedWithTheHostAndPathButNoQueryValue) {
    server.server.Get("/score/score.php", [](const httplib::Request&, httplib::Response& res) {
        res.status = 500;
    });
    server.server.Get("/slow", [this](const httplib::Request&, httplib::Response&) {
        server.WaitForRelease();
    });
    server.Start();
    const std::string query = "?action=set&app_id=0123456789abcdef&name=SecretNick#frag";
    const std::string closed = "http://127.0.0.1:" + std::to_string(testutil::ClosedLoopbackPort());
    const struct {
        const char* what;
        std::string url;
        std::string logged; ///< what the log names the request by
    } cases[] = {
        {"an error status", server.Url("/score/score.php") + query,
         server.Url("/score/score.php")},
        {"a refused connection", closed + "/s.php" + query, closed + "/s.php"},
        {"a time-out", server.Url("/slow") + query, server.Url("/slow")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        log.Clear();
        auto request = client.Get(c.url, {1.0, 1024, {}});
        for (int i = 0; i < 1000 && !request->IsDone(); ++i) {
            client.Poll(0.1);
            client.WaitForActivity(10);
        }
        ASSERT_TRUE(request->IsDone());
        EXPECT_EQ(request->GetState(), HttpRequest::State::Failed);
        ASSERT_EQ(log.lines.size(), 1u) << testing::PrintToString(log.lines);
        EXPECT_NE(log.lines[0].find("GET " + c.logged), std::string::npos) << log.lines[0];
        for (const char* secret : {"SecretNick", "0123456789abcdef", "action", "frag"})
            EXPECT_EQ(log.lines[0].find(secret), std::string::npos) << log.lines[0];
    }
    server.Release();
}

TEST(LoggedUrl, KeepsSchemeHostPortAndPathOnly) {
    const struct {
        const char* url;
        const char* logged;
    } cases[] = {
        {"https://example.org/score/score.php?name=x&app_id=y", "https://example.org/score/score.php"},
        {"http://user:password@127.0.0.1:8443/a/b#part", "http://127.0.0.1:8443/a/b"},
        {"https://example.org", "https://example.org/"},
        {"not an address at all", "(an address that does not parse)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::LoggedUrl(c.url), c.logged) << c.url;
}

TEST_F(CurlHttpClientTest, AHostileNicknameArrivesAsOneValueAndAddsNoParameter) {
    std::multimap<std::string, std::string> seen;
    std::string seenPath;
    server.server.Get("/score/score.php", [&](const httplib::Request& req, httplib::Response&) {
        seen = {req.params.begin(), req.params.end()};
        seenPath = req.path;
    });
    server.Start();
    const std::string nicknames[] = {
        "a&score=999",   "x#fragment", "../../etc/passwd", "a b+c", "50%25",
        "name=&app_id=", "Zoë",        "semi;colon",       "?q=1",  "\r\nX-Header: 1",
    };
    for (const std::string& name : nicknames) {
        std::string url = server.Url("/score/score.php");
        url = platform::AppendQuery(url, "action", "set");
        url = platform::AppendQuery(url, "app_id", "0123456789abcdef");
        url = platform::AppendQuery(url, "name", name);
        url = platform::AppendQuery(url, "score", "0");
        auto request = client.Get(url);
        RunUntilDone(request);
        ASSERT_TRUE(request->Succeeded()) << name << ": " << request->Error();
        EXPECT_EQ(seenPath, "/score/score.php") << name;
        const std::multimap<std::string, std::string> expected = {
            {"action", "set"}, {"app_id", "0123456789abcdef"}, {"name", name}, {"score", "0"}};
        EXPECT_EQ(seen, expected) << name;
    }
}

} // namespace
