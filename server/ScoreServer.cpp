#include "server/ScoreServer.h"

#include "server/ScoreQuery.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <stdexcept>

namespace scoreserver {

namespace {

const char* ActionName(const QueryParams& params) {
    auto it = params.find("action");
    if (it == params.end())
        return "-";
    return it->second == "get" ? "get" : it->second == "set" ? "set" : "?";
}

} // namespace

ScoreServer::ScoreServer(ScoreStore& store, ServerOptions options)
    : store_(store), options_(std::move(options)), http_(std::make_unique<httplib::Server>()) {
    http_->set_payload_max_length(1024); // the board reads no bodies
    http_->Get("/score/score.php", [this](const httplib::Request& req, httplib::Response& res) {
        const auto query = req.target.find('?');
        const std::size_t queryBytes =
            query == std::string::npos ? 0 : req.target.size() - query - 1;
        const QueryParams params(req.params.begin(), req.params.end());
        auto parsed = ParseScoreQuery(params, queryBytes);
        std::string outcome;
        if (auto* error = std::get_if<QueryError>(&parsed)) {
            res.status = 400;
            res.set_content(error->reason, "text/plain");
            outcome = "400 " + error->reason;
        } else {
            const ScoreQuery& q = std::get<ScoreQuery>(parsed);
            try {
                if (q.action == ScoreQuery::Action::Set) {
                    store_.Set(q.appId, q.name, q.score);
                    res.set_content("ok", "text/plain");
                } else {
                    nlohmann::ordered_json lines = nlohmann::ordered_json::array();
                    for (const BoardLine& l : store_.Top(options_.limit, q.appId))
                        lines.push_back({{"position", l.position},
                                         {"name", l.name},
                                         {"app_id", l.app_id},
                                         {"score", l.score}});
                    res.set_content(lines.dump(), "application/json");
                }
                outcome = "200";
            } catch (const StoreError& e) {
                res.status = 500;
                res.set_content("database error", "text/plain");
                outcome = std::string("500 ") + e.what();
            }
        }
        if (options_.log)
            options_.log(std::string(ActionName(params)) + " " + outcome);
    });
    // other paths and methods get httplib's own 404 / 405
    port_ = options_.port == 0 ? http_->bind_to_any_port(options_.host)
                               : (http_->bind_to_port(options_.host, options_.port)
                                      ? options_.port
                                      : -1);
    if (port_ <= 0)
        throw std::runtime_error("cannot listen on " + options_.host + ":" +
                                 std::to_string(options_.port));
}

ScoreServer::~ScoreServer() {
    Stop();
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
