#pragma once
// One HTTP GET as the game sees it: running until the client finishes it,
// then succeeded (a 2xx reply) or failed (transport error, HTTP error status,
// time-out, reply too large). Callers hold it read-only and look at it once per
// frame; only the client that made it changes it.

#include <cstddef>
#include <memory>
#include <string>

namespace platform {

/// The state and outcome of one GET.
class HttpRequest {
public:
    enum class State { Running, Succeeded, Failed };

    /// A running request for url.
    explicit HttpRequest(std::string url) : url_(std::move(url)) {}

    /// The address asked for.
    const std::string& Url() const { return url_; }
    /// Running, Succeeded or Failed.
    State GetState() const { return state_; }
    /// True once succeeded or failed.
    bool IsDone() const { return state_ != State::Running; }
    /// True for a completed 2xx reply.
    bool Succeeded() const { return state_ == State::Succeeded; }
    /// The HTTP status of the reply; 0 when none came.
    int StatusCode() const { return status_; }
    /// The reply body (also kept for HTTP error replies).
    const std::string& Text() const { return text_; }
    /// Why it failed ("" unless Failed).
    const std::string& Error() const { return error_; }
    /// Frame time spent on it so far, in seconds.
    double Elapsed() const { return elapsed_; }

    /// Client side: a reply arrived; 2xx succeeds, any other status fails.
    void Complete(int status, std::string text);
    /// Client side: no usable reply.
    void Fail(std::string error, int status = 0);
    /// Client side: another frame went by.
    void AddElapsed(double seconds) { elapsed_ += seconds; }
    /// Client side: another frame of dt seconds went by; a request still running once
    /// timeoutSeconds are spent fails ("timed out after 5 s"). True when this call ended it.
    bool AddFrameTime(double dt, double timeoutSeconds);
    /// Client side: the reply body went over maxBytes.
    void FailTooLarge(std::size_t maxBytes, int status = 0);

private:
    std::string url_;
    State state_ = State::Running;
    int status_ = 0;
    std::string text_;
    std::string error_;
    double elapsed_ = 0;
};

/// What callers keep of a request.
using HttpRequestRef = std::shared_ptr<const HttpRequest>;

} // namespace platform
