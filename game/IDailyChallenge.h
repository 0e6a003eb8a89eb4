#pragma once
// The daily calendar as the end of a game reaches it.

namespace game {

/// Where the stage manager records a won daily challenge.
class IDailyChallenge {
public:
    virtual ~IDailyChallenge() = default;
    /// The daily challenge of the given date was won: the day is marked won (unless it was
    /// won before) and written at once. Answers the points the win earned (0 when the day had
    /// been won before).
    virtual int RecordWin(int day, int month, int year) = 0;
    /// Every point the player's daily wins have earned, all months together: what the score
    /// board keeps for the player.
    virtual int TotalPoints() const = 0;
};

} // namespace game
