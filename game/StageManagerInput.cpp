// The player's input on the table (taps, drops, the stock, undo) and the engine
// half of every command.

#include <algorithm>
#include <memory>

#include "engine/Solitaire.h"
#include "game/CommandBuilder.h"
#include "game/CommandsPair.h"
#include "game/GameError.h"
#include "game/ICardMotion.h"
#include "game/ISavedGameStore.h"
#include "game/ISoundPlayer.h"
#include "game/ITableView.h"
#include "game/MoveCardCommand.h"
#include "game/ShakeCardCommand.h"
#include "game/StageManager.h"
#include "game/StageManagerEngine.h"
#include "game/TurnCardCommand.h"
#include "storage/GameSettings.h"

namespace game {

namespace {
constexpr int kDrawMark = -99;  // a stock draw in the saved steps
constexpr int kRecycleMark = 0; // a recycle in the saved steps
} // namespace

void StageManager::OnClickCard(int id, int parent_id) {
    TapCard(id, parent_id, false);
}

void StageManager::TapCard(int id, int parent_id, bool byAutoComplete) {
    if (!HasGame())
        return;
    managerLogic.StartCountGame();
    // Auto-complete's taps move their card whatever the tap-to-move setting says.
    if (!byAutoComplete && !services.settings->isAutoTapMoveSet)
        return;
    if (!solitaire->HasBetterPlace(id)) {
        Play(GameSound::MissCard);
        executor.Execute(std::make_unique<ShakeCardCommand>(*services.viewer, id), false);
        return;
    }
    services.motion->SetMovingSpeed(byAutoComplete ? Speed::AutoComplete : Speed::Move);
    const int target = solitaire->GetBetterPlace(id);
    const bool isOpen = services.table->IsItemOpen(parent_id);
    executor.Execute(
        commandBuilder->CreateMoveCardAndTryOpenParentCommand(id, target, parent_id, isOpen, true),
        true);
    // Logged only once the move is on the table, so the saved steps match the history.
    services.saved->AddDataStep(id, target, parent_id, isOpen);
    managerLogic.AddMoves();
}

void StageManager::OnDropCard(int id, int parent_id, const std::vector<int>& near_ids,
                              const IDraggedCard* cardItem) {
    if (!HasGame())
        return;
    if (cardItem != nullptr && cardItem->HasChildCard() && cardItem->HasCardHasChildMarker()) {
        RefuseDrop(id, parent_id);
        return;
    }
    managerLogic.StartCountGame();
    for (int target : near_ids) {
        if (target == id || target == parent_id || target == kNullCard) {
            // The card goes home before the error is raised, so it is not left where it was let go.
            RefuseDrop(id, parent_id);
            throw GameError("Invalid near card!");
        }
        if (!solitaire->CanAttach(id, target))
            continue;
        const bool isOpen = services.table->IsItemOpen(parent_id);
        services.motion->SetMovingSpeed(Speed::Move);
        executor.Execute(commandBuilder->CreateMoveCardAndTryOpenParentCommand(
                             id, target, parent_id, isOpen, true),
                         true);
        services.saved->AddDataStep(id, target, parent_id, isOpen);
        managerLogic.AddMoves();
        return;
    }
    RefuseDrop(id, parent_id);
}

void StageManager::RefuseDrop(int id, int parent_id) {
    Play(GameSound::MissCard);
    // No saved-game guard here: a card let go must go back on screen even during a restore.
    executor.Execute(
        std::make_unique<MoveCardCommand>(*services.viewer, id, parent_id, kNullCard, false),
        false);
}

void StageManager::OnClickDeck() {
    Play(GameSound::TouchCard);
    if (!HasGame() || solitaire->IsDeckEmpty())
        return;
    managerLogic.StartCountGame();
    services.motion->SetMovingSpeed(Speed::Deck);
    // The draw mode is the one the game was dealt with, not whatever the settings say now.
    const int n = Rules().isOneCard ? 1 : std::min(3, solitaire->DeckRestCardsCount());
    executor.Execute(n == 1 ? commandBuilder->CreateShiftDeckCommand()
                            : commandBuilder->CreateShiftDeckCommand(n),
                     true);
    services.saved->AddDataStep(kDrawMark, kDrawMark, n, false);
    managerLogic.AddMoves();
}

void StageManager::OnTurnDeck() {
    Play(GameSound::TouchCard);
    if (!HasGame() || !solitaire->IsDeckEmpty())
        return;
    managerLogic.StartCountGame();
    if (Rules().IsVegas() && !managerLogic.HasDeckTurn()) {
        Play(GameSound::MissCard);
        return;
    }
    executor.Execute(commandBuilder->CreateTurnDeckCommand(), true);
    services.saved->AddDataStep(kRecycleMark, kRecycleMark, kRecycleMark, false);
    managerLogic.AddMoves();
}

void StageManager::OnClickAnywhere() {
    services.viewer->UnblinkAll();
    if (HasGame())
        managerLogic.StartCountGame();
}

void StageManager::OnUndoPressed() {
    if (services.motion->isMoving())
        services.motion->ClearAllMoves();
    Play(GameSound::Up);
    if (!executor.HasCommands())
        return;
    services.motion->SetMovingSpeed(Speed::Undo);
    executor.Unexecute();
    managerLogic.AddMoves();
}

void StageManager::CreateCommand(int id, int near_id, int parent_id, int commandCase, bool isOpen) {
    CommandPtr command;
    if (commandCase == 2) {
        command = commandBuilder->CreateTurnDeckCommand();
    } else if (commandCase == 1) {
        command = commandBuilder->CreateShiftDeckCommand(parent_id);
    } else {
        command = std::make_unique<CommandsPair>(
            std::make_unique<MoveCardCommand>(*services.viewer, id, near_id, parent_id, true,
                                              services.saved),
            std::make_unique<TurnCardCommand>(*services.viewer, parent_id, isOpen));
    }
    executor.Execute(std::move(command), true);
}

// ---- the engine half ------------------------------------------------------------------------

void StageManager::Move(int idFrom, int idTo) {
    if (!services.saved->LoadSuccess())
        return;
    if (idTo == kDeckPivot) {
        // Undo of a move of the deck's only card: its engine parent is the deck pile itself,
        // which a plain move cannot name.
        PutBackOnDeck(idFrom);
        return;
    }
    if (!solitaire->Move(idFrom, idTo))
        throw GameError("Engine can't move card " + std::to_string(idFrom) + " to " +
                        std::to_string(idTo));
}

void StageManager::TurnCard(int id) {
    if (!services.saved->LoadSuccess())
        return;
    solitaire->TurnCard(id);
}

void StageManager::ShiftDeck() {
    if (!services.saved->LoadSuccess())
        return;
    solitaire->ShiftDeck();
}

void StageManager::UndoShiftDeck() {
    if (!services.saved->LoadSuccess())
        return;
    solitaire->UndoShiftDeck();
}

void StageManager::ReverseDeck(bool isOpenCard) {
    if (!services.saved->LoadSuccess())
        return;
    if (!isOpenCard) {
        Play(GameSound::Down);
        ++managerLogic.countDeckTurn;
    } else {
        Play(GameSound::Up);
        --managerLogic.countDeckTurn;
    }
    services.table->SetDeckImage(Rules().IsStandard() ? true : managerLogic.HasDeckTurn());
    solitaire->ReverseDeck(isOpenCard);
}

void StageManager::PutBackOnDeck(int id) {
    PutOnDeckTop(*solitaire, id);
}

void StageManager::Score(int score) {
    managerLogic.AddScore(score);
}

void StageManager::SetThronCardMove(int id, bool isMoved) {
    solitaire->SetThronCardMove(id, isMoved);
}

void StageManager::SetCommunityCardMove(int id, bool isMoved) {
    solitaire->SetCommunityCardMove(id, isMoved);
}

} // namespace game
