// The score server's query: the raw query string decoded as the server's HTTP library
// decodes it, then checked. What the checks accept stays within the board's limits, and a
// post it accepts is kept by the board under that name.

#include "fuzz/FuzzInput.h"
#include "server/ScoreQuery.h"
#include "server/ScoreStore.h"
#include "server/SqliteScoreStore.h"

#include <httplib.h>

#include <memory>

using namespace scoreserver;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // a fresh board now and then, so that one run's ranking stays quick
    static std::unique_ptr<ScoreStore> board;
    if (!board || board->PlayerCount() > 500)
        board = std::make_unique<SqliteScoreStore>(":memory:");
    ScoreStore& store = *board;
    const std::string query = fuzz::Text(data, size);
    httplib::Params decoded;
    httplib::detail::parse_query_text(query, decoded);
    const QueryParams params(decoded.begin(), decoded.end());
    const auto parsed = ParseScoreQuery(params, query.size());
    if (const auto* error = std::get_if<QueryError>(&parsed)) {
        fuzz::Require(!error->reason.empty(), "a refused query says why");
        return 0;
    }
    const ScoreQuery& q = std::get<ScoreQuery>(parsed);
    fuzz::Require(query.size() <= QueryLimits::maxQueryBytes, "an accepted query is short");
    fuzz::Require(!q.appId.empty() && q.appId.size() <= QueryLimits::maxAppIdBytes,
                  "an accepted device id is within its limit");
    if (q.action == ScoreQuery::Action::Get) {
        store.Top(10);
        return 0;
    }
    if (q.action == ScoreQuery::Action::Remove) {
        store.Remove(q.appId);
        std::int32_t score = 0;
        fuzz::Require(!store.ScoreOf(q.appId, score), "a removed player is gone from the board");
        return 0;
    }
    fuzz::Require(IsBoardName(q.name), "an accepted name is one the board keeps");
    store.Set(q.appId, q.name, q.score);
    bool kept = false;
    for (const BoardLine& line : store.Top(1000000))
        kept = kept || (line.app_id == q.appId && line.name == q.name);
    fuzz::Require(kept, "an accepted post is on the board");
    return 0;
}
