/*
 * Moves a GET from Running to one final state, by a reply, a failure or a spent time budget. The
 * first outcome stands: Complete and Fail return early once IsDone, and the time-out and the
 * oversized reply both end through Fail.
 */
#include "platform/net/HttpRequest.h"

#include <cstdio>

namespace platform {

void HttpRequest::Complete(int status, std::string text) {
    if (IsDone())
        return;
    // Set before the range test, so a 404 keeps its body in Text() while Error() says "HTTP status
    // 404".
    status_ = status;
    text_ = std::move(text);
    if (status >= 200 && status < 300) {
        state_ = State::Succeeded;
    } else {
        state_ = State::Failed;
        error_ = "HTTP status " + std::to_string(status);
    }
}

void HttpRequest::Fail(std::string error, int status) {
    if (IsDone())
        return;
    state_ = State::Failed;
    status_ = status;
    error_ = std::move(error);
}

bool HttpRequest::AddFrameTime(double dt, double timeoutSeconds) {
    if (IsDone())
        return false;
    elapsed_ += dt;
    // frame times summed in floating point fall a hair short (50 x 0.1 < 5.0)
    if (elapsed_ < timeoutSeconds - 1e-9)
        return false;
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%g", timeoutSeconds);
    Fail(std::string("timed out after ") + seconds + " s");
    return true;
}

void HttpRequest::FailTooLarge(std::size_t maxBytes, int status) {
    Fail("reply larger than " + std::to_string(maxBytes) + " bytes", status);
}

} // namespace platform
