// Whole games with no screen: a stored record's winning line played through the
// player's touches to a win, and thousands of random legal actions with random
// undos that must keep the engine and the view in step.

#include <gtest/gtest.h>

#include <array>
#include <random>

#include "engine/Solitaire.h"
#include "game/doubles/GameTable.h"
#include "storage/StringsConvert.h"

using namespace game;
using gametest::GameTable;
using SolitaireEngine::ContractCommand;
using State = SolitaireEngine::ContractCommand::State;

namespace {

// Plays one recorded action the way a player would: drops for moves, taps on the stock.
void PlayAsPlayer(GameTable& t, const ContractCommand& action, bool isOneCard) {
    gametest::DraggedCard dragged;
    switch (action.Action()) {
    case State::Move:
        t.stage->OnClickAnywhere();
        // The parent is looked up in the view at the moment of the drop, since earlier actions may
        // have moved the card.
        t.stage->OnDropCard(action.IdFrom(), t.view.ParentOf(action.IdFrom()), {action.IdTo()},
                            &dragged);
        break;
    case State::ShiftDeckOnece:
    case State::ShiftDeckTwice:
    case State::ShiftDeckThird: {
        // Relies on the three shift states having consecutive values: the third minus the first
        // plus one gives three draws.
        const int draws =
            static_cast<int>(action.Action()) - static_cast<int>(State::ShiftDeckOnece) + 1;
        // In one-card draw each card needs a tap of its own. In three-card draw a single tap
        // stands for the whole action, however many cards it turned.
        for (int i = 0; i < (isOneCard ? draws : 1); ++i) {
            t.stage->OnClickAnywhere();
            t.stage->OnClickDeck();
        }
        break;
    }
    case State::ReverseDeck:
        t.stage->OnClickAnywhere();
        t.stage->OnTurnDeck();
        break;
    default: // a turn-over happens by itself when the move uncovers the card
        break;
    }
}

// The parameter is true for one-card draw and false for three-card draw.
class WholeGame : public ::testing::TestWithParam<bool> {};

} // namespace

