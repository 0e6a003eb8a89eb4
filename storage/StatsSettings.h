#pragma once
// The statistics of the six game types (draw mode x scoring mode): nine arrays
// indexed by the game type, changed at the start and end of every game and on
// the statistics screen, and kept inside the stored settings record.

#include <cstdint>
#include <vector>

namespace platform {
class AssetStore;
}

namespace storage {

class GameSettings;

/// Nine statistics arrays of int32, one entry per game type.
class StatsSettings {
public:
    /// The name of the packaged statistics asset.
    static constexpr const char* AssetName = "settings/StatsSettings";
    /// Entries of every array: one per game type.
    static constexpr int GameTypeCount = 6;

    /// Statistics of six zeros each, for tests.
    StatsSettings();
    /// Statistics as packaged in "settings/StatsSettings"; raises "Asset can't found" when
    /// missing and StoredDataError when an array is unusable.
    explicit StatsSettings(const platform::AssetStore& assets);
    ~StatsSettings();
    StatsSettings(const StatsSettings&) = delete;
    StatsSettings& operator=(const StatsSettings&) = delete;

    /// The live statistics; raises std::logic_error when none exists.
    static StatsSettings& Instance();

    /// stats when it has length entries, else length zeros.
    static std::vector<std::int32_t> Init(const std::vector<std::int32_t>& stats, int length);

    /// The game type 0..5 of the current draw and scoring settings (0 for any odd combination).
    static int GetGameTypeIndex(const GameSettings& settings);
    /// The same index under the scoring keeper's name.
    static int GetSolitaireType(const GameSettings& settings) { return GetGameTypeIndex(settings); }

    /// A game's first counted action: counts it as played once (sets isGameStarted).
    void StartCountGame(GameSettings& settings);
    /// The end of a game, won or not: isGameWon, the streaks and the running cumulative Vegas
    /// score.
    void SetStopStatsAndSetting(GameSettings& settings, bool isGameWin, std::int32_t score);
    /// The streaks of game type t after a game.
    void SetStatsStreak(int t, bool isGameWin);
    /// A win of game type t: games won, best score, shortest time and fewest moves.
    void SetStatsScoreAndTime(int t, std::int32_t score, std::int32_t time, std::int32_t moves);
    /// Recomputes every win rate that games played and won allow (the statistics screen opens).
    void CalculateStats();
    /// The player's reset: every array but the fewest moves becomes zeros.
    void CleadStats();

    std::vector<std::int32_t> gamesPlayed;          ///< games begun
    std::vector<std::int32_t> gamesWon;             ///< games won
    std::vector<std::int32_t> winRate;              ///< percentage of games won
    std::vector<std::int32_t> topScore;             ///< best final score
    std::vector<std::int32_t> shortestTime;         ///< shortest winning time in seconds (0: none)
    std::vector<std::int32_t> moves;                ///< fewest moves in a win (0: none)
    std::vector<std::int32_t> currentWinningStreak; ///< wins in a row
    std::vector<std::int32_t> currentLosingStreak;  ///< games not won in a row
    std::vector<std::int32_t> maxWinningStreak;     ///< longest winning streak

    /// Every array, in the order the settings record stores them, with its stored name.
    struct Member {
        const char* name;
        std::vector<std::int32_t> StatsSettings::*array;
    };
    /// The nine arrays in stored order: moves, topScore, gamesPlayed, gamesWon, winRate,
    /// shortestTime, currentWinningStreak, currentLosingStreak, maxWinningStreak.
    static const std::vector<Member>& Members();

    /// Sets every array to six zeros.
    void SetAllZero();

private:
    // Entry t of an array about to change; an array of the wrong length (as read from a
    // damaged record) is replaced by zeros first, since that is how the player saw it.
    std::int32_t& Slot(std::vector<std::int32_t>& array, int t);

    static StatsSettings* instance_;
};

} // namespace storage
