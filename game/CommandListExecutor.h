#pragma once
// A cursor over a list of commands, run one by one with no undo.

#include <vector>

#include "game/ICommand.h"

namespace game {

/// Runs a list of commands in order, one per call.
class CommandListExecutor {
public:
    /// Appends a command to the list.
    void Add(CommandPtr command) { listCommands.push_back(std::move(command)); }
    /// Runs the next command; fails with "no next command" past the end. The cursor moves
    /// on before the command runs, so a failing command is not tried again.
    void ExecuteNext();
    /// A command is left to run.
    bool HasNext() const { return iterator < static_cast<int>(listCommands.size()); }
    /// Empties the list and rewinds the cursor.
    void Reset() {
        listCommands.clear();
        iterator = 0;
    }
    /// Index of the next command to run.
    int Iterator() const { return iterator; }

private:
    int iterator = 0;
    std::vector<CommandPtr> listCommands;
};

} // namespace game
