#pragma once
// The one controller of the card table: it owns the engine of the current deal,
// the undo history, the timed command player, the command builder and the
// running figures; turns taps, drops and buttons into undoable commands; offers
// hints, auto-complete and the recorded solution; notices the win and runs the
// end of the game with its result windows.
//
// Index of StageManager.cpp and its siblings:
//   StageManager.cpp          set-up, leaving the table, adverts, per-frame step
//   StageManagerDeal.cpp      deals (and what happens when none can be made), restarts
//   StageManagerInput.cpp     taps, drops, stock, undo, the engine half of commands
//   StageManagerEnd.cpp       win detection, end-of-game sequence, result windows
//   StageManagerAids.cpp      hints, auto-complete, solution playback
//   StageManagerRestore.cpp   replaying a saved game's steps in restore mode
//   StageManagerVerdict.cpp   the live verdict: smart hints, the lost notice, undo to winnable

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ContractCommand.h"
#include "game/CommandExecutor.h"
#include "game/CommandListUpdater.h"
#include "game/GameRules.h"
#include "game/ICardActions.h"
#include "game/IDealSource.h"
#include "game/IGameClock.h"
#include "game/IHUDActions.h"
#include "game/IManagerBaseCommands.h"
#include "game/IViewBaseCommands.h"
#include "game/ManagerLogic.h"
#include "game/StageServices.h"
#include "game/VerdictWatch.h"

namespace SolitaireEngine {
class Solitaire;
}
namespace storage {
struct DataCardResume;
}

namespace game {

enum class GameSound;
enum class Speed;

namespace ManagerUtils {
class CommandBuilder;
}

/// The controller of the card table screen.
class StageManager : public ICardActions, public IHUDActions, public IManagerBaseCommands {
public:
    /// The live stage manager (set while one exists).
    static StageManager* instance;
    /// Seconds between the win being seen and the end-of-game sequence.
    static constexpr double WIN_DELAY = 0.5;
    /// Seconds between the auto-complete condition being seen and the offer.
    static constexpr double AUTO_COMPLETE_DELAY = 0.5;
    /// Seconds after an undo before the auto-complete offer is checked again.
    static constexpr double UNDO_RECHECK_DELAY = 0.7;
    /// Seconds between the solution's re-deal and its first move.
    static constexpr double SOLUTION_DELAY = 1.6;
    /// Pause before each auto-complete pass, and between its taps.
    static constexpr double AUTO_PASS_DELAY = 0.02;
    static constexpr double AUTO_TAP_DELAY = 0.05;
    /// Auto-complete passes in a row that may send no card home before the run gives up.
    static constexpr int AUTO_IDLE_PASS_LIMIT = 20;

    /// Registers itself as instance; fails with std::invalid_argument when a required service is
    /// missing.
    explicit StageManager(const StageServices& services);
    ~StageManager() override;
    StageManager(const StageManager&) = delete;
    StageManager& operator=(const StageManager&) = delete;

    /// The table screen starts: the menu is put over the table; no deal exists yet.
    void Start();
    /// One frame of dt seconds: the clock and score, the win and auto-complete checks, the
    /// saved figures, then the timed command player.
    void Update(float dt);
    /// Seconds until Update next has something to do if nothing else happens: 0 while the
    /// solution plays, the clock's next change while it runs, else infinity.
    double NextDueIn() const;

    // ---- ICardActions ---------------------------------------------------------------------
    void OnClickCard(int id, int parent_id) override;
    void OnDropCard(int id, int parent_id, const std::vector<int>& near_ids,
                    const IDraggedCard* cardItem) override;
    void OnClickDeck() override;
    void OnTurnDeck() override;
    void OnClickAnywhere() override;

    // ---- IHUDActions ----------------------------------------------------------------------
    void OnBackToMenuPressed() override;
    void OnShowManualPressed() override;
    void OnOptionsPressed() override;
    void OnSolutionPressed() override;
    void OnNewGamePressed() override;
    void OnRestartPressed() override;
    void OnDailyChallengePressed() override;
    void OnStatisticPressed() override;
    void OnHintsPressed() override;
    void OnUndoPressed() override;
    void OnNoUsefulHintsPressed() override;
    void OnExitSolution() override;

