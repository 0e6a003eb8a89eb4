/*
 * Converts lines of play and cards between the solver's plain numbers and the engine's types. Each
 * function builds a new vector of the same length and order, so an empty input gives an empty
 * result.
 */
#include "engine/search/ContractLine.h"

#include "engine/search/SearchCard.h"

namespace SolitaireEngine::Search {

std::vector<ContractCommand> ToContractCommands(const std::vector<LineAction>& line) {
    std::vector<ContractCommand> commands;
    commands.reserve(line.size());
    for (const LineAction& action : line) {
        // The cast carries the number over unchecked, so LineActionKind and ContractCommand::State
        // must number their actions alike; a change to one enum needs the same change in the
        // other.
        commands.emplace_back(static_cast<ContractCommand::State>(action.kind), action.idFrom,
                              action.idTo);
    }
    return commands;
}

std::vector<LineAction> FromContractCommands(const std::vector<ContractCommand>& commands) {
    std::vector<LineAction> line;
    line.reserve(commands.size());
    for (const ContractCommand& command : commands) {
        line.push_back(LineAction{static_cast<LineActionKind>(command.Action()), command.IdFrom(),
                                  command.IdTo()});
    }
    return line;
}

std::vector<int> CardIds(const std::vector<Model::Card>& cards) {
    std::vector<int> ids;
    ids.reserve(cards.size());
    for (const Model::Card& card : cards) {
        ids.push_back(card.Id());
    }
    return ids;
}

std::vector<Model::Card> CardsOf(const std::vector<int>& ids) {
    std::vector<Model::Card> cards;
    cards.reserve(ids.size());
    for (int id : ids) {
        // An id alone is enough, because rank and suit are computed from it.
        cards.emplace_back(id, RankOf(id), SuitOf(id));
    }
    return cards;
}

} // namespace SolitaireEngine::Search
