// The statistics: game type index, counting a game, streaks, wins, win rate and reset.

#include "StorageFixture.h"

#include <limits>

namespace storage_test {
namespace {

using storage::StatsSettings;
using Array = std::vector<std::int32_t>;

class StatsSettingsTest : public StorageFixture {
protected:
    void SetUp() override {
        StorageFixture::SetUp();
        // This fixes the game type at index 1, which is why most tests below look at entry [1].
        playerPref->ApplyDefaultGameSettings(); // three-card standard
    }
    // A finished game of the current type, as the scoring keeper records it.
    void Finish(bool won, std::int32_t score = 0, std::int32_t time = 0, std::int32_t moves = 0) {
        // StartCountGame counts a game only while this flag is false. Without the reset, a second
        // Finish() in the same test would not be counted as played.
        settings->isGameStarted = false;
        stats->StartCountGame(*settings);
        // This call updates the streaks and the final score for wins and losses alike. The best
        // score, time and moves are passed on only for a win, so a quick loss cannot become the
        // shortest time.
        stats->SetStopStatsAndSetting(*settings, won, score);
        if (won)
            stats->SetStatsScoreAndTime(StatsSettings::GetGameTypeIndex(*settings), score, time,
                                        moves);
    }
};

TEST_F(StatsSettingsTest, GameTypeIndexFollowsDrawAndScoring) {
    struct Case {
        bool oneCard, standard, vegas, cumulative;
        int index;
    };
    // The index is two per scoring row plus one for the three-card draw. Vegas is row 1, so
    // three-card Vegas gives 2 x 1 + 1 = 3. The rows are tried in the order standard, Vegas,
    // cumulative. With no flag set the result is 0, even with three cards.
    const Case cases[] = {
        {true, true, false, false, 0},   {false, true, false, false, 1},
        {true, false, true, false, 2},   {false, false, true, false, 3},
        {true, false, false, true, 4},   {false, false, false, true, 5},
        {false, false, false, false, 0}, // no scoring flag at all
        {false, true, true, true, 1},    // the first matching row wins
        {true, false, true, true, 2},
    };
    for (const Case& c : cases) {
        settings->isOneCardSet = c.oneCard;
        settings->isStandardSet = c.standard;
        settings->isVegasSet = c.vegas;
        settings->isCumulativeVegasSet = c.cumulative;
        EXPECT_EQ(StatsSettings::GetGameTypeIndex(*settings), c.index)
            << c.oneCard << c.standard << c.vegas << c.cumulative;
        // Both functions must give the same number, as they name the same game type.
        EXPECT_EQ(StatsSettings::GetSolitaireType(*settings), c.index);
    }
}

TEST_F(StatsSettingsTest, AGameCountsAsPlayedOnceAtItsFirstAction) {
    stats->StartCountGame(*settings);
    // The first call sets isGameStarted, and the second finds it set and counts nothing.
    stats->StartCountGame(*settings);
    EXPECT_TRUE(settings->isGameStarted);
    EXPECT_EQ(stats->gamesPlayed, (Array{0, 1, 0, 0, 0, 0}));
}

TEST_F(StatsSettingsTest, FirstWinSetsShortestTimeAndFewestMovesAndOnlyBetterWinsLowerThem) {
    // The arrays start at 0, which means no win yet and not a best of zero. A plain "lower than"
    // test would never accept 300, so the first win has to be taken as it is.
    Finish(true, 500, 300, 120);
    EXPECT_EQ(stats->shortestTime[1], 300);
    EXPECT_EQ(stats->moves[1], 120);
    EXPECT_EQ(stats->topScore[1], 500);

    Finish(true, 400, 450, 150); // slower, more moves, lower score
    EXPECT_EQ(stats->shortestTime[1], 300);
    EXPECT_EQ(stats->moves[1], 120);
    EXPECT_EQ(stats->topScore[1], 500);

    // Better in all three: 200 is below 300, 90 below 120, and 600 above 500.
    Finish(true, 600, 200, 90);
    EXPECT_EQ(stats->shortestTime[1], 200);
    EXPECT_EQ(stats->moves[1], 90);
    EXPECT_EQ(stats->topScore[1], 600);
    EXPECT_EQ(stats->gamesWon[1], 3);
    EXPECT_EQ(stats->gamesPlayed[1], 3);
}

TEST_F(StatsSettingsTest, ALossAfterThreeWinsEndsTheStreakAndKeepsTheLongest) {
    for (int i = 0; i < 3; ++i)
        Finish(true, 10, 100, 100);
    EXPECT_EQ(stats->maxWinningStreak[1], 3);
    // The loss sets the winning streak to 0 and starts the losing streak at 1, but the longest
    // streak of 3 is a record and stays.
    Finish(false);
    EXPECT_EQ(stats->currentWinningStreak[1], 0);
    EXPECT_EQ(stats->currentLosingStreak[1], 1);
    EXPECT_EQ(stats->maxWinningStreak[1], 3);
    EXPECT_FALSE(settings->isGameWon);
    // The new streak is only 1, so the longest remains 3 until a streak passes it.
    Finish(true, 10, 100, 100);
    EXPECT_EQ(stats->currentLosingStreak[1], 0);
    EXPECT_EQ(stats->currentWinningStreak[1], 1);
    EXPECT_EQ(stats->maxWinningStreak[1], 3);
    EXPECT_TRUE(settings->isGameWon);
}

TEST_F(StatsSettingsTest, SwitchingScoringMovesUpdatesToAnotherType) {
    Finish(true, 700, 100, 80);
    // With the three-card draw unchanged, going from standard to Vegas moves the index from 1 to
    // 3. The loss is booked there, so the winning streak of 1 in standard is not broken.
    settings->isStandardSet = false;
    settings->isVegasSet = true;
    Finish(false);
    EXPECT_EQ(stats->gamesPlayed, (Array{0, 1, 0, 1, 0, 0}));
    EXPECT_EQ(stats->gamesWon, (Array{0, 1, 0, 0, 0, 0}));
    EXPECT_EQ(stats->currentWinningStreak, (Array{0, 1, 0, 0, 0, 0}));
    EXPECT_EQ(stats->currentLosingStreak, (Array{0, 0, 0, 1, 0, 0}));
}

TEST_F(StatsSettingsTest, TheFinalScoreBecomesTheRunningTotalOnlyInCumulativeVegas) {
    struct Case {
        bool cumulative, oneCard;
        std::int32_t one, three;
    };
    // In the first row the one-card total becomes -40 and the three-card total keeps its 5; in the
    // second it is the other way round. In the third the game is standard, and both totals stay.
    const Case cases[] = {{true, true, -40, 5}, {true, false, 7, -40}, {false, true, 7, 5}};
    for (const Case& c : cases) {
        settings->isStandardSet = !c.cumulative;
        settings->isCumulativeVegasSet = c.cumulative;
        settings->isOneCardSet = c.oneCard;
        // The two start values differ from each other and from -40, so a wrong target shows at
        // once. The score replaces the total and is not added: 7 becomes -40, not -33.
        settings->scoreComulativeVegasOne = 7;
        settings->scoreComulativeVegasThree = 5;
        stats->SetStopStatsAndSetting(*settings, false, -40);
        EXPECT_EQ(settings->scoreComulativeVegasOne, c.one) << c.cumulative << c.oneCard;
        EXPECT_EQ(settings->scoreComulativeVegasThree, c.three) << c.cumulative << c.oneCard;
    }
}

TEST_F(StatsSettingsTest, WinRateIsRoundedDownAndKeptWhenItCannotBeComputed) {
    struct Case {
        std::int32_t played, won, before, after;
    };
    // 2 of 3 is 66.67 and is cut to 66. With no games played, or with more wins than games (3 of
    // 2), the old rate stays. No win in 1 game is a valid 0 and does replace the 50. In the last
    // row the wins times 100 would overflow 32 bits, so the product needs a wider type to reach
    // 99.
    const Case cases[] = {
        {3, 2, 0, 66},
        {97, 97, 0, 100},
        {0, 0, 42, 42},
        {2, 3, 7, 7},
        {1, 0, 50, 0},
        {std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::max() - 1, 0,
         99},
    };
    for (const Case& c : cases) {
        // Entry 4 is not the current game type, which is 1, so CalculateStats has to work on the
        // other types as well.
        stats->gamesPlayed[4] = c.played;
        stats->gamesWon[4] = c.won;
        stats->winRate[4] = c.before;
        stats->CalculateStats();
        EXPECT_EQ(stats->winRate[4], c.after) << c.played << "/" << c.won;
    }
}

TEST_F(StatsSettingsTest, InitKeepsOnlyArraysOfTheAskedLength) {
    const Array six{1, 2, 3, 4, 5, 6};
    EXPECT_EQ(StatsSettings::Init(six, 6), six);
    // A shorter, a longer and an empty array all give six zeros: nothing is padded or cut, because
    // entries of a wrong length cannot be matched to game types.
    for (const Array& odd : {Array{1, 2, 3, 4}, Array{1, 2, 3, 4, 5, 6, 7}, Array{}})
        EXPECT_EQ(StatsSettings::Init(odd, 6), Array(6, 0)) << odd.size();
}

TEST_F(StatsSettingsTest, ResetClearsEverythingButTheFewestMoves) {
    Finish(true, 300, 100, 77);
    Finish(false);
    // One win in two games gives a rate of 50, so the reset has a win rate other than 0 to clear.
    stats->CalculateStats();
    stats->CleadStats();
    for (const auto& member : StatsSettings::Members()) {
        // The 77 moves of the win stay at index 1, while every other array goes back to six zeros.
        const Array expected =
            std::string(member.name) == "moves" ? Array{0, 77, 0, 0, 0, 0} : Array(6, 0);
        EXPECT_EQ(stats.get()->*member.array, expected) << member.name;
    }
}

TEST_F(StatsSettingsTest, CountersAtTheirLargestValueStayThere) {
    const std::int32_t top = std::numeric_limits<std::int32_t>::max();
    stats->gamesPlayed[1] = top;
    stats->gamesWon[1] = top;
    stats->currentLosingStreak[1] = top;
    // This game would add one to gamesPlayed and one to the losing streak. Signed overflow is
    // undefined behaviour in C++, so the counters must stop at the limit before the addition.
    Finish(false);
    // The loss above does not pass through this call, so it is made directly to see that the wins
    // stay at the limit too.
    stats->SetStatsScoreAndTime(1, 1, 1, 1);
    EXPECT_EQ(stats->gamesPlayed[1], top);
    EXPECT_EQ(stats->gamesWon[1], top);
    EXPECT_EQ(stats->currentLosingStreak[1], top);
}

} // namespace
} // namespace storage_test
