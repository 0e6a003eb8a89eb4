/*
 * Converts one log or snapshot entry to its stored JSON object and back, using the same four
 * member names both ways.
 */
#include "storage/DataCardResume.h"

namespace storage {

void to_json(Json& json, const DataCardResume& entry) {
    json = Json::object();
    json["id"] = entry.id;
    json["bestPlaceId"] = entry.bestPlaceId;
    json["parentID"] = entry.parentID;
    json["isOpen"] = entry.isOpen;
}

bool JsonRead(const Json& json, DataCardResume& out) {
    // Filled apart from out, so a failed read leaves the caller's entry as it was.
    DataCardResume entry;
    if (!JsonReadMember(json, "id", entry.id) ||
        !JsonReadMember(json, "bestPlaceId", entry.bestPlaceId) ||
        !JsonReadMember(json, "parentID", entry.parentID) ||
        !JsonReadMember(json, "isOpen", entry.isOpen))
        return false;
    out = entry;
    return true;
}

} // namespace storage
