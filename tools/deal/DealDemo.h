#pragma once
// The deal tool's demonstration: a few winnable deals, checked and shown as readable tables.

#include <cstdint>
#include <iosfwd>

namespace deal {

/// Prints deals made on the spot.
class DealDemo {
public:
    /// Makes count deals per draw mode from seed, verifies them and prints them to out;
    /// returns the number of deals that did not verify.
    static int Run(std::ostream& out, int count, std::uint64_t seed);
};

} // namespace deal
