#pragma once
// The score server on a free loopback port over a database in a temporary folder, answering
// on its own thread for the length of a test and stopped when the test ends.

#include "common/TempFolder.h"
#include "server/ScoreServer.h"
#include "server/ScoreStore.h"

#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testutil {

class BoardServer {
public:
    explicit BoardServer(int limit = 100) : store((folder.Path() / "board.db").string()) {
        scoreserver::ServerOptions o;
        o.port = 0;
        o.limit = limit;
        o.log = [this](std::string_view line) {
            std::lock_guard<std::mutex> lock(mutex_);
            log.emplace_back(line);
        };
        server = std::make_unique<scoreserver::ScoreServer>(store, o);
        thread_ = std::thread([this] { server->Run(); });
        while (!server->IsRunning())
            std::this_thread::yield();
    }
    ~BoardServer() {
        server->Stop();
        thread_.join();
    }
    /// "http://127.0.0.1:PORT".
    std::string Base() const { return "http://127.0.0.1:" + std::to_string(server->Port()); }
    /// The request log so far.
    std::vector<std::string> Log() {
        std::lock_guard<std::mutex> lock(mutex_);
        return log;
    }

    TempFolder folder;
    scoreserver::ScoreStore store;
    std::unique_ptr<scoreserver::ScoreServer> server;

private:
    std::mutex mutex_;
    std::vector<std::string> log;
    std::thread thread_;
};

} // namespace testutil
