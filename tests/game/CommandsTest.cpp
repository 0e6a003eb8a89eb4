// The command classes: what each half asks of its target on execute and undo,
// the executed guard, and pairs that stay whole when one half fails.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "common/ErrorText.h"
#include "game/CommandsPair.h"
#include "game/MoveCardCommand.h"
#include "game/MoveCardSolitCommand.h"
#include "game/MoveHintCommand.h"
#include "game/ScoringCommand.h"
#include "game/SetCommunityCardCommand.h"
#include "game/SetThronCradCommand.h"
#include "game/ShakeCardCommand.h"
#include "game/ShiftDeckCommand.h"
#include "game/ShiftDeckSolitCommand.h"
#include "game/TurnCardCommand.h"
#include "game/TurnCardSolitCommand.h"
#include "game/TurnDeckCommand.h"
#include "game/TurnDeckSolitCommand.h"
#include "game/doubles/RecordingTargets.h"

using namespace game;
using gametest::CallLog;
using gametest::RecordingManager;
using gametest::RecordingView;
using testutil::ErrorText;

namespace {

// Commands run against a recording manager and a recording view that write to one shared log, so a
// test can compare the text and the order of the calls across both. Setting failOn to a call's
// text makes that call throw "planned failure" and stay out of the log. The table of single
// commands covers execute, undo and the guards, and the pair tests then build on the same two move
// commands to check order and rollback.
struct Targets {
    // Must stay the first member: members are initialised in declaration order, and both doubles
    // below are constructed from it.
    CallLog log;
    RecordingManager manager{log};
    RecordingView view{log};
};

// One row of the table: how to build a command, and the exact log text expected from its execute
// and from its undo.
struct LeafCase {
    const char* name;
    // A factory rather than a finished command, because a command is bound to the targets it is
    // built with and each row gets fresh ones.
    std::function<CommandPtr(Targets&)> make;
    const char* onExecute;
    const char* onUndo;
};

// The move commands take the card, the target pile and the pile to go back to, so 7, -101, -105
// logs Move(7,-101) and then Move(7,-105). The view's TurnCardCommand takes whether the card was
// face up before: execute always shows it face up (1), and undo passes the old state back, 0 or 1.
// Hence the two rows for it.
const LeafCase kLeaves[] = {
    {"MoveCardSolit",
     [](Targets& t) { return std::make_unique<MoveCardSolitCommand>(t.manager, 7, -101, -105); },
     "Move(7,-101)", "Move(7,-105)"},
    {"MoveCard",
     [](Targets& t) { return std::make_unique<MoveCardCommand>(t.view, 7, -101, 20, true); },
     "view.MoveCard(7,-101,1,0)", "view.MoveCard(7,20,1,0)"},
    {"TurnCardSolit",
     [](Targets& t) { return std::make_unique<TurnCardSolitCommand>(t.manager, 9); }, "TurnCard(9)",
     "TurnCard(9)"},
    {"TurnCardWasDown",
     [](Targets& t) { return std::make_unique<TurnCardCommand>(t.view, 9, false); },
     "view.TurnCard(9,1)", "view.TurnCard(9,0)"},
    {"TurnCardWasUp", [](Targets& t) { return std::make_unique<TurnCardCommand>(t.view, 9, true); },
     "view.TurnCard(9,1)", "view.TurnCard(9,1)"},
    {"ShiftDeckSolit",
     [](Targets& t) { return std::make_unique<ShiftDeckSolitCommand>(t.manager); }, "ShiftDeck()",
     "UndoShiftDeck()"},
    {"ShiftDeck", [](Targets& t) { return std::make_unique<ShiftDeckCommand>(t.view, true); },
     "view.ShiftDeck(1)", "view.ShiftDeck(0)"},
    {"TurnDeckSolit", [](Targets& t) { return std::make_unique<TurnDeckSolitCommand>(t.manager); },
     "ReverseDeck(0)", "ReverseDeck(1)"},
    {"TurnDeck", [](Targets& t) { return std::make_unique<TurnDeckCommand>(t.view, true); },
     "view.TurnDeck(1)", "view.TurnDeck(0)"},
    {"Scoring", [](Targets& t) { return std::make_unique<ScoringCommand>(t.manager, 10); },
     "Score(10)", "Score(-10)"},
    {"SetThronCrad", [](Targets& t) { return std::make_unique<SetThronCradCommand>(t.manager, 5); },
     "SetThronCardMove(5,1)", "SetThronCardMove(5,0)"},
    {"SetCommunityCard",
     [](Targets& t) { return std::make_unique<SetCommunityCardCommand>(t.manager, 5); },
     "SetCommunityCardMove(5,1)", "SetCommunityCardMove(5,0)"},
};

} // namespace

TEST(Commands, EachUndoableCommandDoesItsHalfAndTakesItBack) {
    for (const LeafCase& c : kLeaves) {
        SCOPED_TRACE(c.name);
        Targets t;
        CommandPtr command = c.make(t);
        // Undo before the first run must be refused; the log comparison below also shows that the
        // refused calls never reached a target.
        EXPECT_EQ(ErrorText([&] { command->unexecute(); }), "Cant undo command not executed yet");
        command->execute();
        EXPECT_EQ(ErrorText([&] { command->execute(); }), "Cant execute command already executed");
        command->unexecute();
        // Exactly two entries: one for the execute, one for the undo, none from the two refused
        // calls.
        EXPECT_EQ(t.log.calls, (std::vector<std::string>{c.onExecute, c.onUndo}));
        // Undone, it may run again.
        command->execute();
        EXPECT_EQ(t.log.calls.back(), c.onExecute);
    }
}

