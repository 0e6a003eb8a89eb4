// The token buckets: a burst, then refusals until the bucket refills at its rate, each key
// on its own; and no limit at a rate of 0.

#include "server/RateLimiter.h"

#include <gtest/gtest.h>

namespace {

using scoreserver::RateLimiter;
using namespace std::chrono_literals;

TEST(RateLimiter, ABurstThenOneRequestPerRefilledToken) {
    RateLimiter limiter({2.0, 3.0}); // 2 a second, 3 at once
    const auto t0 = RateLimiter::Clock::time_point{} + 100s;
    struct Step {
        std::chrono::milliseconds at;
        const char* key;
        bool allowed;
    };
    const Step steps[] = {
        {0ms, "a", true},    {0ms, "a", true},    {0ms, "a", true},
        {0ms, "a", false},   // the burst is spent
        {0ms, "b", true},    // another key has its own bucket
        {400ms, "a", false}, // 0.8 of a token
        {500ms, "a", true},  // one token after half a second
        {500ms, "a", false},
        {60s, "a", true},    {60s, "a", true}, {60s, "a", true}, // refilled to the burst, no more
        {60s, "a", false},
    };
    for (const Step& s : steps)
        EXPECT_EQ(limiter.Allow(s.key, t0 + s.at), s.allowed) << s.key << " at " << s.at.count();
}

TEST(RateLimiter, ARateOfZeroIsNoLimitAndKeepsNoKeys) {
    RateLimiter limiter({0.0, 1.0});
    for (int i = 0; i < 100; ++i)
        EXPECT_TRUE(limiter.Allow("a"));
    EXPECT_EQ(limiter.KeyCount(), 0u);
}

TEST(RateLimiter, KeysThatRefilledAreForgottenWhenTheTableGrows) {
    RateLimiter limiter({10.0, 1.0});
    const auto t0 = RateLimiter::Clock::time_point{} + 100s;
    for (int i = 0; i < 5000; ++i)
        limiter.Allow("old" + std::to_string(i), t0);
    EXPECT_FALSE(limiter.Allow("old1", t0)); // still remembered and empty
    for (int i = 0; i < 5000; ++i)
        limiter.Allow("new" + std::to_string(i), t0 + 10s);
    EXPECT_LT(limiter.KeyCount(), 6000u);
    EXPECT_TRUE(limiter.Allow("new1", t0 + 10s + 200ms));
}

} // namespace
