#pragma once
// The score server on a free loopback port, answering on its own thread for the length of a
// test and stopped when the test ends; over a SQLite file in a temporary folder, or over a
// fresh database of the test program's private PostgreSQL cluster. Rate limits are off
// unless the options given turn them on.

#include "common/TempFolder.h"
#include "server/PostgresCluster.h"
#include "server/PostgresScoreStore.h"
#include "server/ScoreServer.h"
#include "server/SqliteScoreStore.h"

#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testutil {

enum class Backend { Sqlite, Postgres };

inline const char* BackendName(Backend b) {
    return b == Backend::Sqlite ? "Sqlite" : "Postgres";
}

/// The test program's one PostgreSQL cluster, started on first use.
inline scoreserver::PostgresCluster& SharedCluster() {
    static scoreserver::PostgresCluster cluster("fsync=off");
    return cluster;
}

/// A new empty database in the shared cluster; its connection string.
inline std::string FreshPostgresDatabase() {
    static int made = 0;
    return SharedCluster().CreateDatabase("board_" + std::to_string(++made));
}

/// "" when the back end can be used here, else why not (a reason to skip).
inline std::string Unavailable(Backend b) {
    if (b == Backend::Sqlite || SharedCluster().Available())
        return "";
    return "PostgreSQL is not installed here: " + SharedCluster().Why();
}

/// Options with no rate limits and the given fetch limit.
inline scoreserver::ServerOptions OpenOptions(int limit = 100) {
    scoreserver::ServerOptions o;
    o.port = 0;
    o.limit = limit;
    o.perAppId.perSecond = 0;
    o.perAddress.perSecond = 0;
    return o;
}

/// A store of its own over database (a file for SQLite, a connection string for PostgreSQL).
inline std::unique_ptr<scoreserver::ScoreStore> OpenStore(Backend b, const std::string& database) {
    if (b == Backend::Sqlite)
        return std::make_unique<scoreserver::SqliteScoreStore>(database);
    return std::make_unique<scoreserver::PostgresScoreStore>(database, 8);
}

class BoardServer {
public:
    explicit BoardServer(int limit = 100, Backend backend = Backend::Sqlite)
        : BoardServer(backend, OpenOptions(limit)) {}
    BoardServer(Backend backend, scoreserver::ServerOptions o)
        : database(backend == Backend::Sqlite ? (folder.Path() / "board.db").string()
                                              : FreshPostgresDatabase()),
          store(OpenStore(backend, database)) {
        Start(std::move(o));
    }
    /// A second server with a store of its own over first's database, as another process
    /// would have.
    BoardServer(const BoardServer& first, Backend backend, scoreserver::ServerOptions o)
        : database(first.database), store(OpenStore(backend, database)) {
        Start(std::move(o));
    }
    ~BoardServer() {
        server->Stop();
        thread_.join();
    }
    /// "http://127.0.0.1:PORT" (https when the server has a certificate).
    std::string Base() const {
        return std::string(server->IsTls() ? "https" : "http") + "://127.0.0.1:" +
               std::to_string(server->Port());
    }
    /// The request log so far.
    std::vector<std::string> Log() {
        std::lock_guard<std::mutex> lock(mutex_);
        return log;
    }

    TempFolder folder;
    std::string database; ///< the SQLite file or the PostgreSQL connection string
    std::unique_ptr<scoreserver::ScoreStore> store;
    std::unique_ptr<scoreserver::ScoreServer> server;

private:
    void Start(scoreserver::ServerOptions o) {
        o.log = [this](std::string_view line) {
            std::lock_guard<std::mutex> lock(mutex_);
            log.emplace_back(line);
        };
        server = std::make_unique<scoreserver::ScoreServer>(*store, std::move(o));
        thread_ = std::thread([this] { server->Run(); });
        while (!server->IsRunning())
            std::this_thread::yield();
    }

    std::mutex mutex_;
    std::vector<std::string> log;
    std::thread thread_;
};

} // namespace testutil
