/*
 * Plays the solver's moves on its own copy of the state and records the draws, recycles and turns
 * each one implies. Targets are named by what lies on the piles at that moment, so a move is
 * written from the state before it and only then applied. The moves must therefore come in playing
 * order, starting from the given state.
 */
#include "engine/search/LineWriter.h"

namespace SolitaireEngine::Search {

namespace {

void AddDraws(std::vector<LineAction>& line, int drawCount, int from, int to, int size) {
    // Draws from stock position `from` until the card at index `to - 1` is the waste top.
    while (from < to) {
        // A three-card draw near the end takes what is left: 8 cards from position 0 give steps of
        // 3, 3 and 2. The loop tests only `from < to`, so `to` must be a position where a draw
        // really stops.
        const int step = drawCount == 1 ? 1 : (size - from < 3 ? size - from : 3);
        const LineActionKind kind = step == 1   ? LineActionKind::DrawOne
                                    : step == 2 ? LineActionKind::DrawTwo
                                                : LineActionKind::DrawThree;
        line.push_back(LineAction{kind, -1, -1});
        from += step;
    }
}

int FoundationTarget(const SearchState& state, int suit) {
    const int rank = state.foundation[suit];
    return rank ? CardIdOf(suit, rank) : FoundationPileId(suit);
}

int TableauTarget(const SearchState& state, int pile) {
    const CardId top = state.Top(pile);
    return top ? top : TableauPileId(pile);
}

} // namespace

std::vector<LineAction> WriteLine(SearchState state, const SearchRules& rules,
                                  const std::vector<SearchMove>& moves) {
    std::vector<LineAction> line;
    for (const SearchMove& move : moves) {
        const CardId card = state.MovedCard(move);
        switch (move.kind) {
        case MoveKind::TableauToFoundation:
        case MoveKind::TableauToTableau: {
            // Index of the lowest card moved. With 5 cards, 3 of them face down, moving 2 gives 3,
            // equal to the face-down count, so the card at index 2 is turned. A pile emptied by
            // the move gives 0 and has nothing to turn.
            const int start = state.counts[move.from] - move.count;
            if (start > 0 && start == state.downs[move.from]) {
                line.push_back(
                    LineAction{LineActionKind::TurnCard, state.piles[move.from][start - 1], -1});
            }
            const int target = move.kind == MoveKind::TableauToFoundation
                                   ? FoundationTarget(state, SuitOf(card))
                                   : TableauTarget(state, move.to);
            line.push_back(LineAction{LineActionKind::Move, card, target});
            break;
        }
        case MoveKind::DeckToFoundation:
        case MoveKind::DeckToTableau: {
            const int size = state.deckCount;
            if (move.recycle) {
                // The rest of the stock is drawn before the turnover, then drawing restarts at 0;
                // a cursor already at the end adds no draws here. `move.from` is an index, hence
                // the + 1.
                AddDraws(line, rules.drawCount, state.cursor, size, size);
                line.push_back(LineAction{LineActionKind::ReverseDeck, -1, -1});
                AddDraws(line, rules.drawCount, 0, move.from + 1, size);
            } else {
                AddDraws(line, rules.drawCount, state.cursor, move.from + 1, size);
            }
            const int target = move.kind == MoveKind::DeckToFoundation
                                   ? FoundationTarget(state, SuitOf(card))
                                   : TableauTarget(state, move.to);
            line.push_back(LineAction{LineActionKind::Move, card, target});
            break;
        }
        case MoveKind::FoundationToTableau:
            line.push_back(LineAction{LineActionKind::Move, card, TableauTarget(state, move.to)});
            break;
        }
        state.Apply(move);
    }
    return line;
}

} // namespace SolitaireEngine::Search
