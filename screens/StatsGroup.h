/*
 * Holds the text widgets of one statistics panel and writes ready-made strings into them. The
 * window's layout creates the widgets and fills in the pointers; StatsScreen then formats the
 * numbers and calls the setters on each refresh. No figures are kept here.
 */
#pragma once
// One game type's panel of the statistics window: its eight figures.

#include "platform/scene/Component.h"

#include <string>

namespace platform {
class Text;
}

namespace screens {

/// The figures of one game type.
class StatsGroup : public platform::ComponentOf<StatsGroup> {
public:
    // All eight pointers are borrowed from the panel's child nodes and stay null until the layout
    // assigns them.
    platform::Text* HighScores = nullptr;
    platform::Text* GamesPlayed = nullptr;
    platform::Text* GamesWon = nullptr;
    platform::Text* WinRate = nullptr;
    platform::Text* ShortestTime = nullptr;
    platform::Text* currentWinning = nullptr;
    platform::Text* currentLosingStreak = nullptr;
    platform::Text* maxWinningStreak = nullptr;

    void SetHighScore(const std::string& text) { Write(HighScores, text); }
    void SetGamesPlayed(const std::string& text) { Write(GamesPlayed, text); }
    void SetGamesWon(const std::string& text) { Write(GamesWon, text); }
    void SetWinRate(const std::string& text) { Write(WinRate, text); }
    void SetShortestTime(const std::string& text) { Write(ShortestTime, text); }
    void SetCurrentWinning(const std::string& text) { Write(currentWinning, text); }
    void SetCurrentLosingStreak(const std::string& text) { Write(currentLosingStreak, text); }
    void SetMaxWinningStreak(const std::string& text) { Write(maxWinningStreak, text); }

private:
    // Ignores a null widget, so a panel lacking some figures can still be refreshed.
    static void Write(platform::Text* widget, const std::string& text);
};

} // namespace screens
