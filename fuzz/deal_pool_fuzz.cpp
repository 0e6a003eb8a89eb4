// The deal pool: a deal table and its recycle companion, "table\n~~\ncompanion", drawn
// from under every recycle limit. Whatever the pool serves, the game must be able to deal:
// its deck line and its line of play parse, and under a limit the line stays within it.

#include "engine/CalendarParser.h"
#include "engine/Utils.h"
#include "engine/pool/DealPool.h"
#include "engine/search/LineAction.h"
#include "fuzz/FuzzInput.h"

#include <stdexcept>

using namespace SolitaireEngine;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1)
        return 0;
    const bool oneCard = data[0] & 1;
    const bool withCompanion = data[0] & 2;
    auto parts = fuzz::Parts(fuzz::Text(data + 1, size - 1), 2);
    std::optional<std::string> companion;
    if (withCompanion)
        companion = parts[1];
    DealPool pool(parts[0], companion, oneCard, [](const std::string&) {});
    Utility::Utils utils(data[0]);
    for (int limit : {DealPool::kNoLimit, 2, 0}) {
        for (int draw = 0; draw < 3 && pool.Count(limit) != 0; ++draw) {
            PooledDeal deal;
            try {
                deal = pool.Get(limit, utils);
            } catch (const std::out_of_range&) {
                break;
            }
            try {
                fuzz::Require(CalendarParser::DeckParse(deal.deckText).size() == 52,
                              "a served deck has 52 cards");
                fuzz::Require(!CalendarParser::SolutionCommandsParse(deal.lineText).empty(),
                              "a served deal has a line");
            } catch (const DealTextError&) {
                fuzz::Require(false, "the pool serves only deals the game can read");
            }
            if (limit != DealPool::kNoLimit)
                fuzz::Require(Search::CountRecycles(Search::LineFromText(deal.lineText)) <= limit,
                              "a line served under a limit stays within it");
        }
    }
    pool.CheckAll();
    return 0;
}
