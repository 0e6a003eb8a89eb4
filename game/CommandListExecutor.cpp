/*
 * Runs the stored commands one per call, letting a command's exception reach the caller.
 */
#include "game/CommandListExecutor.h"

#include "game/GameError.h"

namespace game {

void CommandListExecutor::ExecuteNext() {
    if (!HasNext())
        throw GameError("no next command");
    ICommand& command = *listCommands[iterator];
    ++iterator;
    command.execute();
}

} // namespace game
