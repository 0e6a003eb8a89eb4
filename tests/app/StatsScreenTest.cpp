// The statistics window on the real application: each game type's eight
// figures as the player reads them, the daily challenge's crowns and trophies
// from the stored month rankings, and the reset that the back key cancels.

#include "AppFixture.h"

#include "app/StageScreen.h"
#include "platform/PrefsStore.h"
#include "platform/scene/Node.h"
#include "platform/ui/Text.h"
#include "storage/GameSettings.h"
#include "storage/StatsSettings.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

const std::string kRows = std::string(kWindows) + "StatsPref/Panel/Viewport/Content/";
const std::string kDialog = std::string(kWindows) + "DialogPref/Panel/";

class StatsScreenTest : public ::testing::Test {
protected:
    StatsScreenTest() : f("phone", false) { f.StartToTable(); }
    /// Opens the window from the HUD's choice panel; prepare runs once the panel is open (the
    /// press on the HUD counts the untouched game as played).
    void Open(const std::function<void()>& prepare = {}) {
        f.harness.TapNode("HUD/BottomPanel/MainButtons/New");
        f.harness.StepFrames(2);
        if (prepare)
            prepare();
        f.harness.TapNode("HUD/ChoicePanel/Entry4"); // Statistics
        f.harness.StepSeconds(0.6);
        ASSERT_EQ(WindowStack(*f.app->Stage()), std::vector<std::string>{"StatsPref"});
    }
    std::string Text(const std::string& path) {
        return f.harness.Get(kRows + path).GetComponent<platform::Text>()->GetText();
    }
    std::string Figure(int type, const char* name) {
        return Text("Type" + std::to_string(type) + "/" + name + "/Value");
    }
    AppFixture f;
};

struct TypeCase {
    int type;
    int played, won, storedRate, shortest;
    const char* rate;
    const char* time;
};

} // namespace

TEST_F(StatsScreenTest, EachGameTypeShowsItsFiguresWithWholePercentAndTimeTexts) {
    const TypeCase cases[] = {
        {0, 3, 1, 0, 5, "33%", "00:05"}, // truncated, not rounded
        {1, 3, 2, 0, 125, "66%", "02:05"},
        {2, 97, 97, 0, 3725, "100%", "1h:02:05"}, // whole in integers
        {3, 0, 0, 45, 0, "45%", "00:00"},         // none played: the stored rate stays
        {4, 1000, 999, 0, 59, "99%", "00:59"},
        {5, 7, 0, 0, 3600, "0%", "1h:00:00"},
    };
    storage::StatsSettings& s = f.app->Stats();
    Open([&] {
        for (const TypeCase& c : cases) {
            const auto i = static_cast<std::size_t>(c.type);
            s.gamesPlayed[i] = c.played;
            s.gamesWon[i] = c.won;
            s.winRate[i] = c.storedRate;
            s.shortestTime[i] = c.shortest;
            s.topScore[i] = 100 + c.type;
            s.currentWinningStreak[i] = 10 + c.type;
            s.currentLosingStreak[i] = 20 + c.type;
            s.maxWinningStreak[i] = 30 + c.type;
        }
    });
    for (const TypeCase& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(Figure(c.type, "WinRate"), c.rate);
        EXPECT_EQ(Figure(c.type, "ShortestTime"), c.time);
        EXPECT_EQ(Figure(c.type, "GamesPlayed"), std::to_string(c.played));
        EXPECT_EQ(Figure(c.type, "GamesWon"), std::to_string(c.won));
        EXPECT_EQ(Figure(c.type, "HighScores"), std::to_string(100 + c.type));
        EXPECT_EQ(Figure(c.type, "currentWinning"), std::to_string(10 + c.type));
        EXPECT_EQ(Figure(c.type, "currentLosingStreak"), std::to_string(20 + c.type));
        EXPECT_EQ(Figure(c.type, "maxWinningStreak"), std::to_string(30 + c.type));
    }
}

TEST_F(StatsScreenTest, CrownsCountDaysWonOnceAndTrophiesRewardGoodMonths) {
    // Today is 23 December 2026; the calendar begins in 2025.
    f.app->Settings().startYear = 2025;
    platform::IPrefsStore& prefs = f.app->Prefs();
    const auto key = [](int index, const char* month, int year) {
        return (index < 9 ? "0" + std::to_string(index) : std::to_string(index)) + month +
               std::to_string(year);
    };
    for (int i = 0; i < 28; ++i) // every day of February 2025: 28 crowns, 3 trophies
        prefs.SetInt(key(i, "02", 2025), 1);
    for (int i = 0; i < 9; ++i) // nine days of November 2026: no trophy
        prefs.SetInt(key(i, "11", 2026), 1);
    for (int i = 0; i < 10; ++i) // ten days of December 2026: one trophy
        prefs.SetInt(key(i, "12", 2026), 1);
    prefs.SetInt(key(20, "12", 2026), 2); // a day worth 2 is not counted
    prefs.SetInt(key(3, "01", 2027), 1);  // a month still to come is not counted
    Open();
    EXPECT_EQ(Text("Daily/Crowns/Value"), "47");
    EXPECT_EQ(Text("Daily/Trophies/Value"), "4");
}

TEST_F(StatsScreenTest, ResetAsksAndTheBackKeyCancelsIt) {
    storage::StatsSettings& s = f.app->Stats();
    Open([&] {
        s.gamesPlayed[1] = 4;
        s.gamesWon[1] = 2;
        s.moves[1] = 80;
    });
    f.TapInView(kRows + "Reset/ResetStats");
    f.harness.StepSeconds(0.6);
    ASSERT_EQ(WindowStack(*f.app->Stage()), (std::vector<std::string>{"StatsPref", "DialogPref"}));
    EXPECT_EQ(f.harness.Get(kDialog + "TitleStrip/Head").GetComponent<platform::Text>()->GetText(),
              "RESET STATS");
    EXPECT_EQ(f.harness.Get(kDialog + "Info").GetComponent<platform::Text>()->GetText(),
              "Delete all stats data.\nAre you sure?");
    // "Ok" wears the cancelling skin here; the back key still cancels.
    f.harness.PressKey(platform::Key::Back);
    f.harness.StepSeconds(0.6);
    EXPECT_EQ(s.gamesPlayed[1], 4);
    EXPECT_EQ(WindowStack(*f.app->Stage()), std::vector<std::string>{"StatsPref"});
    f.TapInView(kRows + "Reset/ResetStats");
    f.harness.StepSeconds(0.6);
    f.harness.TapNode(kDialog + "Buttons/Button0"); // Ok
    f.harness.StepSeconds(0.6);
    EXPECT_EQ(s.gamesPlayed[1], 0);
    EXPECT_EQ(s.gamesWon[1], 0);
    EXPECT_EQ(s.moves[1], 80) << "the fewest moves are kept";
    EXPECT_EQ(Figure(1, "GamesPlayed"), "0");
    EXPECT_EQ(Figure(1, "WinRate"), "0%");
    EXPECT_EQ(WindowStack(*f.app->Stage()), std::vector<std::string>{"StatsPref"});
    f.harness.PressKey(platform::Key::Back);
    f.harness.StepSeconds(0.6);
    EXPECT_TRUE(WindowStack(*f.app->Stage()).empty());
}
