/*
 * Turns recorded lines into "action:idFrom:idTo" text and back, and counts their recycles; writing
 * is done here, reading goes through the game's parser and the contract command conversion.
 */
#include "engine/search/LineAction.h"

#include <stdexcept>

#include "engine/CalendarParser.h"
#include "engine/search/ContractLine.h"

namespace SolitaireEngine::Search {

std::string LineToText(const std::vector<LineAction>& line) {
    std::string text;
    for (const LineAction& action : line) {
        // The separator comes before every action but the first: a three-card draw, then card 5
        // onto card 18, gives "5:-1:-1*1:5:18".
        if (!text.empty()) {
            text += '*';
        }
        text += std::to_string(static_cast<int>(action.kind));
        text += ':';
        text += std::to_string(action.idFrom);
        text += ':';
        text += std::to_string(action.idTo);
    }
    return text;
}

std::vector<LineAction> LineFromText(const std::string& text) {
    // The game's own reader, so that no line is taken here that the game would refuse.
    try {
        return FromContractCommands(CalendarParser::SolutionCommandsParse(text));
    } catch (const DealTextError& error) {
        throw std::invalid_argument(error.what());
    }
}

int CountRecycles(const std::vector<LineAction>& line) {
    int count = 0;
    for (const LineAction& action : line) {
        count += action.kind == LineActionKind::ReverseDeck ? 1 : 0;
    }
    return count;
}

} // namespace SolitaireEngine::Search
