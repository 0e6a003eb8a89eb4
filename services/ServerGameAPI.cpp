/*
 * Turns score board calls into HTTP GETs and later hands the outcome to the caller, unless the
 * owner node has gone. The request calls refuse until Init has given an id; after that they build
 * an address and pass it to Start, which files the request in pending_ with its start time, owner
 * and finish function. Update alone delivers: it takes out what is done or overdue and calls
 * finish, where null stands for no answer in time. Without regular calls to Update no callback
 * runs and pending_ only grows.
 */
#include "services/ServerGameAPI.h"

#include "platform/Log.h"
#include "platform/net/IHttpClient.h"
#include "platform/net/UrlQuery.h"
#include "platform/time/Clock.h"

#include <exception>
#include <utility>

namespace Server {

ServerGameAPI* ServerGameAPI::instance = nullptr;

namespace {

// The finish of a request whose caller hears only whether it went through (a null request:
// no answer in time); a failure is logged naming what was asked.
std::function<void(const platform::HttpRequest*)> Outcome(const char* what,
                                                          std::function<void(bool)> callback) {
    // Only the pointer what is kept, and it is read when the request ends, so the text must live
    // that long; the callers here pass string literals.
    return [what, callback = std::move(callback)](const platform::HttpRequest* r) {
        if (!r)
            platform::LogWarning("score", "the {} had no answer within {} s", what,
                                 ServerGameAPI::pingTime);
        else if (!r->Succeeded())
            platform::LogWarning("score", "the {} failed: {}", what, r->Error());
        if (callback)
            callback(r && r->Succeeded());
    };
}

} // namespace

ServerGameAPI::ServerGameAPI(platform::IHttpClient& http, const platform::IClock& wallClock,
                             std::string baseUrl, std::string caFile)
    : http_(http), clock_(wallClock), baseUrl_(std::move(baseUrl)), caFile_(std::move(caFile)) {
    // the base address names scheme and host; a trailing "/" would double the path's own
    while (!baseUrl_.empty() && baseUrl_.back() == '/')
        baseUrl_.pop_back();
    instance = this;
}

ServerGameAPI::~ServerGameAPI() {
    // A client made later may have taken instance over, and the end of an older one must leave
    // that in place.
    if (instance == this)
        instance = nullptr;
}

std::string ServerGameAPI::link() const {
    return baseUrl_ + std::string(scorePath);
}

void ServerGameAPI::Init(const std::string& id) {
    unique_device_id = id;
    isInit = true;
}

bool ServerGameAPI::Set(const std::string& name, int score, std::function<void(bool)> callback,
                        platform::NodeRef owner) {
    if (!isInit)
        return false;
    // Every value is escaped: a nickname or an id can never add a parameter of its own.
    const std::string url = link() + std::string(commandSet) + std::string(preficsApp_Id) +
                            platform::UrlEscape(unique_device_id) + std::string(preficsName) +
                            platform::UrlEscape(name) + std::string(preficsScore) +
                            std::to_string(score);
    // With id d1, name A&B and score 120 the address ends in
    // action=set&app_id=d1&name=A%26B&score=120, so the ampersand stays part of the name.
    Start(url, std::move(owner), Outcome("post", std::move(callback)));
    return true;
}

bool ServerGameAPI::Remove(std::function<void(bool)> callback, platform::NodeRef owner) {
    if (!isInit)
        return false;
    const std::string url = link() + std::string(commandRemove) + std::string(preficsApp_Id) +
                            platform::UrlEscape(unique_device_id);
    Start(url, std::move(owner), Outcome("removal", std::move(callback)));
    return true;
}

bool ServerGameAPI::Get(std::function<void(const std::optional<ServerMainData>&)> callback,
                        platform::NodeRef owner) {
    if (!isInit)
        return false;
    const std::string url = link() + std::string(commandGet) + std::string(preficsApp_Id) +
                            platform::UrlEscape(unique_device_id);
    Start(url, std::move(owner), [callback = std::move(callback)](const platform::HttpRequest* r) {
        std::optional<ServerMainData> data;
        if (!r)
            platform::LogWarning("score", "the table had no answer within {} s", pingTime);
        else if (!r->Succeeded())
            platform::LogWarning("score", "the table could not be fetched: {}", r->Error());
        else
            data = ParseScore(r->Text());
        if (callback)
            callback(data);
    });
    return true;
}

// The table is all or nothing: one damaged record discards those read before it, so a caller never
// gets part of a table. An empty list is still a table, with no records, and differs from nullopt.
std::optional<ServerMainData> ServerGameAPI::ParseScore(std::string_view text) {
    std::string error;
    auto json = platform::ParseJson(text, &error);
    if (!json) {
        platform::LogWarning("score", "the table reply is not JSON ({}); no table", error);
        return std::nullopt;
    }
    if (!json->is_array()) {
        platform::LogWarning("score", "the table reply is not a list of records; no table");
        return std::nullopt;
    }
    ServerMainData data;
    for (const auto& item : *json) {
        auto record = platform::FromJsonValue<ServerMainData::Record>(item, &error);
        if (!record) {
            platform::LogWarning("score", "a record of the table is damaged ({}); no table",
                                 error);
            return std::nullopt;
        }
        data.scores.push_back(std::move(*record));
    }
    return data;
}

void ServerGameAPI::Start(const std::string& url, platform::NodeRef owner,
                          std::function<void(const platform::HttpRequest*)> finish) {
    Pending p;
    platform::HttpOptions options;
    // The HTTP client gets the same limit, so a stalled request may end there as a failure or in
    // Update as a null request, whichever is seen first.
    options.timeoutSeconds = pingTime;
    options.caFile = caFile_;
    p.request = http_.Get(url, options);
    p.startedAt = clock_.Seconds();
    // Must be read before owner is moved from. The flag tells a request that never had an owner,
    // which is delivered regardless, from one whose owner has gone since.
    p.hasOwner = owner.Get() != nullptr;
    p.owner = std::move(owner);
    p.finish = std::move(finish);
    pending_.push_back(std::move(p));
}

void ServerGameAPI::Update() {
    // Outcomes are taken out first: a callback may start a new request.
    std::vector<std::pair<Pending, bool>> done;
    const double now = clock_.Seconds();
    for (auto it = pending_.begin(); it != pending_.end();) {
        const bool finished = it->request->IsDone();
        // Being done wins over the limit: a request found done after 6 s still delivers its reply,
        // while an unfinished one is given up at 5 s. The small allowance lets a difference that
        // rounding has made 4.9999999995 count as 5.
        if (finished || now - it->startedAt >= pingTime - 1e-9) {
            done.emplace_back(std::move(*it), finished);
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& [p, finished] : done) {
        // Looked up just before the call, since an earlier callback in this loop may have removed
        // the owner.
        if (p.hasOwner && !p.owner.Get())
            continue; // the window that asked is gone
        try {
            p.finish(finished ? p.request.get() : nullptr);
        } catch (const std::exception& e) {
            // one caller's fault must not keep the others from their outcome
            platform::LogError("score", "a score board callback failed: {}", e.what());
        }
    }
}

} // namespace Server
