#pragma once
// Reads the values of one packaged settings asset strictly: a value of the wrong type or
// outside its range is a packaging fault, raised as StoredDataError with the asset and the
// key named, e.g.
//   ImageSettings asset: "cardFaceGroups[1].colorRed.g" is 300, not an integer from 0 to 255
// Nothing is converted loosely: a float where an integer belongs, or a number too large for
// the type read, never reaches a cast.

#include "storage/JsonRead.h"

#include <cstdint>
#include <string>
#include <vector>

namespace storage {

/// The strict reader of one settings asset's values.
class SettingsAssetReader {
public:
    /// name is the asset's own name ("ImageSettings").
    explicit SettingsAssetReader(std::string name) : name_(std::move(name)) {}

    /// The asset's text as JSON; raises StoredDataError naming the asset when it does not parse.
    Json Parse(const std::string& text) const;
    /// The member key of object; raises when object is not a record or lacks the member.
    const Json& Member(const Json& object, const std::string& key,
                       const std::string& where = {}) const;
    /// A JSON integer from min to max.
    std::int32_t Integer(const Json& value, const std::string& key, std::int32_t min,
                         std::int32_t max) const;
    /// A finite JSON number (integer or not) from min to max.
    float Number(const Json& value, const std::string& key, float min, float max) const;
    /// A JSON string.
    std::string Text(const Json& value, const std::string& key) const;
    /// A JSON array (returned as it is).
    const Json& List(const Json& value, const std::string& key) const;
    /// Every entry of a list, each read by read(entry, "key[i]"), in order; raises when
    /// value is not a list.
    template <typename Read> auto Each(const Json& value, const std::string& key, Read read) const {
        List(value, key);
        std::vector<decltype(read(value, key))> out;
        out.reserve(value.size());
        for (std::size_t i = 0; i < value.size(); ++i)
            out.push_back(read(value[i], Entry(key, i)));
        return out;
    }
    /// Raises the error for key: "<name> asset: "<key>" <problem>".
    [[noreturn]] void Fail(const std::string& key, const std::string& problem) const;

    /// "key[index]", the key of an entry of a list.
    static std::string Entry(const std::string& key, std::size_t index);

private:
    [[noreturn]] void Wrong(const Json& value, const std::string& key,
                            const std::string& expected) const;

    std::string name_;
};

} // namespace storage
