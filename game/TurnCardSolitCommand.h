#pragma once
// Engine half of a turn: flips the card's face, and flips it back on undo.

#include "game/IManagerBaseCommands.h"
#include "game/UndoableCommand.h"

namespace game {

/// Engine half of a turn: flips the card's face, and flips it back on undo.
class TurnCardSolitCommand : public UndoableCommand {
public:
    /// Takes every field it works with.
    TurnCardSolitCommand(IManagerBaseCommands& manager, int id) : manager(manager), id(id) {}

protected:
    void Do() override { manager.TurnCard(id); }
    void Undo() override { manager.TurnCard(id); }

private:
    IManagerBaseCommands& manager;
    int id;
};

} // namespace game
