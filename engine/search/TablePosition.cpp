/*
 * Copies a live table into a solver position, pile by pile, refusing a wrong order of faces or a
 * foundation top out of range as it goes; Validate then judges the position as a whole.
 */
#include "engine/search/TablePosition.h"

#include <stdexcept>

namespace SolitaireEngine::Search {

using Model::Data;

SearchPosition TablePosition(const Data& table) {
    const Data::HolderArray& holder = table.Holder();
    SearchPosition position;
    const auto& deck = holder[Data::DECK_INDEX].Element();
    for (const Model::Card& card : deck) {
        // wasteCount doubles as the sign that the waste has begun: faces down, down, up give 1,
        // and a further face-down card throws.
        if (card.IsOpened()) {
            ++position.wasteCount;
        } else if (position.wasteCount > 0) {
            throw std::invalid_argument("table position: a stock card lies on the waste");
        }
        position.deck.push_back(card.Id());
    }
    for (int h = Data::THRON_MIN_INDEX; h <= Data::THRON_MAX_INDEX; ++h) {
        const auto& cards = holder[static_cast<std::size_t>(h)].Element();
        if (!cards.empty()) {
            const int top = cards.back().Id();
            // Checked here because the suit taken from top indexes foundation below, before
            // Validate runs.
            if (top < 1 || top > kCardCount) {
                throw std::invalid_argument("table position: a foundation card out of range");
            }
            position.foundation[SuitOf(top)] = RankOf(top);
        }
    }
    for (int p = 0; p < kPileCount; ++p) {
        const auto& cards = holder[static_cast<std::size_t>(Data::COMMUNITY_MIN_INDEX + p)].Element();
        bool up = false;
        for (const Model::Card& card : cards) {
            if (!card.IsOpened()) {
                if (up) {
                    throw std::invalid_argument("table position: a face-down card on a face-up one");
                }
                ++position.faceDown[p];
            }
            // Stays true from the first face-up card on, so faceDown counts only an unbroken run
            // from the pile's bottom.
            up = up || card.IsOpened();
            position.tableau[p].push_back(card.Id());
        }
    }
    position.Validate(); // also checks each foundation holds exactly the cards below its top
    return position;
}

// Checks nothing, so it also takes tables that TablePosition refuses.
std::string TableKey(const Data& table) {
    std::string key;
    key.reserve(64);
    for (const auto& pile : table.Holder()) {
        for (const Model::Card& card : pile.Element()) {
            key.push_back(static_cast<char>(card.Id() + (card.IsOpened() ? 64 : 0)));
        }
        key.push_back('/');
    }
    return key;
}

} // namespace SolitaireEngine::Search
