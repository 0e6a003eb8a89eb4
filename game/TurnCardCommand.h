#pragma once
// View half of a turn: shows the card face up, and on undo the face it had before.

#include "game/IViewBaseCommands.h"
#include "game/UndoableCommand.h"

namespace game {

/// View half of a turn: shows the card face up, and on undo the face it had before.
class TurnCardCommand : public UndoableCommand {
public:
    /// Takes every field it works with.
    TurnCardCommand(IViewBaseCommands& viewer, int id, bool open)
        : viewer(viewer), id(id), open(open) {}

protected:
    void Do() override { viewer.TurnCard(id, true); }
    void Undo() override { viewer.TurnCard(id, open); }

private:
    IViewBaseCommands& viewer;
    int id;
    bool open;
};

} // namespace game
