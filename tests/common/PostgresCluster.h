#pragma once
// A private PostgreSQL cluster for one test program: made in a temporary folder on a free
// loopback port by scripts/pgcluster.sh, and stopped (its folder removed) when it goes.
// When the PostgreSQL server programs are missing, Available() is false and Why() says so.

#include "common/TempFolder.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace testutil {

/// A loopback port no one listens on at the moment of asking.
inline int FreeLoopbackPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof addr;
    int port = 0;
    if (fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &length) == 0)
        port = ntohs(addr.sin_port);
    if (fd >= 0)
        ::close(fd);
    if (port == 0)
        throw std::runtime_error("no free loopback port");
    return port;
}

class PostgresCluster {
public:
    PostgresCluster() : dir_((folder_.Path() / "pg").string()) {
        const std::string command = Script() + " start '" + dir_ + "' " +
                                    std::to_string(FreeLoopbackPort()) +
                                    " fsync=off max_connections=200 2>&1";
        std::string out;
        const int status = Run(command, out);
        if (status == 77) {
            why_ = out;
            return;
        }
        if (status != 0)
            throw std::runtime_error("the test cluster did not start: " + out);
        while (!out.empty() && (out.back() == '\n' || out.back() == '\r'))
            out.pop_back();
        // the script prints its log lines first and the connection string last
        connection_ = out.substr(out.rfind('\n') == std::string::npos ? 0 : out.rfind('\n') + 1);
        started_ = true;
    }
    ~PostgresCluster() {
        if (started_) {
            std::string out;
            Run(Script() + " stop '" + dir_ + "' 2>&1", out);
        }
    }
    PostgresCluster(const PostgresCluster&) = delete;
    PostgresCluster& operator=(const PostgresCluster&) = delete;

    bool Available() const { return started_; }
    const std::string& Why() const { return why_; }
    /// The libpq connection string of the cluster's "postgres" database.
    const std::string& Connection() const { return connection_; }

private:
    static std::string Script() { return std::string("bash '") + SOLITAIRE_SOURCE_DIR + "/scripts/pgcluster.sh'"; }
    static int Run(const std::string& command, std::string& out) {
        FILE* pipe = ::popen(command.c_str(), "r");
        if (!pipe)
            throw std::runtime_error("cannot run " + command);
        std::array<char, 512> buffer{};
        while (std::fgets(buffer.data(), buffer.size(), pipe))
            out += buffer.data();
        const int status = ::pclose(pipe);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    TempFolder folder_;
    std::string dir_;
    std::string connection_;
    std::string why_;
    bool started_ = false;
};

} // namespace testutil
