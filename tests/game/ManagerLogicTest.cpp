// The running figures: the scoring rules of the three modes, the clock, the
// status bars' limits and the statistics written when a game ends.

#include <gtest/gtest.h>

#include <vector>

#include "game/ManagerLogic.h"
#include "game/doubles/ScreenDoubles.h"
#include "storage/GameSettings.h"
#include "storage/StatsSettings.h"

using namespace game;

namespace {

class ManagerLogicTest : public ::testing::Test {
protected:
    storage::GameSettings settings;
    storage::StatsSettings stats;
    gametest::HudDouble hud;
    ManagerLogic logic{settings, stats, &hud};

    GameRules Rules(ScoringMode mode, bool isOneCard) {
        settings.isStandardSet = mode == ScoringMode::Standard;
        settings.isVegasSet = mode == ScoringMode::Vegas;
        settings.isCumulativeVegasSet = mode == ScoringMode::CumulativeVegas;
        settings.isOneCardSet = isOneCard;
        return GameRules::FromSettings(settings);
    }
    void Play(float seconds) {
        for (float t = 0.0f; t < seconds; t += 0.5f)
            logic.IncreaseTimers(0.5f);
    }
};

struct ModeCase {
    const char* name;
    ScoringMode mode;
    bool isOneCard;
    int gameType;
    int startScore;    // with running totals one-card 300, three-card -40
    int afterPlay;     // a score of 7 after 31.5 s in 0.5 s frames: three alarms of 10.5 s each
    int afterTakeBack; // a score of 3 after taking back 10 points
    int recycles;      // recycles before HasDeckTurn says no
    int runningOne, runningThree; // the running totals after a game ended on a score of 123
};

const ModeCase kModes[] = {
    {"standard one", ScoringMode::Standard, true, 0, 0, 1, 0, 2, 300, -40},
    {"standard three", ScoringMode::Standard, false, 1, 0, 1, 0, 2, 300, -40},
    {"vegas one", ScoringMode::Vegas, true, 2, 0, 7, -7, 2, 300, -40},
    {"vegas three", ScoringMode::Vegas, false, 3, 0, 7, -7, 2, 300, -40},
    {"cumulative one", ScoringMode::CumulativeVegas, true, 4, 300, 7, -7, 0, 123, -40},
    {"cumulative three", ScoringMode::CumulativeVegas, false, 5, -40, 7, -7, 0, 300, 123},
};

} // namespace

TEST_F(ManagerLogicTest, ScoringRulesOfTheThreeModes) {
    for (const ModeCase& c : kModes) {
        SCOPED_TRACE(c.name);
        settings.scoreComulativeVegasOne = 300;
        settings.scoreComulativeVegasThree = -40;
        const GameRules rules = Rules(c.mode, c.isOneCard);
        EXPECT_EQ(rules.gameType, c.gameType);

        logic.InitScoring(rules);
        EXPECT_EQ(logic.score, c.startScore);
        EXPECT_EQ(hud.score, c.startScore);
        EXPECT_TRUE(logic.isAllowAutoComplete && logic.isAllowFinish && logic.isAllowBlinkHint);

        logic.score = 7;
        Play(31.5f);
        EXPECT_EQ(logic.score, c.afterPlay);
        EXPECT_EQ(hud.time, 31);

        logic.score = 3;
        logic.AddScore(-10);
        EXPECT_EQ(logic.score, c.afterTakeBack);

        int allowed = 0;
        while (logic.HasDeckTurn() && allowed < 10) {
            ++logic.countDeckTurn;
            ++allowed;
        }
        EXPECT_EQ(allowed, c.recycles);

        logic.score = 123;
        logic.SetStopStatsAndSetting();
        EXPECT_EQ(settings.scoreComulativeVegasOne, c.runningOne);
        EXPECT_EQ(settings.scoreComulativeVegasThree, c.runningThree);
    }
}

TEST_F(ManagerLogicTest, TheWinBonusIsTenThousandOverTheSecondsAndEscapesTheFloor) {
    logic.InitScoring(Rules(ScoringMode::Vegas, true));
    logic.score = -50;
    logic.timer = 125.5f;
    logic.AddScoreTimeBonus();
    EXPECT_EQ(logic.score, -50 + 79);
    EXPECT_EQ(hud.score, 29);
}

TEST_F(ManagerLogicTest, AGameCountsAsPlayedOnceInTheTypeItWasDealtWith) {
    logic.InitScoring(Rules(ScoringMode::Standard, false)); // type 1
    settings.isOneCardSet = true;                           // changed mid-game in the settings
    logic.StartCountGame();
    logic.StartCountGame();
    EXPECT_TRUE(settings.isGameStarted);
    EXPECT_EQ(stats.gamesPlayed, (std::vector<int>{0, 1, 0, 0, 0, 0}));
    logic.SetStopStatsAndSetting();
    EXPECT_EQ(stats.currentLosingStreak, (std::vector<int>{0, 1, 0, 0, 0, 0}));
}

