// A whole won game from a fresh data folder: the deal's stored line played as a player
// would, with real pointer events (drags onto the target, taps on the stock), then the win
// window, the celebration ended by a tap, the result window with its lines and each of its
// three buttons on a fresh run, and the statistics recorded once. Each case plays a deal of
// the packaged table drawn with its own seed, so a deal that fails can be played again.

#include "AppFixture.h"
#include "TablePlayer.h"
#include "common/TableDrift.h"

#include "engine/ContractCommand.h"
#include "engine/Solitaire.h"
#include "game/StageManager.h"
#include "platform/scene/Node.h"
#include "platform/ui/Text.h"
#include "screens/PopUpManager.h"
#include "app/StageScreen.h"
#include "storage/GameSettings.h"
#include "storage/StatsSettings.h"
#include "storage/StringsConvert.h"
#include "table/CardItem.h"
#include "table/SmoothMovementManager.h"
#include "table/SolitaireStageViewHelperClass.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>

namespace {

using SolitaireEngine::ContractCommand;
using State = ContractCommand::State;

int Sum(const std::vector<std::int32_t>& v) {
    return std::accumulate(v.begin(), v.end(), 0);
}

std::string TextOf(AppFixture& f, const std::string& path) {
    const platform::Node* n = f.harness.Find(path);
    if (!n || !n->GetComponent<platform::Text>())
        return "<missing " + path + ">";
    return n->GetComponent<platform::Text>()->GetText();
}

struct ButtonCase {
    const char* caption;
    bool sameDeal;      // the restart keeps the finished deal
    bool randomDeal;    // the label the next deal carries
    std::uint64_t seed; // draws the deal played
};

class WonGame : public ::testing::TestWithParam<ButtonCase> {};

} // namespace

