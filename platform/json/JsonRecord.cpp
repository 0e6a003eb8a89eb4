/*
 * Sets the library's options for JSON text and turns its parse exceptions into an empty result.
 */
#include "platform/json/JsonRecord.h"

namespace platform {

// Indent -1 keeps everything on one line; false leaves non-ASCII characters unescaped.
std::string DumpCompact(const nlohmann::ordered_json& value) {
    return value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::optional<nlohmann::ordered_json> ParseJson(std::string_view text, std::string* error) {
    try {
        return nlohmann::ordered_json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& e) {
        if (error)
            *error = e.what();
        return std::nullopt;
    }
}

} // namespace platform
