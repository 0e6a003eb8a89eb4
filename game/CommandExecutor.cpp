#include "game/CommandExecutor.h"

#include "game/GameError.h"

namespace game {

void CommandExecutor::Execute(CommandPtr command, bool canUndo) {
    command->execute();
    if (canUndo)
        executedCommands.push_back(std::move(command));
}

void CommandExecutor::Unexecute() {
    if (executedCommands.empty())
        throw GameError("no commands found");
    // A failing undo leaves the entry where it is: its pairs have put back what they had
    // taken back, so the entry is still wholly in force and matches the saved steps.
    executedCommands.back()->unexecute();
    executedCommands.pop_back();
    if (saved != nullptr)
        saved->RemoveDataStepInMatch();
}

} // namespace game
