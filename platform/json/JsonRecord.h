#pragma once
// Plain records to and from JSON text: members in declaration order, written
// compact (no spaces, no line breaks), read leniently (unknown members are
// ignored, missing ones keep the record's defaults) but never wrongly: a number
// that does not fit its member (a fraction or 1e95 for an int, 1e300 for a
// float) is a member of the wrong type, like text where a number belongs.
//
// A record type lists its members once, in its own namespace:
//     struct Score { int position = 0; std::string name; };
//     SOLITAIRE_JSON_RECORD(Score, position, name)
// Nested records, std::vector and std::array members work the same way.

#include <nlohmann/json.hpp>

#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace platform {

/// Compact JSON text of a value; bytes that are not UTF-8 become U+FFFD instead of raising.
std::string DumpCompact(const nlohmann::ordered_json& value);

/// Parses JSON text keeping member order; nullopt (and the reason in error) when it does not parse.
std::optional<nlohmann::ordered_json> ParseJson(std::string_view text,
                                                std::string* error = nullptr);

/// A record as compact JSON text, members in the order its SOLITAIRE_JSON_RECORD lists them.
template <typename T> std::string ToJsonText(const T& record) {
    return DumpCompact(nlohmann::ordered_json(record));
}

/// Raised while reading a record when a number does not fit the member it is read into.
class JsonMemberError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace json_record {

template <typename T> struct Element { using type = void; };
template <typename T> struct Element<std::vector<T>> { using type = T; };
template <typename T, std::size_t N> struct Element<std::array<T, N>> { using type = T; };
template <typename T> struct Element<std::map<std::string, T>> { using type = T; };

/// Raises JsonMemberError when value, or any number inside a list or map of them, does not
/// fit T (the library would convert it with undefined behaviour, or cut it silently). Other
/// wrong types are left to the library, which raises its own error; a nested record checks
/// its own members.
template <typename T> void CheckFits(const nlohmann::ordered_json& value, const char* name) {
    if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
        if (!value.is_number())
            return;
        const bool fits =
            value.is_number_unsigned()
                ? std::in_range<T>(value.get<std::uint64_t>())
                : value.is_number_integer() && std::in_range<T>(value.get<std::int64_t>());
        if (!fits)
            throw JsonMemberError(std::string("member \"") + name + "\": " + value.dump() +
                                  " is not a whole number in range");
    } else if constexpr (std::is_floating_point_v<T>) {
        if (value.is_number_float() && std::isfinite(value.get<double>()) &&
            std::abs(value.get<double>()) > static_cast<double>(std::numeric_limits<T>::max()))
            throw JsonMemberError(std::string("member \"") + name + "\": " + value.dump() +
                                  " is out of range");
    } else if constexpr (!std::is_void_v<typename Element<T>::type>) {
        if (value.is_array() || value.is_object())
            for (const auto& item : value)
                CheckFits<typename Element<T>::type>(item, name);
    }
}

/// One member as the record macro reads it: the fallback when missing, else the value checked.
template <typename T>
void ReadMember(const nlohmann::ordered_json& json, const char* name, T& field, const T& fallback) {
    const auto it = json.find(name);
    if (it == json.end()) {
        field = fallback;
        return;
    }
    CheckFits<T>(*it, name);
    field = it->template get<T>();
}

} // namespace json_record

/// A record read from a parsed JSON value; nullopt (and the reason) when the value is not an
/// object or a member has the wrong type.
template <typename T>
std::optional<T> FromJsonValue(const nlohmann::ordered_json& json, std::string* error = nullptr) {
    if (!json.is_object()) {
        if (error)
            *error = "not a JSON object";
        return std::nullopt;
    }
    try {
        return json.get<T>();
    } catch (const nlohmann::json::exception& e) {
        if (error)
            *error = e.what();
        return std::nullopt;
    } catch (const JsonMemberError& e) {
        if (error)
            *error = e.what();
        return std::nullopt;
    }
}

/// A record read from JSON text; nullopt (and the reason) when the text does not parse, is not
/// an object, or a member has the wrong type.
template <typename T>
std::optional<T> FromJsonText(std::string_view text, std::string* error = nullptr) {
    auto json = ParseJson(text, error);
    if (!json)
        return std::nullopt;
    return FromJsonValue<T>(*json, error);
}

} // namespace platform

/// Declares the members of a plain record for JSON, in declaration order (use in the record's
/// namespace). Reading keeps a member's default when the text lacks it.
#define SOLITAIRE_JSON_RECORD(Type, ...)                                                           \
    inline void to_json(nlohmann::ordered_json& nlohmann_json_j, const Type& nlohmann_json_t) {    \
        nlohmann_json_j = nlohmann::ordered_json::object();                                        \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_TO, __VA_ARGS__))                   \
    }                                                                                              \
    inline void from_json(const nlohmann::ordered_json& nlohmann_json_j, Type& nlohmann_json_t) {  \
        const Type nlohmann_json_default_obj{};                                                    \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(SOLITAIRE_JSON_FROM, __VA_ARGS__))                \
    }

/// One member read by SOLITAIRE_JSON_RECORD (the library's own read, with the numbers checked).
#define SOLITAIRE_JSON_FROM(v1)                                                                    \
    platform::json_record::ReadMember(nlohmann_json_j, #v1, nlohmann_json_t.v1,                    \
                                      nlohmann_json_default_obj.v1);
