#include "storage/DataCardResumeGroup.h"

#include "storage/JsonHelper.h"

#include <iterator>

namespace storage {

void to_json(Json& json, const DataCardResumeGroup& group) {
    json = Json::object();
    json["id"] = group.id;
    json["dataCardResumes"] = Json::array();
    for (const auto& entry : group.dataCardResumes)
        json["dataCardResumes"].push_back(entry);
}

bool JsonRead(const Json& json, DataCardResumeGroup& out) {
    DataCardResumeGroup group;
    if (!JsonReadMember(json, "id", group.id) ||
        !JsonReadMember(json, "dataCardResumes", group.dataCardResumes))
        return false;
    out = std::move(group);
    return true;
}

std::string DataCardResumeGroup::ToDataInMatch(const std::vector<DataCardResumeGroup>& groups) {
    return JsonHelper::ToJson(groups);
}

namespace {

// The group ids of a saved game in their order: the log, the tableau piles left to right, the
// foundations, the stock and the waste.
constexpr std::int32_t kGroupIds[] = {0,    -105, -106, -107, -108, -109, -110,
                                      -111, -101, -102, -103, -104, -100, -300};

} // namespace

std::optional<std::vector<DataCardResumeGroup>>
DataCardResumeGroup::ParseDataInMatch(const std::string& text) {
    if (text.empty())
        return std::nullopt;
    auto groups = JsonHelper::TryFromJson<DataCardResumeGroup>(text);
    if (!groups || groups->size() != std::size(kGroupIds))
        return std::nullopt;
    // A table rebuilt from piles in other places, or from some of them only, would not be the
    // game the player left.
    for (std::size_t i = 0; i < groups->size(); ++i)
        if ((*groups)[i].id != kGroupIds[i])
            return std::nullopt;
    return groups;
}

} // namespace storage
