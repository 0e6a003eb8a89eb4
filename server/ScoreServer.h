#pragma once
// The score board over HTTP (HTTPS when given a certificate and its key):
//   /score/score.php?action=get&app_id=ID   the best lines as a JSON array of
//                                           {"position","name","app_id","score"}
//   ...action=set&app_id=ID&name=NAME&score=N   keeps the score, answers "ok"
//   ...action=remove&app_id=ID              forgets that device's line, answers "ok"
// A refused query gets HTTP 400 with its reason as plain text, a client over its
// rate 429, a database fault 500. Every reply lets a page of any origin read it (the
// browser game is served from a port of its own), and a browser's OPTIONS preflight of the
// board's address is answered. Each request is logged with its action, its
// outcome and the hashes of its app id and address, never the ids themselves.

#include "server/BoardCache.h"
#include "server/LogHasher.h"
#include "server/RateLimiter.h"
#include "server/ScoreStore.h"

#include <functional>
#include <map>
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
    int threads = 32;               ///< requests answered at once
    int cacheMs = 250;              ///< how old the board a fetch answers may be (posts through
                                    ///< this server show at once; 0: read every fetch)
    RateLimit perAppId{2, 20};      ///< requests a second one device may make (0: no limit)
    RateLimit perAddress{50, 200};  ///< requests a second one client address may make
    std::string certFile;           ///< PEM certificate chain; with keyFile: HTTPS
    std::string keyFile;            ///< PEM private key of the certificate
    std::string logKey;             ///< the key of the log's id hashes (empty: random per run)
    std::function<void(std::string_view)> log; ///< one line a request (none: silent)
};

/// The board's HTTP front over one store.
class ScoreServer {
public:
    /// Binds the port at once; the store must outlive the server. Throws when it cannot bind
    /// or cannot read the certificate or key.
    ScoreServer(ScoreStore& store, ServerOptions options);
    ~ScoreServer();
    ScoreServer(const ScoreServer&) = delete;
    ScoreServer& operator=(const ScoreServer&) = delete;

    /// The port it listens on.
    int Port() const { return port_; }
    /// True when it answers HTTPS.
    bool IsTls() const { return !options_.certFile.empty(); }
    /// Answers requests until Stop (blocks).
    void Run();
    /// Ends Run from any thread.
    void Stop();
    /// True while Run answers.
    bool IsRunning() const;

private:
    std::string Answer(const std::string& target, const std::multimap<std::string, std::string>& params,
                       const std::string& address, int& status, std::string& body,
                       std::string& type);

    ScoreStore& store_;
    ServerOptions options_;
    RateLimiter perAppId_;
    RateLimiter perAddress_;
    LogHasher hasher_;
    BoardCache cache_;
    std::unique_ptr<httplib::Server> http_;
    int port_ = 0;
    int listenSocket_ = -1; // the bound socket, seen when the library makes it
};

} // namespace scoreserver
