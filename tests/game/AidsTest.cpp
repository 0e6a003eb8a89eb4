// The aids on top of play: hints asked for and shown by themselves, the
// auto-complete offer and run, and the playback of the deal's winning line.

#include <functional>

#include <gtest/gtest.h>

#include "engine/Solitaire.h"
#include "game/doubles/GameTable.h"

using namespace game;
using gametest::GameTable;
using gametest::HudDouble;
using Lay = GameTable::Lay;

namespace {

// An ace on the tableau: the engine hints it home.
const std::map<int, std::vector<Lay>> kAceToHint{{-105, {{1, 1, true}}}};

// Everything high in the foundations; four tableau piles of J-Q-K, all face up except
// the J♠ under the 10♦. Sending the 10♦ home uncovers the J♠ and makes the offer possible.
std::map<int, std::vector<Lay>> NearlyFinished() {
    std::map<int, std::vector<Lay>> layout;
    const int foundationOfSuit[] = {-102, -101, -103, -104};
    for (int suit = 0; suit < 4; ++suit)
        for (int rank = 1; rank <= (suit == 1 ? 9 : 10); ++rank)
            layout[foundationOfSuit[suit]].push_back({rank, suit, true});
    layout[-105] = {{13, 3, true}, {12, 0, true}, {11, 2, true}};
    layout[-106] = {{13, 0, true}, {12, 2, true}, {11, 1, true}};
    layout[-107] = {{13, 1, true}, {12, 3, true}, {11, 0, true}};
    layout[-108] = {{13, 2, true}, {12, 1, true}, {11, 3, false}, {10, 1, true}};
    return layout;
}
constexpr int kTenDiamonds = 23, kJackSpades = 50;

} // namespace

TEST(Hints, AnEngineHintFliesTheCardThereAndBackBehindACancellableShield) {
    GameTable t;
    t.view.flightFrames = 5;
    t.Arrange(kAceToHint);
    ASSERT_TRUE(t.stage->HasHint());
    t.stage->OnHintsPressed();
    EXPECT_EQ(t.hud.shield, HudDouble::Shield::Partial);
    EXPECT_TRUE(t.hud.shieldAction);
    EXPECT_EQ(t.view.CurrentSpeed(), Speed::Hint);
    t.Run(0.5); // the flight lands; the player then reports the end of its list
    EXPECT_EQ(t.view.hintFlights, (std::vector<std::pair<int, int>>{{14, -101}}));
    EXPECT_EQ(t.hud.shield, HudDouble::Shield::None);
    EXPECT_EQ(t.view.PileOf(14), -105) << "a hint moves nothing";
    EXPECT_EQ(t.stage->GetManagerLogic().moves, 0);
    EXPECT_EQ(t.stage->GetManagerLogic().score, 0);
    EXPECT_FALSE(t.stage->GetExecutor().HasCommands());
    EXPECT_TRUE(t.settings.isGameStarted) << "asking for a hint starts the clock";

    // A touch on the shield ends a running hint at once.
    t.view.flightFrames = 60;
    t.stage->OnHintsPressed();
    t.Frame();
    ASSERT_TRUE(t.view.isMoving());
    t.hud.TouchShield();
    EXPECT_FALSE(t.view.isMoving());
    EXPECT_EQ(t.hud.shield, HudDouble::Shield::None);
    EXPECT_FALSE(t.stage->GetCommandUpdater().HasQueued());
}

TEST(Hints, WithoutAnEngineHintAUsefulStockCardIsPointedAtAndNothingFlies) {
    GameTable t;
    t.settings.isOneCardSet = true;
    t.Arrange({{-105, {{2, 0, true}}}}); // the ace of hearts waits in the stock
    const auto hints = t.stage->GetHints();
    ASSERT_EQ(hints.size(), 1u);
    EXPECT_EQ(hints[0].Action(), SolitaireEngine::ContractCommand::State::ShiftDeckOnece);
    EXPECT_EQ(hints[0].IdFrom(), t.Engine().GetLastClosedCardInDeck());
    t.stage->OnHintsPressed();
    t.Run(0.5);
    EXPECT_EQ(t.view.blinking, std::vector<int>{hints[0].IdFrom()});
    EXPECT_TRUE(t.view.hintFlights.empty());
    EXPECT_EQ(t.hud.shield, HudDouble::Shield::None);
}