    // ---- IManagerBaseCommands -------------------------------------------------------------
    void Move(int idFrom, int idTo) override;
    void TurnCard(int id) override;
    void ShiftDeck() override;
    void UndoShiftDeck() override;
    void ReverseDeck(bool isOpenCard) override;
    void Score(int score) override;
    void SetThronCardMove(int id, bool isMoved) override;
    void SetCommunityCardMove(int id, bool isMoved) override;

    // ---- game lifecycle -------------------------------------------------------------------
    /// The engine of the current deal (null before the first deal).
    SolitaireEngine::Solitaire* GetSolitaire() const { return solitaire.get(); }
    /// The last won game beat the shortest time of its type.
    bool GetBestTime() const { return isBestTime; }
    /// Deals a game: the stored deal, or a freshly drawn one when none is stored.
    void OnNewGame();
    /// Deals the same game again.
    void OnRestartGame();
    /// Resets and asks the screen flow for a new deal.
    void GeneralNewGame();
    /// Forgets the saved steps, resets and asks the screen flow for a restart.
    void GeneralRestartGame();
    /// Resets and leaves for the menu.
    void GeneralBackToMenu();
    /// Resets and leaves for the calendar.
    void GeneralBackToCalendar();
    /// Opens the settings; the table stays as it is.
    void GeneralBackToSettings();
    /// Empties the undo history, the timed player and every pending step of the game.
    void ResetActivity();
    /// Rebuilds one undo entry of a restored game.
    void CreateCommand(int id, int near_id, int parent_id, int commandCase, bool isOpen);
    /// Restores the figures of a restored game.
    void AddStatusGame(int score, int timer, int move);
    /// Replays one logged step of a saved game through a full command (engine and view),
    /// silently, without flights, logging or counting; "" when it was legal and done, else
    /// why it was refused (nothing was changed then).
    std::string ReplayStep(const storage::DataCardResume& step);
    /// A saved game has been replayed: its figures come back, and its started flag.
    void FinishRestore(int score, int timer, int move, bool started);
    /// The deal record the engine of the game on the table was dealt from.
    const DealRecord& CurrentRecord() const { return currentRecord; }

    // ---- hints, auto-complete, solution ----------------------------------------------------
    /// The hints for the table now: the smart hint when there is one, else the engine's, else
    /// a stock card to draw, else none.
    std::vector<SolitaireEngine::ContractCommand> GetHints() const;
    /// A hint exists (none on a table proven lost while the live verdict runs: the HUD then
    /// says it cannot be won from here).
    bool HasHint() const;
    /// The card of a random hint.
    int GetRandomHint() const;
    /// Every tableau card is face up and the stock and waste are empty.
    bool IsRuleAprooveAutoComplete() const;
    /// Shows the HUD's auto-complete button.
    void PopUpAutoComplete();
    /// The HUD's auto-complete button was pressed.
    void OnAuto();
    /// Starts the auto-complete run.
    void AutoCompleteGame();
    /// Starts the check, 0.7 s after an undo, whether the auto-complete offer still stands.
    void VisibleButtonComplete();
    /// Arms (true) or withdraws (false) the auto-complete offer for the game on the table.
    void ResetAllowAutoComplete(bool allow);
    /// The live verdict says the table cannot be won from here (only while smart hints or
    /// the lost notice are switched on).
    bool IsProvenLost() const;
    /// The next step of the live verdict's winning line, replayed by the engine on a copy of
    /// the table first; none unless smart hints are on and the table is proven winnable.
    std::optional<SolitaireEngine::ContractCommand> SmartHint() const;
    /// Undoes back to the last table known to be winnable, as many undos as that takes.
    void UndoToWinnable();
    /// Undos that would bring back the last table known to be winnable.
    std::size_t UndosToWinnable() const { return verdictWatch.UndosToWinnable(); }
    /// The live verdict's watch over the table (tests and tools).
    const VerdictWatch& GetVerdictWatch() const { return verdictWatch; }
    /// Restarts the deal and plays its recorded line.
    void ShowSolution();
    /// The dialog after a solution.
    void PopUpExitSolution();
    /// The solution controls' speed buttons: resume at the given speed.
    void ContinueSolution(Speed speed);

