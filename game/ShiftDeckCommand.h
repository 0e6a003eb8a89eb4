#pragma once
// View half of one stock draw.

#include "game/IViewBaseCommands.h"
#include "game/UndoableCommand.h"

namespace game {

/// View half of one stock draw.
class ShiftDeckCommand : public UndoableCommand {
public:
    /// Takes every field it works with.
    ShiftDeckCommand(IViewBaseCommands& viewer, bool forward) : viewer(viewer), forward(forward) {}

protected:
    void Do() override { viewer.ShiftDeck(forward); }
    void Undo() override { viewer.ShiftDeck(!forward); }

private:
    IViewBaseCommands& viewer;
    bool forward;
};

} // namespace game
