/*
 * Turns text into JSON and back, and reads single values without converting between types. A
 * reader sets its output after its checks have passed, so a refused value leaves the caller's
 * variable as it was.
 */
#include "storage/JsonRead.h"

#include "platform/json/JsonRecord.h"

#include <limits>

namespace storage {

std::optional<Json> ParseJsonText(const std::string& text) {
    return platform::ParseJson(text);
}

std::string DumpJsonText(const Json& value) {
    return platform::DumpCompact(value);
}

bool JsonRead(const Json& value, bool& out) {
    if (!value.is_boolean())
        return false;
    out = value.get<bool>();
    return true;
}

bool JsonRead(const Json& value, std::int32_t& out) {
    // The library counts unsigned numbers as integers too, so they are handled first: read as
    // signed, a value above the 64-bit range would wrap. 2147483647 is accepted, 2147483648
    // refused.
    if (value.is_number_unsigned()) {
        const auto v = value.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
            return false;
        out = static_cast<std::int32_t>(v);
        return true;
    }
    if (value.is_number_integer()) {
        const auto v = value.get<std::int64_t>();
        if (v < std::numeric_limits<std::int32_t>::min() ||
            v > std::numeric_limits<std::int32_t>::max())
            return false;
        out = static_cast<std::int32_t>(v);
        return true;
    }
    return false;
}

bool JsonRead(const Json& value, std::string& out) {
    if (!value.is_string())
        return false;
    out = value.get<std::string>();
    return true;
}

} // namespace storage
