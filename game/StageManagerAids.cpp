// Hints (asked for and automatic), the auto-complete offer and run, and the
// playback of the deal's recorded winning line.

// Index
//   1. hints: asked for and automatic
//   2. auto-complete: the offer and the run
//   3. solution playback: the recorded winning line

#include <memory>

#include "engine/Solitaire.h"
#include "game/CommandBuilder.h"
#include "game/ICardMotion.h"
#include "game/IGameHud.h"
#include "game/IPopUpManager.h"
#include "game/ISavedGameStore.h"
#include "game/ISoundPlayer.h"
#include "game/MoveHintCommand.h"
#include "game/StageManager.h"
#include "game/StageManagerEngine.h"
#include "platform/Log.h"
#include "storage/GameSettings.h"

namespace game {

using SolitaireEngine::ContractCommand;

// ---- 1. hints -------------------------------------------------------------------------------

std::vector<ContractCommand> StageManager::GetHints() const {
    // A deal waiting for the end of the frame counts as no game, so the engine of the previous
    // deal is not asked for hints.
    if (!HasGame())
        return {};
    // The smart hint stands alone in the result, so the hint button and the random pick both show
    // that one step and none of the engine's other moves.
    if (std::optional<ContractCommand> smart = SmartHint())
        return {*smart};
    std::vector<ContractCommand> hints = solitaire->GetHints();
    if (!hints.empty())
        return hints;
    // Drawing is suggested only when the engine lists no move at all. The stock card becomes
    // IdFrom, which callers blink, and kNullCard marks that there is no target to fly to.
    if (!solitaire->IsDeckEmpty() && solitaire->HasHintInDeck(Rules().isOneCard))
        return {ContractCommand(ContractCommand::State::ShiftDeckOnece,
                                solitaire->GetLastClosedCardInDeck(), kNullCard)};
    return {};
}

// The verdict is asked first, so a table proven lost reports no hint even where GetHints, which
// does not look at that verdict, would still list legal moves.
bool StageManager::HasHint() const {
    return !IsProvenLost() && !GetHints().empty();
}

int StageManager::GetRandomHint() const {
    const std::vector<ContractCommand> hints = GetHints();
    // An empty list has no valid index to draw, so callers must be ready for kNullCard;
    // ShowAutoHint asks HasHint beforehand for this reason.
    if (hints.empty())
        return kNullCard;
    return hints[EngineRandomIndex(hints.size())].IdFrom();
}

void StageManager::ShowAutoHint() {
    if (!services.settings->isAutoHintSet || !managerLogic.isAllowBlinkHint || !HasHint())
        return;
    services.viewer->BlinkCard(GetRandomHint());
    // Lowered after the blink, so later timer hits return early until the flag is raised again
    // elsewhere.
    managerLogic.isAllowBlinkHint = false;
}

void StageManager::OnHintsPressed() {
    if (!HasGame())
        return;
    managerLogic.StartCountGame();
    // Flights and queued commands of an earlier press are dropped first, so that repeated presses
    // do not pile up hints.
    services.motion->ClearAllMoves();
    commandUpdater.Reset();
    std::vector<CommandPtr> list;
    for (const ContractCommand& hint : GetHints()) {
        // A draw has no destination card, so it blinks instead of flying and needs neither the
        // timed player nor the shield.
        if (hint.Action() == ContractCommand::State::ShiftDeckOnece) {
            services.viewer->BlinkCard(hint.IdFrom());
            managerLogic.isAllowBlinkHint = false;
            return;
        }
        list.push_back(
            std::make_unique<MoveHintCommand>(*services.viewer, hint.IdFrom(), hint.IdTo()));
    }
    // With nothing to fly, no shield is raised: no finish would ever lower it.
    if (list.empty())
        return;
    services.motion->SetMovingSpeed(Speed::Hint);
    // Raised before the list starts, so that the finish callback below has something to lower. The
    // handler passed here ends the hints early: it empties the player, clears the flights and
    // hides the triggers.
    services.hud->setTrigger(false, [this] {
        commandUpdater.Reset();
        services.motion->ClearAllMoves();
        services.hud->HideTriggers();
    });
    commandUpdater.ExecuteList(std::move(list), nullptr, [this] { services.hud->HideTriggers(); });
}

// ---- 2. auto-complete -----------------------------------------------------------------------

bool StageManager::IsRuleAprooveAutoComplete() const {
    return HasGame() && solitaire->IsCommunityHasAllOpenCard();
}

void StageManager::CheckAutoComplete() {
    if (!managerLogic.isAllowAutoComplete || !IsRuleAprooveAutoComplete())
        return;
    // Update calls this each frame; lowering the flag at once keeps the following frames from
    // scheduling a second offer during the 0.5 s wait.
    managerLogic.isAllowAutoComplete = false;
    offerPending = true;
    const std::uint64_t game = gameEpoch;
    Later(AUTO_COMPLETE_DELAY, [this, game] {
        // A toggle of the setting in the meantime has withdrawn this offer.
        if (game != gameEpoch || !offerPending)
            return;
        offerPending = false;
        // A finished game gets no offer, and the flag stays down because there is nothing left to
        // send home.
        if (managerLogic.isGameWin || solitaire->IsComplete())
            return;
        if (!IsRuleAprooveAutoComplete()) {
            managerLogic.isAllowAutoComplete = true; // an undo broke it: offer again later
            return;
        }
        PopUpAutoComplete();
    });
}

void StageManager::PopUpAutoComplete() {
    services.hud->VisibleButtonComplete(true);
}

void StageManager::OnAuto() {
    AutoCompleteGame();
}

void StageManager::ResetAllowAutoComplete(bool allow) {
    managerLogic.isAllowAutoComplete = allow;
    // An offer still waiting out its delay is withdrawn with the rest, and no reset arms it
    // again.
    if (!allow)
        offerPending = false;
}

// If the table still qualifies after the delay, the button is left alone. Otherwise it is hidden
// and the flag raised, so CheckAutoComplete can offer again once the table qualifies.
void StageManager::VisibleButtonComplete() {
    const std::uint64_t game = gameEpoch;
    Later(UNDO_RECHECK_DELAY, [this, game] {
        if (game != gameEpoch || IsRuleAprooveAutoComplete())
            return;
        services.hud->VisibleButtonComplete(false);
        managerLogic.isAllowAutoComplete = true;
    });
}

void StageManager::AutoCompleteGame() {
    // A second press during a run is ignored; it would otherwise start another chain of passes
    // tapping the same cards.
    if (!HasGame() || autoRunning)
        return;
    managerLogic.isAllowBlinkHint = false;
    services.viewer->UnblinkAll();
    services.motion->SetMovingSpeed(Speed::AutoComplete);
    autoRunning = true;
    AutoPass(gameEpoch, 0);
    services.hud->VisibleButtonComplete(false);
    services.hud->setTrigger(false, nullptr);
}

// Lowering the flag is enough to end a run: a pass or tap still waiting checks it when it fires
// and returns without scheduling another.
void StageManager::StopAutoComplete() {
    autoRunning = false;
}

// One pass takes a snapshot of the tableau tops and hands it to AutoTap, which taps them one by
// one and then calls back here. With seven tops the waits add up to 0.02 + 7 * 0.05 = 0.37 s.
void StageManager::AutoPass(std::uint64_t game, int idlePasses) {
    Later(AUTO_PASS_DELAY, [this, game, idlePasses] {
        if (game != gameEpoch || !autoRunning)
            return;
        std::vector<int> tops = TableauTops(*solitaire);
        if (tops.empty() || solitaire->IsComplete()) {
            StopAutoComplete();
            return;
        }
        AutoTap(game, std::move(tops), 0, false, idlePasses);
    });
}

void StageManager::AutoTap(std::uint64_t game, std::vector<int> ids, std::size_t next, bool homed,
                           int idlePasses) {
    if (next >= ids.size()) {
        // One card sent home during the pass resets the count. With 19 idle passes behind it,
        // another without success gives 20, which reaches the limit and stops the run.
        const int idle = homed ? 0 : idlePasses + 1;
        if (idle >= AUTO_IDLE_PASS_LIMIT) {
            // The cards only wander between tableau piles: give the table back to the player.
            platform::LogWarning("stage", "auto-complete sent no card home; stopped");
            StopAutoComplete();
            services.hud->HideTriggers();
            return;
        }
        AutoPass(game, idle);
        return;
    }
    // The lambda owns the id list and is mutable so that it can move the list on to the next tap
    // instead of copying it.
    Later(AUTO_TAP_DELAY, [this, game, ids = std::move(ids), next, homed, idlePasses]() mutable {
        // The run belongs to one game: after a reset or a new deal its taps are void.
        if (game != gameEpoch || !autoRunning)
            return;
        const int id = ids[next];
        bool sentHome = homed;
        // The ids date from the start of the pass, and an earlier tap may have moved or covered
        // this card, so it is tapped only if it is still on top.
        if (IsTableauTop(*solitaire, id)) {
            Play(GameSound::TouchCard);
            TapCard(id, solitaire->GetParentID(id), true);
            // Only a card now on a foundation counts as progress; a move to another tableau pile
            // leaves the pass idle.
            sentHome = sentHome || solitaire->IsIdInThronOrThronBase(id);
        }
        // Checked again because the tap itself may have ended the run or changed the game.
        if (game == gameEpoch && autoRunning)
            AutoTap(game, std::move(ids), next + 1, sentHome, idlePasses);
    });
}

// ---- 3. solution playback -------------------------------------------------------------------

void StageManager::OnSolutionPressed() {
    Play(GameSound::Up);
    services.viewer->UnblinkAll();
    ShowSolution();
}

void StageManager::ShowSolution() {
    if (solitaire == nullptr)
        return;
    // The restart comes before the epoch is read and the wait is scheduled: its reset cancels
    // pending steps and raises gameEpoch, which would void a playback step set up earlier.
    GeneralRestartGame();
    // A pause left from an earlier playback does not hold this one.
    commandUpdater.Continue();
    services.hud->SetSolutionLayout(true);
    const std::uint64_t game = gameEpoch;
    Later(SOLUTION_DELAY, [this, game] {
        if (game == gameEpoch && HasGame())
            StartSolutionPlayback();
    });
}

void StageManager::StartSolutionPlayback() {
    services.motion->SetMovingSpeed(Speed::Solution1x);
    std::vector<CommandPtr> list = commandBuilder->ConvertContractCommandToICommand(
        solitaire->GetSolution(), Rules().isOneCard);
    // Both flags go down so that the recorded moves, which can clear the table, lead to the exit
    // dialog and not to an auto-complete offer or the win sequence.
    managerLogic.isAllowAutoComplete = false;
    managerLogic.isAllowFinish = false;
    if (list.empty()) {
        // A deal without a recorded line has nothing to play: ask at once.
        PopUpExitSolution();
        return;
    }
    services.hud->setTrigger(false, nullptr);
    // Pause or exit pressed during the wait holds the playback from its first move.
    const bool held = commandUpdater.IsPaused();
    const std::uint64_t game = gameEpoch;
    // The dialog at the end of the line belongs to this playback; a reset in the meantime changes
    // the epoch and suppresses it.
    commandUpdater.ExecuteList(std::move(list), nullptr, [this, game] {
        if (game == gameEpoch)
            PopUpExitSolution();
    });
    if (held)
        commandUpdater.Pause();
}

void StageManager::ContinueSolution(Speed speed) {
    commandUpdater.Continue();
    services.motion->SetMovingSpeed(speed);
}

void StageManager::OnExitSolution() {
    // Playback is held first, so that no further recorded move is played behind the dialog.
    commandUpdater.Pause();
    PopUpExitSolution();
}

void StageManager::PopUpExitSolution() {
    using UserWindow::ResultButtonData;
    std::vector<ResultButtonData> buttons{
        ResultButtonData("New Game", 2,
                         [this] {
                             // InitSolitaire prefers a stored deal to a freshly drawn one, so the
                             // saved data is cleared before the new deal is requested. The restart
                             // button passes false instead, which keeps the deal and drops only
                             // its steps.
                             services.saved->ClearAllDataCard(true);
                             services.popups->Close();
                             managerLogic.SetStopStatsAndSetting();
                             GeneralNewGame();
                         }),
        ResultButtonData("Restart", 0,
                         [this] {
                             services.saved->ClearAllDataCard(false);
                             services.popups->Close();
                             GeneralRestartGame();
                         }),
    };
    services.popups->ShowDialog("EXIT FROM SOLUTION", "Would you like to retry this game?",
                                buttons);
}

} // namespace game