TEST(Hints, WithNothingToDoThereIsNoHintAndNoShield) {
    GameTable t;
    std::vector<Lay> pile;
    for (int id = 3; id <= 52; ++id)
        pile.push_back({(id - 1) % 13 + 1, (id - 1) / 13, false});
    pile.push_back({1, 0, true}); // A♥ home-bound by tap, but never hinted from under nothing
    t.Arrange({{-105, pile}, {-106, {{2, 0, true}}}});
    // The only move left would be a non-ace tableau card home, which hints never propose.
    t.stage->OnClickCard(1, t.view.ParentOf(1));
    ASSERT_EQ(t.view.PileOf(1), -102);
    EXPECT_FALSE(t.stage->HasHint());
    t.stage->OnHintsPressed();
    EXPECT_EQ(t.hud.shield, HudDouble::Shield::None);
    EXPECT_TRUE(t.view.hintFlights.empty());
}

TEST(Hints, TheAutomaticHintBlinksOncePerIdlePeriodWhenSwitchedOn) {
    for (bool on : {true, false}) {
        SCOPED_TRACE(on ? "on" : "off");
        GameTable t;
        t.settings.isAutoHintSet = on;
        t.Arrange(kAceToHint);
        t.stage->OnClickAnywhere();
        t.Run(9.9);
        EXPECT_TRUE(t.view.blinking.empty()) << "not within the 10 s after a touch";
        t.Run(0.7);
        EXPECT_EQ(t.view.blinking, on ? std::vector<int>{14} : std::vector<int>{});
        t.Run(30.0);
        EXPECT_EQ(t.view.blinking.size(), on ? 1u : 0u) << "once per idle period";
        t.stage->OnClickAnywhere();
        EXPECT_TRUE(t.view.blinking.empty()) << "a touch stops every blink";
        t.Run(9.9);
        EXPECT_TRUE(t.view.blinking.empty());
        t.Run(0.7);
        EXPECT_EQ(t.view.blinking.size(), on ? 1u : 0u);
        EXPECT_TRUE(t.view.hintFlights.empty()) << "the automatic hint never flies";
    }
}

class AutoComplete : public ::testing::Test {
protected:
    GameTable t;
    void SetUp() override { t.Arrange(NearlyFinished()); }
    void Uncover() { t.stage->OnClickCard(kTenDiamonds, kJackSpades); }
};

TEST_F(AutoComplete, IsOfferedOnceHalfASecondAfterTheTableAllowsIt) {
    t.Run(1.0);
    EXPECT_EQ(t.hud.autoCompleteShows, 0);
    Uncover();
    t.Run(0.4);
    EXPECT_EQ(t.hud.autoCompleteShows, 0);
    t.Run(0.2);
    EXPECT_EQ(t.hud.autoCompleteShows, 1);
    t.Run(5.0);
    EXPECT_EQ(t.hud.autoCompleteShows, 1);
}

TEST_F(AutoComplete, TheSettingHidesTheButtonAndTogglingItWithdrawsTheOffer) {
    t.hud.autoCompleteSetting = false; // the HUD shows nothing while the setting is off
    Uncover();
    t.Run(1.0);
    EXPECT_EQ(t.hud.autoCompleteShows, 0);
    EXPECT_FALSE(t.stage->GetManagerLogic().isAllowAutoComplete) << "the offer was made";

    GameTable toggled;
    toggled.Arrange(NearlyFinished());
    toggled.stage->ResetAllowAutoComplete(false); // the settings screen's toggle
    toggled.stage->OnClickCard(kTenDiamonds, kJackSpades);
    toggled.Run(1.0);
    EXPECT_EQ(toggled.hud.autoCompleteShows, 0);
    toggled.stage->OnRestartGame(); // the next deal or restart arms it again
    EXPECT_TRUE(toggled.stage->GetManagerLogic().isAllowAutoComplete);
}

// The toggle may come while the offer waits out its half second (the settings screen
// opened right after the last card was uncovered): it withdraws that offer too, and a
// trip to the menu in between does not arm it again.
TEST_F(AutoComplete, TogglingTheSettingWhileTheOfferWaitsWithdrawsIt) {
    Uncover();
    t.Run(0.2);
    t.stage->ResetAllowAutoComplete(false);
    t.Run(1.0);
    EXPECT_EQ(t.hud.autoCompleteShows, 0);

    GameTable left;
    left.Arrange(NearlyFinished());
    left.stage->OnClickCard(kTenDiamonds, kJackSpades);
    left.Run(0.2);
    left.stage->ResetAllowAutoComplete(false);
    left.stage->OnBackToMenuPressed();
    EXPECT_FALSE(left.stage->GetManagerLogic().isAllowAutoComplete);
    left.Run(1.0);
    EXPECT_EQ(left.hud.autoCompleteShows, 0);
}

