#pragma once
// Bare arrays as stored texts: an array is wrapped in an object with the one
// member "private_ad", so that it can be stored as a record of its own
// ({"private_ad":[0,0,0,0,0,0]}).

#include "storage/JsonRead.h"
#include "storage/StoredDataError.h"

#include <optional>
#include <string>
#include <vector>

namespace storage {

/// The wrapper record: one public field holding the array.
template <typename T> struct Wrapper { std::vector<T> private_ad; };

/// Array to and from the wrapper text.
class JsonHelper {
public:
    /// The compact wrapper text of array.
    template <typename T> static std::string ToJson(const std::vector<T>& array) {
        Json wrapper = Json::object();
        wrapper["private_ad"] = Json::array();
        for (const auto& item : array)
            wrapper["private_ad"].push_back(item);
        return DumpJsonText(wrapper);
    }

    /// The array held by a wrapper text; nullopt when the text is not such a wrapper.
    template <typename T>
    static std::optional<std::vector<T>> TryFromJson(const std::string& json) {
        auto parsed = ParseJsonText(json);
        if (!parsed || !parsed->is_object())
            return std::nullopt;
        Wrapper<T> wrapper;
        if (!JsonReadMember(*parsed, "private_ad", wrapper.private_ad))
            return std::nullopt;
        return wrapper.private_ad;
    }

    /// The array held by a wrapper text; raises StoredDataError when it is not such a wrapper.
    template <typename T> static std::vector<T> FromJson(const std::string& json) {
        auto array = TryFromJson<T>(json);
        if (!array)
            throw StoredDataError("not an array wrapper text");
        return std::move(*array);
    }
};

} // namespace storage
