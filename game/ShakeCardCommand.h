#pragma once
// Shakes a card that has nowhere to go. It cannot be undone.

#include "game/GameError.h"
#include "game/ICommand.h"
#include "game/IViewBaseCommands.h"

namespace game {

/// The shake of one card.
class ShakeCardCommand : public ICommand {
public:
    /// The card to shake.
    ShakeCardCommand(IViewBaseCommands& viewer, int id) : viewer(viewer), id(id) {}
    /// Shakes it.
    void execute() override { viewer.ShakeCard(id); }
    /// Always fails: a shake leaves nothing to take back.
    void unexecute() override { throw GameError("Shake can't be unexecuted!"); }

private:
    IViewBaseCommands& viewer;
    int id;
};

} // namespace game
