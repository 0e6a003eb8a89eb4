// HTTP replies as the game receives them: a loopback server answers each GET with the
// input's bytes as the whole reply (status line, headers, body) and hangs up; the game's
// curl client reads it, and a reply taken as a success is read as the score board's table.
// A reply succeeds only with a 2xx status and a body within the limit.

#include "fuzz/FuzzInput.h"
#include "platform/sdl/CurlHttp.h"
#include "services/ServerGameAPI.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <mutex>
#include <thread>

namespace {

/// One listening socket on the loopback address, answering every connection with the reply
/// set last.
class LoopbackReplier {
public:
    LoopbackReplier() {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        fuzz::Require(
            listener_ >= 0 &&
                ::bind(listener_, reinterpret_cast<sockaddr*>(&address), length) == 0 &&
                ::listen(listener_, 8) == 0 &&
                ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) == 0,
            "a loopback socket can be opened");
        port_ = ntohs(address.sin_port);
        std::thread([this] { Serve(); }).detach();
    }

    int Port() const { return port_; }
    void SetReply(std::string reply) {
        std::lock_guard lock(mutex_);
        reply_ = std::move(reply);
    }

private:
    void Serve() {
        for (;;) {
            const int connection = ::accept(listener_, nullptr, nullptr);
            if (connection < 0)
                continue;
            // the request up to its blank line (a GET has no body)
            std::string request;
            char buffer[1024];
            pollfd wait{connection, POLLIN, 0};
            while (request.find("\r\n\r\n") == std::string::npos && ::poll(&wait, 1, 1000) > 0) {
                const ssize_t n = ::recv(connection, buffer, sizeof buffer, 0);
                if (n <= 0)
                    break;
                request.append(buffer, static_cast<std::size_t>(n));
            }
            std::string reply;
            {
                std::lock_guard lock(mutex_);
                reply = reply_;
            }
            for (std::size_t sent = 0; sent < reply.size();) {
                const ssize_t n =
                    ::send(connection, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
                if (n <= 0)
                    break;
                sent += static_cast<std::size_t>(n);
            }
            ::shutdown(connection, SHUT_RDWR);
            ::close(connection);
        }
    }

    int listener_ = -1;
    int port_ = 0;
    std::mutex mutex_;
    std::string reply_;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static LoopbackReplier server;
    static platform::CurlHttpClient client;
    server.SetReply(fuzz::Text(data, size));
    platform::HttpOptions options;
    options.timeoutSeconds = 2.0;
    options.maxReplyBytes = 2048;
    const auto request = client.Get("http://127.0.0.1:" + std::to_string(server.Port()) +
                                        "/score/score.php?action=get&app_id=fuzz",
                                    options);
    while (!request->IsDone()) {
        client.WaitForActivity(10);
        client.Poll(0.01);
    }
    if (!request->Succeeded())
        return 0;
    fuzz::Require(request->StatusCode() >= 200 && request->StatusCode() < 300,
                  "only a 2xx reply succeeds");
    fuzz::Require(request->Text().size() <= options.maxReplyBytes,
                  "a reply body over the limit fails");
    Server::ServerGameAPI::ParseScore(request->Text());
    return 0;
}
