// The three command runners: the undo history, the list cursor and the timed
// player that waits for flights, pauses and reports the end of a list once.

#include <gtest/gtest.h>

#include <memory>

#include "common/ErrorText.h"
#include "game/CommandExecutor.h"
#include "game/CommandListExecutor.h"
#include "game/CommandListUpdater.h"
#include "game/CommandsPair.h"
#include "game/MoveCardSolitCommand.h"
#include "game/MoveHintCommand.h"
#include "game/ScoringCommand.h"
#include "game/doubles/RecordingTargets.h"

using namespace game;
using gametest::CallLog;
using gametest::RecordingManager;
using gametest::RecordingSavedGame;
using gametest::RecordingView;
using testutil::ErrorText;
using Calls = std::vector<std::string>;

namespace {

// GoogleTest builds a new fixture for each test, so the log starts empty. The manager and the view
// take the log in their constructors, so it has to stay declared before them.
class RunnersTest : public ::testing::Test {
protected:
    CallLog log;
    RecordingManager manager{log};
    RecordingView view{log};
    RecordingSavedGame saved;

    CommandPtr Score(int points) { return std::make_unique<ScoringCommand>(manager, points); }
    CommandPtr Hint(int id) { return std::make_unique<MoveHintCommand>(view, id, -101); }
    // The list is filled by moving because commands are unique_ptrs: an initializer list has const
    // elements, which could only be copied.
    std::vector<CommandPtr> Hints(std::initializer_list<int> ids) {
        std::vector<CommandPtr> list;
        for (int id : ids)
            list.push_back(Hint(id));
        return list;
    }
};

} // namespace

TEST_F(RunnersTest, ExecutorKeepsOnlyWhatMayBeUndoneAndUndoesNewestFirst) {
    CommandExecutor executor(&saved);
    // The saved steps are put in by hand, one for each command that may be undone. Executing
    // leaves their number alone; only an undo takes one off.
    saved.steps = {{1, 2, 3, false}, {4, 5, 6, true}};
    executor.Execute(Score(5), true);
    // With false the command runs but stays out of the history, so Score(7) is logged, yet the
    // first undo below goes to Score(10).
    executor.Execute(Score(7), false);
    executor.Execute(Score(10), true);
    EXPECT_EQ(executor.Count(), 2u);
    executor.Unexecute();
    EXPECT_EQ(log.calls, (Calls{"Score(5)", "Score(7)", "Score(10)", "Score(-10)"}));
    EXPECT_EQ(saved.steps.size(), 1u) << "the undo drops the newest saved step";
    executor.Unexecute();
    EXPECT_FALSE(executor.HasCommands());
    EXPECT_EQ(ErrorText([&] { executor.Unexecute(); }), "no commands found");
}

TEST_F(RunnersTest, ExecutorDropsACommandThatFailedAndKeepsOneWhoseUndoFailed) {
    CommandExecutor executor(&saved);
    // failOn holds the text of the call that is to throw. A call that throws is not logged, so the
    // logs below list only what succeeded.
    log.failOn = "Score(3)";
    EXPECT_THROW(executor.Execute(Score(3), true), GameError);
    EXPECT_FALSE(executor.HasCommands());

    log.failOn.clear();
    saved.steps = {{1, 2, 3, false}};
    executor.Execute(Score(4), true);
    log.failOn = "Score(-4)";
    // The failed undo must leave both the command and its saved step in place, so that the same
    // undo can be tried again below.
    EXPECT_THROW(executor.Unexecute(), GameError);
    EXPECT_EQ(executor.Count(), 1u);
    EXPECT_EQ(saved.steps.size(), 1u) << "the step of a move still on the table stays saved";
    log.failOn.clear();
    executor.Unexecute();
    EXPECT_EQ(log.calls.back(), "Score(-4)");
}

