#pragma once
// The game in progress across restarts. It logs the player's actions and, with
// every change of the log, writes the log, a snapshot of every pile, the
// running figures and the deal with its rules as one record (at the end of the
// frame, so the snapshot shows the table as the action left it). The running
// clock alone writes nothing: its figures go out with the next change of the
// table, or when the app is hidden, sent to the background or ended, so a game
// killed without a word comes back with the clock of its last move. When the
// table starts and a record can be trusted, the deal it is bound to is dealt
// again and the logged actions are replayed through full commands in one go;
// the rebuilt table must match the snapshots, else the record is dropped with a
// log line and a fresh deal follows.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/IGameClock.h"
#include "game/ISavedGameStore.h"
#include "storage/DataCardResumeGroup.h"
#include "storage/DealInMatch.h"
#include "storage/SavedMatchStore.h"
#include "storage/StatusInMatch.h"

namespace storage {
class GameSettings;
}

namespace game {

class ITableSnapshot;
class StageManager;

/// The saved game in progress.
class ContinueModeGame : public ISavedGameStore {
public:
    /// The live one (set while one exists).
    static ContinueModeGame* instance;

    std::vector<storage::DataCardResumeGroup> dataInMatch; ///< the log, then the snapshots
    storage::StatusInMatch statusInMatch;                  ///< score, time and moves
    storage::DataCardResumeGroup dataSteps;                ///< the action log (id 0)
    bool loadSuccess = false;                              ///< the engine side is live
    bool isDataInMatch = false;                            ///< this run continues a saved game

    StageManager* stage = nullptr;       ///< the table's controller (set when it exists)
    ITableSnapshot* table = nullptr;     ///< the table on screen (set when it exists)
    IGameClock* clock = nullptr;         ///< the waits (none: every write at once)
    std::function<void()> checkRatePopUp; ///< the rate prompt's check, once, when the start has
                                          ///< laid out its first table (fresh or resumed)
    std::function<void()> saveSettings;  ///< writes the settings record (the flush on hide)

    /// Over the stored record and the settings record.
    ContinueModeGame(storage::SavedMatchStore& store, storage::GameSettings& settings);
    ~ContinueModeGame() override;
    ContinueModeGame(const ContinueModeGame&) = delete;
    ContinueModeGame& operator=(const ContinueModeGame&) = delete;

    /// Reads the record once, as the table starts: a trusted one waits for the first deal; a
    /// damaged one is dropped with a log line; with none the engine side is live at once.
    void Start();

    // ---- ISavedGameStore ------------------------------------------------------------
    bool LoadSuccess() const override { return loadSuccess; }
    void AddDataStep(int id, int bestPlaceId, int parentID, bool isOpen) override;
    void RemoveDataStepInMatch() override;
    void ClearAllDataCard(bool resetGameData) override;
    void SaveTimeAndMove(int move, int timer, int score) override;
    std::optional<SavedDeal> PendingRestore() const override;
    void DealCardContinueMode() override;
    bool Restoring() const override { return restoring_; }
    void NewDeal() override;

    /// Appends one pile snapshot to the record being saved.
    void AddDataGroup(const storage::DataCardResumeGroup& group);
    /// Sets the engine side live or not.
    void SetLoadSuccess(bool value) { loadSuccess = value; }
    /// This run continues a saved game.
    bool HasDataInMatch() const { return isDataInMatch; }
    /// Writes whatever waits now (the app is hidden or sent to the background): the record,
    /// the figures and the settings record.
    void Flush();
    /// Writes made so far (records, figures alone, clears), for measuring.
    int Writes() const { return writes_; }

private:
    void ScheduleSave();
    void SaveDataTable();
    void WriteStatus();
    void CancelWaits();
    void Drop(const std::string& fault);
    void CheckRateOnce();

    storage::SavedMatchStore& store_;
    storage::GameSettings& settings_;
    std::optional<storage::SavedMatch> pending_; // read and checked, waiting for the deal
    std::optional<storage::DealInMatch> facts_;  // the daily facts of the game on the table
    std::optional<IGameClock::TaskId> saveTask_;
    storage::StatusInMatch written_; // the figures last written
    bool storedEmpty_ = false;       // "no saved game" is what the store holds
    bool restoring_ = false;
    bool rateChecked_ = false;
    int writes_ = 0;
};

} // namespace game
