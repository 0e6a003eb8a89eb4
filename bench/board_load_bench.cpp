// Load on the score server over loopback: 64 clients on keep-alive connections, each asking
// 9 fetches to 1 post, for a few seconds (--seconds N; 30 for the full run), against real
// scoreserver processes over SQLite, over PostgreSQL, and two processes over one PostgreSQL
// database. Reported: requests a second (in all and per process), p50 and p99 latency,
// errors, and posts lost, counted in the database afterwards (each client posts rising
// scores for players of its own, so every acknowledged score must be the one kept).
//
//   board_load_bench [--seconds N] [--server-cores C] [--rate R] [benchmark flags]
// Without --rate every client asks again as soon as it has its answer (the most the servers
// can serve); with --rate R the clients share a schedule of R requests a second per server
// process, and a request's latency counts from the moment it was due, so a server that falls
// behind its schedule shows it in p99 instead of hiding it by slowing the clients.
// With --server-cores C, server process k runs on cores k*C .. k*C+C-1 and the clients on
// the cores after them; PostgreSQL is not pinned.
//
// Index
//   1. options
//   2. a server process
//   3. a keep-alive client over a raw socket
//   4. the load and its figures

#include "server/PostgresCluster.h"
#include "server/PostgresScoreStore.h"
#include "server/SqliteScoreStore.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sched.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// ---- 1. options ---------------------------------------------------------------------------
double gSeconds = 3.0;
int gServerCores = 0;
double gRatePerProcess = 0.0; // 0: unpaced
constexpr int kClients = 64;
constexpr int kIdsPerClient = 16;
constexpr int kSeedPlayers = 1000;

void PinTo(int first, int count) {
    if (count <= 0)
        return;
    cpu_set_t set;
    CPU_ZERO(&set);
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    for (int c = first; c < first + count && c < cores; ++c)
        CPU_SET(c, &set);
    if (CPU_COUNT(&set) > 0)
        sched_setaffinity(0, sizeof set, &set);
}

// ---- 2. a server process ------------------------------------------------------------------
class ServerProcess {
public:
    ServerProcess(std::vector<std::string> storeArgs, int index) : port_(scoreserver::FreeLoopbackPort()) {
        std::vector<std::string> args{SCORESERVER_PROGRAM, "--port", std::to_string(port_),
                                      "--quiet", "--threads", std::to_string(kClients + 8),
                                      "--rate-per-id", "0", "--rate-per-address", "0"};
        args.insert(args.end(), storeArgs.begin(), storeArgs.end());
        pid_ = ::fork();
        if (pid_ == 0) {
            PinTo(index * gServerCores, gServerCores);
            std::vector<char*> argv;
            for (auto& a : args)
                argv.push_back(a.data());
            argv.push_back(nullptr);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
    }
    ~ServerProcess() {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            int status = 0;
            ::waitpid(pid_, &status, 0);
        }
    }
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;
    int Port() const { return port_; }

private:
    int port_;
    pid_t pid_ = -1;
};

// ---- 3. a keep-alive client ---------------------------------------------------------------
class RawClient {
public:
    explicit RawClient(int port) : port_(port) {}
    ~RawClient() { Close(); }
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;