TEST_F(ManagerLogicTest, AGameIsRecordedOnce) {
    logic.InitScoring(Rules(ScoringMode::Standard, true));
    stats.currentWinningStreak[0] = 3;
    stats.maxWinningStreak[0] = 3;
    logic.SetStopStatsAndSetting();
    logic.isGameWin = true;
    logic.SetStopStatsAndSetting(); // a win after giving up
    EXPECT_EQ(stats.currentLosingStreak[0], 1);
    EXPECT_EQ(stats.currentWinningStreak[0], 0);
    EXPECT_EQ(stats.maxWinningStreak[0], 3);
    EXPECT_FALSE(settings.isGameWon);

    logic.InitScoring(Rules(ScoringMode::Standard, true)); // the next game may be recorded
    logic.isGameWin = true;
    logic.SetStopStatsAndSetting();
    EXPECT_EQ(stats.currentWinningStreak[0], 1);
    EXPECT_EQ(stats.currentLosingStreak[0], 0);
    EXPECT_TRUE(settings.isGameWon);
}

TEST_F(ManagerLogicTest, WinsKeepTheBestScoreShortestTimeAndFewestMoves) {
    logic.InitScoring(Rules(ScoringMode::Standard, false));
    struct Win {
        int score, time, moves;
        int top, shortest, fewest;
    };
    const Win wins[] = {
        {400, 300, 120, 400, 300, 120}, // the first win sets all three, though larger than 0
        {350, 320, 130, 400, 300, 120}, // a worse win leaves them
        {500, 299, 119, 500, 299, 119},
    };
    for (const Win& w : wins) {
        logic.SetStatsScoreAndTime(w.score, w.time, w.moves);
        EXPECT_EQ(stats.topScore[1], w.top);
        EXPECT_EQ(stats.shortestTime[1], w.shortest);
        EXPECT_EQ(stats.moves[1], w.fewest);
    }
    EXPECT_EQ(stats.gamesWon[1], 3);
}

TEST_F(ManagerLogicTest, PastTheBarsLimitsTheBarsShowTheirLargestFigureAndCountingGoesOn) {
    logic.InitScoring(Rules(ScoringMode::Vegas, true));
    logic.SetBeginMove(99999);
    logic.AddMoves();
    EXPECT_EQ(logic.moves, 100000);
    EXPECT_EQ(hud.move, 99999);
    logic.SetBeginTimer(86400);
    logic.IncreaseTimers(2.0f);
    EXPECT_EQ(logic.WholeSeconds(), 86402);
    EXPECT_EQ(hud.time, 86400);
    logic.SetBeginScore(99990);
    logic.AddScore(20);
    EXPECT_EQ(logic.score, 100010);
    EXPECT_EQ(hud.score, 99999);
}

TEST_F(ManagerLogicTest, TheIdleAlarmFiresTenSecondsAfterTheLastActionInEveryMode) {
    logic.InitScoring(Rules(ScoringMode::CumulativeVegas, true));
    int alarms = 0;
    for (int i = 0; i < 19; ++i)
        alarms += logic.IncreaseTimers(0.5f);
    logic.StartCountGame(); // an action at 9.5 s starts a new idle period
    for (int i = 0; i < 20; ++i)
        alarms += logic.IncreaseTimers(0.5f);
    EXPECT_EQ(alarms, 0);
    alarms += logic.IncreaseTimers(0.5f);
    EXPECT_EQ(alarms, 1);
}

TEST_F(ManagerLogicTest, SteppingOnlyWhenTheNextTimerIsDueShowsWhatEveryFrameWouldShow) {
    // A game left alone is stepped only when the clock, the time penalty or the idle hint
    // next changes: it shows every second, loses the same points and hints as often as a
    // game stepped every frame.
    for (const ScoringMode mode : {ScoringMode::Standard, ScoringMode::Vegas}) {
        storage::StatsSettings otherStats;
        gametest::HudDouble everyFrameHud;
        ManagerLogic everyFrame{settings, otherStats, &everyFrameHud};
        const GameRules rules = Rules(mode, true);
        logic.InitScoring(rules);
        everyFrame.InitScoring(rules);
        int alarms = 0, everyFrameAlarms = 0;
        std::vector<int> shown;
        while (logic.timer < 35.0f) {
            const float due = logic.NextTimerDue();
            ASSERT_GT(due, 0.0f);
            ASSERT_LE(due, 1.01f);
            alarms += logic.IncreaseTimers(due);
            if (shown.empty() || shown.back() != hud.time)
                shown.push_back(hud.time);
        }
        while (everyFrame.timer < logic.timer)
            everyFrameAlarms += everyFrame.IncreaseTimers(1.0f / 60.0f);
        EXPECT_EQ(shown.size(), 35u) << "each second 1..35 shown once";
        EXPECT_EQ(shown.back(), everyFrameHud.time);
        EXPECT_EQ(hud.score, everyFrameHud.score);
        EXPECT_EQ(alarms, everyFrameAlarms);
        EXPECT_GT(alarms, 0);
    }
}
