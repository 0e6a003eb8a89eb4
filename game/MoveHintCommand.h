#pragma once
// A hint flight: the card flies to the hinted place and back. It cannot be undone.

#include "game/GameError.h"
#include "game/ICommand.h"
#include "game/IViewBaseCommands.h"

namespace game {

/// The hint flight of one card.
class MoveHintCommand : public ICommand {
public:
    /// The card and the place it is hinted to.
    MoveHintCommand(IViewBaseCommands& viewer, int id, int dest_id)
        : viewer(viewer), id(id), dest_id(dest_id) {}
    /// Flies the card there and back.
    void execute() override { viewer.MoveCard(id, dest_id, true, true); }
    /// Always fails: a hint leaves nothing to take back.
    void unexecute() override { throw GameError("Hint can't be unexecuted!"); }

private:
    IViewBaseCommands& viewer;
    int id;
    int dest_id;
};

} // namespace game
