#pragma once
// A cpp-httplib server on 127.0.0.1 and a free port, run on its own thread for
// the length of a test. Handlers that must hang (a slow server) wait on
// Released() and are let go when the test ends.

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

namespace testutil {

/// A loopback port that nothing listens on (bound for a moment to learn a free number, then
/// closed).
inline int ClosedLoopbackPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    socklen_t len = sizeof addr;
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
        throw std::runtime_error("cannot find a free loopback port");
    ::close(fd);
    return ntohs(addr.sin_port);
}

class LoopbackServer {
public:
    LoopbackServer() {
        port_ = server.bind_to_any_port("127.0.0.1");
        if (port_ <= 0)
            throw std::runtime_error("cannot bind a loopback port");
    }
    ~LoopbackServer() {
        Release();
        server.stop();
        if (thread_.joinable())
            thread_.join();
    }

    /// Starts answering (after the handlers are set); connections made earlier wait in the backlog.
    void Start() {
        thread_ = std::thread([this] { server.listen_after_bind(); });
        // stop() is a no-op until the accept loop runs, so make sure it does before going on
        while (!server.is_running())
            std::this_thread::yield();
    }

    /// "http://127.0.0.1:PORT" followed by path.
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

    /// Blocks a handler until Release (or at most the given time, so a broken test still ends).
    void WaitForRelease(std::chrono::seconds atMost = std::chrono::seconds(10)) {
        std::unique_lock<std::mutex> lock(mutex_);
        cv_.wait_for(lock, atMost, [this] { return released_; });
    }
    /// Lets every waiting handler go on.
    void Release() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            released_ = true;
        }
        cv_.notify_all();
    }

    httplib::Server server;

private:
    int port_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable cv_;
    bool released_ = false;
};

} // namespace testutil
