#pragma once
// Engine half of a recycle: the waste becomes the stock again.

#include "game/IManagerBaseCommands.h"
#include "game/UndoableCommand.h"

namespace game {

/// Engine half of a recycle: the waste becomes the stock again.
class TurnDeckSolitCommand : public UndoableCommand {
public:
    /// Takes every field it works with.
    TurnDeckSolitCommand(IManagerBaseCommands& manager) : manager(manager) {}

protected:
    void Do() override { manager.ReverseDeck(false); }
    void Undo() override { manager.ReverseDeck(true); }

private:
    IManagerBaseCommands& manager;
};

} // namespace game
