#pragma once
// The check that the table on screen matches the engine card by card: every
// pile holds the engine's cards in its order with its faces, each card's node
// lies under the card below it, the rules find the same item, nothing turns.

#include "engine/Solitaire.h"
#include "table/CardItem.h"
#include "table/SolitaireStageViewHelperClass.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace testutil {

using SolitaireEngine::Model::Card;
using table::CardItem;

namespace detail {

inline std::string Faces(const std::vector<std::pair<int, bool>>& cards) {
    std::string text;
    for (const auto& [id, open] : cards)
        text += fmt::format(" {}{}", id, open ? "+" : "-");
    return text;
}

} // namespace detail

/// "" when the view matches the engine; else the first difference.
inline std::string Drift(const table::SolitaireStageViewHelperClass& view,
                  SolitaireEngine::Solitaire& engine) {
    const auto& holder = engine.GetTable().Holder();
    std::vector<std::pair<int, std::vector<Card>>> expected;
    std::vector<Card> stock, waste;
    for (const Card& card : holder[0].Element())
        (card.IsOpened() ? waste : stock).push_back(card);
    std::reverse(stock.begin(), stock.end()); // deck index 0, the next to draw, on top
    expected.emplace_back(-100, stock);
    expected.emplace_back(-300, waste);
    for (std::size_t i = 1; i < holder.size(); ++i)
        expected.emplace_back(holder[i].Id(), holder[i].Element());
    int shownCards = 0;
    for (const auto& [pileId, cards] : expected) {
        const CardItem* base = view.FindCardItem(pileId);
        if (!base)
            return fmt::format("pile {} has no base on screen", pileId);
        std::vector<std::pair<int, bool>> want, shown;
        for (const Card& c : cards)
            want.emplace_back(c.Id(), c.IsOpened());
        for (const CardItem* c = base->childCard(); c; c = c->childCard()) {
            shown.emplace_back(c->Id, c->isOppened);
            ++shownCards;
            if (c->turn)
                return fmt::format("card {} is still turning", c->Id);
            if (c->parentCard == nullptr || c->rect().Parent() != &c->parentCard->rect())
                return fmt::format("card {} does not lie under its parent's node", c->Id);
            const CardItem* found = view.FindCardItem(c->Id);
            if (found != c)
                return fmt::format("card {} is not the one the rules find", c->Id);
        }
        if (want != shown)
            return fmt::format("pile {}: engine [{} ] view [{} ]", pileId, detail::Faces(want),
                               detail::Faces(shown));
    }
    if (shownCards != 52)
        return fmt::format("{} cards on the piles", shownCards);
    return "";
}


} // namespace testutil
