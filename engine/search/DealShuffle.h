#pragma once
// Seeded uniform shuffles of the pack, for benchmarks and tests that need many deals.

#include <cstdint>
#include <vector>

namespace SolitaireEngine::Search {

/// The 52 card ids in a uniformly random dealing order fixed by `seed`.
std::vector<int> ShuffledDeal(std::uint64_t seed);

} // namespace SolitaireEngine::Search
