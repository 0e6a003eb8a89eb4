// scoreserver: the game's score board on one SQLite file or a shared PostgreSQL database.
//   scoreserver --port 8642 --sqlite scores.db
//   scoreserver --port 8642 --postgres "host=127.0.0.1 port=5432 dbname=board user=board"
//   scoreserver --port 8443 --sqlite scores.db --cert cert.pem --key key.pem   (HTTPS)
// Stops cleanly on SIGINT or SIGTERM.

#include "server/PostgresScoreStore.h"
#include "server/ScoreServer.h"
#include "server/SqliteScoreStore.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

// The type a signal handler may portably write; volatile makes the waiting loop read it afresh.
volatile std::sig_atomic_t stopAsked = 0;

void OnSignal(int) {
    stopAsked = 1;
}

} // namespace

// Reads the options, opens the chosen store, then serves on a second thread while this one waits
// for a signal. Returns 2 when the options do not fit together, 1 when an exception ends the
// set-up or the run, and 0 after a requested stop; CLI11 supplies the code for its own parse
// errors.
int main(int argc, char** argv) {
    CLI::App cli{"The score board of the daily challenge: answers /score/score.php over HTTP "
                 "(HTTPS with --cert and --key)."};
    scoreserver::ServerOptions options;
    std::string sqlite, postgres;
    int pool = 0;
    bool quiet = false;
    // Options write straight into the ServerOptions fields, and capture_default_str copies the
    // value present at that moment into the help text, so defaults belong in the struct, not after
    // these calls.
    cli.add_option("--port", options.port, "port to listen on (0: any free port)")
        ->capture_default_str()
        ->check(CLI::Range(0, 65535));
    cli.add_option("--host", options.host, "address to listen on")->capture_default_str();
    auto* lite = cli.add_option("--sqlite", sqlite, "the SQLite database file (made when missing)");
    auto* pg = cli.add_option("--postgres", postgres,
                              "a PostgreSQL connection string; several servers may share its "
                              "database (a password belongs in PGPASSWORD or ~/.pgpass)");
    lite->excludes(pg);
    cli.add_option("--limit", options.limit, "the most lines a fetch returns")
        ->capture_default_str()
        ->check(CLI::Range(1, 10000));
    cli.add_option("--threads", options.threads, "requests answered at once")
        ->capture_default_str()
        ->check(CLI::Range(1, 1024));
    cli.add_option("--cache-ms", options.cacheMs,
                   "how old a fetched board may be; posts through this server show at once, "
                   "those through others sharing the database within this time")
        ->capture_default_str()
        ->check(CLI::Range(0, 60000));
    // Has no default to show: pool stays 0 when the flag is absent, a value the range refuses from
    // the user, and 0 later selects the thread count.
    cli.add_option("--pool", pool, "PostgreSQL connections held (default: --threads)")
        ->check(CLI::Range(1, 1024));
    cli.add_option("--rate-per-id", options.perAppId.perSecond,
                   "requests a second one app id may make (0: no limit)")
        ->capture_default_str()
        ->check(CLI::NonNegativeNumber);
    cli.add_option("--burst-per-id", options.perAppId.burst,
                   "requests one app id may make at once")
        ->capture_default_str()
        ->check(CLI::PositiveNumber);
    cli.add_option("--rate-per-address", options.perAddress.perSecond,
                   "requests a second one client address may make (0: no limit)")
        ->capture_default_str()
        ->check(CLI::NonNegativeNumber);
    cli.add_option("--burst-per-address", options.perAddress.burst,
                   "requests one client address may make at once")
        ->capture_default_str()
        ->check(CLI::PositiveNumber);
    // Checks only that the file exists; whether the certificate and key can be used is found out
    // when the server is built.
    cli.add_option("--cert", options.certFile, "PEM certificate (chain): serve HTTPS")
        ->check(CLI::ExistingFile);
    cli.add_option("--key", options.keyFile, "PEM private key of --cert")->check(CLI::ExistingFile);
    cli.add_flag("--quiet", quiet, "log no requests");
    // Returns from main on a parse error, and also after printing the help.
    CLI11_PARSE(cli, argc, argv);
    // True when both are empty or both are set. The excludes rule already turns away two flags, so
    // this mainly catches neither, or an empty value.
    if (sqlite.empty() == postgres.empty()) {
        fmt::print(stderr, "scoreserver: give --sqlite FILE or --postgres CONNECTION\n");
        return 2;
    }
    // The server's constructor refuses this pair too, but checking here stops before a database is
    // opened or created.
    if (options.certFile.empty() != options.keyFile.empty()) {
        fmt::print(stderr, "scoreserver: --cert and --key go together\n");
        return 2;
    }
    // the key of the log's id hashes is a secret: it comes from the environment, never a flag
    if (const char* key = std::getenv("SCORESERVER_LOG_KEY"))
        options.logKey = key;

    // With --quiet the function stays empty, which the server tests before it calls it.
    if (!quiet)
        options.log = [](std::string_view line) {
            fmt::print(stderr, "scoreserver: {}\n", line);
        };
    try {
        // Declared before the server, so it is destroyed after it: the server keeps only a
        // reference to the store.
        std::unique_ptr<scoreserver::ScoreStore> store;
        if (!sqlite.empty())
            store = std::make_unique<scoreserver::SqliteScoreStore>(sqlite);
        else
            store = std::make_unique<scoreserver::PostgresScoreStore>(
                postgres, pool > 0 ? pool : options.threads);
        // Binds the port in its constructor, so a port that cannot be had reaches the catch below
        // before the listener thread exists.
        scoreserver::ScoreServer server(*store, options);
        std::signal(SIGINT, OnSignal);
        std::signal(SIGTERM, OnSignal);
        // the listening thread answers; this one waits for a signal to stop it
        std::thread listener([&server] { server.Run(); });
        // Asks the server for the port, since with --port 0 the option still says 0.
        fmt::print(stderr, "scoreserver: listening on {}://{}:{} ({})\n",
                   server.IsTls() ? "https" : "http", options.host, server.Port(),
                   sqlite.empty() ? "PostgreSQL" : "SQLite");
        // Polling lets the handler do no more than set a flag; a stop is noticed within about 100
        // ms.
        while (!stopAsked)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        // Stop makes Run return; joining first would wait on a thread that is still serving.
        server.Stop();
        listener.join();
    } catch (const std::exception& e) {
        fmt::print(stderr, "scoreserver: {}\n", e.what());
        return 1;
    }
    return 0;
}
