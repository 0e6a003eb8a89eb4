#pragma once
// The error raised when a deck line or a solution line of a deal table does not parse.

#include <stdexcept>
#include <string>

namespace SolitaireEngine {

/// Names the line kind, the field (from 1) and what is wrong with it.
class DealTextError : public std::runtime_error {
public:
    /// message is the whole text, e.g. "deck field 7 \"53:1:4:0\": card id outside 1..52".
    explicit DealTextError(const std::string& message) : std::runtime_error(message) {}
};

} // namespace SolitaireEngine
