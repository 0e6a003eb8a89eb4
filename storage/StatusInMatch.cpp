/*
 * Turns the three running figures into a small JSON object and back, using the same member names
 * in both directions.
 */
#include "storage/StatusInMatch.h"

namespace storage {

std::string StatusInMatch::ToJson() const {
    Json json = Json::object();
    json["score"] = score;
    json["timer"] = timer;
    json["move"] = move;
    return DumpJsonText(json);
}

std::optional<StatusInMatch> StatusInMatch::Parse(const std::string& text) {
    const auto json = ParseJsonText(text);
    StatusInMatch status;
    // One unreadable member rejects the whole text, so figures already read into status are never
    // returned half filled.
    if (!json || !JsonReadMember(*json, "score", status.score) ||
        !JsonReadMember(*json, "timer", status.timer) ||
        !JsonReadMember(*json, "move", status.move))
        return std::nullopt;
    return status;
}

} // namespace storage
