// Index
//   1. the scored move list, host masks, small helpers
//   2. moves kept when a card waits to be built on
//   3. safe moves home and forced moves
//   4. the cards in reach, stock and waste included
//   5. every move of a position, in order of promise

#include "engine/search/MoveGenerator.h"

#include <array>

namespace SolitaireEngine::Search {

// ---- 1. the scored move list, host masks, small helpers -------------------------------------

namespace {

// Collects moves straight into the caller's buffer with a score each, then sorts them.
class MoveList {
public:
    explicit MoveList(SearchMove* out) : out_(out) {}

    void Add(const SearchMove& move, int score) {
        if (size_ < MoveGenerator::kMaxMoves) {
            out_[size_] = move;
            scores_[size_++] = score;
        }
    }

    int Write() {
        // Stable insertion sort by score, highest first.
        for (int i = 1; i < size_; ++i) {
            const SearchMove move = out_[i];
            const int score = scores_[i];
            int j = i;
            while (j > 0 && scores_[j - 1] < score) {
                out_[j] = out_[j - 1];
                scores_[j] = scores_[j - 1];
                --j;
            }
            out_[j] = move;
            scores_[j] = score;
        }
        return size_;
    }

private:
    SearchMove* out_;
    int scores_[MoveGenerator::kMaxMoves]; // only the first size_ are ever read
    int size_ = 0;
};

SearchMove Make(MoveKind kind, int from, int to, int count, int recycle) {
    SearchMove move;
    move.kind = kind;
    move.from = static_cast<std::uint8_t>(from);
    move.to = static_cast<std::uint8_t>(to);
    move.count = static_cast<std::uint8_t>(count);
    move.recycle = static_cast<std::uint8_t>(recycle);
    return move;
}

int FirstEmptyPile(const SearchState& state) {
    for (int pile = 0; pile < kPileCount; ++pile) {
        if (state.counts[pile] == 0) {
            return pile;
        }
    }
    return -1;
}

// The cards each card may be built on (the other colour, one rank higher), as a bit per id.
constexpr std::array<std::uint64_t, 64> kHostCards = [] {
    std::array<std::uint64_t, 64> hosts{};
    for (int card = 1; card <= kCardCount; ++card) {
        const int rank = (card - 1) % 13 + 1;
        const int first = (card - 1) / 13 <= 1 ? 2 : 0;
        for (int suit = first; rank < 13 && suit < first + 2; ++suit) {
            hosts[card] |= std::uint64_t{1} << CardIdOf(suit, rank + 1);
        }
    }
    return hosts;
}();

bool CanGoHome(const SearchState& state, CardId card) {
    return state.foundation[SuitOf(card)] + 1 == RankOf(card);
}

} // namespace

// ---- 2. moves kept when a card waits to be built on -----------------------------------------

int MoveGenerator::GenerateOnto(const SearchState& state, int recyclesUsed, SearchMove* out,
                                CardId host) const {
    const int all = Generate(state, recyclesUsed, out);
    int pile = -1;
    for (int p = 0; p < kPileCount; ++p) {
        pile = state.Top(p) == host ? p : pile;
    }
    if (pile < 0) {
        return all; // nothing lies open to build on: no move is ruled out
    }
    int kept = 0;
    for (int i = 0; i < all; ++i) {
        const SearchMove& move = out[i];
        const bool onto = move.kind != MoveKind::TableauToFoundation &&
                          move.kind != MoveKind::DeckToFoundation && move.to == pile;
        // Other cards brought down to build on may have to come first (see guestMayCome).
        const bool another = HostOf(move, state.MovedCard(move)) != 0;
        // Three at a time with no recycle limit, a deck move changes what the deck offers,
        // so a deck card just played could not have waited until after it.
        const bool deck = deckHostsWait_ && move.kind == MoveKind::DeckToFoundation;
        if (onto || another || deck) {
            out[kept++] = move;
        }
    }
    return kept;
}

// ---- 3. safe moves home and forced moves ----------------------------------------------------

bool MoveGenerator::IsSafeHome(const SearchState& state, CardId card) {
    return CanGoHome(state, card) && IsSafeRank(state, SuitOf(card), RankOf(card));
}

bool MoveGenerator::IsSafeRank(const SearchState& state, int suit, int rank) {
    if (rank <= 2) {
        return true;
    }
    const bool red = IsRedSuit(suit);
    int partner = -1;
    for (int other = 0; other < kSuitCount; ++other) {
        if (IsRedSuit(other) != red) {
            if (state.foundation[other] < rank - 1) {
                return false;
            }
        } else if (other != suit) {
            partner = other;
        }
    }
    return state.foundation[partner] >= rank - 2;
}

bool MoveGenerator::FindForced(const SearchState& state, SearchMove& move) const {
    // Only the next card of each suit can go home: most positions have none of them open.
    std::uint64_t next = 0;
    for (int suit = 0; suit < kSuitCount; ++suit) {
        if (state.foundation[suit] < 13) {
            next |= std::uint64_t{1} << CardIdOf(suit, state.foundation[suit] + 1);
        }
    }
    std::uint64_t open = rules_.drawCount == 1 ? state.deckMask : 0;
    for (int pile = 0; pile < kPileCount; ++pile) {
        open |= std::uint64_t{1} << state.Top(pile);
    }
    if ((next & open) == 0) {
        return false;
    }
    // The safe ones among those, as a bit per id.
    std::uint64_t safe = 0;
    for (int suit = 0; suit < kSuitCount; ++suit) {
        const int rank = state.foundation[suit] + 1;
        if (rank <= 13 && IsSafeRank(state, suit, rank)) {
            safe |= std::uint64_t{1} << CardIdOf(suit, rank);
        }
    }
    if (safe == 0) {
        return false;
    }
    for (int pile = 0; pile < kPileCount; ++pile) {
        // An empty pile's top is 0, and bit 0 is never set.
        if (safe >> state.Top(pile) & 1) {
            move = Make(MoveKind::TableauToFoundation, pile, 0, 1, 0);
            return true;
        }
    }
    if (rules_.drawCount != 1 || state.deckCount == 0) {
        return false;
    }
    // Draw one: taking a card off the deck never hides another one, as long as nothing is
    // drawn over: the waste top, or the next stock card (drawn and played at once). With
    // unlimited recycles every deck card is always in reach, so any of them may go.
    int first = state.cursor > 0 ? state.cursor - 1 : 0;
    int last = state.cursor < state.deckCount ? state.cursor : state.deckCount - 1;
    if (rules_.recycleLimit == SearchRules::kUnlimited) {
        first = 0;
        last = state.deckCount - 1;
    }
    if ((safe & state.deckMask) == 0) {
        return false;
    }
    for (int i = first; i <= last; ++i) {
        if (safe >> state.deck[i] & 1) {
            move = Make(MoveKind::DeckToFoundation, i, 0, 1, i + 1 < state.cursor ? 1 : 0);
            return true;
        }
    }
    return false;
}

// ---- 4. the cards in reach, stock and waste included ----------------------------------------

std::uint64_t MoveGenerator::Reachable(const SearchState& state, int recyclesUsed,
                                       std::uint64_t& deckReach) const {
    std::uint64_t cards = state.faceUpMask;
    deckReach = 0;
    for (int suit = 0; suit < kSuitCount; ++suit) {
        if (state.foundation[suit] > 0) {
            cards |= std::uint64_t{1} << CardIdOf(suit, state.foundation[suit]);
        }
    }
    const int size = state.deckCount;
    const int cursor = state.cursor;
    const bool mayRecycle = rules_.MayRecycle(recyclesUsed);
    auto reach = [&](int index, bool recycle) {
        deckReach |= std::uint64_t{1} << (index * 2 + (recycle ? 1 : 0));
    };
    if (rules_.drawCount == 1) {
        for (int i = 0; i < size; ++i) {
            const bool recycle = i + 1 < cursor;
            if (!recycle || mayRecycle) {
                reach(i, recycle);
            }
        }
    } else {
        if (cursor > 0) {
            reach(cursor - 1, false);
        }
        for (int pos = cursor; pos < size;) {
            pos = pos + 3 < size ? pos + 3 : size;
            reach(pos - 1, false);
        }
        if (mayRecycle && cursor > 0) {
            for (int pos = 0; pos < size;) {
                pos = pos + 3 < size ? pos + 3 : size;
                if (!(deckReach >> ((pos - 1) * 2) & 1)) {
                    reach(pos - 1, true);
                }
            }
        }
    }
    for (int i = 0; i < size; ++i) {
        if (deckReach >> (i * 2) & 3) {
            cards |= std::uint64_t{1} << state.deck[i];
        }
    }
    return cards;
}

// ---- 5. every move of a position, in order of promise ---------------------------------------

int MoveGenerator::Generate(const SearchState& state, int recyclesUsed, SearchMove* out,
                            CardId host) const {
    if (host != 0) {
        return GenerateOnto(state, recyclesUsed, out, host);
    }
    MoveList list(out);
    const int emptyPile = FirstEmptyPile(state);
    std::uint64_t deckReach = 0;
    const std::uint64_t movable = Reachable(state, recyclesUsed, deckReach);
    // True when some card that could lie on `card` can be moved now. A move whose only gain
    // is a new place to build on is worth making only just before something is built there:
    // any line that makes it earlier can make it later instead, since in between it only
    // takes options away.
    auto guestMovable = [movable](int card) {
        const int rank = RankOf(card);
        if (rank == 1) {
            return false;
        }
        const int first = IsRedCard(card) ? 2 : 0;
        return (movable >> CardIdOf(first, rank - 1) & 1) ||
               (movable >> CardIdOf(first + 1, rank - 1) & 1);
    };
    // The same, or a possible guest lies on its foundation: cards coming back from the
    // foundations may have to wait for one another (a card can only come back onto a card
    // that came back before it), so such a guest may yet come back for it. A card that is
    // safe at home never needs to come back: nothing it could take is still out.
    auto guestMayCome = [&state, &guestMovable](int card) {
        const int rank = RankOf(card);
        if (rank == 1) {
            return false;
        }
        if (guestMovable(card)) {
            return true;
        }
        const int first = IsRedCard(card) ? 2 : 0;
        for (int suit = first; suit < first + 2; ++suit) {
            if (state.foundation[suit] >= rank - 1 && !IsSafeRank(state, suit, rank - 1)) {
                return true;
            }
        }
        return false;
    };
    // The pile whose top is a card, by card id; and the piles a card may be built on.
    // A king at the bottom of its pile is already where an empty pile would put it.
    std::array<std::int8_t, kCardCount + 1> topPile;
    topPile.fill(-1);
    std::uint64_t bottoms = 0;
    for (int pile = 0; pile < kPileCount; ++pile) {
        if (state.counts[pile]) {
            topPile[state.Top(pile)] = static_cast<std::int8_t>(pile);
            bottoms |= std::uint64_t{1} << state.piles[pile][0];
        }
    }
    constexpr std::uint64_t kKings =
        std::uint64_t{1} << CardIdOf(0, 13) | std::uint64_t{1} << CardIdOf(1, 13) |
        std::uint64_t{1} << CardIdOf(2, 13) | std::uint64_t{1} << CardIdOf(3, 13);
    const bool kingMovable = (movable & kKings & ~bottoms) != 0;
    // Pile tops as a bit per id; a card's possible hosts are the tops among the two cards of
    // the other colour one rank higher, visited by id (the lower suit first).
    std::uint64_t tops = 0;
    for (int pile = 0; pile < kPileCount; ++pile) {
        tops |= std::uint64_t{1} << state.Top(pile);
    }
    tops &= ~std::uint64_t{1}; // an empty pile's "top" is no card
    auto forEachHost = [&topPile, tops](int card, auto&& visit) {
        for (std::uint64_t hosts = kHostCards[card] & tops; hosts != 0; hosts &= hosts - 1) {
            visit(topPile[__builtin_ctzll(hosts)]);
        }
    };

    // Tableau cards: the top to its foundation, any face-up run to another pile.
    for (int from = 0; from < kPileCount; ++from) {
        const int count = state.counts[from];
        if (count == 0) {
            continue;
        }
        const int down = state.downs[from];
        const CardId top = state.piles[from][count - 1];
        if (CanGoHome(state, top)) {
            list.Add(Make(MoveKind::TableauToFoundation, from, 0, 1, 0),
                     order_.homeFromTableau + (count - 1 == down && down > 0 ? 5 : 0));
        }
        for (int start = down; start < count; ++start) {
            const CardId card = state.piles[from][start];
            const int moved = count - start;
            int score;
            if (start == down && down > 0) {
                score = order_.uncover + down;
            } else if (start == 0) {
                // Emptying a pile only helps a king that could then move into it.
                if (!kingMovable) {
                    continue;
                }
                score = order_.emptyPile;
            } else {
                // The run leaves a face-up card: only worth it when that card moves next or
                // takes a card that can move now (the run's twin).
                const CardId below = state.piles[from][start - 1];
                const int twin = CardIdOf(SuitOf(card) ^ 1, RankOf(card));
                bool useful = CanGoHome(state, below) || (movable >> twin & 1) ||
                              (RankOf(below) == 13 && emptyPile >= 0);
                useful = useful || (kHostCards[below] & tops) != 0;
                if (!useful) {
                    continue;
                }
                score = order_.swap;
            }
            if (RankOf(card) == 13) {
                // A king already at the bottom of its pile gains nothing by moving.
                if (start > 0 && emptyPile >= 0) {
                    list.Add(Make(MoveKind::TableauToTableau, from, emptyPile, moved, 0), score);
                }
                continue;
            }
            forEachHost(card, [&](int to) {
                list.Add(Make(MoveKind::TableauToTableau, from, to, moved, 0), score);
            });
        }
    }

    // Deck cards that some draws (and at most one recycle) bring to the waste top. Drawing
    // one card at a time with no recycle limit, every deck card stays in reach, so a deck
    // card goes to the tableau only when something can be built on it at once.
    const bool deckAlwaysInReach =
        rules_.drawCount == 1 && rules_.recycleLimit == SearchRules::kUnlimited;
    const bool lastPass = !rules_.MayRecycle(recyclesUsed);
    for (int index = 0; index < state.deckCount; ++index) {
        const int reach = static_cast<int>(deckReach >> (index * 2) & 3);
        if (!reach) {
            continue;
        }
        const int recycle = reach & 2 ? 1 : 0;
        const CardId card = state.deck[index];
        // What the move gives up: a recycle, or in the last pass the cards it draws over.
        const int drawnOver = index > state.cursor ? index - state.cursor : 0;
        const int cost = recycle ? order_.recycle : lastPass ? drawnOver * order_.drawnOver : 0;
        if (CanGoHome(state, card)) {
            list.Add(Make(MoveKind::DeckToFoundation, index, 0, 1, recycle),
                     order_.homeFromDeck - cost);
        }
        if (deckAlwaysInReach && !guestMayCome(card)) {
            continue;
        }
        if (RankOf(card) == 13) {
            if (emptyPile >= 0) {
                list.Add(Make(MoveKind::DeckToTableau, index, emptyPile, 1, recycle),
                         order_.deckToTableau - 5 - cost);
            }
            continue;
        }
        forEachHost(card, [&](int to) {
            list.Add(Make(MoveKind::DeckToTableau, index, to, 1, recycle),
                     order_.deckToTableau - cost);
        });
    }

    // Foundation tops back to the tableau, only to take a card that can move now (or to
    // uncover a lower card of the suit that can come back for one), and never a card that
    // would be sent straight home again.
    for (int suit = 0; suit < kSuitCount; ++suit) {
        const int rank = state.foundation[suit];
        const CardId card = static_cast<CardId>(CardIdOf(suit, rank));
        if (rank < 1 || IsSafeRank(state, suit, rank)) {
            continue;
        }
        // Coming back also uncovers the card below, which may come back for a guest too.
        bool useful = guestMayCome(card);
        for (int below = rank - 1; !useful && below >= 1; --below) {
            const int lower = CardIdOf(suit, below);
            if (IsSafeRank(state, suit, below)) {
                break;
            }
            useful = guestMayCome(lower);
        }
        if (!useful) {
            continue;
        }
        if (rank == 13) {
            if (emptyPile >= 0) {
                list.Add(Make(MoveKind::FoundationToTableau, suit, emptyPile, 1, 0),
                         order_.fromHome);
            }
            continue;
        }
        forEachHost(card, [&](int to) {
            list.Add(Make(MoveKind::FoundationToTableau, suit, to, 1, 0), order_.fromHome);
        });
    }
    return list.Write();
}

} // namespace SolitaireEngine::Search
