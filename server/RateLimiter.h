#pragma once
// Token buckets, one per key (an app id, a client address): each holds up to
// burst tokens and gains rate tokens a second; a request takes one, and a key
// whose bucket is empty is refused until it refills. Keys idle long enough to
// be full again are forgotten, so the table stays small.

#include <chrono>
#include <cstddef>
#include <mutex>
#include <string>
#include <unordered_map>

namespace scoreserver {

/// How fast one key may ask.
struct RateLimit {
    double perSecond = 0; ///< tokens gained a second (0: no limit)
    double burst = 0;     ///< the most tokens a bucket holds
};

/// Thread-safe token buckets keyed by a string.
class RateLimiter {
public:
    using Clock = std::chrono::steady_clock;

    explicit RateLimiter(RateLimit limit) : limit_(limit) {}

    /// True when key may make a request now (and takes its token).
    bool Allow(const std::string& key, Clock::time_point now = Clock::now());
    /// Keys remembered.
    std::size_t KeyCount() const;

private:
    struct Bucket {
        double tokens = 0;
        Clock::time_point last;
    };
    void Prune(Clock::time_point now);

    RateLimit limit_;
    mutable std::mutex mutex_;
    std::unordered_map<std::string, Bucket> buckets_;
    std::size_t pruneAt_ = 4096;
};

} // namespace scoreserver
