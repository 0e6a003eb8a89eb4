#pragma once
// An HTTP client for tests of the game's network callers: it records every GET
// and finishes them only when the test says so (or when their time runs out).

#include "platform/net/IHttpClient.h"

#include <vector>

namespace platform {

/// IHttpClient whose replies the test gives by hand.
class FakeHttpClient : public IHttpClient {
public:
    HttpRequestRef Get(const std::string& url, const HttpOptions& options = {}) override {
        requests.push_back({std::make_shared<HttpRequest>(url), options});
        return requests.back().request;
    }
    void Poll(double dt) override {
        for (auto& r : requests)
            r.request->AddFrameTime(dt, r.options.timeoutSeconds);
    }
    std::size_t RunningCount() const override {
        std::size_t n = 0;
        for (const auto& r : requests)
            n += r.request->IsDone() ? 0 : 1;
        return n;
    }

    /// Answers request i with a status and body.
    void Reply(std::size_t i, int status, std::string text) {
        requests.at(i).request->Complete(status, std::move(text));
    }
    /// Fails request i as a transport error would.
    void FailRequest(std::size_t i, std::string error) {
        requests.at(i).request->Fail(std::move(error));
    }

    struct Entry {
        std::shared_ptr<HttpRequest> request;
        HttpOptions options;
    };
    /// Every GET made, oldest first.
    std::vector<Entry> requests;
};

} // namespace platform
