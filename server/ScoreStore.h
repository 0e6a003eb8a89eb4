#pragma once
// The players and their scores in one SQLite file: one row a device, its
// nickname and its best score. Ranks follow the score, highest first; players
// with equal scores share a rank and the next rank skips (1, 1, 3).
//
// Every call takes the store's lock: the HTTP server answers on several threads.

#include <cstdint>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

struct sqlite3;

namespace scoreserver {

/// One line of the board as the requester may see it.
struct BoardLine {
    int position = 0;
    std::string name;
    std::string app_id; ///< the raw id on the requester's own line, a stable token on others
    std::int32_t score = 0;
};

/// A database that could not be opened or used.
class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The score board over one SQLite database file.
class ScoreStore {
public:
    /// Opens (creating when missing) the database at path; ":memory:" keeps it in memory.
    explicit ScoreStore(const std::string& path);
    ~ScoreStore();
    ScoreStore(const ScoreStore&) = delete;
    ScoreStore& operator=(const ScoreStore&) = delete;

    /// The device's nickname becomes name; its score becomes score when that is higher than the
    /// one kept (a post of 0 renames without lowering).
    void Set(const std::string& appId, const std::string& name, std::int32_t score);
    /// The best limit lines, ranked; only the requester's own line shows its raw id.
    std::vector<BoardLine> Top(int limit, const std::string& requesterAppId);
    /// Players kept.
    int PlayerCount();

private:
    void Exec(const char* sql);

    std::mutex mutex_;
    sqlite3* db_ = nullptr;
};

} // namespace scoreserver
