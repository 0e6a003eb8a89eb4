/*
 * Writes decks and solutions as text, putting the separator before every item and cutting off the
 * first one at the end.
 */
#include "engine/DealTextWriter.h"

#include <fmt/format.h>

namespace SolitaireEngine {

std::string DealTextWriter::ConvertDeckToString(const std::vector<Model::Card>& deck) {
    std::string text;
    for (const Model::Card& card : deck) {
        fmt::format_to(std::back_inserter(text), "*{}:{}:{}:{}", card.Id(), card.Rank(),
                       card.Suit(), card.IsOpened() ? 1 : 0);
    }
    // The empty check is needed because substr(1) throws on an empty string.
    return text.empty() ? text : text.substr(1);
}

std::string DealTextWriter::ConvertSolutionToString(const std::vector<ContractCommand>& solution) {
    std::string text;
    for (const ContractCommand& command : solution) {
        // The action is written as its enum number, so renumbering ContractCommand::State would
        // change the text.
        fmt::format_to(std::back_inserter(text), "*{}:{}:{}", static_cast<int>(command.Action()),
                       command.IdFrom(), command.IdTo());
    }
    return text.empty() ? text : text.substr(1);
}

std::string DealTextWriter::ConvertRecordToString(const std::vector<Model::Card>& deck,
                                                  const std::vector<ContractCommand>& solution) {
    // An empty deck or solution still gets its line end, so a record keeps two lines.
    return ConvertDeckToString(deck) + "\r\n" + ConvertSolutionToString(solution) + "\r\n";
}

} // namespace SolitaireEngine