TEST_F(RunnersTest, ListExecutorRunsInOrderAndMovesPastAFailingCommand) {
    CommandListExecutor list;
    list.Add(Score(1));
    list.Add(Score(2));
    list.Add(Score(3));
    log.failOn = "Score(2)";
    list.ExecuteNext();
    // The cursor moves on although the command throws. If it stayed, the next call would run
    // Score(2) again and Score(3) would never be reached.
    EXPECT_THROW(list.ExecuteNext(), GameError);
    EXPECT_TRUE(list.HasNext());
    list.ExecuteNext();
    EXPECT_FALSE(list.HasNext());
    EXPECT_EQ(log.calls, (Calls{"Score(1)", "Score(3)"}));
    EXPECT_EQ(ErrorText([&] { list.ExecuteNext(); }), "no next command");
    // Reset drops the commands as well as the cursor: with three commands still held, HasNext
    // would be true at position 0.
    list.Reset();
    EXPECT_EQ(list.Iterator(), 0);
    EXPECT_FALSE(list.HasNext());
}

TEST_F(RunnersTest, UpdaterRunsOneCommandPerIdleFrameAndFinishesOnce) {
    gametest::StubMotion motion;
    CommandListUpdater updater(&motion);
    EXPECT_EQ(CommandListUpdater::instanse, &updater);
    int executed = 0, finished = 0;
    updater.ExecuteList(
        Hints({1, 2}), [&] { ++executed; }, [&] { ++finished; });

    updater.Update();
    EXPECT_EQ(log.calls.size(), 1u);
    motion.moving = true; // the first flight is under way
    updater.Update();
    updater.Update();
    EXPECT_EQ(log.calls.size(), 1u);
    motion.moving = false;
    // The second command runs here, but the end of the list is only reported by the next idle
    // update, hence no finish yet. The update after that shows that the finish is not repeated.
    updater.Update();
    EXPECT_EQ(log.calls.size(), 2u);
    EXPECT_EQ(finished, 0);
    updater.Update();
    updater.Update();
    EXPECT_EQ(executed, 2);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(updater.IsPlaying());
}

TEST_F(RunnersTest, UpdaterPauseHoldsTheQueueAndContinueResumesIt) {
    // Without a motion to ask, the updater never waits for a flight and runs a command on each
    // update. Both callbacks may be null too.
    CommandListUpdater updater;
    updater.ExecuteList(Hints({1, 2, 3}), nullptr, nullptr);
    updater.Update();
    updater.Pause();
    updater.Update();
    updater.Update();
    EXPECT_EQ(log.calls.size(), 1u);
    updater.Continue();
    updater.Update();
    EXPECT_EQ(log.calls, (Calls{"view.MoveCard(1,-101,1,1)", "view.MoveCard(2,-101,1,1)"}));
}

TEST_F(RunnersTest, UpdaterPlaysTwoListsBackToBackAndResetIsSilent) {
    CommandListUpdater updater;
    int finished = 0;
    updater.ExecuteList(Hints({1}), nullptr, [&] { ++finished; });
    // A list given while another is waiting is added behind it. The four updates are card 1, card
    // 2, the finish and one to spare.
    updater.ExecuteList(Hints({2}), nullptr, [&] { ++finished; });
    for (int i = 0; i < 4; ++i)
        updater.Update();
    EXPECT_EQ(log.calls.size(), 2u);
    EXPECT_EQ(finished, 1) << "one finish for the queue played to its end";

    updater.ExecuteList(Hints({3, 4}), nullptr, [&] { ++finished; });
    updater.Update();
    // Card 3 has been played and card 4 is dropped, which makes three calls in all with the two
    // from before.
    updater.Reset();
    for (int i = 0; i < 3; ++i)
        updater.Update();
    EXPECT_EQ(log.calls.size(), 3u);
    EXPECT_EQ(finished, 1) << "a reset never runs the finish callback";
}

TEST_F(RunnersTest, UpdaterGoesOnPastAFailingCommandAndStillFinishes) {
    CommandListUpdater updater;
    int finished = 0;
    updater.ExecuteList(Hints({1, 2}), nullptr, [&] { ++finished; });
    log.failOn = "view.MoveCard(1,-101,1,1)";
    // The exception reaches the caller of Update, but the failing command has already left the
    // queue: the second update plays card 2 and the third finishes.
    EXPECT_THROW(updater.Update(), GameError);
    updater.Update();
    updater.Update();
    EXPECT_EQ(log.calls, (Calls{"view.MoveCard(2,-101,1,1)"}));
    EXPECT_EQ(finished, 1);
}
