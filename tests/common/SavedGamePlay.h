#pragma once
// Helpers for the tests of the game in progress across restarts: the whole
// game on the table as one text (what a restart must give back exactly), a
// random player that uses every kind of logged action, and the checks that a
// rebuilt game is still the deal it was (undo back to the deal, the recorded
// line, the hints).

#include <fmt/format.h>

#include <functional>

#include <random>
#include <string>

#include "engine/CalendarParser.h"
#include "engine/Solitaire.h"
#include "engine/SolutionReplay.h"
#include "game/StageManager.h"
#include "storage/GameSettings.h"
#include "table/CardItem.h"
#include "table/SmoothMovementManager.h"
#include "table/SolitaireStageViewHelperClass.h"

namespace savedplay {

/// Piles and faces on screen and in the engine, figures, recycles, undo depth, the started
/// flag, the rules and the deal; withTime false leaves the clock out (it runs on after a
/// restore).
inline std::string Digest(game::StageManager& stage,
                          const table::SolitaireStageViewHelperClass& view,
                          const storage::GameSettings& settings, bool withTime = true) {
    std::string out;
    for (const auto& group : view.SaveCardRemain()) {
        out += fmt::format("{}:", group.id);
        for (std::size_t i = 1; i < group.dataCardResumes.size(); ++i)
            out += fmt::format("{}{},", group.dataCardResumes[i].id,
                               group.dataCardResumes[i].isOpen ? "u" : "d");
        out += " ";
    }
    if (SolitaireEngine::Solitaire* engine = stage.GetSolitaire()) {
        out += "| engine ";
        for (const auto& pile : engine->GetTable().Holder()) {
            out += fmt::format("{}:", pile.Id());
            for (const auto& card : pile.Element())
                out += fmt::format("{}{},", card.Id(), card.IsOpened() ? "u" : "d");
            out += " ";
        }
    }
    const game::ManagerLogic& m = stage.GetManagerLogic();
    const game::GameRules& r = stage.Rules();
    out += fmt::format("| moves {} time {} score {} recycles {} undo {} started {} rules {}/{}/{} "
                       "daily {} {}-{}-{} deal {}",
                       m.moves, withTime ? m.WholeSeconds() : -1, m.score, m.countDeckTurn,
                       stage.GetExecutor().Count(), settings.isGameStarted, r.isOneCard,
                       static_cast<int>(r.scoring), r.gameType, settings.isCalendarGame,
                       settings.calendarGameYear, settings.calendarGameMonth,
                       settings.calendarGameDay, stage.CurrentRecord()[0]);
    return out;
}

/// One random player action of a logged kind: mostly taps on cards with a place to go,
/// draws and recycles, sometimes an undo. Returns what it did.
inline std::string PlayRandomAction(game::StageManager& stage,
                                    const table::SolitaireStageViewHelperClass& view,
                                    std::mt19937& random) {
    SolitaireEngine::Solitaire& engine = *stage.GetSolitaire();
    const int roll = static_cast<int>(random() % 100);
    if (roll < 12 && stage.GetExecutor().HasCommands()) {
        stage.OnUndoPressed();
        return "undo";
    }
    if (roll < 60) {
        std::vector<int> movable;
        for (const auto& hint : engine.GetHints())
            if (hint.Action() == SolitaireEngine::ContractCommand::State::Move)
                movable.push_back(hint.IdFrom());
        if (!movable.empty()) {
            const int id = movable[random() % movable.size()];
            stage.OnClickAnywhere();
            stage.OnClickCard(id, view.ParentOf(id));
            return fmt::format("tap {}", id);
        }
    }
    stage.OnClickAnywhere();
    if (!engine.IsDeckEmpty()) {
        stage.OnClickDeck();
        return "draw";
    }
    stage.OnTurnDeck();
    return "recycle";
}

/// "" when the game on the table is still its own deal: every hint is a legal move, the
/// engine was dealt from the stored record and the recorded line wins from that deal.
inline std::string DealStillValid(game::StageManager& stage) {
    SolitaireEngine::Solitaire& engine = *stage.GetSolitaire();
    for (const auto& hint : engine.GetHints())
        if (hint.Action() == SolitaireEngine::ContractCommand::State::Move &&
            !engine.CanAttach(hint.IdFrom(), hint.IdTo()))
            return fmt::format("hint {} -> {} is not legal", hint.IdFrom(), hint.IdTo());
    const auto record = stage.CurrentRecord();
    if (engine.GetStartingCards() != SolitaireEngine::CalendarParser::DeckParse(record[0]))
        return "the engine was not dealt from the game's record";
    const auto replay = SolitaireEngine::SolutionReplay::Replay(
        engine.GetStartingCards(), engine.GetSolution(), stage.Rules().isOneCard);
    if (!replay.won)
        return "the recorded line does not win the deal: " + replay.reason;
    return "";
}

/// Plays the deal's recorded line until auto-complete can finish it, then lets it and waits
/// for the win. wait(seconds) moves the game on; wait(-1) lets the cards come to rest.
inline void PlayLineToAutoComplete(game::StageManager& stage,
                                   const table::SolitaireStageViewHelperClass& view,
                                   const std::function<void(double)>& wait) {
    using State = SolitaireEngine::ContractCommand::State;
    const bool oneCard = stage.Rules().isOneCard;
    for (const auto& c : stage.GetSolitaire()->GetSolution()) {
        if (stage.IsRuleAprooveAutoComplete())
            break;
        stage.OnClickAnywhere();
        if (c.Action() == State::Move)
            stage.OnDropCard(c.IdFrom(), view.ParentOf(c.IdFrom()), {c.IdTo()}, nullptr);
        else if (c.Action() == State::ReverseDeck)
            stage.OnTurnDeck();
        else if (c.Action() != State::TurnCard) {
            const int draws =
                static_cast<int>(c.Action()) - static_cast<int>(State::ShiftDeckOnece) + 1;
            for (int d = 0; d < (oneCard ? draws : 1); ++d)
                stage.OnClickDeck();
        }
        wait(-1);
    }
    stage.OnAuto();
    for (int i = 0; i < 40 && !stage.GetSolitaire()->IsComplete(); ++i)
        wait(0.25);
}

} // namespace savedplay
