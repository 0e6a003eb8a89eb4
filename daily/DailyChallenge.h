#pragma once
// The daily challenge between the calendar and the game: the hand-off of a chosen
// day to the next deal, the recording of a won day at the end of the game, and the
// won day the calendar has yet to show (its medal swing and any new medal).

#include "daily/CalendarIOManager.h"
#include "game/IDailyChallenge.h"

#include <optional>
#include <string>

namespace storage {
class GameSettings;
}

namespace Calendar {

/// A recorded daily win the calendar has not shown yet.
struct WonDay {
    Date date;                ///< the day won
    Calendar::Medal before{}; ///< the month's medal before the win
    Calendar::Medal after{};  ///< the month's medal after it
    int points = 0;           ///< points the win earned (0: the day was won before)
};

/// The announcement of a new medal: "Get a <medal> ranks!" and the points to the next.
std::string EarnMedalMessage(Calendar::Medal medal, int need);

/// The daily challenge of one run.
class DailyChallenge : public game::IDailyChallenge {
public:
    /// Over the calendar store and the settings record (both must outlive it).
    DailyChallenge(CalendarIOManager& io, storage::GameSettings& settings);

    /// The calendar store.
    CalendarIOManager& Io() const { return io_; }

    /// Points a win of the day earns now: 2 on the day itself, 1 for a day gone by.
    int PointsFor(const Date& day) const;
    /// The calendar's play: the day's deal (fixed now the first time) and its draw mode, the
    /// date, the cell and the points at stake go to the settings for the next deal.
    void HandOff(const Date& day, int cellIndex);
    /// Records the win of the day (once) and remembers it for the calendar.
    int RecordWin(int day, int month, int year) override;
    int TotalPoints() const override;
    /// The win the calendar has not shown yet, if any.
    const std::optional<WonDay>& PendingWin() const { return pending_; }
    /// The calendar has shown the win.
    void ForgetPendingWin() { pending_.reset(); }
    /// The player's new nickname: kept in the settings and under "Name", written at once.
    void SaveNickname(const std::string& name);

private:
    CalendarIOManager& io_;
    storage::GameSettings& settings_;
    std::optional<WonDay> pending_;
};

} // namespace Calendar
