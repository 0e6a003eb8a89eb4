#pragma once
// Strict readers of single JSON values. The JSON library converts between
// numbers, booleans and floats on request; stored records must not be read that
// loosely (a "true" where a count belongs is damage, not the number 1), so every
// stored member goes through one of these instead.

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace storage {

/// The JSON value type used for every stored and packaged record (member order kept).
using Json = nlohmann::ordered_json;

/// Parses text; nullopt when it is not JSON (never raises).
std::optional<Json> ParseJsonText(const std::string& text);

/// Writes a value compact (no spaces, no line breaks); bad UTF-8 in strings is replaced, never
/// raised.
std::string DumpJsonText(const Json& value);

/// A JSON boolean; false when the value is of another type.
bool JsonRead(const Json& value, bool& out);

/// A JSON integer that fits in 32 bits; false for floats, booleans, strings or out-of-range
/// numbers.
bool JsonRead(const Json& value, std::int32_t& out);

/// A JSON string; false when the value is of another type.
bool JsonRead(const Json& value, std::string& out);

/// A JSON array whose every entry reads as T; false (out untouched) otherwise.
template <typename T> bool JsonRead(const Json& value, std::vector<T>& out) {
    if (!value.is_array())
        return false;
    std::vector<T> items;
    items.reserve(value.size());
    for (const auto& entry : value) {
        T item{};
        if (!JsonRead(entry, item))
            return false;
        items.push_back(std::move(item));
    }
    out = std::move(items);
    return true;
}

/// Reads member name of object into out; false when the member is missing or of the wrong type.
template <typename T> bool JsonReadMember(const Json& object, const char* name, T& out) {
    if (!object.is_object())
        return false;
    auto it = object.find(name);
    if (it == object.end())
        return false;
    return JsonRead(*it, out);
}

} // namespace storage
