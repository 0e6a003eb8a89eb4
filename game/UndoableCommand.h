#pragma once
// The base of every command that can be taken back: it refuses to run twice and
// to be undone before it ran, and flips `executed` only after its work succeeded.

#include "game/GameError.h"
#include "game/ICommand.h"

namespace game {

/// A command with the `executed` guard around its two halves.
class UndoableCommand : public ICommand {
public:
    /// Runs the change; fails when it already ran.
    void execute() final {
        if (executed)
            throw GameError("Cant execute command already executed");
        Do();
        executed = true;
    }
    /// Takes the change back; fails when it has not run.
    void unexecute() final {
        if (!executed)
            throw GameError("Cant undo command not executed yet");
        Undo();
        executed = false;
    }
    /// Whether the change is in force.
    bool IsExecuted() const { return executed; }

protected:
    /// The change itself.
    virtual void Do() = 0;
    /// Its reverse.
    virtual void Undo() = 0;

private:
    bool executed = false;
};

} // namespace game
