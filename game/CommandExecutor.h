#pragma once
// The undo runner: runs a command at once and keeps it on the undo history.

#include <vector>

#include "game/ICommand.h"
#include "game/ISavedGameStore.h"

namespace game {

/// Runs commands and takes back the newest one on undo.
class CommandExecutor {
public:
    /// saved (may be null) is told to drop its newest step after every undo.
    explicit CommandExecutor(ISavedGameStore* saved = nullptr) : saved(saved) {}

    /// Runs command; with canUndo it joins the history (only when it ran without error).
    void Execute(CommandPtr command, bool canUndo);
    /// Takes back the newest entry; fails with "no commands found" on an empty history.
    void Unexecute();
    /// The history is not empty.
    bool HasCommands() const { return !executedCommands.empty(); }
    /// Number of entries on the history.
    std::size_t Count() const { return executedCommands.size(); }
    /// Forgets the history without taking anything back.
    void Reset() { executedCommands.clear(); }

private:
    ISavedGameStore* saved;
    std::vector<CommandPtr> executedCommands; // oldest first
};

} // namespace game