TEST_F(AutoComplete, AnUndoThatBreaksTheConditionHidesTheButtonAndArmsTheOfferAgain) {
    Uncover();
    t.Run(0.6);
    ASSERT_TRUE(t.hud.autoCompleteShown);
    t.stage->OnUndoPressed();
    t.stage->VisibleButtonComplete(); // started by the HUD after every undo
    t.Run(0.6);
    EXPECT_TRUE(t.hud.autoCompleteShown);
    t.Run(0.2);
    EXPECT_FALSE(t.hud.autoCompleteShown);
    EXPECT_TRUE(t.stage->GetManagerLogic().isAllowAutoComplete);
    Uncover();
    t.Run(0.6);
    EXPECT_EQ(t.hud.autoCompleteShows, 2);
}

TEST_F(AutoComplete, TheRunTapsEveryCardHomeEvenWithTapToMoveOffAndWinsOnce) {
    Uncover();
    t.Run(0.6);
    t.settings.isAutoTapMoveSet = false;
    t.view.flightFrames = 4;
    const std::size_t speedsBefore = t.view.speeds.size();
    t.stage->OnAuto();
    EXPECT_FALSE(t.hud.autoCompleteShown);
    EXPECT_EQ(t.hud.shield, HudDouble::Shield::Partial);
    t.Run(5.0);
    EXPECT_TRUE(t.Engine().IsComplete());
    EXPECT_EQ(t.popups.Count("Win"), 1);
    EXPECT_EQ(t.stats.gamesWon[1], 1);
    EXPECT_EQ(t.stage->GetManagerLogic().moves, 1 + 12) << "the run's taps are ordinary moves";
    for (std::size_t i = speedsBefore; i < t.view.speeds.size(); ++i)
        EXPECT_EQ(t.view.speeds[i], Speed::AutoComplete) << "speed selection " << i;
    EXPECT_EQ(t.Drift(), "");
}

TEST_F(AutoComplete, ANewDealStopsTheRun) {
    Uncover();
    t.Run(0.6);
    t.stage->OnAuto();
    t.Run(0.1);
    ASSERT_TRUE(t.stage->IsAutoCompleteRunning());
    t.stage->OnNewGamePressed();
    t.Run(3.0);
    EXPECT_FALSE(t.stage->IsAutoCompleteRunning());
    EXPECT_FALSE(t.stage->GetExecutor().HasCommands());
    EXPECT_EQ(t.stage->GetManagerLogic().moves, 0);
    EXPECT_EQ(t.Drift(), "");
}

class Solution : public ::testing::Test {
protected:
    GameTable t;
    void SetUp() override {
        t.view.flightFrames = 2;
        t.Deal();
        t.stage->OnClickDeck(); // some play before asking for the solution
        t.Settle();
    }
    // Frames until the exit dialog opens (at most a minute).
    void PlayToTheEnd() {
        for (int i = 0; i < 3600 && t.popups.Count("Dialog") == 0; ++i)
            t.Frame();
    }
};

TEST_F(Solution, RestartsWaitsThenPlaysWithoutHistoryScoreMovesOrWin) {
    const int restarts = t.view.restarts;
    t.stage->OnSolutionPressed();
    EXPECT_EQ(t.view.restarts, restarts + 1);
    EXPECT_TRUE(t.hud.solutionLayout);
    EXPECT_TRUE(t.saved.steps.empty());
    const std::string dealt = t.view.Describe();
    t.Run(1.5);
    EXPECT_EQ(t.view.Describe(), dealt) << "nothing moves during the first 1.6 s";
    t.Run(0.2);
    EXPECT_EQ(t.view.CurrentSpeed(), Speed::Solution1x);
    EXPECT_EQ(t.hud.shield, HudDouble::Shield::Partial);
    PlayToTheEnd();
    EXPECT_TRUE(t.Engine().IsComplete());
    EXPECT_EQ(t.Drift(), "");
    EXPECT_FALSE(t.stage->GetExecutor().HasCommands());
    EXPECT_EQ(t.stage->GetManagerLogic().score, 0);
    EXPECT_EQ(t.stage->GetManagerLogic().moves, 0);
    t.Run(2.0);
    EXPECT_EQ(t.popups.Count("Win"), 0);
    EXPECT_EQ(t.stats.gamesWon[1], 0);

    ASSERT_EQ(t.popups.Count("Dialog"), 1);
    const auto& dialog = t.popups.Last("Dialog");
    EXPECT_EQ(dialog.head, "EXIT FROM SOLUTION");
    EXPECT_EQ(dialog.info, "Would you like to retry this game?");
    std::vector<std::pair<std::string, int>> buttons;
    for (const auto& b : dialog.buttons)
        buttons.emplace_back(b.Name(), b.Color());
    EXPECT_EQ(buttons, (std::vector<std::pair<std::string, int>>{{"New Game", 2}, {"Restart", 0}}));
}

