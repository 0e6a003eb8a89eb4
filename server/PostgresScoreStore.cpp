/*
 * Keeps the board in one players table and reaches it through a bounded pool of connections. Each
 * public call takes a Lease, which waits for an idle connection or opens one, and hands its query
 * to Run, which turns database errors into StoreError. When the Lease goes out of scope the
 * connection returns to the pool or its slot is freed. The pool's mutex guards the idle list and
 * the open count, and is not held while a query runs or a connection is made.
 */
#include "server/PostgresScoreStore.h"

#include <pqxx/pqxx>

namespace scoreserver {

namespace {

// the statements every connection prepares
void PrepareStatements(pqxx::connection& c) {
    // A repeated app_id takes the new name but keeps the better score: with 500 stored, a post of
    // 300 leaves 500.
    c.prepare("board_set",
              "INSERT INTO players(app_id, name, score) VALUES($1, $2, $3) "
              "ON CONFLICT (app_id) DO UPDATE SET name = EXCLUDED.name, "
              "score = GREATEST(players.score, EXCLUDED.score)");
    // read along the index; the positions follow from the order (AssignRanks)
    c.prepare("board_top", "SELECT name, app_id, score, id "
                           "FROM players ORDER BY score DESC, name, id LIMIT $1");
    c.prepare("board_remove", "DELETE FROM players WHERE app_id = $1");
    c.prepare("board_count", "SELECT count(*) FROM players");
    c.prepare("board_score", "SELECT score FROM players WHERE app_id = $1");
}

} // namespace

struct PostgresScoreStore::Connection {
    // Prepared statements belong to one database session, so each new connection has to prepare
    // its own.
    explicit Connection(const std::string& options) : db(options) { PrepareStatements(db); }
    pqxx::connection db;
};

// A connection taken from the pool for one call; back to the pool when the call went well,
// dropped when the connection broke (a later call opens a new one).
class PostgresScoreStore::Lease {
public:
    explicit Lease(PostgresScoreStore& store) : store_(store) {
        std::unique_lock<std::mutex> lock(store_.mutex_);
        // Waits until a connection is idle or the pool has room for another.
        store_.idle_.wait(lock, [this] {
            return !store_.idleConnections_.empty() || store_.open_ < store_.poolSize_;
        });
        if (!store_.idleConnections_.empty()) {
            connection_ = std::move(store_.idleConnections_.back());
            store_.idleConnections_.pop_back();
            return;
        }
        // The slot is claimed before unlocking; otherwise several threads could see the same room
        // and exceed poolSize_ while connecting.
        ++store_.open_;
        lock.unlock();
        try {
            connection_ = store_.Open();
        } catch (...) {
            // The destructor does not run for a Lease whose constructor throws, so the slot is
            // given back here and a waiter woken to try it.
            lock.lock();
            --store_.open_;
            store_.idle_.notify_one();
            throw;
        }
    }
    // A connection that was reset or is no longer open only lowers the count, which leaves room
    // for a replacement. Either way one waiter can go on.
    ~Lease() {
        std::lock_guard<std::mutex> lock(store_.mutex_);
        if (connection_ && connection_->db.is_open())
            store_.idleConnections_.push_back(std::move(connection_));
        else
            --store_.open_;
        store_.idle_.notify_one();
    }
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;
    pqxx::connection& operator*() { return connection_->db; }

