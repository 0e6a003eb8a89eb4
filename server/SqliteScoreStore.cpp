/*
 * Keeps the board in SQLite through one writer connection and a pool of readers. Set and Remove
 * hold writeMutex_ while they use the writer; Top, PlayerCount and ScoreOf take a Lease, which
 * lends them a reader, or the locked writer when the database is in memory. A connection is used
 * by one thread at a time, since its handle and its cached statements have no lock of their own.
 * SQLite failures surface as StoreError.
 */
#include "server/SqliteScoreStore.h"

#include <sqlite3.h>

namespace scoreserver {

namespace {

// read along the index; the positions follow from the order (AssignRanks)
const char* const kTopSql =
    "SELECT name, app_id, score, id FROM players ORDER BY score DESC, name, id LIMIT ?1";
// The conflict clause needs the UNIQUE on app_id. With 50 kept, a post of 0 changes the name and
// leaves 50, a post of 70 stores 70; the row keeps its id, and so its token.
const char* const kSetSql =
    "INSERT INTO players(app_id, name, score) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(app_id) DO UPDATE SET name = excluded.name, "
    "score = max(score, excluded.score)";

std::string Column(sqlite3_stmt* stmt, int i) {
    // The text is fetched before its byte count, the order SQLite asks for; a NULL column becomes
    // an empty string.
    const auto* text = sqlite3_column_text(stmt, i);
    return text ? std::string(reinterpret_cast<const char*>(text),
                              static_cast<std::size_t>(sqlite3_column_bytes(stmt, i)))
                : std::string();
}

} // namespace

// One open database handle; its statements are prepared on first use and kept.
struct SqliteScoreStore::Connection {
    explicit Connection(const std::string& path) {
        // NOMUTEX turns off SQLite's own locking of the handle, so the store's mutexes and leases
        // must keep two threads off one connection.
        if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE |
                                                   SQLITE_OPEN_NOMUTEX,
                            nullptr) != SQLITE_OK) {
            // The message belongs to the handle, so it is copied before the close. The close is
            // done by hand because a constructor that throws gets no destructor call.
            std::string reason = db ? sqlite3_errmsg(db) : "out of memory";
            sqlite3_close(db);
            throw StoreError("cannot open the database " + path + ": " + reason);
        }
        // Waits up to two seconds for another connection's lock before a call fails as busy.
        sqlite3_busy_timeout(db, 2000);
    }
    ~Connection() {
        // Statements go first: sqlite3_close refuses a handle that still has some.
        for (auto& [sql, stmt] : statements)
            sqlite3_finalize(stmt);
        sqlite3_close(db);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    void Exec(const char* sql) {
        char* message = nullptr;
        if (sqlite3_exec(db, sql, nullptr, nullptr, &message) != SQLITE_OK) {
            std::string reason = message ? message : "unknown error";
            sqlite3_free(message);
            throw StoreError("database error: " + reason);
        }
    }
    // The prepared statement for sql, reset and unbound.
    sqlite3_stmt* Prepare(const char* sql) {
        // Matches the pointer, not the text, so sql must be a constant that outlives the
        // connection. A statement left unfinished by an error is also reset here on its next use.
        for (auto& [text, stmt] : statements)
            if (text == sql) {
                sqlite3_reset(stmt);
                sqlite3_clear_bindings(stmt);
                return stmt;
            }
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) !=
            SQLITE_OK)
            throw StoreError(std::string("cannot prepare a query: ") + sqlite3_errmsg(db));
        statements.emplace_back(sql, stmt);
        return stmt;
    }
    void Text(sqlite3_stmt* stmt, int i, const std::string& s) {
        // TRANSIENT makes SQLite copy the bytes, so s may go away before the statement runs.
        sqlite3_bind_text(stmt, i, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
    }
    [[noreturn]] void Fail(const char* what) {
        throw StoreError(std::string(what) + ": " + sqlite3_errmsg(db));
    }

    sqlite3* db = nullptr;
    std::vector<std::pair<const char*, sqlite3_stmt*>> statements;
};

// An in-memory database lives in its one connection (another connection would open a
// database of its own, empty), so there every read takes its turn on the writer.
class SqliteScoreStore::Lease {
public:
    explicit Lease(SqliteScoreStore& store) : store_(store) {
        if (store_.InMemory()) {
            // Held for the whole lease, and connection_ stays null to mark that the writer is in
            // use. The mutex is not recursive: taking a Lease while already holding writeMutex_
            // would deadlock.
            shared_ = std::unique_lock<std::mutex>(store_.writeMutex_);
            return;
        }
        {
            std::lock_guard<std::mutex> lock(store_.poolMutex_);
            if (!store_.idleReaders_.empty()) {
                connection_ = std::move(store_.idleReaders_.back());
                store_.idleReaders_.pop_back();
            }
        }
        // Opened outside poolMutex_, so a slow open does not hold up other readers. The pool thus
        // grows to the largest number of reads that ran at once.
        if (!connection_)
            connection_ = std::make_unique<Connection>(store_.path_);
    }
    ~Lease() {
        if (!connection_)
            return;
        std::lock_guard<std::mutex> lock(store_.poolMutex_);
        store_.idleReaders_.push_back(std::move(connection_));
    }
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;
    Connection& operator*() { return connection_ ? *connection_ : *store_.writer_; }

private:
    SqliteScoreStore& store_;
    std::unique_ptr<Connection> connection_;
    std::unique_lock<std::mutex> shared_; // held while the writer serves an in-memory read
};

