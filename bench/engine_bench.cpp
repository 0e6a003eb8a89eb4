// Engine speed: the id lookup, the hint search and the tap placement on a mid-game table, and
// one solver attempt per draw mode.

#include <benchmark/benchmark.h>

#include "engine/Logic.h"
#include "engine/Solitaire.h"
#include "engine/Solver.h"

namespace {

using SolitaireEngine::ContractCommand;
using SolitaireEngine::Logic;
using SolitaireEngine::Solitaire;
using SolitaireEngine::Solver;
using SolitaireEngine::Model::Data;
using SolitaireEngine::Utility::Utils;
using State = ContractCommand::State;

// A winnable deal played along its line for a third of the way: cards on every kind of pile.
Data MidGame() {
    // The fixed seed gives the same deal on every run, so timings can be set side by side.
    Solitaire game(true, true, Utils(3));
    Data data = game.GetTable().Copy();
    Logic logic(data, Utils(3));
    const auto& line = game.GetSolution();
    // Integer division rounds down: a line of 100 commands plays the first 33, indices 0 to 32.
    // They must go in order, as each one expects the table left by those before it.
    for (std::size_t i = 0; i < line.size() / 3; ++i) {
        const ContractCommand& c = line[i];
        if (c.Action() == State::Move) {
            data.Move(c.IdFrom(), c.IdTo());
        } else if (c.Action() == State::TurnCard) {
            data.TurnCard(c.IdFrom());
        } else if (c.Action() == State::ReverseDeck) {
            logic.ReverseDeck(false);
        } else {
            // An action not named above is taken as a draw from the deck.
            logic.GetNextDeckCard();
        }
    }
    return data;
}

void BM_IdAnalizator(benchmark::State& state) {
    Data data = MidGame();
    int id = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(data.IdAnalizator(id));
        // Walks the ids 1 to 52 and round again: 51 % 52 + 1 is 52, then 52 % 52 + 1 is 1, so 0
        // never comes up.
        id = id % 52 + 1;
    }
}
BENCHMARK(BM_IdAnalizator);

void BM_GetHints(benchmark::State& state) {
    Data data = MidGame();
    Logic logic(data, Utils(1));
    for (auto _ : state) {
        benchmark::DoNotOptimize(logic.GetHints());
    }
}
BENCHMARK(BM_GetHints);

void BM_FindUserPlace(benchmark::State& state) {
    Data data = MidGame();
    Logic logic(data, Utils(1));
    int id = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(logic.FindUserPlace(id));
        id = id % 52 + 1;
    }
}
BENCHMARK(BM_FindUserPlace);

void BM_SolverAttempt(benchmark::State& state) {
    bool isOneCardSet = state.range(0) == 1;
    // One seeded source feeds both the deal and the solver, two seeds an iteration, so a longer
    // run meets more deals but begins with the same ones.
    Utils seeds(5);
    int solved = 0;
    for (auto _ : state) {
        Data deal{Utils(seeds.NextSeed())};
        Solver solver(deal, isOneCardSet, false, Utils(seeds.NextSeed()));
        solved += solver.SolveAndBuild() ? 1 : 0;
    }
    // 3 solved in 4 attempts gives 0.75; without the casts the division would cut it to 0.
    state.counters["solved"] =
        benchmark::Counter(static_cast<double>(solved) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_SolverAttempt)->Arg(1)->Arg(3)->ArgName("draw");

} // namespace

BENCHMARK_MAIN();
