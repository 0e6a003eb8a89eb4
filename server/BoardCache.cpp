/*
 * Answers board requests from a shared snapshot while it is current and young enough, and
 * otherwise reads the store and installs the result. Changed only advances a counter, and a
 * snapshot made under an older count no longer serves. The mutex guards the counter, the reading
 * flag and the snapshot pointer; the store query and the joining of the JSON run outside it.
 */
#include "server/BoardCache.h"

#include <nlohmann/json.hpp>

namespace scoreserver {

namespace {

// The ordered type keeps the keys as written here; the plain json type would sort them.
std::string LineJson(const BoardLine& l, const std::string& id) {
    nlohmann::ordered_json line = {
        {"position", l.position}, {"name", l.name}, {"app_id", id}, {"score", l.score}};
    return line.dump();
}

} // namespace

BoardCache::BoardCache(ScoreStore& store, int limit, std::chrono::milliseconds maxAge)
    : store_(store), limit_(limit), maxAge_(maxAge) {}

void BoardCache::Changed() {
    std::lock_guard<std::mutex> lock(mutex_);
    ++generation_;
}

std::shared_ptr<const BoardCache::Snapshot> BoardCache::Read(unsigned long generation) {
    auto s = std::make_shared<Snapshot>();
    // Taken before the query, so the age is never understated.
    s->readAt = Clock::now();
    s->generation = generation;
    s->lines = store_.Top(limit_);
    s->shown.reserve(s->lines.size());
    for (const BoardLine& l : s->lines)
        s->shown.push_back(LineJson(l, l.token));
    return s;
}

std::string BoardCache::Json(const std::string& requesterAppId) {
    std::shared_ptr<const Snapshot> s;
    bool read = false;
    unsigned long generation = 0;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        generation = generation_;
        s = snapshot_;
        const bool current = s && s->generation == generation;
        const bool fresh = current && Clock::now() - s->readAt < maxAge_;
        // Only an aged copy is answered while another thread reads anew: a copy from before a
        // post through this server never is.
        if (!fresh && !(current && reading_)) {
            read = true;
            reading_ = true;
        }
    }
    if (read) {
        try {
            s = Read(generation);
        } catch (...) {
            // Left set, the flag would make later calls answer the aged copy instead of trying
            // again.
            std::lock_guard<std::mutex> lock(mutex_);
            reading_ = false;
            throw;
        }
        std::lock_guard<std::mutex> lock(mutex_);
        reading_ = false;
        // Reads can overlap; the one that began later stays.
        if (!snapshot_ || snapshot_->readAt < s->readAt)
            snapshot_ = s;
    }
    std::string out = "[";
    for (std::size_t i = 0; i < s->lines.size(); ++i) {
        if (i > 0)
            out += ',';
        out += s->lines[i].app_id == requesterAppId ? LineJson(s->lines[i], requesterAppId)
                                                     : s->shown[i];
    }
    out += ']';
    return out;
}

} // namespace scoreserver