// Follows one game from the deal through the win, the celebration and the result window to the
// next deal, and checks at each stage that the game is counted once. The order matters, because
// each window opens only after the step before it.
TEST_P(WholeGame, AStoredWinningLinePlayedByTouchWinsOnceAndIsRecordedOnce) {
    const bool isOneCard = GetParam();
    GameTable t;
    t.settings.isOneCardSet = isOneCard;
    t.view.flightFrames = 3;
    t.Deal();
    ASSERT_EQ(t.Drift(), "");
    // The statistics keep the two draw modes apart: index 0 is one-card draw, index 1 three-card
    // draw.
    const int type = isOneCard ? 0 : 1;
    // Taken as a copy, so that the loop does not depend on what the engine does with its own line
    // during play.
    const std::vector<ContractCommand> line = t.Engine().GetSolution();
    ASSERT_FALSE(line.empty());

    for (std::size_t i = 0; i < line.size(); ++i) {
        PlayAsPlayer(t, line[i], isOneCard);
        t.Settle();
        ASSERT_EQ(t.Drift(), "") << "after action " << i;
        // Every command that can be undone has its saved step; the two counts must agree after
        // each action, or a resumed game could not be undone correctly.
        ASSERT_EQ(t.saved.steps.size(), t.stage->GetExecutor().Count());
    }
    ASSERT_TRUE(t.Engine().IsComplete());
    const int moves = t.stage->GetManagerLogic().moves;
    EXPECT_EQ(t.popups.Count("Win"), 0) << "the end of the game waits 0.5 s";
    // Slightly more than the wait of 0.5 s, so the window has opened by now. The five seconds
    // further down give a second win sequence time to show itself.
    t.Run(0.6);
    ASSERT_EQ(t.popups.Count("Win"), 1);
    t.Run(5.0);
    EXPECT_EQ(t.popups.Count("Win"), 1) << "the win sequence runs once";

    const ManagerLogic& logic = t.stage->GetManagerLogic();
    const int seconds = logic.WholeSeconds();
    EXPECT_GT(seconds, 0);
    // The table starts with empty statistics, so this win alone sets the counts, the streaks and
    // the best values.
    EXPECT_EQ(t.stats.gamesPlayed[type], 1);
    EXPECT_EQ(t.stats.gamesWon[type], 1);
    EXPECT_EQ(t.stats.currentWinningStreak[type], 1);
    EXPECT_EQ(t.stats.maxWinningStreak[type], 1);
    EXPECT_EQ(t.stats.shortestTime[type], seconds);
    EXPECT_EQ(t.stats.moves[type], moves);
    EXPECT_EQ(t.stats.topScore[type], logic.score);
    EXPECT_TRUE(t.stage->GetBestTime());
    EXPECT_TRUE(t.settings.isGameWon);
    EXPECT_EQ(t.sound.Count(GameSound::Win), 1);

    // The win window closes by itself, the celebration plays, then the result window.
    t.popups.Close();
    EXPECT_EQ(t.sound.Count(GameSound::Claps), 1);
    // The view double only stores the callback for the end of the celebration, and the test calls
    // it itself. The check comes first because calling an empty std::function throws.
    ASSERT_TRUE(t.view.danceFinished);
    t.view.danceFinished();
    ASSERT_EQ(t.popups.Count("Result"), 1);
    const auto& result = t.popups.Last("Result");
    // The head names the columns: this game on the left, the best of the game type right.
    ASSERT_TRUE(result.title.has_value());
    EXPECT_EQ(result.title->Text1(), "This Game");
    EXPECT_EQ(result.title->Text2(), "Best");
    EXPECT_TRUE(result.title->HasCaption());
    EXPECT_TRUE(result.isAwarded);
    using Convert::StringsConvert;
    // This is the first finished game of its type, so it is its own best and both columns show the
    // same values.
    const std::vector<std::pair<std::string, std::string>> expectedLines{
        {std::to_string(logic.score), std::to_string(logic.score)},
        {StringsConvert::ConvertToMinutesSeconds(seconds),
         StringsConvert::ConvertToMinutesSeconds(seconds)},
        {std::to_string(moves), std::to_string(moves)},
    };
    // Ends the test on a wrong count, since the loop below indexes three lines.
    ASSERT_EQ(result.lines.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(result.lines[i].Text1(), expectedLines[i].first);
        EXPECT_EQ(result.lines[i].Text2(), expectedLines[i].second);
        EXPECT_FALSE(result.lines[i].IsImageMark());
        EXPECT_EQ(result.lines[i].ColorText1(), UserWindow::kWhite);
        EXPECT_EQ(result.lines[i].Caption(), (std::array{"Score", "Time", "Moves"}[i]));
    }
    // Names and colors are gathered into pairs so that one comparison covers the number of
    // buttons, their order and their colors.
    std::vector<std::pair<std::string, int>> buttons;
    for (const auto& b : result.buttons)
        buttons.emplace_back(b.Name(), b.Color());
    EXPECT_EQ(buttons, (std::vector<std::pair<std::string, int>>{
                           {"Random Shuffle", 1}, {"Winning Deal", 0}, {"Restart This Game", 2}}));

    // A fresh deal from the result window records nothing more about the finished game.
    t.popups.Press("Result", "Random Shuffle");
    // One frame is run first, because Settle returns at once when it sees nothing moving, playing
    // or pending.
    t.Frame();
    t.Settle();
    EXPECT_EQ(t.adverts.calls, (std::vector<std::string>{"InterstitialDirect", "Interstitial"}));
    EXPECT_TRUE(t.settings.randomDeal);
    EXPECT_FALSE(t.settings.calendarData[0].empty()) << "a freshly drawn deal is stored";
    // The count and the streak are still those of the one win, while the moves and the undo
    // history start afresh.
    EXPECT_EQ(t.stats.gamesWon[type], 1);
    EXPECT_EQ(t.stats.currentWinningStreak[type], 1);
    EXPECT_EQ(t.stage->GetManagerLogic().moves, 0);
    EXPECT_FALSE(t.stage->GetExecutor().HasCommands());
    EXPECT_EQ(t.Drift(), "");
}

INSTANTIATE_TEST_SUITE_P(DrawModes, WholeGame, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "OneCard" : "ThreeCards"; });

namespace {

// Makes one random player action at a time. It holds only references, so the table and the
// generator must outlive it. Sharing the generator lets the games of a case go on along one random
// sequence and differ from each other.
struct RandomPlay {
    GameTable& t;
    std::mt19937& rng;

    // Answers a number from 0 to n - 1, so n must be at least 1.
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }

    // Every card a player could pick up: face-up tableau cards, the waste top, foundation tops.
    std::vector<int> MovableCards() const {
        std::vector<int> cards;
        for (int pile = -111; pile <= -105; ++pile)
            for (int id : t.view.Pile(pile))
                if (t.view.IsFaceUp(id))
                    cards.push_back(id);
        // Only the last card of the waste and of each foundation can be picked up, whereas in the
        // tableau any face-up card can, with the cards on it.
        for (int pile : {-300, -101, -102, -103, -104})
            if (!t.view.Pile(pile).empty())
                cards.push_back(t.view.Pile(pile).back());
        return cards;
    }
    // The tops of the tableau and foundation piles, leaving out the given one. That is ten for a
    // card lying in one of them, or all eleven for the waste card.
    std::vector<int> Tops(int exceptPile) const {
        std::vector<int> tops;
        for (int pile = -111; pile <= -101; ++pile)
            if (pile != exceptPile)
                tops.push_back(t.view.TopOf(pile));
        return tops;
    }

