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

// The pile snapshots of a saved game in their order: the tableau piles left to right, the
// foundations, the stock and the waste.
constexpr std::int32_t kPileIds[] = {-105, -106, -107, -108, -109, -110, -111,
                                     -101, -102, -103, -104, -100, -300};
constexpr std::size_t kPiles = std::size(kPileIds);

} // namespace

std::optional<std::vector<DataCardResumeGroup>>
DataCardResumeGroup::ParseDataInMatch(const std::string& text) {
    if (text.empty())
        return std::nullopt;
    auto groups = JsonHelper::TryFromJson<DataCardResumeGroup>(text);
    // The log, then the 13 snapshots; two saves that overlapped leave two rounds of them.
    if (!groups || groups->size() < 1 + kPiles || (groups->size() - 1) % kPiles != 0 ||
        (*groups)[0].id != 0)
        return std::nullopt;
    // A table rebuilt from piles in other places, or from some of them only, would not be the
    // game the player left.
    for (std::size_t i = 1; i < groups->size(); ++i)
        if ((*groups)[i].id != kPileIds[(i - 1) % kPiles])
            return std::nullopt;
    return groups;
}

} // namespace storage
