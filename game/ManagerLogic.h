#pragma once
// The running figures of the game on the table: moves, clock, score, recycles
// and the per-game switches, with the scoring rules that are not tied to one
// move and the statistics written when a game ends.

#include <cstdint>
#include <functional>

#include "game/GameRules.h"
#include "game/Timer.h"

namespace storage {
class GameSettings;
class StatsSettings;
} // namespace storage

namespace game {

class IGameHud;

/// Moves, clock and score of one game, and its end-of-game records.
class ManagerLogic {
public:
    static constexpr int SCORE_TIME_DECREASE = -2;
    static constexpr int SCORE_VEGAS_DECREASE = 0;
    static constexpr float SCORE_TIME = 10.0f;
    static constexpr float HINT_TIME = 10.0f;
    static constexpr int DECK_TURN_LIMIT = 2;
    static constexpr int DECK_TURN_LIMIT_VEGAS_CUMULATIVE = 0;
    /// The largest figures the status bars can show; the game counts on beyond them.
    static constexpr int MAX_SHOWN_MOVES = 99999;
    static constexpr int MAX_SHOWN_TIME = 86400;
    static constexpr int MAX_SHOWN_SCORE = 99999;

    /// hud may be null (nothing is shown).
    ManagerLogic(storage::GameSettings& settings, storage::StatsSettings& stats,
                 IGameHud* hud = nullptr);

    /// Prepares a new or restarted game played under rules.
    void InitScoring(const GameRules& rules);
    /// Adds value to the score (standard scoring never goes below zero) and shows it.
    void AddScore(int value);
    /// One more move, shown.
    void AddMoves();
    /// Sets the move count (a restored game).
    void SetBeginMove(int moves);
    /// Sets the clock in whole seconds (a restored game).
    void SetBeginTimer(int timer);
    /// Sets the score (a restored game: the saved score already holds any running total).
    void SetBeginScore(int score);
    /// The time penalty, -2.
    int DecreaseTimeScore() const { return SCORE_TIME_DECREASE; }
    /// A recycle is left in the Vegas modes.
    bool HasDeckTurn() const;
    /// Every player action: a new idle period begins; the first one counts the game as played.
    void StartCountGame();
    /// Records the end of the game, won or not, once per game.
    void SetStopStatsAndSetting();
    /// The streaks of the game's type.
    void SetStatsStreak(bool isGameWin);
    /// A win of the game's type: games won, best score, shortest time, fewest moves.
    void SetStatsScoreAndTime(int score, int time, int moves);
    /// The running cumulative Vegas total of the game's draw mode.
    void SetVegas(int score);
    /// The game type slot 0..5 of the game on the table.
    int GetSolitaireType() const { return rules.gameType; }
    /// The same slot.
    int GetGameTypeIndex() const { return rules.gameType; }
    /// The win bonus trunc(10000 / seconds), not subject to the floor, shown.
    void AddScoreTimeBonus();
    /// The clock step of a frame; true when the idle-hint alarm fired.
    bool IncreaseTimers(float dt);
    /// The game has been recorded (won or given up): nothing will record it again.
    bool IsRecorded() const { return isRecorded; }
    /// The modes the game on the table was dealt with.
    const GameRules& Rules() const { return rules; }
    /// The clock in whole seconds.
    int WholeSeconds() const { return static_cast<int>(timer); }
    /// Seconds of running clock until the shown time, the time penalty or the idle hint
    /// next changes (a frame then is enough while nothing else moves).
    float NextTimerDue() const;

    std::int32_t moves = 0;
    float timer = 0.0f;
    std::int32_t score = 0;
    Timer scoreIncreaseTimer{SCORE_TIME};
    Timer hintTimer{HINT_TIME};
    std::int32_t countDeckTurn = 0;
    bool isGameWin = false;
    bool isAllowBlinkHint = false;
    bool isAllowAutoComplete = false;
    bool isAllowFinish = false;
    /// Runs when a game is first counted as played (writes the statistics; may be empty).
    std::function<void()> onFirstCount;

private:
    void ShowMoves();
    void ShowTime();
    void ShowScore();

    storage::GameSettings& settings;
    storage::StatsSettings& stats;
    IGameHud* hud;
    GameRules rules;
    bool isRecorded = false;
};

} // namespace game
