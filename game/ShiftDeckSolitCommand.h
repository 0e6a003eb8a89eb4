#pragma once
// Engine half of one stock draw.

#include "game/IManagerBaseCommands.h"
#include "game/UndoableCommand.h"

namespace game {

/// Engine half of one stock draw.
class ShiftDeckSolitCommand : public UndoableCommand {
public:
    /// Takes every field it works with.
    ShiftDeckSolitCommand(IManagerBaseCommands& manager) : manager(manager) {}

protected:
    void Do() override { manager.ShiftDeck(); }
    void Undo() override { manager.UndoShiftDeck(); }

private:
    IManagerBaseCommands& manager;
};

} // namespace game
