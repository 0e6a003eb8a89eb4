// scoreserver: the game's score board on one SQLite file.
//   scoreserver --port 8642 --sqlite scores.db
// Stops cleanly on SIGINT or SIGTERM.

#include "server/ScoreServer.h"
#include "server/ScoreStore.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>

namespace {

volatile std::sig_atomic_t stopAsked = 0;

void OnSignal(int) {
    stopAsked = 1;
}

} // namespace

int main(int argc, char** argv) {
    CLI::App cli{"The score board of the daily challenge: answers /score/score.php over HTTP."};
    scoreserver::ServerOptions options;
    std::string sqlite;
    bool quiet = false;
    cli.add_option("--port", options.port, "port to listen on (0: any free port)")
        ->capture_default_str()
        ->check(CLI::Range(0, 65535));
    cli.add_option("--host", options.host, "address to listen on")->capture_default_str();
    cli.add_option("--sqlite", sqlite, "the SQLite database file (made when missing)")
        ->required();
    cli.add_option("--limit", options.limit, "the most lines a fetch returns")
        ->capture_default_str()
        ->check(CLI::Range(1, 10000));
    cli.add_flag("--quiet", quiet, "log no requests");
    CLI11_PARSE(cli, argc, argv);

    if (!quiet)
        options.log = [](std::string_view line) {
            fmt::print(stderr, "scoreserver: {}\n", line);
        };
    try {
        scoreserver::ScoreStore store(sqlite);
        scoreserver::ScoreServer server(store, options);
        std::signal(SIGINT, OnSignal);
        std::signal(SIGTERM, OnSignal);
        // the listening thread answers; this one waits for a signal to stop it
        std::thread listener([&server] { server.Run(); });
        fmt::print(stderr, "scoreserver: listening on http://{}:{}\n", options.host,
                   server.Port());
        while (!stopAsked)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        server.Stop();
        listener.join();
    } catch (const std::exception& e) {
        fmt::print(stderr, "scoreserver: {}\n", e.what());
        return 1;
    }
    return 0;
}
