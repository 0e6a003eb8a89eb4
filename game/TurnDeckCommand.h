#pragma once
// View half of a recycle: the waste turned over onto the stock.

#include "game/IViewBaseCommands.h"
#include "game/UndoableCommand.h"

namespace game {

/// View half of a recycle: the waste turned over onto the stock.
class TurnDeckCommand : public UndoableCommand {
public:
    /// Takes every field it works with.
    TurnDeckCommand(IViewBaseCommands& viewer, bool forward) : viewer(viewer), forward(forward) {}

protected:
    void Do() override { viewer.TurnDeck(forward); }
    void Undo() override { viewer.TurnDeck(!forward); }

private:
    IViewBaseCommands& viewer;
    bool forward;
};

} // namespace game
