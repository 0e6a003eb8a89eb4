#pragma once
// The score board in a PostgreSQL database, which any number of server
// processes may share. Each post is one upsert statement, so posts racing from
// several processes are never lost and the higher score always stays. The store
// keeps a pool of connections, one per request running at once; a connection
// that breaks is opened again on its next use.

#include "server/ScoreStore.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace scoreserver {

/// The score board over a PostgreSQL database.
class PostgresScoreStore : public ScoreStore {
public:
    /// Connects with the libpq connection string (e.g. "host=127.0.0.1 port=5432 dbname=board")
    /// and makes the table when missing; at most poolSize connections are held. Throws
    /// StoreError when the database cannot be reached.
    PostgresScoreStore(const std::string& connection, int poolSize);
    ~PostgresScoreStore() override;
    PostgresScoreStore(const PostgresScoreStore&) = delete;
    PostgresScoreStore& operator=(const PostgresScoreStore&) = delete;

    void Set(const std::string& appId, const std::string& name, std::int32_t score) override;
    std::vector<BoardLine> Top(int limit) override;
    bool Remove(const std::string& appId) override;
    int PlayerCount() override;
    bool ScoreOf(const std::string& appId, std::int32_t& score) override;

private:
    struct Connection; // one database connection and its prepared statements
    class Lease;
    std::unique_ptr<Connection> Open() const;

    std::string connection_;
    int poolSize_;
    std::mutex mutex_;
    std::condition_variable idle_;
    int open_ = 0; // connections made and not dropped
    std::vector<std::unique_ptr<Connection>> idleConnections_;
};

} // namespace scoreserver
