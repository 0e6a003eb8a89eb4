/*
 * Runs a shell script to start and stop a database cluster, and keeps the connection string it
 * prints. The constructor makes the temporary folder, picks a port and sorts the script's exit
 * status into started, unavailable or failed. The destructor stops only a cluster that started,
 * but removes the folder either way.
 */
#include "server/PostgresCluster.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <pqxx/pqxx>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace scoreserver {

namespace {

std::string Script() {
    return std::string("bash '") + SOLITAIRE_SOURCE_DIR + "/scripts/pgcluster.sh'";
}

// Runs command; its exit status, its output in out.
int Run(const std::string& command, std::string& out) {
    // The pipe carries standard output alone, so callers append 2>&1 to get error text too.
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        throw std::runtime_error("cannot run " + command);
    std::array<char, 512> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe))
        out += buffer.data();
    const int status = ::pclose(pipe);
    // A command ended by a signal has no exit status and gives -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

// Binding with port 0 lets the system choose one, and getsockname reads back which.
int FreeLoopbackPort() {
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

PostgresCluster::PostgresCluster(const std::string& settings) {
    std::string pattern = (std::filesystem::temp_directory_path() / "scoreboard-pg-XXXXXX").string();
    // mkdtemp writes the chosen name over the X's in pattern itself.
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a folder for the database cluster");
    folder_ = pattern;
    dir_ = (folder_ / "pg").string();
    std::string out;
    const int status = Run(Script() + " start '" + dir_ + "' " +
                               std::to_string(FreeLoopbackPort()) + " " + settings + " 2>&1",
                           out);
    // This status is no error: the object is built with started_ false and the output kept as the
    // reason.
    if (status == 77) {
        why_ = out;
        return;
    }
    if (status != 0) {
        // No destructor runs when a constructor throws, so the folder is removed here.
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
        throw std::runtime_error("the database cluster did not start: " + out);
    }
    // With a trailing newline left on, the search for the last line would find an empty one.
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r'))
        out.pop_back();
    // the connection string is the script's last line
    const auto newline = out.rfind('\n');
    connection_ = newline == std::string::npos ? out : out.substr(newline + 1);
    started_ = true;
}

PostgresCluster::~PostgresCluster() {
    if (started_) {
        std::string out;
        Run(Script() + " stop '" + dir_ + "' 2>&1", out);
    }
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
}

std::string PostgresCluster::ConnectionTo(const std::string& name) const {
    // Everything from the last "dbname=" is replaced, so "port=5433 dbname=postgres" becomes
    // "port=5433 dbname=board".
    return connection_.substr(0, connection_.rfind("dbname=")) + "dbname=" + name;
}

std::string PostgresCluster::CreateDatabase(const std::string& name) const {
    pqxx::connection admin(connection_);
    // PostgreSQL refuses CREATE DATABASE inside a transaction block.
    pqxx::nontransaction tx(admin);
    tx.exec("CREATE DATABASE " + tx.quote_name(name));
    return ConnectionTo(name);
}

} // namespace scoreserver
