#pragma once
// A list of DataCardResume entries under an id: the action log (id 0) or the
// snapshot of one pile (the pile's id, its base first, then its cards from
// bottom to top). The saved game "DataInMatch" is the wrapper text of the list
// of groups: the log first, then the 13 pile snapshots.

#include "storage/DataCardResume.h"

#include <optional>
#include <string>
#include <vector>

namespace storage {

/// The action log or one pile snapshot.
struct DataCardResumeGroup {
    std::int32_t id = 0;                         ///< 0 for the log, else the pile id
    std::vector<DataCardResume> dataCardResumes; ///< the entries in order

    bool operator==(const DataCardResumeGroup&) const = default;

    /// The "DataInMatch" text of groups.
    static std::string ToDataInMatch(const std::vector<DataCardResumeGroup>& groups);
    /// The groups of a "DataInMatch" text; nullopt when it is empty, cannot be read, or is not
    /// the log followed by rounds of the 13 pile snapshots (-105..-111, -101..-104, -100, -300)
    /// in that order. Never raises.
    static std::optional<std::vector<DataCardResumeGroup>>
    ParseDataInMatch(const std::string& text);
};

/// The stored object: id, then dataCardResumes.
void to_json(Json& json, const DataCardResumeGroup& group);
/// Reads the stored object strictly; false when a member is missing or of the wrong type.
bool JsonRead(const Json& json, DataCardResumeGroup& out);

} // namespace storage