TEST_P(WonGame, PlayedThroughTheScreensEndsInTheResultWindowAndItsButton) {
    const ButtonCase c = GetParam();
    AppFixture f("phone", false);
    f.StartToTable();
    ASSERT_NE(f.app->Stage(), nullptr);
    app::StageScreen& s = *f.app->Stage();
    storage::GameSettings& settings = f.app->Settings();
    storage::StatsSettings& stats = f.app->Stats();
    // The table dealt a deal of its own choosing; the case's deal is drawn from the same
    // table with the case's seed and handed over as the calendar hands over a day's deal.
    SCOPED_TRACE(testing::Message() << "the deal drawn with seed " << c.seed);
    const game::DealRecord record = DealDrawn(f, c.seed);
    TablePlayer player(f);
    player.Rest();
    SolitaireEngine::Solitaire* engine = s.Stage().GetSolitaire();
    ASSERT_NE(engine, nullptr);
    const std::vector<int> dealt = engine->GetStartingCardsId();
    const std::vector<ContractCommand> line = engine->GetSolution();
    ASSERT_FALSE(line.empty());
    ASSERT_EQ(Sum(stats.gamesWon), 0);
    ASSERT_EQ(settings.calendarData, record) << "the deal on the table is the one drawn";

    f.audio.played.clear();
    player.Play(line);
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    ASSERT_TRUE(engine->IsComplete());
    // every card reaching a foundation chimes (effects are on); every touch taps
    EXPECT_GT(PlayedCount(f.audio, "sounds/destroyKCard"), 0);
    EXPECT_GT(PlayedCount(f.audio, "sounds/touchCard"), 0);
    EXPECT_EQ(PlayedCount(f.audio, "sounds/win_"), 0) << "not before the win is seen";
    // The last cards were played by hand while the auto-complete offer stood.
    EXPECT_TRUE(f.harness.IsShown("HUD/AutoComplete"));

    // The win window comes half a second later and closes itself after four.
    f.harness.StepSeconds(1.0);
    EXPECT_EQ(WindowStack(s), std::vector<std::string>{"WinPref"});
    EXPECT_EQ(Sum(stats.gamesWon), 1) << "recorded when the game ends";
    EXPECT_EQ(PlayedCount(f.audio, "sounds/win_"), 1) << "the fanfare, once";
    EXPECT_EQ(PlayedCount(f.audio, "sounds/claps_"), 0) << "the applause waits for the dance";
    EXPECT_FALSE(f.harness.IsShown("HUD/AutoComplete")) << "the offer goes with the win";
    f.harness.StepSeconds(4.5);
    EXPECT_TRUE(WindowStack(s).empty());
    ASSERT_TRUE(f.harness.IsShown("HUD/TriggerFull")) << "the celebration runs";
    EXPECT_TRUE(f.harness.IsShown("HUD/TriggerFull/TapToContinue"));
    EXPECT_FALSE(f.harness.IsShown("HUD/AutoComplete"));
    EXPECT_EQ(PlayedCount(f.audio, "sounds/claps_"), 1) << "applause with the celebration";
    f.harness.StepSeconds(3);
    EXPECT_TRUE(WindowStack(s).empty()) << "the result waits for the celebration";
    f.harness.TapNode("HUD/TriggerFull/TapToContinue"); // the words are part of the shield
    f.harness.StepSeconds(3); // the result window slides in and builds its lines
    EXPECT_FALSE(f.harness.IsShown("HUD/TriggerFull"));
    EXPECT_FALSE(f.harness.IsShown("HUD/AutoComplete"));
    ASSERT_EQ(WindowStack(s), std::vector<std::string>{"ResultPref"});

    // The statistics, once: played, won, the streak and the best time of this game type.
    EXPECT_EQ(Sum(stats.gamesPlayed), 1);
    EXPECT_EQ(Sum(stats.gamesWon), 1);
    EXPECT_EQ(Sum(stats.currentWinningStreak), 1);
    EXPECT_EQ(Sum(stats.currentLosingStreak), 0);
    std::size_t t = 0;
    while (t < stats.gamesWon.size() && stats.gamesWon[t] == 0)
        ++t;
    ASSERT_LT(t, stats.gamesWon.size());
    EXPECT_GT(stats.shortestTime[t], 0);
    EXPECT_GT(stats.moves[t], 0);

    // Score with the best score, time with the best time, moves with the fewest moves.
    std::string window = s.PopUps().Animator().window.back().Obj()->Path() + "/";
    window.erase(0, window.find('/') + 1); // paths are read from under the root
    const std::string list = window + "Panel/BottomPanel/List/";
    const auto left = [&](int i) { return TextOf(f, list + "Line" + std::to_string(i) + "/Left"); };
    const auto right = [&](int i) {
        return TextOf(f, list + "Line" + std::to_string(i) + "/Right");
    };
    EXPECT_EQ(right(0), std::to_string(stats.topScore[t]));
    EXPECT_EQ(left(0), right(0)) << "the first win is the best score";
    EXPECT_EQ(left(1), Convert::StringsConvert::ConvertToMinutesSeconds(stats.shortestTime[t]));
    EXPECT_EQ(right(1), left(1));
    EXPECT_EQ(left(2), std::to_string(stats.moves[t]));
    EXPECT_EQ(right(2), left(2));
    EXPECT_EQ(f.harness.Find(list + "Line3"), nullptr) << "three lines only";
    f.Shot("won_result");

    // The buttons in their order; the case's button leads on.
    const std::string row = window + "Panel/BottomPanel/ButtonsPortrait/";
    const char* captions[] = {"Random Shuffle", "Winning Deal", "Restart This Game"};
    int index = -1;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(TextOf(f, row + "Button" + std::to_string(i) + "/Caption"), captions[i]);
        if (std::string(captions[i]) == c.caption)
            index = i;
    }
    ASSERT_GE(index, 0);
    if (!c.sameDeal)
        settings.randomDeal = !c.randomDeal; // the button must set it
    const bool labelBefore = settings.randomDeal;
    f.harness.TapNode(row + "Button" + std::to_string(index));
    f.Settle();
    player.Rest();
    EXPECT_TRUE(WindowStack(s).empty());
    ASSERT_NE(s.Stage().GetSolitaire(), nullptr);
    EXPECT_FALSE(s.Stage().GetSolitaire()->IsComplete()) << "a game to play on the table";
    if (c.sameDeal)
        EXPECT_EQ(s.Stage().GetSolitaire()->GetStartingCardsId(), dealt);
    else
        EXPECT_NE(s.Stage().GetSolitaire()->GetStartingCardsId(), dealt) << "a deal of its own";
    EXPECT_EQ(testutil::Drift(s.View(), *s.Stage().GetSolitaire()), "");
    EXPECT_EQ(settings.randomDeal, c.sameDeal ? labelBefore : c.randomDeal);
    EXPECT_EQ(Sum(stats.gamesPlayed), 1) << "the finished game is not recorded again";
    EXPECT_EQ(Sum(stats.gamesWon), 1);
    EXPECT_EQ(Sum(stats.currentWinningStreak), 1);
}

INSTANTIATE_TEST_SUITE_P(ResultButtons, WonGame,
                         // 7397 draws a deal whose line puts a king on the left of two
                         // empty piles.
                         ::testing::Values(ButtonCase{"Random Shuffle", false, true, 7397},
                                           ButtonCase{"Winning Deal", false, false, 2},
                                           ButtonCase{"Restart This Game", true, false, 3}),
                         [](const auto& info) {
                             std::string name;
                             for (const char* p = info.param.caption; *p; ++p)
                                 if (*p != ' ')
                                     name += *p;
                             return name;
                         });
