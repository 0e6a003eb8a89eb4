#pragma once
// The HTTP GET client the game polls once per frame. Transfers move on inside
// Poll without ever blocking the frame; the time-out counts the frame time
// handed to Poll, so a paused game does not time out and tests on a virtual
// clock need no real waiting for it.

#include "platform/net/HttpRequest.h"

#include <cstddef>
#include <string>

namespace platform {

/// Limits of one GET.
struct HttpOptions {
    double timeoutSeconds = 5.0;          ///< frame time after which a running GET fails
    std::size_t maxReplyBytes = 1u << 20; ///< a longer reply body fails the GET
    /// PEM file of the certificates an https server must be signed by (a self-signed one of
    /// our own); empty: the system's. Certificates are always verified.
    std::string caFile;
};

/// Starts GETs and moves them on, frame by frame.
class IHttpClient {
public:
    virtual ~IHttpClient() = default;
    /// Starts a GET of url; the request is Running until a later Poll finishes it (a malformed
    /// url may fail at once).
    virtual HttpRequestRef Get(const std::string& url, const HttpOptions& options = {}) = 0;
    /// Moves every transfer on without blocking and adds dt seconds to each running one;
    /// finishes those that completed, failed or ran out of time. Call once per frame.
    virtual void Poll(double dt) = 0;
    /// Requests still running.
    virtual std::size_t RunningCount() const = 0;
};

} // namespace platform
