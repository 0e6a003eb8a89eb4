#pragma once
// Engine half of a card move: the card goes onto dest_id and back onto its engine parent.

#include "game/IManagerBaseCommands.h"
#include "game/UndoableCommand.h"

namespace game {

/// Engine half of a card move: the card goes onto dest_id and back onto its engine parent.
class MoveCardSolitCommand : public UndoableCommand {
public:
    /// Takes every field it works with.
    MoveCardSolitCommand(IManagerBaseCommands& manager, int id, int dest_id, int parent_id)
        : manager(manager), id(id), dest_id(dest_id), parent_id(parent_id) {}

protected:
    void Do() override { manager.Move(id, dest_id); }
    void Undo() override { manager.Move(id, parent_id); }

private:
    IManagerBaseCommands& manager;
    int id;
    int dest_id;
    int parent_id;
};

} // namespace game
