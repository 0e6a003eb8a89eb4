#pragma once
// IHttpClient on libcurl's multi interface: every GET is a non-blocking
// transfer that Poll moves on once per frame. Only http and https are
// allowed, redirects are followed (a few), a reply body over the limit
// stops the transfer, and an https server's certificate is always verified
// (against the CA file of the options when one is given).

#include "platform/net/IHttpClient.h"

#include <memory>
#include <vector>

namespace platform {

/// libcurl's multi handle and its running transfers.
class CurlHttpClient : public IHttpClient {
public:
    /// A client with no transfers (initialises libcurl on first use).
    CurlHttpClient();
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    HttpRequestRef Get(const std::string& url, const HttpOptions& options = {}) override;
    void Poll(double dt) override;
    std::size_t RunningCount() const override { return transfers_.size(); }

    /// Blocks up to maxMs until some transfer has data to move (tools and tests that have no
    /// frames; the game never calls it).
    void WaitForActivity(int maxMs);

private:
    struct Transfer;
    void Finish(Transfer& transfer, int curlCode);
    void Remove(Transfer& transfer);

    void* multi_ = nullptr; // CURLM*, kept out of this header
    std::vector<std::unique_ptr<Transfer>> transfers_;
};

} // namespace platform
