// The live verdict on tables in play: it agrees with the exhaustive checker and with known
// deals, on a worker thread and in frame slices alike; answers known without a search are
// right; and over random play with undo no table it calls lost is ever won.

#include <gtest/gtest.h>

#include <random>

#include "engine/Logic.h"
#include "engine/Solitaire.h"
#include "engine/SolutionReplay.h"
#include "engine/search/BruteForce.h"
#include "engine/search/ContractLine.h"
#include "engine/search/DealShuffle.h"
#include "engine/search/EngineReplay.h"
#include "engine/search/KnownDeals.h"
#include "engine/search/LiveVerdict.h"
#include "engine/search/SmallPositions.h"
#include "engine/search/TablePosition.h"

namespace {

using namespace SolitaireEngine;
using namespace SolitaireEngine::Search;
using Kind = LiveAnswer::Kind;
using State = ContractCommand::State;

// A budget counted in positions, so that answers do not depend on the machine's load.
LiveVerdictOptions Options(VerdictMode mode, std::uint64_t nodes = 400'000) {
    LiveVerdictOptions options;
    options.mode = mode;
    options.budget.seconds = 60.0;
    options.budget.nodes = nodes;
    options.budget.tableBytes = std::size_t{8} << 20;
    return options;
}

Model::Data Dealt(const std::vector<int>& ids) {
    return Model::Data(Search::CardsOf(ids));
}

int Left(const LiveRules& rules) {
    return rules.recycleLimit < 0 ? -1 : rules.recycleLimit - rules.recyclesUsed;
}

const LiveAnswer& Decide(LiveVerdict& verdict, const Model::Data& table, const LiveRules& rules,
                         bool byPlay = false) {
    verdict.Ask(table, rules, byPlay);
    verdict.WaitForAnswer();
    return verdict.Answer();
}

// A winning answer's line wins from the table it was given for.
void ExpectLineWins(const LiveAnswer& answer, const Model::Data& table, const LiveRules& rules) {
    const ReplayResult replay =
        SolutionReplay::ReplayFrom(table, answer.line, rules.isOneCard, Left(rules));
    EXPECT_TRUE(replay.won) << "action " << replay.action << ": " << replay.reason;
}

class LiveVerdictTest : public ::testing::TestWithParam<VerdictMode> {};

INSTANTIATE_TEST_SUITE_P(Modes, LiveVerdictTest,
                         ::testing::Values(VerdictMode::Thread, VerdictMode::Sliced),
                         [](const auto& info) {
                             return info.param == VerdictMode::Thread ? "Thread" : "Sliced";
                         });

TEST_P(LiveVerdictTest, AgreesWithEveryMoveTriedOnSmallTables) {
    std::mt19937 random(20261225);
    LiveVerdict verdict(Options(GetParam()));
    int compared = 0;
    for (int round = 0; round < 40; ++round) {
        SearchPosition position = SearchTest::RandomSmallPosition(random);
        // Part of the deck already drawn, so the waste is read from the table too.
        position.wasteCount = std::uniform_int_distribution<int>(
            0, static_cast<int>(position.deck.size()))(random);
        const Model::Data table = SearchTest::TableOf(position);
        struct Case {
            bool isOneCard;
            int limit, used;
        };
        for (const Case c : {Case{true, SearchRules::kUnlimited, 0}, Case{false, 0, 0},
                             Case{true, 2, 1}, Case{false, 2, 2}, Case{false, -1, 3}}) {
            const LiveRules rules{c.isOneCard, c.limit, c.used};
            SearchRules brute;
            brute.drawCount = c.isOneCard ? 1 : 3;
            brute.recycleLimit = Left(rules) < 0 ? SearchRules::kUnlimited : Left(rules);
            SearchTest::BruteForce checker(brute, 40000);
            const bool winnable = checker.Winnable(position);
            if (!checker.Decided()) {
                continue;
            }
            const LiveAnswer& answer = Decide(verdict, table, rules);
            ASSERT_NE(answer.kind, Kind::Undecided) << "round " << round << ": " << answer.problem;
            EXPECT_EQ(answer.kind == Kind::Winnable, winnable) << "round " << round;
            if (answer.kind == Kind::Winnable) {
                ExpectLineWins(answer, table, rules);
            }
            ++compared;
        }
    }
    EXPECT_GT(compared, 100);
}

TEST_P(LiveVerdictTest, KnownDealsAndDealsMadeWithAWinningLine) {
    LiveVerdict verdict(Options(GetParam()));
    const LiveRules drawOne{true, SearchRules::kUnlimited, 0};
    const Model::Data sorted = Dealt(SearchTest::SortedDeal());
    EXPECT_EQ(Decide(verdict, sorted, drawOne).kind, Kind::Winnable);
    ExpectLineWins(verdict.Answer(), sorted, drawOne);
    EXPECT_EQ(Decide(verdict, Dealt(SearchTest::StuckDeal()), drawOne).kind, Kind::Lost);
    // Deals made by the deal generator come with a line that wins them: never "lost".
    for (bool isOneCard : {true, false}) {
        for (std::uint64_t seed = 1; seed <= 4; ++seed) {
            Solitaire deal(true, isOneCard, Utility::Utils(seed));
            const LiveRules rules{isOneCard, SearchRules::kUnlimited, 0};
            ASSERT_TRUE(SolutionReplay::ReplayFrom(deal.GetTable(), deal.GetSolution(), isOneCard).won);
            const LiveAnswer& answer = Decide(verdict, deal.GetTable(), rules);
            EXPECT_NE(answer.kind, Kind::Lost) << "seed " << seed;
            if (answer.kind == Kind::Winnable) {
                ExpectLineWins(answer, deal.GetTable(), rules);
            }
        }
    }
}

TEST_P(LiveVerdictTest, ANewTableDropsTheSearchUnderWay) {
    LiveVerdict verdict(Options(GetParam(), 20'000'000));
    const LiveRules rules{false, SearchRules::kUnlimited, 0};
    verdict.Ask(Dealt(ShuffledDeal(11)), rules, false);
    verdict.Update();
    const std::uint64_t second = verdict.Ask(Dealt(SearchTest::StuckDeal()), rules, false);
    verdict.WaitForAnswer();
    EXPECT_EQ(verdict.Answer().ticket, second);
    EXPECT_EQ(verdict.Answer().kind, Kind::Lost);
}

// ---- answers known without a search --------------------------------------------------------

TEST(LiveVerdictReuseTest, PlayingTheLineUndoAndPlayOnALostTable) {
    LiveVerdict verdict(Options(VerdictMode::Sliced));
    const LiveRules rules{true, SearchRules::kUnlimited, 0};
    Model::Data table = Dealt(SearchTest::SortedDeal());
    const Model::Data dealt = table.Copy();
    const LiveAnswer first = Decide(verdict, table, rules);
    ASSERT_EQ(first.kind, Kind::Winnable);
    // The line's first step played: the rest of the line is the answer, with no search.
    Logic logic(table, Utility::Utils(0));
    int left = -1;
    std::size_t played = 0;
    do {
        ASSERT_EQ(SolutionReplay::Play(table, logic, first.line, played, true, left), "");
    } while (first.line[played++].Action() == State::TurnCard);
    const LiveAnswer& next = Decide(verdict, table, rules, true);
    EXPECT_TRUE(next.reused);
    EXPECT_EQ(next.kind, Kind::Winnable);
    EXPECT_EQ(next.line.size(), first.line.size() - played);
    ExpectLineWins(next, table, rules);
    // Back to the dealt table (an undo): the answer it had, again with no search.
    const LiveAnswer& back = Decide(verdict, dealt, rules, false);
    EXPECT_TRUE(back.reused);
    EXPECT_EQ(back.line, first.line);

    // A draw from a lost table is lost too.
    Model::Data stuck = Dealt(SearchTest::StuckDeal());
    ASSERT_EQ(Decide(verdict, stuck, rules).kind, Kind::Lost);
    Logic stuckLogic(stuck, Utility::Utils(0));
    stuckLogic.GetNextDeckCard();
    const LiveAnswer& drawn = Decide(verdict, stuck, rules, true);
    EXPECT_TRUE(drawn.reused);
    EXPECT_EQ(drawn.kind, Kind::Lost);
}

TEST(LiveVerdictReuseTest, AnUnreadableTableIsLeftUndecided) {
    LiveVerdict verdict(Options(VerdictMode::Thread));
    Model::Data table = Dealt(SearchTest::SortedDeal());
    // A face-down card on top of a face-up one cannot come about in play.
    auto& pile = table.Holder()[Model::Data::COMMUNITY_MIN_INDEX + 2].Element();
    pile.front().SetIsOpened(true);
    pile.back().SetIsOpened(false);
    const LiveAnswer& answer = Decide(verdict, table, {true, SearchRules::kUnlimited, 0});
    EXPECT_EQ(answer.kind, Kind::Undecided);
    EXPECT_NE(answer.problem.find("face-down"), std::string::npos) << answer.problem;
}

// ---- random play with undo -----------------------------------------------------------------

// Every legal action of a table as short lines: moves of face-up cards (with the turn of the
// card they uncover), a draw, a recycle.
std::vector<std::vector<ContractCommand>> Actions(Model::Data& table, bool isOneCard,
                                                  int recyclesLeft) {
    using Model::Data;
    std::vector<std::vector<ContractCommand>> actions;
    const auto& holder = table.Holder();
    std::vector<int> targets;
    for (int h = Data::THRON_MIN_INDEX; h < Data::CONTAINER_COUNT; ++h) {
        const auto& cards = holder[static_cast<std::size_t>(h)].Element();
        targets.push_back(cards.empty() ? holder[static_cast<std::size_t>(h)].Id()
                                        : cards.back().Id());
    }
    Logic logic(table, Utility::Utils(0));
    auto addMoves = [&](int card, int below) {
        for (int to : targets) {
            if (!logic.CanAttach(card, to)) {
                continue; // the replay would refuse it too; this only saves trying
            }
            std::vector<ContractCommand> line;
            if (below != 0) {
                line.emplace_back(State::TurnCard, below, -1);
            }
            line.emplace_back(State::Move, card, to);
            actions.push_back(line);
        }
    };
    const auto& deck = holder[Data::DECK_INDEX].Element();
    if (!deck.empty() && deck.back().IsOpened()) {
        addMoves(deck.back().Id(), 0);
    }
    for (int h = Data::THRON_MIN_INDEX; h <= Data::THRON_MAX_INDEX; ++h) {
        const auto& cards = holder[static_cast<std::size_t>(h)].Element();
        if (!cards.empty()) {
            addMoves(cards.back().Id(), 0);
        }
    }
    for (int h = Data::COMMUNITY_MIN_INDEX; h <= Data::COMMUNITY_MAX_INDEX; ++h) {
        const auto& cards = holder[static_cast<std::size_t>(h)].Element();
        for (std::size_t i = 0; i < cards.size(); ++i) {
            if (cards[i].IsOpened()) {
                addMoves(cards[i].Id(), i > 0 && !cards[i - 1].IsOpened() ? cards[i - 1].Id() : 0);
            }
        }
    }
    const int stock = logic.DeckRestCardsCount();
    if (stock > 0) {
        const int n = isOneCard ? 1 : std::min(stock, 3);
        actions.push_back({ContractCommand(static_cast<State>(2 + n), -1, -1)});
    } else if (!deck.empty() && recyclesLeft != 0) {
        actions.push_back({ContractCommand(State::ReverseDeck, -1, -1)});
    }
    return actions;
}

// Plays a short line on the table when every action of it is legal.
bool TryPlay(Model::Data& table, const std::vector<ContractCommand>& line, bool isOneCard,
             int& recyclesLeft) {
    Model::Data trial = table.Copy();
    Logic logic(trial, Utility::Utils(0));
    int left = recyclesLeft;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (!SolutionReplay::Play(trial, logic, line, i, isOneCard, left).empty()) {
            return false;
        }
    }
    table = trial.Copy();
    recyclesLeft = left;
    return true;
}

