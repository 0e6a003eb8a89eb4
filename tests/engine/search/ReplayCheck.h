/*
 * Works on its own copy of the position, so the caller's stays untouched. Each action is checked
 * against the containers as the earlier actions left them, then applied, and the first illegal one
 * ends the replay with a message. Draws and recycles touch only the deck list, a turn only flips a
 * covered tableau card, and a move lifts cards from one place before it looks for the target. A
 * turn and the move after it belong together: the turn prepares the card that the move will
 * expose.
 */
#pragma once
// Test helper: replays a recorded line on a plain model of the engine's table (one deck
// list holding stock then waste, draws that move deck index 0 to the end and turn it up,
// a recycle that turns every deck card down) and checks every action against the rules.

#include <array>
#include <string>
#include <vector>

#include "engine/search/LineAction.h"
#include "engine/search/SearchCard.h"
#include "engine/search/SearchPosition.h"

namespace SearchTest {

using SolitaireEngine::Search::LineAction;
using SolitaireEngine::Search::LineActionKind;
using SolitaireEngine::Search::SearchPosition;

/// Outcome of a replay: empty `error` when every action was legal.
struct ReplayReport {
    std::string error; ///< first illegal action, described
    bool won = false;  ///< all 52 cards ended on the foundations
    int recycles = 0;  ///< recycles made
};

/// Replays `line` from `position` under the given draw count and recycle limit (-1: none).
inline ReplayReport ReplayLine(const SearchPosition& position, int drawCount, int recycleLimit,
                               const std::vector<LineAction>& line) {
    using namespace SolitaireEngine::Search;
    struct Card {
        int id;
        bool up;
    };
    // Index 0 is the bottom of a pile and back() its top, the card that can be built on. With
    // faceDown 2 in a pile of five, indices 0 and 1 start face down and 2 to 4 face up.
    std::array<std::vector<Card>, 7> tableau;
    std::array<std::vector<Card>, 4> home; // by suit
    std::vector<Card> deck;
    for (int p = 0; p < 7; ++p) {
        for (std::size_t i = 0; i < position.tableau[p].size(); ++i) {
            tableau[p].push_back(
                {position.tableau[p][i], static_cast<int>(i) >= position.faceDown[p]});
        }
    }
    for (int s = 0; s < 4; ++s) {
        // The foundation value is the rank of its top card: 3 pushes ranks 1, 2 and 3, and 0
        // leaves the pile empty.
        for (int r = 1; r <= position.foundation[s]; ++r) {
            home[s].push_back({CardIdOf(s, r), true});
        }
    }
    // The last wasteCount cards start face up. With five cards and a wasteCount of 2, indices 3
    // and 4 are waste and 0 to 2 are stock.
    for (std::size_t i = 0; i < position.deck.size(); ++i) {
        deck.push_back(
            {position.deck[i],
             static_cast<int>(i) >= static_cast<int>(position.deck.size()) - position.wasteCount});
    }
    ReplayReport report;
    // Reports the action's place counting from 1. The returned copy keeps the recycles made so
    // far, and won is still false because it is set only after the whole line has passed.
    auto fail = [&report](std::size_t index, const std::string& what) {
        report.error = "action " + std::to_string(index + 1) + ": " + what;
        return report;
    };
    // Face-down cards are the stock, so no separate cursor has to be kept in step with the deck.
    auto stockCount = [&deck]() {
        int n = 0;
        for (const Card& c : deck) {
            n += c.up ? 0 : 1;
        }
        return n;
    };
    // Needs a face-down card at the front. The stock check before each draw ensures this;
    // otherwise a waste card would be rotated or front() called on an empty deck.
    auto drawOne = [&deck]() {
        Card first = deck.front();
        deck.erase(deck.begin());
        deck.push_back(first);
        deck.back().up = true;
    };
    // Gives -1 when the target is not a foundation pile id, which sends the move on to the other
    // kinds of target.
    auto suitPile = [](int pileId) {
        for (int s = 0; s < 4; ++s) {
            if (FoundationPileId(s) == pileId) {
                return s;
            }
        }
        return -1;
    };
    for (std::size_t index = 0; index < line.size(); ++index) {
        const LineAction& action = line[index];
        switch (action.kind) {
        case LineActionKind::Nothing:
            break;
        case LineActionKind::DrawOne:
        case LineActionKind::DrawTwo:
        case LineActionKind::DrawThree: {
            // Gives 1, 2 and 3 only while the three draw kinds have the consecutive values 3, 4
            // and 5.
            const int n = static_cast<int>(action.kind) - 2;
            const int stock = stockCount();
            if (stock < n) {
                return fail(index, "draws more cards than the stock holds");
            }
            // A short draw is legal only when it empties the stock: with 5 cards left n must be 3,
            // with 2 left it must be 2.
            if (drawCount == 3 && n != (stock < 3 ? stock : 3)) {
                return fail(index, "three-card draw of the wrong size");
            }
            if (drawCount == 1 && n != 1) {
                return fail(index, "several cards drawn at once in one-card draw");
            }
            for (int i = 0; i < n; ++i) {
                drawOne();
            }
            break;
        }
        case LineActionKind::ReverseDeck:
            if (deck.empty() || stockCount() != 0) {
                return fail(index, "recycle while the stock is not empty");
            }
            // A limit of 1 lets the first recycle pass, with the count at 0, and refuses the
            // second. A negative limit is never reached.
            if (recycleLimit >= 0 && report.recycles >= recycleLimit) {
                return fail(index, "recycle beyond the limit");
            }
            ++report.recycles;
            // The order needs no change: drawing A, B, C one by one has already rotated the list
            // back to A, B, C.
            for (Card& c : deck) {
                c.up = false;
            }
            break;
        case LineActionKind::TurnCard: {
            bool found = false;
            for (auto& pile : tableau) {
                for (std::size_t i = 0; i < pile.size(); ++i) {
                    if (pile[i].id == action.idFrom) {
                        // The turn comes before the move, so the card must still have another on
                        // top of it here.
                        if (pile[i].up || i + 1 == pile.size()) {
                            return fail(index, "turns a card that is not covered and face down");
                        }
                        pile[i].up = true;
                        found = true;
                    }
                }
            }
            if (!found) {
                return fail(index, "turns a card that is not on the tableau");
            }
            if (index + 1 >= line.size() || line[index + 1].kind != LineActionKind::Move) {
                return fail(index, "a turn not followed by the move that uncovers it");
            }
            break;
        }
        case LineActionKind::Move: {
            // Find and lift the moving cards.
            std::vector<Card> run;
            int fromPile = -1;
            bool fromDeck = false;
            // Only the waste top can be played from the deck. When nothing is drawn, the last card
            // is a face-down stock card and the up test rejects it.
            if (!deck.empty() && deck.back().id == action.idFrom && deck.back().up) {
                run.push_back(deck.back());
                deck.pop_back();
                fromDeck = true;
            }
            for (int s = 0; s < 4 && run.empty(); ++s) {
                if (!home[s].empty() && home[s].back().id == action.idFrom) {
                    run.push_back(home[s].back());
                    home[s].pop_back();
                }
            }
            for (int p = 0; p < 7 && run.empty(); ++p) {
                for (std::size_t i = 0; i < tableau[p].size(); ++i) {
                    if (tableau[p][i].id == action.idFrom && tableau[p][i].up) {
                        // Copies the moving card and all above it before the pile is cut to i
                        // cards.
                        run.assign(tableau[p].begin() + static_cast<std::ptrdiff_t>(i),
                                   tableau[p].end());
                        tableau[p].resize(i);
                        fromPile = p;
                        break;
                    }
                }
            }
            if (run.empty()) {
                return fail(index, "moves card " + std::to_string(action.idFrom) +
                                       " that is not a playable face-up card");
            }
            (void)fromDeck;
            const int card = run.front().id;
            const int homeSuit = suitPile(action.idTo);
            bool placed = false;
            // A target is named by pile id when the pile is empty and by its top card's id
            // otherwise. An empty foundation takes a single ace of its own suit.
            if (homeSuit >= 0) {
                if (!home[homeSuit].empty() || SuitOf(card) != homeSuit || RankOf(card) != 1 ||
                    run.size() != 1) {
                    return fail(index, "illegal move to an empty foundation");
                }
                home[homeSuit].push_back(run.front());
                placed = true;
            }
            // The placed test stops the search after the insert, so the run goes to one pile only.
            for (int p = 0; p < 7 && !placed; ++p) {
                if (TableauPileId(p) == action.idTo) {
                    if (!tableau[p].empty() || RankOf(card) != 13) {
                        return fail(index, "only a king may go on an empty pile");
                    }
                    tableau[p].insert(tableau[p].end(), run.begin(), run.end());
                    placed = true;
                } else if (!tableau[p].empty() && tableau[p].back().id == action.idTo) {
                    if (!CanStack(card, action.idTo) || !tableau[p].back().up) {
                        return fail(index, "illegal build on the tableau");
                    }
                    tableau[p].insert(tableau[p].end(), run.begin(), run.end());
                    placed = true;
                }
            }
            for (int s = 0; s < 4 && !placed; ++s) {
                if (!home[s].empty() && home[s].back().id == action.idTo) {
                    // On a five, only the six of the same suit fits, and it must move alone.
                    if (SuitOf(card) != s || RankOf(card) != RankOf(action.idTo) + 1 ||
                        run.size() != 1) {
                        return fail(index, "illegal build on a foundation");
                    }
                    home[s].push_back(run.front());
                    placed = true;
                }
            }
            if (!placed) {
                return fail(index, "target " + std::to_string(action.idTo) + " is not a pile top");
            }
            // Taking the last face-up card off a face-down one fails here unless a turn came
            // first. For cards from the waste or a foundation, fromPile is -1 and the check is
            // skipped.
            if (fromPile >= 0 && !tableau[fromPile].empty() && !tableau[fromPile].back().up) {
                return fail(index, "a move leaves a face-down card on top without a turn");
            }
            break;
        }
        }
    }
    report.won = true;
    // Counting is enough, since piles start in rank order and each later card was checked for suit
    // and rank.
    for (const auto& pile : home) {
        report.won = report.won && pile.size() == 13;
    }
    return report;
}

} // namespace SearchTest
