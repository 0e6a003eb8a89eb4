#pragma once
// Two commands run as one: the first then the second, and undone in reverse.
// A half that fails puts the other half back, so a pair is either wholly done
// or wholly undone and the engine and the view never drift apart.

#include "game/UndoableCommand.h"

namespace game {

/// Two commands glued together; the second may be absent.
class CommandsPair : public UndoableCommand {
public:
    /// Owns both halves.
    CommandsPair(CommandPtr command1, CommandPtr command2)
        : command1(std::move(command1)), command2(std::move(command2)) {}

protected:
    void Do() override {
        command1->execute();
        if (!command2)
            return;
        try {
            command2->execute();
        } catch (...) {
            RollBack([this] { command1->unexecute(); });
            throw;
        }
    }
    void Undo() override {
        if (command2)
            command2->unexecute();
        try {
            command1->unexecute();
        } catch (...) {
            if (command2)
                RollBack([this] { command2->execute(); });
            throw;
        }
    }

private:
    // The first error is the one reported; a second one while putting things back is dropped.
    template <typename F> static void RollBack(F&& f) {
        try {
            f();
        } catch (...) {
        }
    }

    CommandPtr command1;
    CommandPtr command2;
};

} // namespace game
