/*
 * Worker threads claim record indices from a shared atomic counter and write each text into its
 * own preallocated slot, so the vector needs no lock. A record is found by rejection: deals are
 * drawn from its source until one has a long enough solution. The calling thread waits, reports
 * progress and joins the workers before returning the vector.
 */
#include "tools/deal/DealGenerator.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/DealTextWriter.h"
#include "engine/Solitaire.h"

namespace deal {

namespace {

// The seed of one record's random source, spread from (seed, draw mode, index).
std::uint64_t RecordSeed(std::uint64_t seed, bool isOneCardSet, int index) {
    // Doubling the index leaves the low bit for the draw mode: index 3 adds 7 for one-card and 6
    // for three-card draw.
    std::uint64_t x = seed * 0x9E3779B97F4A7C15ULL + static_cast<std::uint64_t>(index) * 2 +
                      (isOneCardSet ? 1 : 0);
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31);
}

} // namespace

std::string DealGenerator::MakeRecord(bool isOneCardSet, std::uint64_t seed, int index,
                                      int minActions) {
    // The small generator: a record makes a few hundred sources (a deal and a solver each
    // attempt), and seeding the standard one cost more than the solving.
    return MakeRecordFrom(
        isOneCardSet, SolitaireEngine::Utility::Utils::Small(RecordSeed(seed, isOneCardSet, index)),
        minActions);
}

std::string DealGenerator::MakeRecordFrom(bool isOneCardSet, SolitaireEngine::Utility::Utils source,
                                          int minActions) {
    while (true) {
        SolitaireEngine::Solitaire game(true, isOneCardSet, source.Derive());
        if (static_cast<int>(game.GetSolution().size()) >= minActions) {
            return SolitaireEngine::DealTextWriter::ConvertRecordToString(game.GetStartingCards(),
                                                                          game.GetSolution());
        }
    }
}

std::vector<std::string> DealGenerator::Generate(const GenerateOptions& options) {
    int total = std::max(options.count, 0);
    std::vector<std::string> records(static_cast<std::size_t>(total));
    std::atomic<int> next{0};
    std::atomic<int> done{0};
    std::mutex mutex;
    std::condition_variable finished;

    auto work = [&] {
        // Each worker's last fetch is an index at or past total, which ends its loop: 3 records
        // and 2 workers leave next at 5.
        for (int i = next++; i < total; i = next++) {
            records[static_cast<std::size_t>(i)] =
                MakeRecord(options.isOneCardSet, options.seed, i, options.minActions);
            // Only the worker that finishes the last record passes this test. Taking the mutex
            // keeps its notify from falling between the waiter's check of done and its sleep.
            if (++done == total) {
                std::lock_guard<std::mutex> lock(mutex);
                finished.notify_all();
            }
        }
    };
    // The inner max keeps the clamp's bounds in order when total is 0.
    const int threads = std::clamp(options.threads, 1, std::max(total, 1));
    std::vector<std::thread> workers =
        tools::StartThreads(threads, work, options.log, options.startThread);
    // With no worker started, the calling thread makes the whole table itself.
    if (workers.empty())
        work();
    {
        std::unique_lock<std::mutex> lock(mutex);
        while (done < total) {
            finished.wait_for(lock, std::chrono::milliseconds(200));
            if (options.progress) {
                options.progress(done, total);
            }
        }
    }
    for (std::thread& worker : workers) {
        worker.join();
    }
    if (options.progress) {
        options.progress(total, total);
    }
    return records;
}

} // namespace deal
