#include "server/RateLimiter.h"

#include <algorithm>

namespace scoreserver {

bool RateLimiter::Allow(const std::string& key, Clock::time_point now) {
    if (limit_.perSecond <= 0)
        return true;
    std::lock_guard<std::mutex> lock(mutex_);
    auto [it, added] = buckets_.try_emplace(key, Bucket{limit_.burst, now});
    Bucket& b = it->second;
    if (!added) {
        const double seconds = std::chrono::duration<double>(now - b.last).count();
        if (seconds > 0)
            b.tokens = std::min(limit_.burst, b.tokens + seconds * limit_.perSecond);
        b.last = std::max(b.last, now);
    }
    const bool allowed = b.tokens >= 1.0;
    if (allowed)
        b.tokens -= 1.0;
    if (buckets_.size() >= pruneAt_)
        Prune(now);
    return allowed;
}

std::size_t RateLimiter::KeyCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return buckets_.size();
}

void RateLimiter::Prune(Clock::time_point now) {
    // a bucket that has refilled is the same as a new one
    const double refill = limit_.burst / limit_.perSecond;
    for (auto it = buckets_.begin(); it != buckets_.end();) {
        if (std::chrono::duration<double>(now - it->second.last).count() >= refill)
            it = buckets_.erase(it);
        else
            ++it;
    }
    // still crowded (many keys at once): look again only when it has doubled
    pruneAt_ = std::max<std::size_t>(4096, buckets_.size() * 2);
}

} // namespace scoreserver
