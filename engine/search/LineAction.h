#pragma once
// One recorded action of a winning line, numbered as the stored solution lines number them.

#include <string>
#include <vector>

namespace SolitaireEngine::Search {

/// Action numbers of a recorded line (the same numbers the engine's contract commands use).
enum class LineActionKind : int {
    Nothing = 0,    ///< no action
    Move = 1,       ///< a card (with what lies on it) onto a pile base or top card
    TurnCard = 2,   ///< a face-down tableau card turned up (recorded before the move uncovering it)
    DrawOne = 3,    ///< one card drawn
    DrawTwo = 4,    ///< two cards drawn (three-card draw with two left in the stock)
    DrawThree = 5,  ///< three cards drawn
    ReverseDeck = 6 ///< the waste turned over into the stock
};

/// A recorded action: what happens, the card concerned and its target (-1 when none).
struct LineAction {
    LineActionKind kind = LineActionKind::Nothing; ///< what happens
    int idFrom = -1;                               ///< card moved or turned
    int idTo = -1;                                 ///< pile id or top card id of the target

    /// Equal when all three fields are.
    bool operator==(const LineAction&) const = default;
};

/// The line as solution text: "action:idFrom:idTo" joined by "*".
std::string LineToText(const std::vector<LineAction>& line);

/// Parses solution text as the game reads it when it deals (CalendarParser), so ids must
/// name a card or a pile; throws std::invalid_argument naming the bad action.
std::vector<LineAction> LineFromText(const std::string& text);

/// Number of recycles (ReverseDeck actions) in a line.
int CountRecycles(const std::vector<LineAction>& line);

} // namespace SolitaireEngine::Search
