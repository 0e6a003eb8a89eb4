// The command builder's conversion of a recorded line into playback steps.

#include <gtest/gtest.h>

#include "engine/Solitaire.h"
#include "game/CommandBuilder.h"
#include "game/doubles/RecordingTargets.h"

using namespace game;
using SolitaireEngine::ContractCommand;
using State = ContractCommand::State;

// One recorded line is converted twice by the same builder, in both draw modes, and the resulting
// steps are run against recording doubles, so the step count may differ while the logged draws may
// not.
TEST(CommandBuilder, DrawsOfOneRecordAreSeparateStepsOnlyInOneCardDraw) {
    SolitaireEngine::Solitaire deal(true, true, SolitaireEngine::Utility::Utils(3));
    gametest::CallLog log;
    gametest::RecordingManager manager(log);
    gametest::RecordingView view(log);
    ManagerUtils::CommandBuilder builder(deal, manager, view, true);
    const std::vector<ContractCommand> line{
        ContractCommand(State::ShiftDeckTwice), ContractCommand(State::ShiftDeckThird),
        ContractCommand(State::Nothing),        ContractCommand(State::ReverseDeck),
        ContractCommand(State::TurnCard, 7),    ContractCommand(State::ShiftDeckOnece)};
    struct Case {
        bool isOneCard;
        std::size_t steps;
    };
    // The terms follow the order of the line: two draws, three draws, Nothing, the reversal, the
    // turned card, one draw. One-card mode therefore gives 8 steps, three-card mode 5.
    for (const Case c : {Case{true, 2 + 3 + 0 + 1 + 1 + 1}, Case{false, 1 + 1 + 0 + 1 + 1 + 1}}) {
        SCOPED_TRACE(c.isOneCard ? "one card" : "three cards");
        log.calls.clear();
        auto steps = builder.ConvertContractCommandToICommand(line, c.isOneCard);
        EXPECT_EQ(steps.size(), c.steps);
        for (auto& step : steps)
            step->execute();
        // Only the manager's entry matches this text, as the view logs its half with a "view."
        // prefix.
        int draws = 0;
        for (const auto& call : log.calls)
            draws += call == "ShiftDeck()";
        EXPECT_EQ(draws, 2 + 3 + 1) << "the same draws either way";
        EXPECT_EQ(std::count(log.calls.begin(), log.calls.end(), "Score(10)"), 0)
            << "playback pays nothing";
    }
}
