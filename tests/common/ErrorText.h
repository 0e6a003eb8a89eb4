#pragma once
// The text of the exception a call raises, "" when it raises none.

#include <exception>
#include <functional>
#include <string>

namespace testutil {

inline std::string ErrorText(const std::function<void()>& call) {
    try {
        call();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "";
}

} // namespace testutil
