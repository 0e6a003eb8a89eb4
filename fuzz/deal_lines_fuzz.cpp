// The deal table as the game reads it: the whole table, each record's deck line and
// solution line, and a line of play as the tools read it. Whatever parses must write back
// to text that parses to the same thing.

#include "engine/CalendarParser.h"
#include "engine/DealTable.h"
#include "engine/DealTextWriter.h"
#include "engine/SolutionAsset.h"
#include "engine/search/LineAction.h"
#include "fuzz/FuzzInput.h"

#include <algorithm>
#include <stdexcept>

using namespace SolitaireEngine;

namespace {

void CheckDeck(const std::string& line) {
    std::vector<Model::Card> deck;
    try {
        deck = CalendarParser::DeckParse(line);
    } catch (const DealTextError&) {
        return;
    }
    fuzz::Require(deck.size() == 52, "a deck line that parses holds 52 cards");
    fuzz::Require(CalendarParser::DeckParse(DealTextWriter::ConvertDeckToString(deck)) == deck,
                  "a parsed deck writes back to the same deck");
}

void CheckSolution(const std::string& line) {
    std::vector<ContractCommand> solution;
    try {
        solution = CalendarParser::SolutionCommandsParse(line);
    } catch (const DealTextError&) {
        return;
    }
    fuzz::Require(CalendarParser::SolutionCommandsParse(
                      DealTextWriter::ConvertSolutionToString(solution)) == solution,
                  "a parsed solution writes back to the same solution");
}

void CheckLine(const std::string& text) {
    std::vector<Search::LineAction> line;
    try {
        line = Search::LineFromText(text);
    } catch (const std::invalid_argument&) {
        return;
    }
    fuzz::Require(Search::LineFromText(Search::LineToText(line)) == line,
                  "a parsed line of play writes back to the same line");
    // the tools' reader and the game's reader agree on what a line is
    CheckSolution(Search::LineToText(line));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = fuzz::Text(data, size);
    const auto records = DealTable::Read(text, [](const std::string&) {});
    const SolutionAsset asset(text);
    fuzz::Require(records.size() <= static_cast<std::size_t>(std::max(asset.Count(), 0)),
                  "the table reader keeps no more records than the table holds");
    for (const DealRecord& record : records)
        fuzz::Require(record.deck.size() == 52 && !record.solution.empty(),
                      "every record kept has a whole deck and a line");
    for (int i = 0; i < asset.Count() && i < 8; ++i) {
        const auto [deck, solution] = asset.GetRecord(i);
        CheckDeck(deck);
        CheckSolution(solution);
        CheckLine(solution);
    }
    CheckLine(text);
    return 0;
}
