#pragma once
// Plain records to and from JSON text: members in declaration order, written
// compact (no spaces, no line breaks), read leniently (unknown members are
// ignored, missing ones keep the record's defaults).
//
// A record type lists its members once, in its own namespace:
//     struct Score { int position = 0; std::string name; };
//     SOLITAIRE_JSON_RECORD(Score, position, name)
// Nested records, std::vector and std::array members work the same way.

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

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
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_FROM_WITH_DEFAULT, __VA_ARGS__))    \
    }
