/*
 * Reads values out of a parsed settings asset and raises an error at the first one that does not
 * fit. Callers start with Parse, take members with Member and pass them to the typed readers,
 * handing along the key path used in messages. Wrong adds the offending value and the expectation
 * to the problem, and Fail puts the asset name in front and throws.
 */
#include "storage/SettingsAssetReader.h"

#include "storage/StoredDataError.h"

#include <fmt/format.h>

#include <cmath>

namespace storage {
namespace {

// The value as the asset holds it, cut short: the message must stay one readable line.
std::string Shown(const Json& value) {
    constexpr std::size_t kLongest = 40;
    std::string text = DumpJsonText(value);
    // A longer text keeps its first 40 bytes and gains three dots, so at most 43 are shown.
    if (text.size() > kLongest)
        text = text.substr(0, kLongest) + "...";
    return text;
}

} // namespace

Json SettingsAssetReader::Parse(const std::string& text) const {
    auto json = ParseJsonText(text);
    if (!json)
        throw StoredDataError(fmt::format("{} asset: not JSON", name_));
    return std::move(*json);
}

const Json& SettingsAssetReader::Member(const Json& object, const std::string& key,
                                        const std::string& where) const {
    // With where "cardFaceGroups[1]" and key "colorRed" the path becomes
    // "cardFaceGroups[1].colorRed"; an empty where leaves the key alone.
    const std::string full = where.empty() ? key : where + "." + key;
    if (!object.is_object())
        Fail(where.empty() ? std::string("(the whole asset)") : where, "is not a record");
    const auto it = object.find(key);
    if (it == object.end())
        Fail(full, "is missing");
    // The reference points into object, so object must outlive its use. Fail does not return, so
    // the end iterator is never dereferenced.
    return *it;
}

std::int32_t SettingsAssetReader::Integer(const Json& value, const std::string& key,
                                          std::int32_t min, std::int32_t max) const {
    std::int32_t out = 0;
    // The range is looked at only when the read succeeded, so the initial 0 cannot pass for a
    // value.
    if (!JsonRead(value, out) || out < min || out > max)
        Wrong(value, key, fmt::format("an integer from {} to {}", min, max));
    return out;
}

float SettingsAssetReader::Number(const Json& value, const std::string& key, float min,
                                  float max) const {
    // NAN stands in for a value that is not a number, so the isfinite test below refuses both
    // cases. The range is compared as double, before the narrowing to float: 1e300 is refused
    // rather than cast.
    const double number = value.is_number() ? value.get<double>() : NAN;
    if (!std::isfinite(number) || number < min || number > max)
        Wrong(value, key, fmt::format("a number from {:g} to {:g}", min, max));
    return static_cast<float>(number);
}

std::string SettingsAssetReader::Text(const Json& value, const std::string& key) const {
    std::string out;
    if (!JsonRead(value, out))
        Wrong(value, key, "a text");
    return out;
}

const Json& SettingsAssetReader::List(const Json& value, const std::string& key) const {
    if (!value.is_array())
        Wrong(value, key, "a list");
    return value;
}

void SettingsAssetReader::Fail(const std::string& key, const std::string& problem) const {
    throw StoredDataError(fmt::format("{} asset: \"{}\" {}", name_, key, problem));
}

void SettingsAssetReader::Wrong(const Json& value, const std::string& key,
                                const std::string& expected) const {
    Fail(key, fmt::format("is {}, not {}", Shown(value), expected));
}

std::string SettingsAssetReader::Entry(const std::string& key, std::size_t index) {
    return fmt::format("{}[{}]", key, index);
}

} // namespace storage
