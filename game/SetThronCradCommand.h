#pragma once
// Marks a card as paid for reaching a foundation.

#include "game/IManagerBaseCommands.h"
#include "game/UndoableCommand.h"

namespace game {

/// Marks a card as paid for reaching a foundation.
class SetThronCradCommand : public UndoableCommand {
public:
    /// Takes every field it works with.
    SetThronCradCommand(IManagerBaseCommands& manager, int id) : manager(manager), id(id) {}

protected:
    void Do() override { manager.SetThronCardMove(id, true); }
    void Undo() override { manager.SetThronCardMove(id, false); }

private:
    IManagerBaseCommands& manager;
    int id;
};

} // namespace game
