// The live verdict on the table: kept up to date every frame while smart hints or the lost
// notice are on, the smart hint taken from its winning line, the notice that the table can
// no longer be won, and the undo back to the last winnable table.

#include "engine/Solitaire.h"
#include "engine/SolutionReplay.h"
#include "game/ICardMotion.h"
#include "game/IGameHud.h"
#include "game/ISavedGameStore.h"
#include "game/ISoundPlayer.h"
#include "game/Speed.h"
#include "game/StageManager.h"
#include "game/StageManagerEngine.h"
#include "game/StoredDealSource.h"
#include "platform/Log.h"
#include "storage/GameSettings.h"

namespace game {

using SolitaireEngine::ContractCommand;
using SolitaireEngine::Search::LiveAnswer;
using SolitaireEngine::Search::LiveRules;

bool StageManager::IsVerdictWanted() const {
    return services.settings->isSmartHintSet || services.settings->isLostNoticeSet;
}

LiveRules StageManager::VerdictRules() const {
    LiveRules rules;
    rules.isOneCard = Rules().isOneCard;
    rules.recycleLimit = StoredDealSource::RecycleLimit(Rules().scoring); // -1: no limit
    rules.recyclesUsed = managerLogic.countDeckTurn;
    return rules;
}

void StageManager::UpdateVerdict() {
    // Only a game in play is watched: not a deal being made or restored, not the recorded
    // line playing itself, not a won table.
    const bool inPlay = HasGame() && services.saved->LoadSuccess() && IsVerdictWanted() &&
                        !managerLogic.isGameWin && managerLogic.isAllowFinish &&
                        !solitaire->IsComplete();
    if (inPlay)
        verdictWatch.Update(solitaire->GetTable(), VerdictRules(), executor.Count(), gameEpoch);
    else
        verdictWatch.Stop();
    const bool show = inPlay && services.settings->isLostNoticeSet && verdictWatch.IsLost() &&
                      !autoRunning;
    const int undos = show ? static_cast<int>(verdictWatch.UndosToWinnable()) : 0;
    if (show != lostNoticeShown || undos != lostNoticeUndos) {
        lostNoticeShown = show;
        lostNoticeUndos = undos;
        services.hud->ShowLostNotice(show, undos);
    }
}

bool StageManager::IsProvenLost() const {
    return IsVerdictWanted() && verdictWatch.IsLost();
}

std::optional<ContractCommand> StageManager::SmartHint() const {
    if (!HasGame() || !services.settings->isSmartHintSet)
        return std::nullopt;
    const LiveAnswer* answer = verdictWatch.Answer();
    if (!answer || answer->kind != LiveAnswer::Kind::Winnable || answer->line.empty())
        return std::nullopt;
    // The engine plays the line to the end on a copy of the table as it lies now.
    const LiveRules rules = VerdictRules();
    const int left = rules.recycleLimit < 0 ? -1 : std::max(0, rules.recycleLimit - rules.recyclesUsed);
    const SolitaireEngine::ReplayResult replay = SolitaireEngine::SolutionReplay::ReplayFrom(
        solitaire->GetTable(), answer->line, rules.isOneCard, left);
    if (!replay.won) {
        // Most likely the table changed since the answer came (it is asked again next frame).
        platform::LogInfo("hints", "the winning line does not replay here (action {}: {}); the "
                                   "plain hint is shown",
                          replay.action, replay.reason);
        return std::nullopt;
    }
    const std::vector<ContractCommand>& line = answer->line;
    std::size_t next = 0;
    if (line[next].Action() == ContractCommand::State::TurnCard && next + 1 < line.size())
        ++next; // the turn goes with the move after it
    const ContractCommand& step = line[next];
    switch (step.Action()) {
    case ContractCommand::State::Move:
        return ContractCommand(ContractCommand::State::Move, step.IdFrom(), step.IdTo());
    case ContractCommand::State::ShiftDeckOnece:
    case ContractCommand::State::ShiftDeckTwice:
    case ContractCommand::State::ShiftDeckThird:
        return ContractCommand(ContractCommand::State::ShiftDeckOnece,
                               solitaire->GetLastClosedCardInDeck(), kNullCard);
    case ContractCommand::State::ReverseDeck: {
        // The stock is empty: the waste is pointed at, to be turned over.
        const auto& deck = solitaire->GetTable().Holder()[0].Element();
        if (deck.empty())
            return std::nullopt;
        return ContractCommand(ContractCommand::State::ShiftDeckOnece, deck.back().Id(), kNullCard);
    }
    default:
        return std::nullopt;
    }
}

void StageManager::UndoToWinnable() {
    const std::size_t undos = verdictWatch.UndosToWinnable();
    if (!HasGame() || undos == 0)
        return;
    if (services.motion->isMoving())
        services.motion->ClearAllMoves();
    commandUpdater.Reset();
    Play(GameSound::Up);
    services.motion->SetMovingSpeed(Speed::Undo);
    for (std::size_t i = 0; i < undos && executor.HasCommands(); ++i) {
        executor.Unexecute();
        managerLogic.AddMoves();
    }
    VisibleButtonComplete();
    UpdateVerdict();
}

} // namespace game
