#pragma once
// One score board query as the server accepts it: "action" get, set or remove,
// the requester's "app_id", and for a post its "name" and "score" (a removal
// forgets the requester's own line; the id is its credential). Anything else
// (a missing or doubled value, a value of the wrong form, a query too long) is
// refused with a short reason, answered as HTTP 400.

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace scoreserver {

/// Limits of what a query may carry.
struct QueryLimits {
    static constexpr std::size_t maxQueryBytes = 512; ///< the whole query string, escaped
    static constexpr std::size_t maxAppIdBytes = 64;
    static constexpr std::size_t maxNameBytes = 24; ///< the longest nickname the board keeps
};

/// A query that passed every check.
struct ScoreQuery {
    enum class Action { Get, Set, Remove };
    Action action = Action::Get;
    std::string appId;
    std::string name;       ///< set only
    std::int32_t score = 0; ///< set only
};

/// A refused query and why.
struct QueryError {
    std::string reason;
};

/// The parameters of a query, each name with every value it was given.
using QueryParams = std::multimap<std::string, std::string>;

/// Checks the decoded parameters of a query whose raw query string was queryBytes long.
std::variant<ScoreQuery, QueryError> ParseScoreQuery(const QueryParams& params,
                                                     std::size_t queryBytes);

/// True for a nickname the board keeps: 1 to maxNameBytes ASCII letters and digits.
bool IsBoardName(const std::string& name);

} // namespace scoreserver
