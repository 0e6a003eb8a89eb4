#pragma once
// View half of a card move: the card (with what lies on it) goes onto dest_id,
// and on undo back onto the view item it came from.

#include "game/ISavedGameStore.h"
#include "game/IViewBaseCommands.h"
#include "game/UndoableCommand.h"

namespace game {

/// View half of a card move.
class MoveCardCommand : public UndoableCommand {
public:
    /// Takes every field it works with; loader (may be null) tells whether a saved game is
    /// still being restored, in which case the forward move leaves the view alone.
    MoveCardCommand(IViewBaseCommands& viewer, int id, int dest_id, int parent_id, bool animation,
                    const ISavedGameStore* loader = nullptr)
        : viewer(viewer), id(id), dest_id(dest_id), parent_id(parent_id), animation(animation),
          loader(loader) {}

protected:
    void Do() override {
        if (loader == nullptr || loader->LoadSuccess())
            viewer.MoveCard(id, dest_id, animation, false);
    }
    void Undo() override { viewer.MoveCard(id, parent_id, animation, false); }

private:
    IViewBaseCommands& viewer;
    int id;
    int dest_id;
    int parent_id;
    bool animation;
    const ISavedGameStore* loader;
};

} // namespace game
