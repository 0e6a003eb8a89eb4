#pragma once
// The best lines of the board, read once and answered to many: every fetch of
// every device asks for the same lines, so the server keeps them, each already
// written as JSON, and writes only the requester's own line anew (with its raw
// id). A post or removal through this server makes the next fetch read again,
// so a device always sees its own post; posts through another server sharing
// the database show within maxAge.

#include "server/ScoreStore.h"

#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace scoreserver {

/// The cached top lines of one store.
class BoardCache {
public:
    using Clock = std::chrono::steady_clock;

    /// Over store (it must outlive the cache); limit lines, kept up to maxAge (0: read every
    /// time).
    BoardCache(ScoreStore& store, int limit, std::chrono::milliseconds maxAge);

    /// The board as requesterAppId sees it: a JSON array of
    /// {"position","name","app_id","score"}. Throws StoreError.
    std::string Json(const std::string& requesterAppId);
    /// The board changed through this server.
    void Changed();

private:
    struct Snapshot {
        Clock::time_point readAt;
        unsigned long generation = 0;
        std::vector<BoardLine> lines;
        std::vector<std::string> shown; // each line as others see it, in JSON
    };
    std::shared_ptr<const Snapshot> Read(unsigned long generation);

    ScoreStore& store_;
    int limit_;
    std::chrono::milliseconds maxAge_;
    std::mutex mutex_;
    unsigned long generation_ = 0;
    bool reading_ = false;
    std::shared_ptr<const Snapshot> snapshot_;
};

} // namespace scoreserver
