#pragma once
// A private PostgreSQL cluster for trying and measuring the server: made in a temporary
// folder on a free loopback port by scripts/pgcluster.sh, and stopped (its folder removed)
// when it goes. When the PostgreSQL server programs are missing, Available() is false and
// Why() says so. The server itself never makes one; its tests and benchmarks do.

#include <filesystem>
#include <string>

namespace scoreserver {

/// A loopback port no one listens on at the moment of asking.
int FreeLoopbackPort();

class PostgresCluster {
public:
    /// Starts the cluster with extra server settings ("name=value" each).
    explicit PostgresCluster(const std::string& settings = "");
    ~PostgresCluster();
    PostgresCluster(const PostgresCluster&) = delete;
    PostgresCluster& operator=(const PostgresCluster&) = delete;

    bool Available() const { return started_; }
    const std::string& Why() const { return why_; }
    /// The libpq connection string of the cluster's "postgres" database.
    const std::string& Connection() const { return connection_; }
    /// The connection string of database name in the cluster (made by CreateDatabase).
    std::string ConnectionTo(const std::string& name) const;
    /// Makes an empty database; its connection string.
    std::string CreateDatabase(const std::string& name) const;

private:
    std::filesystem::path folder_;
    std::string dir_;
    std::string connection_;
    std::string why_;
    bool started_ = false;
};

} // namespace scoreserver
