#pragma once
// The score board over HTTP: "/score/score.php?action=get&app_id=ID" answers the
// best lines as a JSON array of {"position","name","app_id","score"};
// "...action=set&app_id=ID&name=NAME&score=N" keeps the score and answers "ok".
// A refused query gets HTTP 400 with its reason as plain text; a database fault
// gets 500. Each request is logged with its action and outcome, never its ids.

#include "server/ScoreStore.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace httplib {
class Server;
}

namespace scoreserver {

/// How a server runs.
struct ServerOptions {
    std::string host = "127.0.0.1"; ///< the address to listen on
    int port = 8642;                ///< 0: any free port (see Port())
    int limit = 100;                ///< the most lines a fetch returns
    std::function<void(std::string_view)> log; ///< one line a request (none: silent)
};

/// The board's HTTP front over one store.
class ScoreServer {
public:
    /// Binds the port at once; the store must outlive the server. Throws when it cannot bind.
    ScoreServer(ScoreStore& store, ServerOptions options);
    ~ScoreServer();
    ScoreServer(const ScoreServer&) = delete;
    ScoreServer& operator=(const ScoreServer&) = delete;

    /// The port it listens on.
    int Port() const { return port_; }
    /// Answers requests until Stop (blocks).
    void Run();
    /// Ends Run from any thread.
    void Stop();
    /// True while Run answers.
    bool IsRunning() const;

private:
    ScoreStore& store_;
    ServerOptions options_;
    std::unique_ptr<httplib::Server> http_;
    int port_ = 0;
};

} // namespace scoreserver