SqliteScoreStore::SqliteScoreStore(const std::string& path) : path_(path) {
    // The writer comes first: it creates the file and table that the readers rely on. WAL mode is
    // stored in the file, so readers need not set it.
    writer_ = std::make_unique<Connection>(path);
    writer_->Exec("PRAGMA journal_mode=WAL");
    writer_->Exec("PRAGMA synchronous=NORMAL"); // WAL stays consistent; a power cut may drop the last posts
    writer_->Exec("CREATE TABLE IF NOT EXISTS players ("
                  " id INTEGER PRIMARY KEY,"
                  " app_id TEXT NOT NULL UNIQUE,"
                  " name TEXT NOT NULL,"
                  " score INTEGER NOT NULL)");
    // Has the same order as kTopSql, so the best lines are read without a sort.
    writer_->Exec("CREATE INDEX IF NOT EXISTS players_by_score ON players(score DESC, name, id)");
}

// Defaulted here, where Connection is complete, as the unique_ptr members need in order to delete
// it.
SqliteScoreStore::~SqliteScoreStore() = default;

void SqliteScoreStore::Set(const std::string& appId, const std::string& name,
                           std::int32_t score) {
    std::lock_guard<std::mutex> lock(writeMutex_);
    Connection& c = *writer_;
    sqlite3_stmt* s = c.Prepare(kSetSql);
    c.Text(s, 1, appId);
    c.Text(s, 2, name);
    sqlite3_bind_int(s, 3, score);
    if (sqlite3_step(s) != SQLITE_DONE)
        c.Fail("cannot keep the score");
}

bool SqliteScoreStore::Remove(const std::string& appId) {
    std::lock_guard<std::mutex> lock(writeMutex_);
    Connection& c = *writer_;
    sqlite3_stmt* s = c.Prepare("DELETE FROM players WHERE app_id = ?1");
    c.Text(s, 1, appId);
    if (sqlite3_step(s) != SQLITE_DONE)
        c.Fail("cannot remove the player");
    // Counts the rows of this connection's latest write, so it must be read before the lock is
    // released.
    return sqlite3_changes(c.db) > 0;
}

std::vector<BoardLine> SqliteScoreStore::Top(int limit) {
    Lease lease(*this);
    Connection& c = *lease;
    sqlite3_stmt* s = c.Prepare(kTopSql);
    // SQLite takes a negative LIMIT as no limit, so it is turned into 0, an empty board.
    sqlite3_bind_int(s, 1, limit < 0 ? 0 : limit);
    std::vector<BoardLine> lines;
    int rc;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
        BoardLine line;
        line.name = Column(s, 0);
        line.app_id = Column(s, 1);
        line.score = sqlite3_column_int(s, 2);
        line.token = PlayerToken(sqlite3_column_int64(s, 3));
        lines.push_back(std::move(line));
    }
    if (rc != SQLITE_DONE)
        c.Fail("cannot read the board");
    sqlite3_reset(s); // ends the read, so the log can move on
    AssignRanks(lines);
    return lines;
}

int SqliteScoreStore::PlayerCount() {
    Lease lease(*this);
    Connection& c = *lease;
    sqlite3_stmt* s = c.Prepare("SELECT count(*) FROM players");
    // count(*) gives one row even for an empty table, so any other result is a failure.
    if (sqlite3_step(s) != SQLITE_ROW)
        c.Fail("cannot count the players");
    const int count = sqlite3_column_int(s, 0);
    sqlite3_reset(s);
    return count;
}

bool SqliteScoreStore::ScoreOf(const std::string& appId, std::int32_t& score) {
    Lease lease(*this);
    Connection& c = *lease;
    sqlite3_stmt* s = c.Prepare("SELECT score FROM players WHERE app_id = ?1");
    c.Text(s, 1, appId);
    const int rc = sqlite3_step(s);
    // Without a row, score is left as the caller had it and the result is false.
    if (rc == SQLITE_ROW)
        score = sqlite3_column_int(s, 0);
    else if (rc != SQLITE_DONE)
        c.Fail("cannot read the player");
    sqlite3_reset(s);
    return rc == SQLITE_ROW;
}

} // namespace scoreserver
