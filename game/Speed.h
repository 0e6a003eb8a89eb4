#pragma once
// The flight speed profiles of the card-motion manager, one per kind of action.

namespace game {

/// Which flight-time profile the card-motion manager uses.
enum class Speed {
    Deal = 0,
    Deck = 1,
    Move = 2,
    Undo = 3,
    Hint = 4,
    AutoComplete = 5,
    Solution1x = 6,
    Solution2x = 7,
    Solution3x = 8,
};

} // namespace game
