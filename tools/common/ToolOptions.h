#pragma once
// Checks of the tools' numeric options. CLI11's own checks let "nan" through (every
// comparison with it is false) and read "-1" into an unsigned option as its largest value;
// these refuse both, with a message naming what is allowed.

#include <CLI/CLI.hpp>

#include <cstdint>

namespace tools {

/// A finite number from min to max.
CLI::Validator FiniteRange(double min, double max);

/// A whole number in plain decimal digits (no sign, no point, no exponent) from min to max.
CLI::Validator WholeRange(std::uint64_t min, std::uint64_t max);

} // namespace tools
