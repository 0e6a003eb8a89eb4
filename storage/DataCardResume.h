#pragma once
// One logged action of the game in progress, or one item of a pile snapshot.
// A move is (card, target, the id it lay on, whether that was face up); a draw
// is (-99, -99, cards drawn, false); a turn-over of the deck is (0, 0, 0, false).

#include "storage/JsonRead.h"

#include <cstdint>

namespace storage {

/// A logged action or a snapshot entry.
struct DataCardResume {
    std::int32_t id = 0; ///< the card moved, -99 for a draw, 0 for a turn-over; or the item
    std::int32_t bestPlaceId =
        0;                     ///< the target; -99 for a draw, 0 for a turn-over; 0 in a snapshot
    std::int32_t parentID = 0; ///< what the card lay on; cards drawn for a draw; 0 otherwise
    bool isOpen = false;       ///< face of what the card lay on; the item's face in a snapshot

    /// The id and target a draw is logged with.
    static constexpr std::int32_t ShiftDeckId = -99;

    /// True for a draw from the stock.
    bool ShiftDeck() const { return id == ShiftDeckId && bestPlaceId == ShiftDeckId; }
    /// True for a turn-over of the deck.
    bool TurnDeck() const { return id == 0 && bestPlaceId == 0; }

    bool operator==(const DataCardResume&) const = default;
};

/// The stored object: id, bestPlaceId, parentID, isOpen in that order.
void to_json(Json& json, const DataCardResume& entry);
/// Reads the stored object strictly; false when a member is missing or of the wrong type.
bool JsonRead(const Json& json, DataCardResume& out);

} // namespace storage
