#pragma once
// The saved game while the game in progress is not kept across runs: nothing is
// restored, so the engine side of commands is live at once, and clearing with
// resetGameData still empties the stored deal record, so the next deal is drawn
// afresh instead of dealing the same cards again.

#include "game/ISavedGameStore.h"

#include <functional>

namespace storage {
class GameSettings;
}

namespace game {

/// A saved-game store that keeps no game but honours the stored deal's reset.
class NoSavedGame : public ISavedGameStore {
public:
    /// Over the settings record; saveSettings writes it (none: kept in memory only).
    NoSavedGame(storage::GameSettings& settings, std::function<void()> saveSettings);

    bool LoadSuccess() const override { return true; }
    void AddDataStep(int, int, int, bool) override {}
    void RemoveDataStepInMatch() override {}
    /// With resetGameData the settings' current deal record becomes two empty strings and the
    /// settings are written.
    void ClearAllDataCard(bool resetGameData) override;
    void SaveTimeAndMove(int, int, int) override {}

private:
    storage::GameSettings& settings_;
    std::function<void()> saveSettings_;
};

} // namespace game
