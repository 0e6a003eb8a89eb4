#pragma once
// The saved game in progress as the stage manager feeds it: the log of actions,
// the running figures and whether a restored game has finished loading; and,
// when a saved game waits to be resumed, the deal it must be rebuilt on.

#include <optional>

#include "game/GameRules.h"
#include "game/IDealSource.h"

namespace game {

/// The deal and rules a saved game is bound to.
struct SavedDeal {
    GameRules rules;   ///< the modes it was dealt with
    DealRecord record; ///< its deal record
};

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

    /// The deal the next deal must be: a saved game waiting to be resumed (none: a fresh deal).
    virtual std::optional<SavedDeal> PendingRestore() const { return std::nullopt; }
    /// Rebuilds the waiting saved game on the table just dealt from PendingRestore, at once.
    virtual void DealCardContinueMode() {}
    /// A fresh deal (or the same deal again) is on the table: no step of it is logged yet.
    virtual void NewDeal() {}
    /// The saved game's steps are being replayed: nothing is logged, counted or heard.
    virtual bool Restoring() const { return false; }
};

} // namespace game
