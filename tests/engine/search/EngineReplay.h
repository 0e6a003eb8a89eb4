/*
 * Two ways to replay a line share one recycle count and one report. A full deal is handed whole to
 * the engine's replay, which judges it, while an arbitrary position is first turned into an engine
 * table and then stepped through here, command by command, with each action checked before it is
 * applied. In both, the first failure found is the one reported, and a line that is legal but does
 * not finish the game still fails.
 */
#pragma once
// Test helper: replays a solver's line with the engine's own table, rules and replay, and
// checks that it wins within the recycle limit it was found for.

#include <string>
#include <vector>

#include "engine/Data.h"
#include "engine/Logic.h"
#include "engine/SolutionReplay.h"
#include "engine/search/ContractLine.h"
#include "engine/search/SearchCard.h"
#include "engine/search/SearchPosition.h"

namespace SearchTest {

using SolitaireEngine::Search::LineAction;

/// Outcome of a replay: empty `error` when every action was legal and the line won.
struct ReplayReport {
    std::string error; ///< why the line failed, empty when it won
    int recycles = 0;  ///< recycles the line makes
};

// Returns the error text instead of storing it, so the caller has to assign it to `report.error`;
// the count is written to `report` either way. A negative limit means no limit. With a limit of 2,
// a line of 2 recycles passes and one of 3 gives "the line makes 3 recycles".
inline std::string CheckRecycles(const std::vector<LineAction>& line, int recycleLimit,
                                 ReplayReport& report) {
    report.recycles = SolitaireEngine::Search::CountRecycles(line);
    if (recycleLimit >= 0 && report.recycles > recycleLimit) {
        return "the line makes " + std::to_string(report.recycles) + " recycles";
    }
    return {};
}

/// Replays a line from a deal (52 ids in dealing order) through the engine's replay.
inline ReplayReport ReplayDeal(const std::vector<int>& dealIds, int drawCount, int recycleLimit,
                               const std::vector<LineAction>& line) {
    using namespace SolitaireEngine;
    ReplayReport report;
    report.error = CheckRecycles(line, recycleLimit, report);
    const ReplayResult result = SolutionReplay::Replay(
        Search::CardsOf(dealIds), Search::ToContractCommands(line), drawCount == 1);
    // A recycle error found earlier is kept, even though the replay has run as well.
    if (!result.won && report.error.empty()) {
        report.error = "action " + std::to_string(result.action) + ": " + result.reason;
    }
    return report;
}

/// The engine table holding a position's piles, faces as the position says.
inline SolitaireEngine::Model::Data TableOf(const SolitaireEngine::Search::SearchPosition& position) {
    using namespace SolitaireEngine;
    using Model::Card;
    using Model::Conteiner;
    using Model::Data;
    auto card = [](int id, bool up) {
        return Card(id, Search::RankOf(id), Search::SuitOf(id), up);
    };
    Data::HolderArray holder;
    std::vector<Card> deck;
    // The waste is the tail of the deck, so cards from this index on are face up. With 24 cards
    // and a `wasteCount` of 3, indices 0 to 20 are stock and 21 to 23 are open.
    const int stock = static_cast<int>(position.deck.size()) - position.wasteCount;
    for (std::size_t i = 0; i < position.deck.size(); ++i) {
        deck.push_back(card(position.deck[i], static_cast<int>(i) >= stock));
    }
    holder[0] = Conteiner(Data::DECK_PIVOT, deck);
    // The engine's foundation slots follow another suit order than the search's ids: slot 0 takes
    // suit 1 and slot 1 takes suit 0. `position.foundation` is indexed by suit, the holder by
    // slot.
    const int suitOfFoundation[4] = {1, 0, 2, 3};
    for (int f = 0; f < 4; ++f) {
        std::vector<Card> cards;
        const int suit = suitOfFoundation[f];
        for (int rank = 1; rank <= position.foundation[suit]; ++rank) {
            cards.push_back(card(Search::CardIdOf(suit, rank), true));
        }
        holder[1 + f] = Conteiner(Data::THRON_PIVOTS[f], cards);
    }
    for (int p = 0; p < 7; ++p) {
        std::vector<Card> cards;
        for (std::size_t i = 0; i < position.tableau[p].size(); ++i) {
            cards.push_back(
                card(position.tableau[p][i], static_cast<int>(i) >= position.faceDown[p]));
        }
        holder[5 + p] = Conteiner(Data::COMMUNITY_PIVOTS[p], cards);
    }
    return Data(holder);
}

/// Replays a line from any position: the engine table is built from the position's piles,
/// and every action goes through the engine's rules (drop check, draws, recycles).
inline ReplayReport ReplayPosition(const SolitaireEngine::Search::SearchPosition& position,
                                   int drawCount, int recycleLimit,
                                   const std::vector<LineAction>& line) {
    using namespace SolitaireEngine;
    using Model::Card;
    using Model::Conteiner;
    using Model::Data;
    using State = ContractCommand::State;
    ReplayReport report;
    report.error = CheckRecycles(line, recycleLimit, report);
    // Stops before any table is built, unlike the deal replay.
    if (!report.error.empty()) {
        return report;
    }
    Data data = TableOf(position);
    // Moves and turns change `data` directly while draws and recycles go through `logic`, so the
    // checks rely on both seeing the same table.
    Logic logic(data, Utility::Utils(0));
    const auto commands = Search::ToContractCommands(line);
    for (std::size_t i = 0; i < commands.size() && report.error.empty(); ++i) {
        const ContractCommand& command = commands[i];
        const std::string at = "action " + std::to_string(i) + ": ";
        const int stockCount = logic.DeckRestCardsCount();
        switch (command.Action()) {
        case State::Nothing:
            break;
        case State::Move: {
            Model::IdResult from = data.IdAnalizator(command.IdFrom());
            Model::IdResult to = data.IdAnalizator(command.IdTo());
            // A run may be lifted from the middle of a tableau pile; elsewhere only the last card
            // can go.
            const bool fromTop = from.isInCommunity || from.isLast;
            // A pile's base is a target only while that pile is empty, otherwise the target must
            // be the pile's last card.
            const bool toTop = to.isBase ? data.GetCountElementsInHolder(to.conteinerIndex) == 0
                                         : to.isFind && to.isLast;
            // Foundations take one card at a time, so a card with others on top of it cannot go
            // there.
            const bool single = from.isLast || !(to.isInThron || to.isInThronBase);
            if (!from.isCard || !from.card->IsOpened() || !fromTop || !toTop || !single ||
                !logic.CanAttach(command.IdFrom(), command.IdTo())) {
                report.error = at + "illegal move";
                break;
            }
            // Remembered so that the pile the card left can be inspected after the move.
            const int source = from.conteinerIndex;
            data.Move(command.IdFrom(), command.IdTo());
            const auto& left = data.Holder()[static_cast<std::size_t>(source)].Element();
            // The turn is recorded before the move that uncovers the card, so a closed top here
            // means the line left its turn out.
            if (source >= Data::COMMUNITY_MIN_INDEX && !left.empty() && !left.back().IsOpened()) {
                report.error = at + "a face-down card left on top";
            }
            break;
        }
        case State::TurnCard: {
            Model::IdResult turned = data.IdAnalizator(command.IdFrom());
            // The next command must move the card lying directly on this one. The bounds test
            // comes first, so a turn at the end of the line is rejected without reading past it.
            if (!turned.isInCommunity || turned.card->IsOpened() || i + 1 >= commands.size() ||
                data.IdAnalizator(commands[i + 1].IdFrom()).parentId != command.IdFrom()) {
                report.error = at + "a turn not right before the move uncovering the card";
                break;
            }
            data.TurnCard(command.IdFrom());
            break;
        }
        case State::ShiftDeckOnece:
        case State::ShiftDeckTwice:
        case State::ShiftDeckThird: {
            const int drawn = static_cast<int>(command.Action()) - 2;
            // Draw-three takes what is left when the stock is short: with 2 cards in it, only a
            // draw of 2 is accepted. Draw-one expects 1 even from an empty stock, hence the
            // separate zero test below.
            const int expected = drawCount == 1 ? 1 : (stockCount < 3 ? stockCount : 3);
            if (stockCount == 0 || drawn != expected) {
                report.error = at + "a draw of the wrong size";
                break;
            }
            for (int k = 0; k < drawn; ++k) {
                logic.GetNextDeckCard();
            }
            break;
        }
        case State::ReverseDeck:
            if (stockCount != 0 || logic.DeckTotalCardsCount() == 0) {
                report.error = at + "recycle with cards in the stock";
                break;
            }
            logic.ReverseDeck(false);
            break;
        }
    }
    if (report.error.empty() && !logic.IsComplete()) {
        report.error = "the line ends before every card is home";
    }
    return report;
}

} // namespace SearchTest