bool AllHome(const Model::Data& table) {
    int home = 0;
    for (int h = Model::Data::THRON_MIN_INDEX; h <= Model::Data::THRON_MAX_INDEX; ++h) {
        home += table.GetCountElementsInHolder(h);
    }
    return home == 52;
}

// A player who mostly follows the winning line when there is one, now and then makes a
// random move, and now and then takes a move back. Every table on the way from the deal to
// a win must not have been called lost, and every winning line must win its table.
TEST(LiveVerdictPropertyTest, NoTableCalledLostIsWonLater) {
    struct Rules {
        bool isOneCard;
        int limit;
    };
    LiveVerdict verdict(Options(VerdictMode::Thread, 60'000));
    int wins = 0, lostSeen = 0;
    for (const Rules r : {Rules{true, -1}, Rules{false, -1}, Rules{true, 0}, Rules{false, 2}}) {
        for (std::uint64_t seed = 1; seed <= 3; ++seed) {
            std::mt19937 random(static_cast<unsigned>(seed * 7919 + (r.isOneCard ? 1 : 0)));
            auto chance = [&random](double p) {
                return std::uniform_real_distribution<double>(0, 1)(random) < p;
            };
            struct Step {
                Model::Data table;
                int used;
                Kind kind;
            };
            std::vector<Step> path;
            Model::Data table = Dealt(ShuffledDeal(seed + 100));
            int used = 0;
            bool forward = false;
            int lostStreak = 0;
            for (int step = 0; step < 300 && !AllHome(table); ++step) {
                const LiveRules rules{r.isOneCard, r.limit, used};
                const LiveAnswer answer = Decide(verdict, table, rules, forward);
                if (answer.kind == Kind::Winnable) {
                    ExpectLineWins(answer, table, rules);
                }
                lostSeen += answer.kind == Kind::Lost ? 1 : 0;
                path.push_back({table.Copy(), used, answer.kind});
                // Lost for a while: the player takes moves back sooner.
                lostStreak = answer.kind == Kind::Lost ? lostStreak + 1 : 0;
                if (path.size() > 1 && (chance(0.06) || lostStreak > 12)) {
                    path.pop_back(); // this table
                    table = path.back().table.Copy();
                    used = path.back().used;
                    path.pop_back(); // asked about again next round
                    forward = false;
                    continue;
                }
                int left = Left(rules);
                bool played = false;
                if (answer.kind == Kind::Winnable && chance(0.8)) {
                    std::vector<ContractCommand> next;
                    for (const ContractCommand& c : answer.line) {
                        next.push_back(c);
                        if (c.Action() != State::TurnCard) {
                            break;
                        }
                    }
                    played = TryPlay(table, next, r.isOneCard, left);
                    EXPECT_TRUE(played);
                }
                if (!played) {
                    auto actions = Actions(table, r.isOneCard, left);
                    std::shuffle(actions.begin(), actions.end(), random);
                    for (const auto& action : actions) {
                        if (TryPlay(table, action, r.isOneCard, left)) {
                            played = true;
                            break;
                        }
                    }
                }
                if (!played) {
                    break;
                }
                used = r.limit < 0 ? used + (left < Left(rules) ? 1 : 0) : r.limit - left;
                forward = true;
            }
            if (AllHome(table)) {
                ++wins;
                for (std::size_t i = 0; i < path.size(); ++i) {
                    EXPECT_NE(path[i].kind, Kind::Lost)
                        << "table " << i << " on the way to a win was called lost (seed " << seed
                        << ")";
                }
            }
        }
    }
    // The run must have gone both ways for the check to mean something.
    EXPECT_GT(wins, 2);
    EXPECT_GT(lostSeen, 0);
}

} // namespace