// A command may count as executed only once its target has accepted the call. Otherwise a later
// undo would take back a move that never took place.
TEST(Commands, AFailingHalfLeavesTheCommandNotExecuted) {
    Targets t;
    t.log.failOn = "Move(7,-101)";
    MoveCardSolitCommand command(t.manager, 7, -101, -105);
    EXPECT_EQ(ErrorText([&] { command.execute(); }), "planned failure");
    EXPECT_FALSE(command.IsExecuted());
    EXPECT_EQ(ErrorText([&] { command.unexecute(); }), "Cant undo command not executed yet");
}

// Both commands only show something to the player and change no game state, so there is nothing to
// take back and undo throws a text of its own.
TEST(Commands, HintAndShakeRunButCannotBeUndone) {
    Targets t;
    MoveHintCommand hint(t.view, 12, -106);
    ShakeCardCommand shake(t.view, 12);
    hint.execute();
    hint.execute(); // no executed guard: a hint may fly again
    shake.execute();
    // The last argument is 1 for a hint, where an ordinary view move logs 0.
    EXPECT_EQ(t.log.calls,
              (std::vector<std::string>{"view.MoveCard(12,-106,1,1)", "view.MoveCard(12,-106,1,1)",
                                        "view.ShakeCard(12)"}));
    EXPECT_EQ(ErrorText([&] { hint.unexecute(); }), "Hint can't be unexecuted!");
    EXPECT_EQ(ErrorText([&] { shake.unexecute(); }), "Shake can't be unexecuted!");
}

// With loadSuccess false the execute sends nothing to the view but still marks the command as
// executed. The undo is not held back by the flag, which is still false when it runs, and sends
// card 7 to 20.
TEST(Commands, ViewMoveWaitsWhileASavedGameIsRestored) {
    Targets t;
    gametest::RecordingSavedGame saved;
    saved.loadSuccess = false;
    MoveCardCommand command(t.view, 7, -101, 20, false, &saved);
    command.execute();
    // Were it left unmarked, the undo below would throw instead of moving the card.
    EXPECT_TRUE(command.IsExecuted());
    EXPECT_TRUE(t.log.calls.empty());
    command.unexecute();
    EXPECT_EQ(t.log.calls, (std::vector<std::string>{"view.MoveCard(7,20,0,0)"}));
}

class CommandsPairTest : public ::testing::Test {
protected:
    Targets t;
    // Both halves move card 7 from -105 to -101, first in the manager and then in the view.
    // Without a second half the pair receives a null pointer.
    CommandPtr Pair(bool withSecond) {
        return std::make_unique<CommandsPair>(
            std::make_unique<MoveCardSolitCommand>(t.manager, 7, -101, -105),
            withSecond ? std::make_unique<MoveCardCommand>(t.view, 7, -101, -105, true) : nullptr);
    }
};

// The undo order matters: the view half ran last, so it is taken back first.
TEST_F(CommandsPairTest, RunsFirstThenSecondAndUndoesInReverse) {
    CommandPtr pair = Pair(true);
    pair->execute();
    pair->unexecute();
    EXPECT_EQ(t.log.calls, (std::vector<std::string>{"Move(7,-101)", "view.MoveCard(7,-101,1,0)",
                                                     "view.MoveCard(7,-105,1,0)", "Move(7,-105)"}));
}

TEST_F(CommandsPairTest, AnAbsentSecondCommandIsSkipped) {
    CommandPtr pair = Pair(false);
    pair->execute();
    pair->unexecute();
    EXPECT_EQ(t.log.calls, (std::vector<std::string>{"Move(7,-101)", "Move(7,-105)"}));
}

// The first half has already run when the second throws, so the pair must undo it before passing
// the error on. The failed view call is missing from the expected log because it threw.
TEST_F(CommandsPairTest, ASecondHalfThatFailsPutsTheFirstHalfBack) {
    CommandPtr pair = Pair(true);
    t.log.failOn = "view.MoveCard(7,-101,1,0)";
    EXPECT_EQ(ErrorText([&] { pair->execute(); }), "planned failure");
    EXPECT_EQ(t.log.calls, (std::vector<std::string>{"Move(7,-101)", "Move(7,-105)"}));
    // Nothing is left half done, so the same pair may be run again once the fault is gone.
    t.log.failOn.clear();
    // This also proves that the first half was undone through its command: its own guard would
    // otherwise refuse a second execute.
    pair->execute();
    EXPECT_EQ(t.log.calls.back(), "view.MoveCard(7,-101,1,0)");
}

// Undo starts with the view half, so by the time the manager half fails the view has already moved
// back. The pair runs the view half forward again, leaving both halves executed.
TEST_F(CommandsPairTest, AnUndoThatFailsHalfWayRedoesWhatItHadTakenBack) {
    CommandPtr pair = Pair(true);
    pair->execute();
    // Drops the entries of the execute, so that the comparison below sees the undo alone.
    t.log.calls.clear();
    t.log.failOn = "Move(7,-105)";
    EXPECT_EQ(ErrorText([&] { pair->unexecute(); }), "planned failure");
    EXPECT_EQ(t.log.calls,
              (std::vector<std::string>{"view.MoveCard(7,-105,1,0)", "view.MoveCard(7,-101,1,0)"}));
    // Still wholly executed: a later undo works.
    t.log.failOn.clear();
    pair->unexecute();
    EXPECT_EQ(t.log.calls.back(), "Move(7,-105)");
}
