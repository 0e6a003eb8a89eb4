#include "server/ScoreStore.h"

#include <sqlite3.h>


namespace scoreserver {

namespace {

// A prepared statement, finalised when it goes.
struct Statement {
    Statement(sqlite3* db, const char* sql) {
        if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK)
            throw StoreError(std::string("cannot prepare a query: ") + sqlite3_errmsg(db));
    }
    ~Statement() { sqlite3_finalize(stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    void Text(int i, const std::string& s) {
        sqlite3_bind_text(stmt, i, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
    }
    sqlite3_stmt* stmt = nullptr;
};

std::string Column(sqlite3_stmt* stmt, int i) {
    const auto* text = sqlite3_column_text(stmt, i);
    return text ? std::string(reinterpret_cast<const char*>(text),
                              static_cast<std::size_t>(sqlite3_column_bytes(stmt, i)))
                : std::string();
}

} // namespace

ScoreStore::ScoreStore(const std::string& path) {
    if (sqlite3_open_v2(path.c_str(), &db_,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
        std::string reason = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        db_ = nullptr;
        throw StoreError("cannot open the database " + path + ": " + reason);
    }
    sqlite3_busy_timeout(db_, 2000);
    try {
        Exec("PRAGMA journal_mode=WAL");
        Exec("CREATE TABLE IF NOT EXISTS players ("
             " id INTEGER PRIMARY KEY,"
             " app_id TEXT NOT NULL UNIQUE,"
             " name TEXT NOT NULL,"
             " score INTEGER NOT NULL)");
        Exec("CREATE INDEX IF NOT EXISTS players_by_score ON players(score DESC, name, id)");
    } catch (...) {
        sqlite3_close(db_);
        throw;
    }
}

ScoreStore::~ScoreStore() {
    sqlite3_close(db_);
}

void ScoreStore::Exec(const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        std::string reason = message ? message : "unknown error";
        sqlite3_free(message);
        throw StoreError(std::string("database error: ") + reason);
    }
}

void ScoreStore::Set(const std::string& appId, const std::string& name, std::int32_t score) {
    std::lock_guard<std::mutex> lock(mutex_);
    Statement s(db_, "INSERT INTO players(app_id, name, score) VALUES(?1, ?2, ?3) "
                     "ON CONFLICT(app_id) DO UPDATE SET name = excluded.name, "
                     "score = max(score, excluded.score)");
    s.Text(1, appId);
    s.Text(2, name);
    sqlite3_bind_int(s.stmt, 3, score);
    if (sqlite3_step(s.stmt) != SQLITE_DONE)
        throw StoreError(std::string("cannot keep the score: ") + sqlite3_errmsg(db_));
}

std::vector<BoardLine> ScoreStore::Top(int limit, const std::string& requesterAppId) {
    std::lock_guard<std::mutex> lock(mutex_);
    // rank(): equal scores share a position and the next one skips
    Statement s(db_, "SELECT RANK() OVER (ORDER BY score DESC), name, app_id, score, id "
                     "FROM players ORDER BY score DESC, name, id LIMIT ?1");
    sqlite3_bind_int(s.stmt, 1, limit < 0 ? 0 : limit);
    std::vector<BoardLine> lines;
    int rc;
    while ((rc = sqlite3_step(s.stmt)) == SQLITE_ROW) {
        BoardLine line;
        line.position = sqlite3_column_int(s.stmt, 0);
        line.name = Column(s.stmt, 1);
        std::string id = Column(s.stmt, 2);
        line.score = sqlite3_column_int(s.stmt, 3);
        // Another player's id is the credential of their posts: they get a token instead, with a
        // "#" no device id has, so it never matches the requester's own.
        line.app_id = id == requesterAppId ? std::move(id)
                                           : "player#" + std::to_string(sqlite3_column_int64(s.stmt, 4));
        lines.push_back(std::move(line));
    }
    if (rc != SQLITE_DONE)
        throw StoreError(std::string("cannot read the board: ") + sqlite3_errmsg(db_));
    return lines;
}

int ScoreStore::PlayerCount() {
    std::lock_guard<std::mutex> lock(mutex_);
    Statement s(db_, "SELECT count(*) FROM players");
    if (sqlite3_step(s.stmt) != SQLITE_ROW)
        throw StoreError(std::string("cannot count the players: ") + sqlite3_errmsg(db_));
    return sqlite3_column_int(s.stmt, 0);
}

} // namespace scoreserver
