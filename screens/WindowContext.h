#pragma once
// What the windows read and ask of the game: the settings record, the best-time
// flag, the preference save, the saved game in progress and the screen flow.

#include <functional>
#include <string>

namespace storage {
class GameSettings;
}
namespace game::flow {
class GameFlowDispatcher;
}

namespace screens {

/// The game facts the windows use; every hook may be empty.
struct WindowContext {
    storage::GameSettings* settings = nullptr; ///< the settings record (required by the result)
    std::function<bool()> isBestTime;          ///< the finished game set a best time
    std::function<void()> savePreferences;     ///< writes the settings and statistics
    std::function<void()> clearSavedGame;      ///< forgets the saved game in progress
    game::flow::GameFlowDispatcher* flow = nullptr; ///< the screen flow the menu hands over to
    std::function<void()> debugReset;          ///< the debug reset of every stored value
};

/// The month's name as the calendar writes it (1..12; "" otherwise).
const char* MonthName(int month);
/// The text in capitals (the ASCII letters; titles and month headers).
std::string Upper(std::string text);

} // namespace screens