    /// The running figures.
    ManagerLogic& GetManagerLogic() { return managerLogic; }
    /// The undo runner.
    CommandExecutor& GetExecutor() { return executor; }
    /// The timed command player.
    CommandListUpdater& GetCommandUpdater() { return commandUpdater; }
    /// A new deal is waiting for the end of the frame (the table has no cards yet).
    bool IsDealPending() const { return dealPending; }
    /// The auto-complete run is under way.
    bool IsAutoCompleteRunning() const { return autoRunning; }
    /// The modes the game on the table was dealt with.
    const GameRules& Rules() const { return managerLogic.Rules(); }
    /// The deal pattern handed to the view.
    const DealContract& GetDealContract() const { return dealContract; }
    /// Why the last deal could not be made (the table and the fault), "" after a deal that was.
    const std::string& NoDealReason() const { return noDealReason; }

private:
    // StageManagerDeal.cpp
    static constexpr double kAdvertRecheck = 0.1; ///< seconds between looks at a covering advert
    void DealNow();
    void DealWhenUncovered();
    bool InitSolitaire();
    bool DealFrom(const DealRecord& record, const char* what);
    DealRecord DrawRecord();
    void ShowNoDeal();
    // StageManager.cpp
    bool AdvertCovers() const;
    void StopGameSteps();
    IGameClock::TaskId Later(double seconds, std::function<void()> action);
    bool HasGame() const;
    void Play(GameSound sound) const;
    // StageManagerInput.cpp
    void TapCard(int id, int parent_id, bool byAutoComplete);
    void RefuseDrop(int id, int parent_id);
    void PutBackOnDeck(int id);
    // StageManagerEnd.cpp
    void CheckWin();
    void EndOfGame();
    void OnCardDance();
    void OnGameCompletedAction();
    void PopUpReturnToMenu();
    void PopUpReturnToCalendar();
    /// Posts the player's daily points after a daily win; a failed post shows the network line.
    void PostDailyPoints();
    void OnBreakGameReturnToCalendarClose();
    // StageManagerAids.cpp
    void CheckAutoComplete();
    void ShowAutoHint();
    void AutoPass(std::uint64_t game, int idlePasses);
    void AutoTap(std::uint64_t game, std::vector<int> ids, std::size_t next, bool homed,
                 int idlePasses);
    void StopAutoComplete();
    void StartSolutionPlayback();
    // StageManagerVerdict.cpp
    bool IsVerdictWanted() const;
    void UpdateVerdict();
    SolitaireEngine::Search::LiveRules VerdictRules() const;

    StageServices services;
    std::unique_ptr<SolitaireEngine::Solitaire> solitaire;
    CommandExecutor executor;
    CommandListUpdater commandUpdater;
    std::unique_ptr<ManagerUtils::CommandBuilder> commandBuilder;
    ManagerLogic managerLogic;
    bool isBestTime = false;
    DealContract dealContract;

    GameRules dealtRules;        // the modes of the deal on the table
    DealRecord currentRecord;    // the record the engine was dealt from
    std::uint64_t gameEpoch = 0; // changes with every reset, deal and restart
    bool dealPending = false;
    std::string noDealReason; // the last deal's failure, "" once a deal is made
    std::optional<IGameClock::TaskId> dealTask;
    std::vector<IGameClock::TaskId> gameSteps; // waits that belong to the game on the table
    bool autoRunning = false;
    bool winPending = false;   // the end-of-game step is waiting
    bool offerPending = false; // the auto-complete offer is waiting
    bool restoring = false;    // a saved game's steps are being replayed: no sound
    // lives as long as the manager: a score board answer arriving later is dropped
    std::shared_ptr<char> life = std::make_shared<char>();
    VerdictWatch verdictWatch;
    bool lostNoticeShown = false; // the HUD shows that the table cannot be won
    int lostNoticeUndos = 0;      // with the undos it offers
};

} // namespace game
