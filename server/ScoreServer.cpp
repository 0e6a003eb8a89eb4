#include "server/ScoreServer.h"

#include "server/ScoreQuery.h"

#include <httplib.h>

#include <sys/socket.h>

#include <stdexcept>

namespace scoreserver {

namespace {

const char* ActionName(const QueryParams& params) {
    auto it = params.find("action");
    if (it == params.end())
        return "-";
    const std::string& a = it->second;
    return a == "get" ? "get" : a == "set" ? "set" : a == "remove" ? "remove" : "?";
}

std::unique_ptr<httplib::Server> MakeHttp(const ServerOptions& o) {
    if (o.certFile.empty() != o.keyFile.empty())
        throw std::runtime_error("HTTPS needs both a certificate and its key");
    if (o.certFile.empty())
        return std::make_unique<httplib::Server>();
    auto tls = std::make_unique<httplib::SSLServer>(o.certFile.c_str(), o.keyFile.c_str());
    if (!tls->is_valid())
        throw std::runtime_error("cannot use the certificate " + o.certFile + " with the key " +
                                 o.keyFile);
    return tls;
}

} // namespace

ScoreServer::ScoreServer(ScoreStore& store, ServerOptions options)
    : store_(store), options_(std::move(options)), perAppId_(options_.perAppId),
      perAddress_(options_.perAddress), hasher_(options_.logKey),
      cache_(store, options_.limit, std::chrono::milliseconds(options_.cacheMs)), http_(MakeHttp(options_)) {
    http_->set_payload_max_length(1024); // the board reads no bodies
    const int threads = options_.threads < 1 ? 1 : options_.threads;
    http_->new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
    http_->set_keep_alive_max_count(1000);
    http_->set_tcp_nodelay(true); // a reply is one small write: no waiting for the ACK
    // the library listens with a queue of five connections waiting to be accepted: when more
    // arrive at once (a balancer reopening its pool, many phones after a quiet spell) the rest
    // are dropped and their callers retry a second later, so the queue is widened once bound
    http_->set_socket_options([this](int sock) {
        httplib::default_socket_options(sock);
        listenSocket_ = sock;
    });
    http_->Get("/score/score.php", [this](const httplib::Request& req, httplib::Response& res) {
        const QueryParams params(req.params.begin(), req.params.end());
        std::string body, type = "text/plain";
        int status = 200;
        const std::string outcome = Answer(req.target, params, req.remote_addr, status, body, type);
        res.status = status;
        res.set_content(body, type.c_str());
        // the browser game is served from another origin (its own port) and may read the
        // board's replies, refusals included; the board is public and no cookie is involved
        res.set_header("Access-Control-Allow-Origin", "*");
        if (options_.log)
            options_.log(std::string(ActionName(params)) + " " + outcome);
    });
    // A browser that asks first whether it may send the GET (a preflight) is told it may,
    // with no headers of its own and for a day.
    http_->Options("/score/score.php", [](const httplib::Request&, httplib::Response& res) {
        res.status = 204;
        res.set_header("Access-Control-Allow-Origin", "*");
        res.set_header("Access-Control-Allow-Methods", "GET");
        res.set_header("Access-Control-Max-Age", "86400");
    });
    // other paths and methods get httplib's own 404 / 405
    port_ = options_.port == 0 ? http_->bind_to_any_port(options_.host)
                               : (http_->bind_to_port(options_.host, options_.port)
                                      ? options_.port
                                      : -1);
    if (port_ > 0 && listenSocket_ >= 0)
        ::listen(listenSocket_, SOMAXCONN); // on a listening socket this only sets the queue
    if (port_ <= 0)
        throw std::runtime_error("cannot listen on " + options_.host + ":" +
                                 std::to_string(options_.port));
}

ScoreServer::~ScoreServer() {
    Stop();
}

std::string ScoreServer::Answer(const std::string& target, const QueryParams& params,
                                const std::string& address, int& status, std::string& body,
                                std::string& type) {
    const std::string from = " from=" + hasher_.Hash(address);
    if (!perAddress_.Allow(address)) {
        status = 429;
        body = "too many requests from this address";
        return "429 address" + from;
    }
    const auto query = target.find('?');
    const std::size_t queryBytes = query == std::string::npos ? 0 : target.size() - query - 1;
    auto parsed = ParseScoreQuery(params, queryBytes);
    if (auto* error = std::get_if<QueryError>(&parsed)) {
        status = 400;
        body = error->reason;
        return "400 " + error->reason + from;
    }
    const ScoreQuery& q = std::get<ScoreQuery>(parsed);
    const std::string who = " id=" + hasher_.Hash(q.appId) + from;
    if (!perAppId_.Allow(q.appId)) {
        status = 429;
        body = "too many requests for this app_id";
        return "429 app_id" + who;
    }
    try {
        switch (q.action) {
        case ScoreQuery::Action::Set:
            store_.Set(q.appId, q.name, q.score);
            cache_.Changed();
            body = "ok";
            break;
        case ScoreQuery::Action::Remove:
            store_.Remove(q.appId);
            cache_.Changed();
            body = "ok";
            break;
        case ScoreQuery::Action::Get:
            body = cache_.Json(q.appId);
            type = "application/json";
            break;
        }
        return "200" + who;
    } catch (const StoreError& e) {
        status = 500;
        body = "database error";
        return std::string("500 ") + e.what() + who;
    }
}

void ScoreServer::Run() {
    http_->listen_after_bind();
}

void ScoreServer::Stop() {
    http_->stop();
}

bool ScoreServer::IsRunning() const {
    return http_->is_running();
}

} // namespace scoreserver
