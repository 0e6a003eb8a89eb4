#pragma once
// Pays (or, on undo, takes back) the points of a move.

#include "game/IManagerBaseCommands.h"
#include "game/UndoableCommand.h"

namespace game {

/// Pays (or, on undo, takes back) the points of a move.
class ScoringCommand : public UndoableCommand {
public:
    /// Takes every field it works with.
    ScoringCommand(IManagerBaseCommands& manager, int score) : manager(manager), score(score) {}

protected:
    void Do() override { manager.Score(score); }
    void Undo() override { manager.Score(-score); }

private:
    IManagerBaseCommands& manager;
    int score;
};

} // namespace game
