/*
 * Keeps the statistics arrays and updates one entry of each affected array, chosen by the game
 * type that GetGameTypeIndex derives from the settings. StartCountGame counts a game as played,
 * SetStopStatsAndSetting records its outcome and streaks, and SetStatsScoreAndTime adds the
 * figures of a win. These updates reach the arrays through Slot, which repairs a wrong length
 * first. Win rates are not kept up to date by them; CalculateStats derives them from the games
 * played and won. The object built last is the one that Instance returns.
 */
#include "storage/StatsSettings.h"

#include "platform/AssetStore.h"
#include "platform/Log.h"
#include "storage/GameSettings.h"
#include "storage/JsonRead.h"
#include "storage/SettingsAssetReader.h"

#include <limits>
#include <stdexcept>

namespace storage {
namespace {

// Counters grow by one; a tampered record holding the largest value stays there.
void Increment(std::int32_t& value) {
    if (value < std::numeric_limits<std::int32_t>::max())
        ++value;
}

} // namespace

StatsSettings* StatsSettings::instance_ = nullptr;

StatsSettings::StatsSettings() {
    SetAllZero();
    instance_ = this;
}

StatsSettings::StatsSettings(const platform::AssetStore& assets) {
    const SettingsAssetReader reader("StatsSettings");
    const Json asset = assets.ReadSettings(AssetName);
    for (const auto& member : Members()) {
        // Only a score goes below zero (Vegas), and a rate is a percentage.
        const std::string name = member.name;
        const std::int32_t lowest =
            name == "topScore" ? std::numeric_limits<std::int32_t>::min() : 0;
        const std::int32_t highest =
            name == "winRate" ? 100 : std::numeric_limits<std::int32_t>::max();
        // Members yields pointers to members, so this one loop fills each array. Each passes keys
        // such as "winRate[2]" to the reader, and an error then names the exact entry.
        this->*member.array = reader.Each(
            reader.Member(asset, member.name), name,
            [&](const Json& entry, const std::string& key) {
                return reader.Integer(entry, key, lowest, highest);
            });
        if (static_cast<int>((this->*member.array).size()) != GameTypeCount)
            reader.Fail(member.name, "is not an array of six integers");
    }
    // Set last on purpose: when the loading above throws, no destructor runs for this object, and
    // an earlier assignment would leave the pointer aimed at a dead one.
    instance_ = this;
}

StatsSettings::~StatsSettings() {
    // An older object that is destroyed after a newer one took over must not clear the newer one's
    // registration.
    if (instance_ == this)
        instance_ = nullptr;
}

StatsSettings& StatsSettings::Instance() {
    if (instance_ == nullptr)
        throw std::logic_error("StatsSettings has not been created");
    return *instance_;
}

const std::vector<StatsSettings::Member>& StatsSettings::Members() {
    static const std::vector<Member> members = {
        {"moves", &StatsSettings::moves},
        {"topScore", &StatsSettings::topScore},
        {"gamesPlayed", &StatsSettings::gamesPlayed},
        {"gamesWon", &StatsSettings::gamesWon},
        {"winRate", &StatsSettings::winRate},
        {"shortestTime", &StatsSettings::shortestTime},
        {"currentWinningStreak", &StatsSettings::currentWinningStreak},
        {"currentLosingStreak", &StatsSettings::currentLosingStreak},
        {"maxWinningStreak", &StatsSettings::maxWinningStreak},
    };
    return members;
}

void StatsSettings::SetAllZero() {
    for (const auto& member : Members())
        this->*member.array = std::vector<std::int32_t>(GameTypeCount, 0);
}

// A negative length never matches and gives an empty array, as the size passed to the vector is
// held at 0 or more.
std::vector<std::int32_t> StatsSettings::Init(const std::vector<std::int32_t>& stats, int length) {
    if (length >= 0 && static_cast<int>(stats.size()) == length)
        return stats;
    return std::vector<std::int32_t>(length > 0 ? length : 0, 0);
}

// The draw mode gives the low step and the scoring mode the pair: standard 0 and 1, Vegas 2 and 3,
// cumulative Vegas 4 and 5. Three-card Vegas is 2 + 1 = 3. The flags are tested in this order, so
// standard wins when several are set.
int StatsSettings::GetGameTypeIndex(const GameSettings& settings) {
    const int draw = settings.isOneCardSet ? 0 : 1;
    if (settings.isStandardSet)
        return draw;
    if (settings.isVegasSet)
        return 2 + draw;
    if (settings.isCumulativeVegasSet)
        return 4 + draw;
    return 0;
}

std::int32_t& StatsSettings::Slot(std::vector<std::int32_t>& array, int t) {
    if (static_cast<int>(array.size()) != GameTypeCount) {
        const char* name = "?";
        // The array is recognised by its address, only to name it in the warning.
        for (const auto& member : Members())
            if (&(this->*member.array) == &array)
                name = member.name;
        platform::LogWarning("storage", "statistics {} held {} entries; starting again from zeros",
                             name, array.size());
        array = Init(array, GameTypeCount);
    }
    // The index is checked after the repair, so an entry is returned only from an array of full
    // length.
    if (t < 0 || t >= GameTypeCount)
        throw std::out_of_range("game type index out of range");
    return array[static_cast<std::size_t>(t)];
}

void StatsSettings::StartCountGame(GameSettings& settings) {
    // The flag makes repeated calls within one game harmless; it has to be false again before the
    // next game can be counted.
    if (settings.isGameStarted)
        return;
    settings.isGameStarted = true;
    Increment(Slot(gamesPlayed, GetGameTypeIndex(settings)));
}

// The game type is taken from the settings as they stand now, so they must still be those the game
// was played under. A win's score, time and moves are not recorded here; SetStatsScoreAndTime does
// that.
void StatsSettings::SetStopStatsAndSetting(GameSettings& settings, bool isGameWin,
                                           std::int32_t score) {
    settings.isGameWon = isGameWin;
    SetStatsStreak(GetGameTypeIndex(settings), isGameWin);
    // The running score is kept per draw mode and stored for a loss as well as for a win.
    if (settings.isCumulativeVegasSet) {
        if (settings.isOneCardSet)
            settings.scoreComulativeVegasOne = score;
        else
            settings.scoreComulativeVegasThree = score;
    }
}

void StatsSettings::SetStatsStreak(int t, bool isGameWin) {
    // Both references stay valid together, because Slot replaces the contents of no array but the
    // one it is given.
    std::int32_t& winning = Slot(currentWinningStreak, t);
    std::int32_t& losing = Slot(currentLosingStreak, t);
    if (!isGameWin) {
        Increment(losing);
        winning = 0;
        return;
    }
    Increment(winning);
    losing = 0;
    // The longest streak is compared after the increment, so the win just counted is included: a
    // streak going from 4 to 5 lifts a longest of 4 to 5.
    std::int32_t& longest = Slot(maxWinningStreak, t);
    if (winning > longest)
        longest = winning;
}

void StatsSettings::SetStatsScoreAndTime(int t, std::int32_t score, std::int32_t time,
                                         std::int32_t moveCount) {
    Increment(Slot(gamesWon, t));
    std::int32_t& best = Slot(topScore, t);
    if (best < score)
        best = score;
    std::int32_t& shortest = Slot(shortestTime, t);
    // 0 means that no time is recorded yet. Without this step the comparison below would never
    // accept a first time, as no positive number is less than 0.
    if (shortest == 0)
        shortest = time;
    if (time < shortest)
        shortest = time;
    std::int32_t& fewest = Slot(moves, t);
    // The same rule holds for moves: from 0, a win in 120 moves stores 120, a later one in 95
    // stores 95, and one in 130 changes nothing.
    if (fewest == 0)
        fewest = moveCount;
    if (moveCount < fewest)
        fewest = moveCount;
}

void StatsSettings::CalculateStats() {
    // Working on copies from Init makes arrays of the wrong length count as zeros here without
    // changing the stored ones.
    const auto played = Init(gamesPlayed, GameTypeCount);
    const auto won = Init(gamesWon, GameTypeCount);
    for (int t = 0; t < GameTypeCount; ++t) {
        // 64 bits are needed because 100 * w passes the 32-bit range once w exceeds 21,474,836.
        const std::int64_t p = played[static_cast<std::size_t>(t)];
        const std::int64_t w = won[static_cast<std::size_t>(t)];
        // With no games played, or more won than played, the old rate stays. The division drops
        // the fraction: 1 win in 3 games gives 33.
        if (p > 0 && w <= p)
            Slot(winRate, t) = static_cast<std::int32_t>(100 * w / p);
    }
}

void StatsSettings::CleadStats() {
    // A copy is needed, since SetAllZero overwrites moves along with the others.
    const auto keptMoves = moves;
    SetAllZero();
    moves = keptMoves;
}

} // namespace storage
