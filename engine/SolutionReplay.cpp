/*
 * Replays a recorded list of commands on a private copy of a table and reports either a win or the
 * first command that breaks a rule. The loop hands each command to one step function, which checks
 * and applies it to the table as the earlier commands left it, so their order matters. The table
 * and the rule object work over the same copy, and the allowance of turn-overs is passed by
 * reference so that it shrinks along the line. A win is judged once, after the last command.
 */
#include "engine/SolutionReplay.h"

#include <fmt/format.h>

#include "engine/Data.h"
#include "engine/Logic.h"

namespace SolitaireEngine {

using Model::Data;
using Model::IdResult;
using State = ContractCommand::State;

namespace {

// Checks one Move against the rules; empty when legal.
std::string MoveFault(Data& data, const Logic& logic, const ContractCommand& move) {
    IdResult from = data.IdAnalizator(move.IdFrom());
    IdResult to = data.IdAnalizator(move.IdTo());
    if (!from.isCard || !from.card->IsOpened()) {
        return "the moved card is not a face-up card";
    }
    // A tableau card may carry a run along, so only deck and foundation cards have to be the last
    // of their pile.
    if ((from.isInDeck || from.isInThron) && !from.isLast) {
        return "the moved card is not the top of the waste or of its foundation";
    }
    // Stock and waste only ever give cards: a card dropped there is lost to the line.
    if (!to.isFind || to.isInDeck || (to.isCard && !to.isLast) ||
        (to.isBase && data.GetCountElementsInHolder(to.conteinerIndex) > 0)) {
        return "the target is not a pile top";
    }
    if (from.conteinerIndex == to.conteinerIndex) {
        return "the target lies in the moved card's own pile";
    }
    // Foundations take one card per move, so a run is refused even when its first card would fit.
    if ((to.isInThron || to.isInThronBase) && !from.isLast) {
        return "a card with cards on it cannot go to a foundation";
    }
    if (!logic.CanAttach(move.IdFrom(), move.IdTo())) {
        return "the rules do not allow this drop";
    }
    return {};
}

bool AllOnFoundations(const Data& data) {
    int count = 0;
    for (int h = Data::THRON_MIN_INDEX; h <= Data::THRON_MAX_INDEX; ++h) {
        count += data.GetCountElementsInHolder(h);
    }
    return count == 52;
}

} // namespace

ReplayResult SolutionReplay::Replay(const std::vector<Model::Card>& deck,
                                    const std::vector<ContractCommand>& line, bool isOneCardSet) {
    return ReplayFrom(Data(deck), line, isOneCardSet);
}

ReplayResult SolutionReplay::ReplayFrom(const Model::Data& table,
                                        const std::vector<ContractCommand>& line,
                                        bool isOneCardSet, int recyclesLeft) {
    Data data = table.Copy();
    Logic logic(data, Utility::Utils(0));
    for (std::size_t i = 0; i < line.size(); ++i) {
        std::string fault = Play(data, logic, line, i, isOneCardSet, recyclesLeft);
        if (!fault.empty()) {
            return ReplayResult{false, static_cast<int>(i), std::move(fault)};
        }
    }
    // A legal but unfinished line reports its own length as the index, one past the last action.
    if (!AllOnFoundations(data)) {
        return ReplayResult{false, static_cast<int>(line.size()),
                            "the line ends before every card is on a foundation"};
    }
    return ReplayResult{true, -1, {}};
}

std::string SolutionReplay::Play(Model::Data& data, Logic& logic,
                                 const std::vector<ContractCommand>& line, std::size_t i,
                                 bool isOneCardSet, int& recyclesLeft) {
    const ContractCommand& command = line[i];
    const int stock = logic.DeckRestCardsCount();
    switch (command.Action()) {
    case State::Nothing:
        break;
    case State::Move: {
        std::string fault = MoveFault(data, logic, command);
        if (!fault.empty()) {
            return fault;
        }
        IdResult from = data.IdAnalizator(command.IdFrom());
        // The pile is noted before the move, because afterwards the id is found in the target
        // pile.
        const int sourcePile = from.conteinerIndex;
        data.Move(command.IdFrom(), command.IdTo());
        const auto& left = data.Holder()[static_cast<std::size_t>(sourcePile)].Element();
        // The turn has to be recorded ahead of the move, so a face-down card on top here means its
        // TurnCard did not come first.
        if (sourcePile >= Data::COMMUNITY_MIN_INDEX && !left.empty() && !left.back().IsOpened()) {
            return "the move uncovers a card that was not turned up first";
        }
        break;
    }
    case State::TurnCard: {
        IdResult card = data.IdAnalizator(command.IdFrom());
        if (!card.isInCommunity || card.card->IsOpened()) {
            return "the turned card is not a face-down tableau card";
        }
        // Looks one action ahead: the next move has to lift the card lying directly on the turned
        // one.
        const bool next = i + 1 < line.size() && line[i + 1].Action() == State::Move &&
                          data.IdAnalizator(line[i + 1].IdFrom()).parentId == command.IdFrom();
        if (!next) {
            return "the turn is not followed by the move that uncovers the card";
        }
        data.TurnCard(command.IdFrom());
        break;
    }
    case State::ShiftDeckOnece:
    case State::ShiftDeckTwice:
    case State::ShiftDeckThird: {
        const int drawn =
            static_cast<int>(command.Action()) - static_cast<int>(State::ShiftDeckOnece) + 1;
        // With three-card draws and 2 cards in stock, only ShiftDeckTwice passes: it counts as 2,
        // and min(2, 3) is 2.
        const int expected = isOneCardSet ? 1 : std::min(stock, 3);
        if (stock == 0 || drawn != expected) {
            return fmt::format("a draw of {} from a stock of {}", drawn, stock);
        }
        for (int k = 0; k < drawn; ++k) {
            logic.GetNextDeckCard();
        }
        break;
    }
    case State::ReverseDeck:
        if (stock != 0 || logic.DeckTotalCardsCount() == 0) {
            return "the deck is turned over while the stock still holds cards";
        }
        if (recyclesLeft == 0) {
            return "the deck is turned over once more than the rules allow";
        }
        // A limit of 2 runs 2, 1, 0 and the third turn-over is refused; -1 is left as it is and so
        // never reaches 0.
        recyclesLeft -= recyclesLeft > 0 ? 1 : 0;
        logic.ReverseDeck(false);
        break;
    }
    return {};
}

} // namespace SolitaireEngine