    // Out of 100 rolls, 0 to 14 undo, 15 to 34 go to the stock, 35 to 64 tap a card and 65 to 99
    // drop one. The text it answers names the action in a failure message.
    std::string Act() {
        const int roll = Pick(100);
        if (roll < 15) {
            t.stage->OnUndoPressed();
            return "undo";
        }
        if (roll < 35) {
            t.stage->OnClickAnywhere();
            // An empty stock is turned over instead of drawn from, as the player's tap would do.
            if (t.view.Pile(-100).empty()) {
                t.stage->OnTurnDeck();
                return "recycle";
            }
            t.stage->OnClickDeck();
            return "draw";
        }
        const std::vector<int> cards = MovableCards();
        // Guards the pick below, which cannot choose from zero cards.
        if (cards.empty())
            return "nothing";
        const int card = cards[static_cast<std::size_t>(Pick(static_cast<int>(cards.size())))];
        const int parent = t.view.ParentOf(card);
        t.stage->OnClickAnywhere();
        if (roll < 65) {
            t.stage->OnClickCard(card, parent);
            return "tap " + std::to_string(card);
        }
        std::vector<int> near = Tops(t.view.PileOf(card));
        std::shuffle(near.begin(), near.end(), rng);
        // After the shuffle, keeping the first one to three gives a random choice of piles under
        // the dropped card. There are at least ten to start from, so this only ever shortens the
        // list.
        near.resize(static_cast<std::size_t>(1 + Pick(3)));
        t.stage->OnDropCard(card, parent, near, nullptr);
        return "drop " + std::to_string(card);
    }
};

struct PropertyCase {
    bool isOneCard;
    ScoringMode mode;
    // Fixes the whole sequence of actions, so that a failing case can be repeated.
    unsigned seed;
};

class RandomPlayKeepsTheHalvesTogether : public ::testing::TestWithParam<PropertyCase> {};

} // namespace

TEST_P(RandomPlayKeepsTheHalvesTogether, AndUndoingEverythingGivesBackTheDeal) {
    const PropertyCase c = GetParam();
    std::mt19937 rng(c.seed);
    for (int game = 0; game < 4; ++game) {
        GameTable t;
        t.settings.isOneCardSet = c.isOneCard;
        t.settings.isStandardSet = c.mode == ScoringMode::Standard;
        t.settings.isVegasSet = c.mode == ScoringMode::Vegas;
        t.settings.isCumulativeVegasSet = c.mode == ScoringMode::CumulativeVegas;
        t.Deal();
        // The value that undoing everything must bring back, whatever score the mode begins with.
        const int startScore = t.stage->GetManagerLogic().score;
        RandomPlay play{t, rng};
        // No frame runs between actions, so the clock and its penalty stay out of the score.
        for (int step = 0; step < 800; ++step) {
            const std::string action = play.Act();
            ASSERT_EQ(t.Drift(), "") << "game " << game << " step " << step << ": " << action;
            // Checked after every action, including those that the rules refused: a refused one
            // must add neither a command nor a saved step.
            ASSERT_EQ(t.saved.steps.size(), t.stage->GetExecutor().Count()) << action;
            ASSERT_GE(t.stage->GetManagerLogic().countDeckTurn, 0);
        }
        // Relies on each press taking one command off the history. The halves are compared on the
        // way back too, so a faulty undo is found at its own step and not only at the end.
        while (t.stage->GetExecutor().HasCommands()) {
            t.stage->OnUndoPressed();
            ASSERT_EQ(t.Drift(), "");
        }
        const auto& table = t.Engine().GetTable();
        // Compares the piles as they lie with the deal that the table keeps unchanged; the view is
        // described only on failure.
        EXPECT_TRUE(table.Holder() == table.FixHolder()) << t.view.Describe();
        EXPECT_EQ(t.stage->GetManagerLogic().score, startScore);
        EXPECT_EQ(t.stage->GetManagerLogic().countDeckTurn, 0);
    }
}

// GoogleTest needs unique names made of letters, digits and underscores. The array is indexed by
// the mode's value, so its order must follow the enum; the last case below becomes
// "ThreeCardsCumulativeVegas".
std::string CaseName(const ::testing::TestParamInfo<PropertyCase>& info) {
    static const char* const modes[] = {"Standard", "Vegas", "CumulativeVegas"};
    return std::string(info.param.isOneCard ? "OneCard" : "ThreeCards") +
           modes[static_cast<int>(info.param.mode)];
}

INSTANTIATE_TEST_SUITE_P(ManyDeals, RandomPlayKeepsTheHalvesTogether,
                         ::testing::Values(PropertyCase{true, ScoringMode::Standard, 1},
                                           PropertyCase{false, ScoringMode::Standard, 2},
                                           PropertyCase{true, ScoringMode::Vegas, 3},
                                           PropertyCase{false, ScoringMode::CumulativeVegas, 4}),
                         CaseName);
