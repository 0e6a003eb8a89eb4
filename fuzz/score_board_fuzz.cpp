// The score board's reply body as the game reads it: a JSON array of records. A table it
// takes, written back as the server writes it, reads to the same table.

#include "fuzz/FuzzInput.h"
#include "services/ServerGameAPI.h"

namespace {

bool Same(const Server::ServerMainData& a, const Server::ServerMainData& b) {
    if (a.scores.size() != b.scores.size())
        return false;
    for (std::size_t i = 0; i < a.scores.size(); ++i) {
        const auto &x = a.scores[i], &y = b.scores[i];
        if (x.position != y.position || x.name != y.name || x.app_id != y.app_id ||
            x.score != y.score)
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto table = Server::ServerGameAPI::ParseScore(fuzz::Text(data, size));
    if (!table)
        return 0;
    const nlohmann::ordered_json lines = table->scores;
    const auto again = Server::ServerGameAPI::ParseScore(lines.dump());
    fuzz::Require(again && Same(*table, *again), "a table read writes back to the same table");
    return 0;
}
