#pragma once
// Marks a card as paid for reaching a tableau pile.

#include "game/IManagerBaseCommands.h"
#include "game/UndoableCommand.h"

namespace game {

/// Marks a card as paid for reaching a tableau pile.
class SetCommunityCardCommand : public UndoableCommand {
public:
    /// Takes every field it works with.
    SetCommunityCardCommand(IManagerBaseCommands& manager, int id) : manager(manager), id(id) {}

protected:
    void Do() override { manager.SetCommunityCardMove(id, true); }
    void Undo() override { manager.SetCommunityCardMove(id, false); }

private:
    IManagerBaseCommands& manager;
    int id;
};

} // namespace game
