/*
 * Turns a request's decoded parameters into a ScoreQuery or the reason for refusing it.
 * ParseScoreQuery checks the length, the action and the app_id in turn, then the name and score
 * for a set; the first failure ends the work. Parameters it does not ask for are ignored, so a get
 * that carries a name still passes.
 */
#include "server/ScoreQuery.h"

#include <charconv>

namespace scoreserver {

namespace {

// Plain ranges rather than std::isalnum, whose answer depends on the locale and which is undefined
// for a negative char.
bool IsAsciiAlnum(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// A device id: letters, digits and "-_.:" (the forms the platforms hand out).
bool IsAppId(const std::string& id) {
    if (id.empty() || id.size() > QueryLimits::maxAppIdBytes)
        return false;
    for (char c : id)
        if (!IsAsciiAlnum(c) && c != '-' && c != '_' && c != '.' && c != ':')
            return false;
    return true;
}

// The one value of key: "" in error when it is missing or given more than once.
const std::string* One(const QueryParams& params, const std::string& key, std::string& error) {
    const auto count = params.count(key);
    if (count == 0) {
        error = "missing " + key;
        return nullptr;
    }
    if (count > 1) {
        error = key + " given more than once";
        return nullptr;
    }
    // Points into params, so it holds only while the caller leaves the map unchanged.
    return &params.find(key)->second;
}

} // namespace

bool IsBoardName(const std::string& name) {
    if (name.empty() || name.size() > QueryLimits::maxNameBytes)
        return false;
    for (char c : name)
        if (!IsAsciiAlnum(c))
            return false;
    return true;
}

std::variant<ScoreQuery, QueryError> ParseScoreQuery(const QueryParams& params,
                                                     std::size_t queryBytes) {
    if (queryBytes > QueryLimits::maxQueryBytes)
        return QueryError{"query too long"};
    std::string error;
    ScoreQuery q;
    const std::string* action = One(params, "action", error);
    if (!action)
        return QueryError{error};
    if (*action == "get")
        q.action = ScoreQuery::Action::Get;
    else if (*action == "set")
        q.action = ScoreQuery::Action::Set;
    else if (*action == "remove")
        q.action = ScoreQuery::Action::Remove;
    else
        return QueryError{"unknown action"};
    const std::string* appId = One(params, "app_id", error);
    if (!appId)
        return QueryError{error};
    if (!IsAppId(*appId))
        return QueryError{"malformed app_id"};
    q.appId = *appId;
    // A get or a remove is complete here; its name and score keep their defaults.
    if (q.action != ScoreQuery::Action::Set)
        return q;

    const std::string* name = One(params, "name", error);
    if (!name)
        return QueryError{error};
    if (!IsBoardName(*name))
        return QueryError{"malformed name"};
    q.name = *name;
    const std::string* score = One(params, "score", error);
    if (!score)
        return QueryError{error};
    const char* first = score->data();
    const char* last = first + score->size();
    // from_chars takes no leading space or plus sign. "12x" stops at the x, so end differs from
    // last; 2147483648 overflows int32 and sets ec; "-5" is accepted.
    auto [end, ec] = std::from_chars(first, last, q.score);
    if (score->empty() || ec != std::errc() || end != last)
        return QueryError{"malformed score"};
    return q;
}

} // namespace scoreserver
