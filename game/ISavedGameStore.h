#pragma once
// The saved game in progress as the stage manager feeds it: the log of actions,
// the running figures and whether a restored game has finished loading.

namespace game {

/// The saved-game store.
class ISavedGameStore {
public:
    virtual ~ISavedGameStore() = default;
    /// The engine side of commands is live: false only while a saved game is being restored,
    /// true at once when there is nothing to restore (so no action falls into a dead window).
    virtual bool LoadSuccess() const = 0;
    /// Logs one action: a move (card, target, what it lay on, its face), a draw (-99, -99, n) or a
    /// recycle (0, 0, 0).
    virtual void AddDataStep(int id, int bestPlaceId, int parentID, bool isOpen) = 0;
    /// Drops the newest logged action.
    virtual void RemoveDataStepInMatch() = 0;
    /// Forgets the logged actions, and with resetGameData also the stored deal.
    virtual void ClearAllDataCard(bool resetGameData) = 0;
    /// Writes the running figures.
    virtual void SaveTimeAndMove(int move, int timer, int score) = 0;
};

} // namespace game
