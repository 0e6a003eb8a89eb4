#pragma once
// The score board in one SQLite file (no set-up; the default store). Writes go
// through one connection under a lock; reads share a few connections of their
// own, which the file's write-ahead log lets run beside a write.

#include "server/ScoreStore.h"

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace scoreserver {

/// The score board over one SQLite database file.
class SqliteScoreStore : public ScoreStore {
public:
    /// Opens (creating when missing) the database at path. Throws StoreError when it cannot.
    explicit SqliteScoreStore(const std::string& path);
    ~SqliteScoreStore() override;
    SqliteScoreStore(const SqliteScoreStore&) = delete;
    SqliteScoreStore& operator=(const SqliteScoreStore&) = delete;

    void Set(const std::string& appId, const std::string& name, std::int32_t score) override;
    std::vector<BoardLine> Top(int limit) override;
    bool Remove(const std::string& appId) override;
    int PlayerCount() override;
    bool ScoreOf(const std::string& appId, std::int32_t& score) override;

private:
    struct Connection;
    // a reader connection for the calling thread's turn; given back by the guard
    class Lease;

    // ":memory:" or a "file:" name with mode=memory: a database no second connection sees
    bool InMemory() const {
        return path_.empty() || path_ == ":memory:" || path_.find("mode=memory") != std::string::npos;
    }

    std::string path_;
    std::mutex writeMutex_;
    std::unique_ptr<Connection> writer_;
    std::mutex poolMutex_;
    std::vector<std::unique_ptr<Connection>> idleReaders_;
};

} // namespace scoreserver
