#include "platform/net/HttpRequest.h"

namespace platform {

void HttpRequest::Complete(int status, std::string text) {
    if (IsDone())
        return;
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

} // namespace platform