TEST_F(Solution, NewGameFromTheDialogRecordsALossAndDealsAFreshGame) {
    t.stage->OnSolutionPressed();
    t.Run(1.7);
    PlayToTheEnd();
    t.popups.Press("Dialog", "New Game");
    t.Frame();
    EXPECT_EQ(t.saved.clears.back(), true);
    EXPECT_EQ(t.stats.currentLosingStreak[1], 1);
    EXPECT_EQ(t.flow.calls.back(), "NewGame");
    EXPECT_FALSE(t.hud.solutionLayout);
    EXPECT_EQ(t.Drift(), "");
    EXPECT_FALSE(t.Engine().IsComplete());
}

TEST_F(Solution, PauseHoldsThePlaybackAndTripleSpeedResumesIt) {
    t.stage->OnSolutionPressed();
    t.Run(2.0);
    t.stage->GetCommandUpdater().Pause();
    t.Run(0.1);
    const std::string held = t.view.Describe();
    t.Run(1.0);
    EXPECT_EQ(t.view.Describe(), held);
    t.stage->ContinueSolution(Speed::Solution3x);
    t.Run(0.2);
    EXPECT_NE(t.view.Describe(), held);
    EXPECT_EQ(t.view.CurrentSpeed(), Speed::Solution3x);
}

// Pause or exit may be pressed during the 1.6 s wait: the playback then starts held (the
// exit dialog closed by the back key leaves it paused) until a speed button resumes it.
TEST_F(Solution, APauseOrExitDuringTheWaitHoldsThePlaybackFromItsStart) {
    const std::vector<std::pair<const char*, std::function<void(game::StageManager&)>>> holds{
        {"pause", [](game::StageManager& s) { s.GetCommandUpdater().Pause(); }},
        {"exit", [](game::StageManager& s) { s.OnExitSolution(); }},
    };
    for (const auto& [name, hold] : holds) {
        SCOPED_TRACE(name);
        t.stage->OnSolutionPressed();
        const std::string dealt = t.view.Describe();
        t.Run(0.5);
        hold(*t.stage);
        t.Run(2.0);
        EXPECT_EQ(t.view.Describe(), dealt) << "held from its start";
        t.stage->ContinueSolution(Speed::Solution2x);
        t.Run(0.2);
        EXPECT_NE(t.view.Describe(), dealt);
        EXPECT_EQ(t.Drift(), "");
    }
}

TEST_F(Solution, ExitPausesAndRestartDealsTheSameGameAgain) {
    const auto dealt = t.Engine().GetStartingCardsId();
    t.stage->OnSolutionPressed();
    t.Run(2.0);
    t.stage->OnExitSolution();
    EXPECT_TRUE(t.stage->GetCommandUpdater().IsPaused());
    ASSERT_EQ(t.popups.Count("Dialog"), 1);
    t.popups.Press("Dialog", "Restart");
    t.Run(3.0);
    EXPECT_EQ(t.Engine().GetStartingCardsId(), dealt);
    EXPECT_FALSE(t.stage->GetCommandUpdater().HasQueued());
    EXPECT_EQ(t.Drift(), "");
    EXPECT_EQ(t.popups.Count("Dialog"), 1) << "the stopped playback does not finish later";
}

TEST_F(Solution, ANewDealWithinTheFirstSecondsCancelsThePlayback) {
    t.stage->OnSolutionPressed();
    t.Run(1.0);
    t.stage->OnNewGamePressed();
    t.Run(3.0);
    EXPECT_FALSE(t.stage->GetCommandUpdater().IsPlaying());
    EXPECT_EQ(t.popups.Count("Dialog"), 0);
    EXPECT_TRUE(t.stage->GetManagerLogic().isAllowFinish) << "the new game may still be won";
    EXPECT_EQ(t.Drift(), "");
}
