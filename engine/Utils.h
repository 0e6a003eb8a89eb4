#pragma once
// A random source and an id counter; every table, rule object and solver has its own.
// A source runs one of two generators: the standard Mersenne twister (the game's sources,
// which tests and replays pin by seed) or a small 64-bit counter generator that costs
// nothing to seed (the deal tool makes a few hundred sources for every record it keeps).

#include <cstdint>
#include <optional>
#include <random>
#include <utility>
#include <vector>

namespace SolitaireEngine::Utility {

/// The standard seed sequence over three words, made for seeding the generator often:
/// it fills a range with exactly what std::seed_seq{w0, w1, w2} would.
struct ThreeWordSeeds {
    using result_type = std::uint32_t;
    std::uint32_t words[3];
    void generate(std::uint32_t* begin, std::uint32_t* end) const;
};

/// Random helpers over one pseudo-random generator, plus a counter for card ids.
class Utils {
public:
    /// Seeded from the millisecond tick count (mixed with a per-process counter).
    Utils();
    /// Seeded with the given value: the same seed gives the same draws everywhere.
    explicit Utils(std::uint64_t seed);
    /// A source on the small generator (splitmix64 from the seed): as uniform for our
    /// draws, a few instructions to make; the sources derived from it are small too.
    static Utils Small(std::uint64_t seed);
    /// A new source of the same generator, seeded from this one's next draws.
    Utils Derive();

    /// A uniform integer in 0..count-1; throws std::out_of_range when count is not positive.
    int NextIndex(int count);
    /// A uniform integer in 0..99.
    int NextPercent() { return NextIndex(100); }
    /// The raw 64-bit seed-like value for deriving another generator.
    std::uint64_t NextSeed();

    /// A uniformly chosen element of a list; throws std::out_of_range when it is empty.
    template <typename T> const T& RandomElement(const std::vector<T>& _lst) {
        return _lst[static_cast<std::size_t>(NextIndex(static_cast<int>(_lst.size())))];
    }
    /// Puts the list into a uniform random order in place and returns it.
    template <typename T> std::vector<T>& ShuffleList(std::vector<T>& _deck) {
        for (std::size_t i = _deck.size(); i > 1; --i) {
            auto j = static_cast<std::size_t>(NextIndex(static_cast<int>(i)));
            std::swap(_deck[i - 1], _deck[j]);
        }
        return _deck;
    }
    /// Appends every element of from, in order, to _to and returns _to.
    template <typename T> std::vector<T>& AddTo(const std::vector<T>& from, std::vector<T>& _to) {
        _to.insert(_to.end(), from.begin(), from.end());
        return _to;
    }
    /// Increments the id counter and returns the new value.
    int GenerateUniqueID() { return ++uniqueID; }

private:
    // The next raw 32-bit draw.
    std::uint32_t Next32();
    // The small generator's next 64-bit draw.
    std::uint64_t NextSmall();
    // The standard generator, seeded on its first draw: seeding it costs more than most of
    // the draws a solver makes, and many sources (the copies of a table) never draw at all.
    std::mt19937& Random();

    bool small = false;
    std::uint64_t seedValue = 0; ///< the standard generator's seed, or the small one's state
    std::optional<std::mt19937> random;
    int uniqueID = 0;
};

} // namespace SolitaireEngine::Utility
