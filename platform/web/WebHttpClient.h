#pragma once
// IHttpClient on the browser's fetch(): every GET runs in the page's event loop between
// frames and Poll collects what finished. The same limits as the desktop client: only http
// and https, redirects followed, the time-out counted in the frame time handed to Poll, a
// reply body over the cap stopped as it streams in; a request that runs out of time or
// over the cap is aborted, not left to finish. Only a 2xx reply succeeds. The page and the
// score server are on different origins, so the server must allow the page to read it.

#include "platform/net/IHttpClient.h"

#include <memory>
#include <vector>

namespace platform {

/// The page's GETs in flight.
class WebHttpClient : public IHttpClient {
public:
    WebHttpClient() = default;
    ~WebHttpClient() override;
    WebHttpClient(const WebHttpClient&) = delete;
    WebHttpClient& operator=(const WebHttpClient&) = delete;

    HttpRequestRef Get(const std::string& url, const HttpOptions& options = {}) override;
    void Poll(double dt) override;
    std::size_t RunningCount() const override { return transfers_.size(); }

private:
    struct Transfer {
        int id = 0; // the page's number for it
        std::shared_ptr<HttpRequest> request;
        HttpOptions options;
    };
    void Collect(Transfer& transfer);

    std::vector<Transfer> transfers_;
};

} // namespace platform
