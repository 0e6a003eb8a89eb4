/*
 * Builds a shuffled pack from a seed, using a small generator and a swap pass from the last place
 * down. The same seed gives the same order.
 */
#include "engine/search/DealShuffle.h"

#include <utility>

#include "engine/search/SearchCard.h"

namespace SolitaireEngine::Search {

namespace {

// A small 64-bit generator (splitmix), enough for shuffles.
class SplitMix {
public:
    explicit SplitMix(std::uint64_t seed) : state_(seed) {}

    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }

    // Uniform in 0..bound-1, without modulo bias.
    std::uint64_t Below(std::uint64_t bound) {
        // The largest multiple of bound that fits, so each remainder is equally frequent below it.
        // For bound 52 the top 16 values are drawn again. A bound of 0 would divide by zero.
        const std::uint64_t limit = ~std::uint64_t{0} - (~std::uint64_t{0} % bound);
        std::uint64_t value;
        do {
            value = Next();
        } while (value >= limit);
        return value % bound;
    }

private:
    std::uint64_t state_;
};

} // namespace

std::vector<int> ShuffledDeal(std::uint64_t seed) {
    std::vector<int> ids(kCardCount);
    for (int i = 0; i < kCardCount; ++i) {
        ids[i] = i + 1;
    }
    SplitMix random(seed);
    // Place i swaps with one of 0..i, itself included; leaving itself out would make some orders
    // impossible.
    for (int i = kCardCount - 1; i > 0; --i) {
        const auto j = static_cast<int>(random.Below(static_cast<std::uint64_t>(i) + 1));
        std::swap(ids[i], ids[j]);
    }
    return ids;
}

} // namespace SolitaireEngine::Search
