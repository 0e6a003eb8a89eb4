#include "storage/DataCardResumeGroup.h"

#include "storage/JsonHelper.h"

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

std::optional<std::vector<DataCardResumeGroup>>
DataCardResumeGroup::ParseDataInMatch(const std::string& text) {
    if (text.empty())
        return std::nullopt;
    auto groups = JsonHelper::TryFromJson<DataCardResumeGroup>(text);
    if (!groups || groups->empty())
        return std::nullopt;
    return groups;
}

} // namespace storage
