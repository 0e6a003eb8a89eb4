/*
 * Builds CLI11 validators that parse an option's whole text and accept it only inside an inclusive
 * range. The validator function answers with an empty string to accept, or with the message to
 * show. Bounds and range text are captured by copy, because the validator is used after these
 * functions have returned.
 */
#include "tools/common/ToolOptions.h"

#include <charconv>
#include <cmath>
#include <fmt/format.h>

namespace tools {

CLI::Validator FiniteRange(double min, double max) {
    const std::string allowed = fmt::format("a number from {:g} to {:g}", min, max);
    return CLI::Validator(
        [=](std::string& text) -> std::string {
            double value = 0;
            const char* end = text.data() + text.size();
            const auto [ptr, error] = std::from_chars(text.data(), end, value);
            // Stopping before the end refuses "5x", and the finite test is needed because nan
            // passes both range comparisons.
            if (text.empty() || error != std::errc() || ptr != end || !std::isfinite(value) ||
                value < min || value > max)
                return "\"" + text + "\" is not " + allowed;
            return {};
        },
        allowed);
}

CLI::Validator WholeRange(std::uint64_t min, std::uint64_t max) {
    const std::string allowed = fmt::format("a whole number from {} to {}", min, max);
    return CLI::Validator(
        [=](std::string& text) -> std::string {
            std::uint64_t value = 0;
            const char* end = text.data() + text.size();
            // from_chars takes no sign for an unsigned number: "-1" is refused, not wrapped.
            const auto [ptr, error] = std::from_chars(text.data(), end, value);
            // Digits too many for 64 bits come back as an error, so they are refused too.
            if (text.empty() || error != std::errc() || ptr != end || value < min || value > max)
                return "\"" + text + "\" is not " + allowed;
            return {};
        },
        allowed);
}

} // namespace tools
