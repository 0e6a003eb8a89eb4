#pragma once
// Score, time and moves of the game in progress, stored under "StatusInMatch"
// as {"score":..,"timer":..,"move":..}.

#include "storage/JsonRead.h"

#include <cstdint>
#include <optional>
#include <string>

namespace storage {

/// The running figures of the game in progress.
struct StatusInMatch {
    std::int32_t score = 0; ///< the score
    std::int32_t timer = 0; ///< whole seconds played
    std::int32_t move = 0;  ///< moves made

    bool operator==(const StatusInMatch&) const = default;

    /// The stored text.
    std::string ToJson() const;
    /// The figures of a stored text; nullopt when it cannot be read. Never raises.
    static std::optional<StatusInMatch> Parse(const std::string& text);
};

} // namespace storage
