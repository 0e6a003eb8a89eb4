// Replaying a saved game's logged steps on the table just dealt from its own
// record: each step goes through the same full command a player's action
// builds (engine half, view half, points), checked by the rules first, with no
// sound, no flight, no log entry and no counted move.

#include <algorithm>

#include <fmt/format.h>

#include "engine/Solitaire.h"
#include "game/CommandBuilder.h"
#include "game/ICardMotion.h"
#include "game/ISavedGameStore.h"
#include "game/ITableView.h"
#include "game/StageManager.h"
#include "storage/DataCardResume.h"
#include "storage/GameSettings.h"

namespace game {

std::string StageManager::ReplayStep(const storage::DataCardResume& step) {
    if (!HasGame() || !commandBuilder)
        return "no deal on the table";
    CommandPtr command;
    if (step.ShiftDeck()) {
        if (solitaire->IsDeckEmpty())
            return "a draw from an empty stock";
        const int n = Rules().isOneCard ? 1 : std::min(3, solitaire->DeckRestCardsCount());
        if (step.parentID != n)
            return fmt::format("a draw of {} cards where {} are drawn", step.parentID, n);
        command = n == 1 ? commandBuilder->CreateShiftDeckCommand()
                         : commandBuilder->CreateShiftDeckCommand(n);
    } else if (step.TurnDeck()) {
        if (!solitaire->IsDeckEmpty())
            return "a recycle with cards left in the stock";
        if (Rules().IsVegas() && !managerLogic.HasDeckTurn())
            return "a recycle beyond the limit of the scoring";
        command = commandBuilder->CreateTurnDeckCommand();
    } else {
        if (!services.table->IsItemOpen(step.id))
            return fmt::format("card {} is face down", step.id);
        if (services.table->IsItemOpen(step.parentID) != step.isOpen)
            return fmt::format("card {} lies on {} of the other face", step.id, step.parentID);
        if (!solitaire->CanAttach(step.id, step.bestPlaceId))
            return fmt::format("card {} may not go onto {}", step.id, step.bestPlaceId);
        command = commandBuilder->CreateMoveCardAndTryOpenParentCommand(
            step.id, step.bestPlaceId, step.parentID, step.isOpen, true);
    }
    restoring = true;
    try {
        executor.Execute(std::move(command), true);
    } catch (...) {
        restoring = false;
        throw;
    }
    restoring = false;
    // Every card lands before the next step moves it again.
    services.motion->ClearAllMoves();
    return "";
}

void StageManager::FinishRestore(int score, int timer, int move, bool started) {
    AddStatusGame(score, timer, move);
    // The game was counted as played when it was first touched, before the restart: a log
    // undone to nothing still counted its moves.
    services.settings->isGameStarted = started || move > 0;
    services.table->SetDeckImage(Rules().IsStandard() ? true : managerLogic.HasDeckTurn());
}

} // namespace game
