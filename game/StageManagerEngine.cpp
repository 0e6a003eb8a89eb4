/*
 * Reads the tableau's top cards and moves cards back to the deck by working directly on the
 * engine's piles, and draws random indexes from one shared generator.
 */
#include "game/StageManagerEngine.h"

#include <algorithm>
#include <random>

#include "engine/Solitaire.h"

namespace game {

using SolitaireEngine::Model::Data;

std::vector<int> TableauTops(const SolitaireEngine::Solitaire& solitaire) {
    // The cast is needed because GetTable is called on a non-const object; the table is only read
    // here.
    const Data& table = const_cast<SolitaireEngine::Solitaire&>(solitaire).GetTable();
    std::vector<int> tops;
    for (int i = Data::COMMUNITY_MIN_INDEX; i <= Data::COMMUNITY_MAX_INDEX; ++i) {
        const auto& cards = table.Holder()[static_cast<std::size_t>(i)].Element();
        if (!cards.empty())
            tops.push_back(cards.back().Id());
    }
    return tops;
}

bool IsTableauTop(const SolitaireEngine::Solitaire& solitaire, int id) {
    const std::vector<int> tops = TableauTops(solitaire);
    return std::find(tops.begin(), tops.end(), id) != tops.end();
}

void PutOnDeckTop(SolitaireEngine::Solitaire& solitaire, int id) {
    Data& table = solitaire.GetTable();
    int pile = 0, index = 0;
    if (!table.Locate(id, pile, index))
        return;
    auto& source = table.Holder()[static_cast<std::size_t>(pile)].Element();
    auto& deck = table.Holder()[Data::DECK_INDEX].Element();
    // Copied before the erase destroys them, in pile order: with index 3 of 5 cards, cards 3 and 4
    // move and card 4 ends on top.
    std::vector<SolitaireEngine::Model::Card> run(source.begin() + index, source.end());
    source.erase(source.begin() + index, source.end());
    deck.insert(deck.end(), run.begin(), run.end());
}

std::size_t EngineRandomIndex(std::size_t count) {
    // Also keeps count - 1 from wrapping around at zero, so an empty range yields 0.
    if (count <= 1)
        return 0;
    static std::mt19937 random{std::random_device{}()};
    return std::uniform_int_distribution<std::size_t>(0, count - 1)(random);
}

} // namespace game