    // One GET of target; the HTTP status (0: no reply) and the body.
    int Get(const std::string& target, std::string& body) {
        for (int attempt = 0; attempt < 2; ++attempt) {
            if (fd_ < 0 && !Connect())
                return 0;
            const std::string request =
                "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
            if (::send(fd_, request.data(), request.size(), MSG_NOSIGNAL) ==
                    static_cast<ssize_t>(request.size())) {
                const int status = ReadReply(body);
                if (status > 0)
                    return status;
            }
            Close(); // the server closed a kept-alive connection: once more on a new one
        }
        return 0;
    }

private:
    bool Connect() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_port = htons(static_cast<std::uint16_t>(port_));
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        const int one = 1;
        ::setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        if (::connect(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
            Close();
            return false;
        }
        buffer_.clear();
        return true;
    }
    void Close() {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
    }
    bool Fill() {
        char chunk[16384];
        const ssize_t n = ::recv(fd_, chunk, sizeof chunk, 0);
        if (n <= 0)
            return false;
        buffer_.append(chunk, static_cast<std::size_t>(n));
        return true;
    }
    int ReadReply(std::string& body) {
        std::size_t end;
        while ((end = buffer_.find("\r\n\r\n")) == std::string::npos)
            if (!Fill())
                return 0;
        const std::string head = buffer_.substr(0, end);
        const int status = std::atoi(head.c_str() + head.find(' ') + 1);
        std::size_t length = 0;
        for (const char* key : {"Content-Length: ", "content-length: "}) {
            const auto at = head.find(key);
            if (at != std::string::npos)
                length = std::strtoul(head.c_str() + at + std::strlen(key), nullptr, 10);
        }
        while (buffer_.size() < end + 4 + length)
            if (!Fill())
                return 0;
        body = buffer_.substr(end + 4, length);
        buffer_.erase(0, end + 4 + length);
        return status;
    }

    int port_;
    int fd_ = -1;
    std::string buffer_;
};

