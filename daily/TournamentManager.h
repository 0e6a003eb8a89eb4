#pragma once
// The record table of the calendar screen: a head line for the daily game (its
// date, draw mode and whether it scores double), back and play buttons, and the
// top players fetched from the score board, the player's own line in yellow.
// While the fetch runs the list says "Loading Top Players"; when it fails, a red
// network line. A fetch that answers after the table is gone is dropped.

#include "game/IScoreBoard.h"
#include "game/UserWindow.h"
#include "platform/scene/Component.h"
#include "platform/scene/NodeRef.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace storage {
class GameSettings;
}

namespace Calendar {

class CalendarIOManager;

/// The yellow of the player's own line.
inline constexpr UserWindow::Rgba kOwnLine{255, 214, 0, 255};
/// The red of the network line.
inline constexpr UserWindow::Rgba kNetworkLine{235, 60, 50, 255};

/// The list lines of a fetched table: "position.  name" and the grouped score, the device's own
/// record yellow, the others white; at most limit records, the first ones.
std::vector<UserWindow::ResultTextLineData> RecordLines(const Server::ServerMainData& table,
                                                        const std::string& deviceId, int limit);

class TournamentManager;

/// One fetch of the table for every layout of a calendar window: the layouts that ask while it
/// runs share its answer, so the board is asked once however many layouts the window has.
class RecordFetch : public std::enable_shared_from_this<RecordFetch> {
public:
    /// Asks the board for the table on behalf of manager; false when nothing was sent. Made with
    /// std::make_shared (the running fetch holds itself alive).
    bool Request(game::IScoreBoard& board, TournamentManager& manager);

private:
    std::vector<platform::ComponentRef<TournamentManager>> waiting_;
};

/// The record table panel.
class TournamentManager : public platform::ComponentOf<TournamentManager> {
public:
    platform::NodeRef data;                ///< the date text
    platform::NodeRef draw;                ///< the draw mode text
    platform::NodeRef pointsInfoSingleObj; ///< the single-points note
    platform::NodeRef pointsInfoDoubleObj; ///< the double-points note
    platform::NodeRef parentListLineRT;    ///< the list container
    platform::NodeRef BackRBI, PlayRBI;    ///< the two buttons
    float lineWidth = 860;                 ///< the width of a list line
    std::function<void()> OnBackCallback, OnPlayCallback;

    game::IScoreBoard* scoreBoard = nullptr;    ///< none: the network line at once
    storage::GameSettings* settings = nullptr;  ///< the daily game and the limit (required)
    const CalendarIOManager* io = nullptr;      ///< today (none: never double)
    std::shared_ptr<RecordFetch> fetch;         ///< shared by the window's layouts (none: own)

    /// Keeps the actions, sets up the buttons and the head line, and loads the table.
    void Init(std::function<void()> onBack, std::function<void()> onPlay, bool hasMedal);
    /// "Back", and "Play" (hasMedal) or "Replay".
    void InitButtons(bool hasMedal);
    /// Date, draw mode and the points note of the daily game.
    void InitHeadLine();
    /// Starts the fetch and shows "Loading Top Players".
    void InitRecord();
    /// Fills the list from the fetch (nullopt: the network line).
    void SpawnRecordTableCallback(const std::optional<Server::ServerMainData>& parsedData);
    /// An empty white line, then text in color.
    void PrintMessage(const std::string& text, UserWindow::Rgba color);
    /// One line per entry.
    void ShowTextLineData(const std::vector<UserWindow::ResultTextLineData>& listData);
    /// Empties the list.
    void OnClearText();
    void OnBack();
    void OnPlay();
};

} // namespace Calendar