    // Runs call(transaction) and turns the database's failures into StoreError.
    template <typename Call>
    auto Run(const char* what, Call call) {
        try {
            // each call is one statement, which commits on its own
            pqxx::nontransaction tx(connection_->db);
            return call(tx);
        } catch (const pqxx::broken_connection& e) {
            // The transaction was already destroyed as the exception left the try block, so
            // nothing still refers to the connection. The empty pointer tells the destructor to
            // free the slot.
            connection_.reset();
            throw StoreError(std::string(what) + ": the connection broke: " + e.what());
        } catch (const std::exception& e) {
            throw StoreError(std::string(what) + ": " + e.what());
        }
    }

private:
    PostgresScoreStore& store_;
    std::unique_ptr<Connection> connection_;
};

PostgresScoreStore::PostgresScoreStore(const std::string& connection, int poolSize)
    : connection_(connection), poolSize_(poolSize < 1 ? 1 : poolSize) {
    // Opens the first connection, so an unreachable database fails construction. It stands outside
    // the try block, so Open's own message passes through unchanged.
    Lease lease(*this);
    try {
        // several servers may start at once: the lock lets one of them make the table
        pqxx::work tx(*lease);
        // The lock belongs to the transaction and is released when it commits or rolls back, so
        // the table and index must be made in this same transaction.
        tx.exec("SELECT pg_advisory_xact_lock(86420001)");
        tx.exec("CREATE TABLE IF NOT EXISTS players ("
                " id BIGSERIAL PRIMARY KEY,"
                " app_id TEXT NOT NULL UNIQUE,"
                " name TEXT NOT NULL,"
                " score INTEGER NOT NULL)");
        // The columns and directions match the ORDER BY of board_top, so the best rows can be read
        // without sorting the table. Change both together.
        tx.exec("CREATE INDEX IF NOT EXISTS players_by_score ON players(score DESC, name, id)");
        tx.commit();
    } catch (const std::exception& e) {
        throw StoreError(std::string("cannot make the board's table: ") + e.what());
    }
}

// Defined here because destroying the pooled pointers needs the complete Connection type, which
// the header only declares.
PostgresScoreStore::~PostgresScoreStore() = default;

std::unique_ptr<PostgresScoreStore::Connection> PostgresScoreStore::Open() const {
    try {
        return std::make_unique<Connection>(connection_);
    } catch (const std::exception& e) {
        throw StoreError(std::string("cannot reach the database: ") + e.what());
    }
}

void PostgresScoreStore::Set(const std::string& appId, const std::string& name,
                             std::int32_t score) {
    Lease lease(*this);
    lease.Run("cannot keep the score", [&](pqxx::transaction_base& tx) {
        tx.exec_prepared("board_set", appId, name, score);
        return 0;
    });
}

std::vector<BoardLine> PostgresScoreStore::Top(int limit) {
    Lease lease(*this);
    return lease.Run("cannot read the board", [&](pqxx::transaction_base& tx) {
        // PostgreSQL rejects a negative LIMIT, so such a limit gives an empty board.
        const pqxx::result rows = tx.exec_prepared("board_top", limit < 0 ? 0 : limit);
        std::vector<BoardLine> lines;
        lines.reserve(rows.size());
        for (const auto& row : rows) {
            BoardLine line;
            line.name = row[0].as<std::string>();
            line.app_id = row[1].as<std::string>();
            line.score = row[2].as<std::int32_t>();
            // Made from the row's id, not from app_id, so the token can be shown to others in its
            // place.
            line.token = PlayerToken(row[3].as<std::int64_t>());
            lines.push_back(std::move(line));
        }
        // Needs the lines in the order the query returned them.
        AssignRanks(lines);
        return lines;
    });
}

bool PostgresScoreStore::Remove(const std::string& appId) {
    Lease lease(*this);
    return lease.Run("cannot remove the player", [&](pqxx::transaction_base& tx) {
        // False when no row had this app_id.
        return tx.exec_prepared("board_remove", appId).affected_rows() > 0;
    });
}

int PostgresScoreStore::PlayerCount() {
    Lease lease(*this);
    return lease.Run("cannot count the players", [&](pqxx::transaction_base& tx) {
        // exec_prepared1 throws unless exactly one row comes back; count(*) gives one even for an
        // empty table.
        return tx.exec_prepared1("board_count")[0].as<int>();
    });
}

bool PostgresScoreStore::ScoreOf(const std::string& appId, std::int32_t& score) {
    Lease lease(*this);
    return lease.Run("cannot read the player", [&](pqxx::transaction_base& tx) {
        const pqxx::result rows = tx.exec_prepared("board_score", appId);
        // For an unknown player, score is left untouched.
        if (rows.empty())
            return false;
        score = rows[0][0].as<std::int32_t>();
        return true;
    });
}

} // namespace scoreserver