bool WaitUntilAnswering(int port) {
    for (int i = 0; i < 200; ++i) {
        RawClient probe(port);
        std::string body;
        if (probe.Get("/score/score.php?action=get&app_id=probe", body) == 200)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

// ---- 4. the load --------------------------------------------------------------------------
struct ClientTally {
    std::vector<double> latencyMs;
    long errors = 0;
    std::vector<std::int32_t> lastAcked = std::vector<std::int32_t>(kIdsPerClient, -1);
};

std::string ClientId(int client, int k) {
    return "bench-" + std::to_string(client) + "-" + std::to_string(k);
}

void Seed(scoreserver::ScoreStore& store) {
    std::mt19937 random(1);
    for (int i = 0; i < kSeedPlayers; ++i)
        store.Set("seed-" + std::to_string(i), "Seed" + std::to_string(i),
                  static_cast<std::int32_t>(random() % 5000));
}

void Load(benchmark::State& state, scoreserver::ScoreStore& check,
          const std::vector<std::unique_ptr<ServerProcess>>& servers) {
    for (auto& s : servers)
        if (!WaitUntilAnswering(s->Port())) {
            state.SkipWithError("a server did not start");
            return;
        }
    std::vector<ClientTally> tallies(kClients);
    const auto deadline = Clock::now() + std::chrono::duration<double>(gSeconds);
    std::vector<std::thread> clients;
    const auto started = Clock::now();
    for (int c = 0; c < kClients; ++c)
        clients.emplace_back([&, c] {
            if (gServerCores > 0) {
                const int first = static_cast<int>(servers.size()) * gServerCores;
                PinTo(first, static_cast<int>(std::thread::hardware_concurrency()) - first);
            }
            RawClient client(servers[static_cast<std::size_t>(c) % servers.size()]->Port());
            ClientTally& tally = tallies[static_cast<std::size_t>(c)];
            tally.latencyMs.reserve(200000);
            std::string body;
            std::int32_t score = 0;
            // a paced client's requests are due at fixed steps; the clients start spread
            // over one step so their requests do not arrive in bursts
            const double step = gRatePerProcess > 0.0
                                    ? kClients / (gRatePerProcess * static_cast<double>(servers.size()))
                                    : 0.0;
            const auto dueAt = [&](long n) {
                return started + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(
                                     step * (static_cast<double>(n) + static_cast<double>(c) / kClients)));
            };
            for (long n = 0; Clock::now() < deadline; ++n) {
                const int k = static_cast<int>(n % kIdsPerClient);
                const bool post = n % 10 == 9;
                const std::string target =
                    post ? "/score/score.php?action=set&app_id=" + ClientId(c, k) + "&name=B" +
                               std::to_string(c) + "&score=" + std::to_string(++score)
                         : "/score/score.php?action=get&app_id=" + ClientId(c, k);
                auto t0 = Clock::now();
                if (step > 0.0) {
                    const auto due = dueAt(n);
                    if (due >= deadline)
                        break;
                    std::this_thread::sleep_until(due);
                    t0 = due;
                }
                const int status = client.Get(target, body);
                tally.latencyMs.push_back(
                    std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
                if (status != 200 || (!post && (body.empty() || body[0] != '[')))
                    ++tally.errors;
                else if (post)
                    tally.lastAcked[static_cast<std::size_t>(k)] = score;
            }
        });
    for (auto& t : clients)
        t.join();
    const double elapsed = std::chrono::duration<double>(Clock::now() - started).count();

    std::vector<double> all;
    long errors = 0, lost = 0;
    for (int c = 0; c < kClients; ++c) {
        const ClientTally& t = tallies[static_cast<std::size_t>(c)];
        all.insert(all.end(), t.latencyMs.begin(), t.latencyMs.end());
        errors += t.errors;
        for (int k = 0; k < kIdsPerClient; ++k) {
            if (t.lastAcked[static_cast<std::size_t>(k)] < 0)
                continue;
            std::int32_t kept = -1;
            if (!check.ScoreOf(ClientId(c, k), kept) || kept != t.lastAcked[static_cast<std::size_t>(k)])
                ++lost;
        }
    }
    std::sort(all.begin(), all.end());
    const auto at = [&](double q) {
        return all.empty() ? 0.0 : all[std::min(all.size() - 1, static_cast<std::size_t>(q * all.size()))];
    };
    const double perSecond = static_cast<double>(all.size()) / elapsed;
    state.SetIterationTime(elapsed);
    state.counters["req_per_s"] = perSecond;
    state.counters["req_per_s_per_process"] = perSecond / static_cast<double>(servers.size());
    state.counters["p50_ms"] = at(0.50);
    state.counters["p99_ms"] = at(0.99);
    state.counters["max_ms"] = all.empty() ? 0.0 : all.back();
    state.counters["errors"] = static_cast<double>(errors);
    state.counters["posts_lost"] = static_cast<double>(lost);
    state.counters["seconds"] = elapsed;
    state.counters["paced_per_process"] = gRatePerProcess;
    state.counters["server_cores"] = gServerCores > 0 ? gServerCores : std::thread::hardware_concurrency();
}

void BM_BoardLoadSqlite(benchmark::State& state) {
    for (auto _ : state) {
        const auto folder = std::filesystem::temp_directory_path() /
                            ("scoreboard-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        const std::string file = (folder / "board.db").string();
        {
            scoreserver::SqliteScoreStore store(file);
            Seed(store);
            std::vector<std::unique_ptr<ServerProcess>> servers;
            servers.push_back(std::make_unique<ServerProcess>(std::vector<std::string>{"--sqlite", file}, 0));
            Load(state, store, servers);
        }
        std::filesystem::remove_all(folder);
    }
}

void BM_BoardLoadPostgres(benchmark::State& state) {
    const int processes = static_cast<int>(state.range(0));
    for (auto _ : state) {
        scoreserver::PostgresCluster cluster("max_connections=300 shared_buffers=128MB");
        if (!cluster.Available()) {
            state.SkipWithError(cluster.Why().c_str());
            return;
        }
        const std::string db = cluster.CreateDatabase("board");
        scoreserver::PostgresScoreStore store(db, 2);
        Seed(store);
        std::vector<std::unique_ptr<ServerProcess>> servers;
        for (int i = 0; i < processes; ++i)
            servers.push_back(std::make_unique<ServerProcess>(
                std::vector<std::string>{"--postgres", db, "--pool", "16"}, i));
        Load(state, store, servers);
    }
}

BENCHMARK(BM_BoardLoadSqlite)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_BoardLoadPostgres)->Arg(1)->Arg(2)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--seconds" && i + 1 < argc)
            gSeconds = std::max(0.5, std::atof(argv[++i]));
        else if (a == "--server-cores" && i + 1 < argc)
            gServerCores = std::max(0, std::atoi(argv[++i]));
        else if (a == "--rate" && i + 1 < argc)
            gRatePerProcess = std::max(0.0, std::atof(argv[++i]));
        else {
            std::fprintf(stderr, "board_load_bench: unknown argument %s\n", argv[i]);
            return 2;
        }
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
