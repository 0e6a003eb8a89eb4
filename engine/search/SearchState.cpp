// Index
//   1. hash mixing and pile seeds
//   2. converting from and to a position
//   3. the moved card, deck edits, turning up
//   4. pile keys kept up to date by a move
//   5. making and undoing a move
//   6. pile hashes from scratch and the position key

#include "engine/search/SearchState.h"

namespace SolitaireEngine::Search {

// ---- 1. hash mixing and pile seeds ----------------------------------------------------------

namespace {

// Spreads the input bits over the whole word. Each step can be undone, so different inputs give
// different outputs; zero stays zero.
std::uint64_t Mix(std::uint64_t x) {
    x ^= x >> 30;
    x *= 0xbf58476d1ce4e5b9ULL;
    x ^= x >> 27;
    x *= 0x94d049bb133111ebULL;
    x ^= x >> 31;
    return x;
}

// A pile's raw hash is its seed followed by one multiply-add per face-up card, bottom first,
// so cards put on or taken off the top change it by arithmetic (the factor is odd, so it
// has an inverse).
constexpr std::uint64_t kFactor = 0x100000001b3ULL;
// Added before Mix so that an empty pile, whose raw hash is 0, does not get the key 0.
constexpr std::uint64_t kPileSalt = 0x9e3779b97f4a7c15ULL;

constexpr std::uint64_t Inverse(std::uint64_t odd) {
    std::uint64_t inverse = odd; // right in the lowest 3 bits; each step doubles that
    // The correct low bits grow 3, 6, 12, 24, 48, 96, so five steps cover all 64.
    for (int i = 0; i < 5; ++i) {
        inverse *= 2 - odd * inverse;
    }
    return inverse;
}
static_assert(Inverse(kFactor) * kFactor == 1);

// Powers of kFactor and of its inverse, indexed by a number of cards: up[n] makes room for n cards
// in a raw hash, down[n] takes that room away again.
struct Powers {
    std::uint64_t up[kMaxPileCards + 1] = {};
    std::uint64_t down[kMaxPileCards + 1] = {};
};
constexpr Powers kPowers = [] {
    Powers powers;
    powers.up[0] = powers.down[0] = 1;
    for (int i = 1; i <= kMaxPileCards; ++i) {
        powers.up[i] = powers.up[i - 1] * kFactor;
        powers.down[i] = powers.down[i - 1] * Inverse(kFactor);
    }
    return powers;
}();

// Multiplying downs by 8 leaves room for pile 0..6, so no two pairs share a seed: 2 face-down
// cards on pile 3 give 64 + 16 + 3 = 83.
std::uint64_t PileSeed(int pile, int downs) {
    // A pile with face-down cards is tied to its place (its hidden cards are known); a pile
    // of face-up cards only is the same wherever it lies.
    return downs ? 64 + static_cast<std::uint64_t>(downs) * 8 + static_cast<std::uint64_t>(pile)
                 : 0;
}

} // namespace

// ---- 2. converting from and to a position ---------------------------------------------------

SearchState SearchState::FromPosition(const SearchPosition& position) {
    // Validated first, because the array writes and one-byte casts below rely on its limits for
    // pile size, deck size and card ids.
    position.Validate();
    SearchState state;
    for (int pile = 0; pile < kPileCount; ++pile) {
        const auto& cards = position.tableau[pile];
        for (std::size_t i = 0; i < cards.size(); ++i) {
            state.piles[pile][i] = static_cast<CardId>(cards[i]);
        }
        state.counts[pile] = static_cast<std::uint8_t>(cards.size());
        state.downs[pile] = static_cast<std::uint8_t>(position.faceDown[pile]);
    }
    // Engine order is stock then waste; ours is waste then stock.
    const int size = static_cast<int>(position.deck.size());
    // With engine deck 10, 11, 12, 13 and a waste of 2, stock is 2 and our deck becomes 12, 13,
    // 10, 11 with cursor 2: indexes below cursor are waste, and the card at cursor is drawn next.
    const int stock = size - position.wasteCount;
    int out = 0;
    for (int i = stock; i < size; ++i) {
        state.deck[out++] = static_cast<CardId>(position.deck[i]);
    }
    for (int i = 0; i < stock; ++i) {
        state.deck[out++] = static_cast<CardId>(position.deck[i]);
    }
    for (int i = 0; i < size; ++i) {
        // Ids end at 52, so each card has its own bit in the 64-bit mask.
        state.deckMask |= std::uint64_t{1} << state.deck[i];
    }
    state.deckCount = static_cast<std::uint8_t>(size);
    state.cursor = static_cast<std::uint8_t>(position.wasteCount);
    for (int suit = 0; suit < kSuitCount; ++suit) {
        state.foundation[suit] = static_cast<std::uint8_t>(position.foundation[suit]);
        state.homeCount = static_cast<std::uint8_t>(state.homeCount + position.foundation[suit]);
    }
    for (int pile = 0; pile < kPileCount; ++pile) {
        // Rekey reads counts, downs and the cards, so it has to follow the loop that fills them.
        state.Rekey(pile);
        for (int i = state.downs[pile]; i < state.counts[pile]; ++i) {
            state.faceUpMask |= std::uint64_t{1} << state.piles[pile][i];
        }
    }
    return state;
}

// Undoes the reordering of FromPosition: the stock from cursor on goes first, then the waste below
// cursor.
SearchPosition SearchState::ToPosition() const {
    SearchPosition position;
    for (int pile = 0; pile < kPileCount; ++pile) {
        position.tableau[pile].assign(piles[pile].begin(), piles[pile].begin() + counts[pile]);
        position.faceDown[pile] = downs[pile];
    }
    for (int i = cursor; i < deckCount; ++i) {
        position.deck.push_back(deck[i]);
    }
    for (int i = 0; i < cursor; ++i) {
        position.deck.push_back(deck[i]);
    }
    position.wasteCount = cursor;
    for (int suit = 0; suit < kSuitCount; ++suit) {
        position.foundation[suit] = foundation[suit];
    }
    return position;
}

// ---- 3. the moved card, deck edits, turning up ----------------------------------------------

CardId SearchState::MovedCard(const SearchMove& move) const {
    // Reads the state as it stands before the move, so Apply calls this before it changes counts,
    // deck or foundation. For a run it gives the bottom card, the one that lands on the target
    // pile.
    switch (move.kind) {
    case MoveKind::TableauToFoundation:
        return Top(move.from);
    case MoveKind::TableauToTableau:
        return piles[move.from][counts[move.from] - move.count];
    case MoveKind::DeckToFoundation:
    case MoveKind::DeckToTableau:
        return deck[move.from];
    case MoveKind::FoundationToTableau:
        return static_cast<CardId>(CardIdOf(move.from, foundation[move.from]));
    }
    return 0;
}

void SearchState::RemoveDeckCard(int index) {
    // The bit is cleared before the shift, which overwrites deck[index].
    deckMask &= ~(std::uint64_t{1} << deck[index]);
    for (int i = index; i + 1 < deckCount; ++i) {
        deck[i] = deck[i + 1];
    }
    --deckCount;
}

void SearchState::InsertDeckCard(int index, CardId card) {
    // Runs from the end down so that no card is overwritten before it is copied. Given the same
    // index and card, this exactly undoes RemoveDeckCard.
    for (int i = deckCount; i > index; --i) {
        deck[i] = deck[i - 1];
    }
    deck[index] = card;
    ++deckCount;
    deckMask |= std::uint64_t{1} << card;
}

void SearchState::TurnUpAfterTake(int pile, MoveUndo& undo) {
    // Equal counts mean that no face-up card is left. With 3 of each, downs becomes 2 and the card
    // at index 2 is the new face-up top. An emptied pile without hidden cards has downs 0 and is
    // left alone.
    if (downs[pile] > 0 && downs[pile] == counts[pile]) {
        --downs[pile];
        undo.flipped = 1;
        faceUpMask |= std::uint64_t{1} << piles[pile][downs[pile]];
    }
}

// ---- 4. pile keys kept up to date by a move -------------------------------------------------

MoveKeys SearchState::KeysAfter(const SearchMove& move) const {
    // The current keys are the answer only while the move is in place, so this belongs after Apply
    // and before any further change. A side that is not a tableau pile keeps key 0.
    MoveKeys keys;
    if (move.kind == MoveKind::TableauToFoundation || move.kind == MoveKind::TableauToTableau) {
        keys.from = pileKeys[move.from];
    }
    if (move.kind != MoveKind::TableauToFoundation && move.kind != MoveKind::DeckToFoundation) {
        keys.to = pileKeys[move.to];
    }
    return keys;
}

void SearchState::Rekey(int pile, std::uint64_t raw, const MoveKeys* known, bool source) {
    pileRaws[pile] = raw;
    // tableauKey is a sum, so one pile's share can be swapped without touching the others, and two
    // fully face-up piles that trade places leave it unchanged. Unsigned arithmetic wraps, which
    // keeps the subtraction exact.
    tableauKey -= pileKeys[pile];
    // A known key saves only the Mix; the raw hash is stored either way, because later moves
    // compute from it.
    pileKeys[pile] = known ? (source ? known->from : known->to) : Mix(raw + kPileSalt);
    tableauKey += pileKeys[pile];
}

std::uint64_t SearchState::TurnedUpRaw(int pile) const {
    // Turning up a card lowers downs and so changes the seed, which means the old raw hash cannot
    // be adjusted. The pile now has exactly one face-up card, so one step from the new seed is
    // enough.
    return PileSeed(pile, downs[pile]) * kFactor + piles[pile][downs[pile]];
}

// ---- 5. making and undoing a move -----------------------------------------------------------

MoveUndo SearchState::Apply(const SearchMove& move, const MoveKeys* known) {
    MoveUndo undo;
    undo.cursor = cursor;
    undo.card = MovedCard(move);
    undo.tableauKey = tableauKey;
    switch (move.kind) {
    case MoveKind::TableauToFoundation:
        faceUpMask &= ~(std::uint64_t{1} << undo.card);
        ++foundation[SuitOf(undo.card)];
        ++homeCount;
        --counts[move.from];
        TurnUpAfterTake(move.from, undo);
        // The old hashes are saved before Rekey overwrites them; Revert copies them back instead
        // of computing them.
        undo.fromKey = pileKeys[move.from];
        undo.fromRaw = pileRaws[move.from];
        // Without a flip, subtracting the card and multiplying by the inverse factor gives the
        // hash from before that card was laid.
        Rekey(move.from,
              undo.flipped ? TurnedUpRaw(move.from)
                           : (pileRaws[move.from] - undo.card) * kPowers.down[1],
              known, true);
        break;
    case MoveKind::TableauToTableau: {
        const int start = counts[move.from] - move.count;
        // Hash of the moved cards alone, starting from zero, used for both piles. If the factor
        // were 10, a raw hash of 7 under cards 4 and 5 would be 745 and run 45: the source goes
        // back to (745 - 45) / 100 = 7, and a target of 3 becomes 345.
        std::uint64_t run = 0;
        for (int i = 0; i < move.count; ++i) {
            const CardId card = piles[move.from][start + i];
            piles[move.to][counts[move.to] + i] = card;
            run = run * kFactor + card;
        }
        counts[move.to] = static_cast<std::uint8_t>(counts[move.to] + move.count);
        counts[move.from] = static_cast<std::uint8_t>(start);
        TurnUpAfterTake(move.from, undo);
        undo.fromKey = pileKeys[move.from];
        undo.toKey = pileKeys[move.to];
        undo.fromRaw = pileRaws[move.from];
        undo.toRaw = pileRaws[move.to];
        Rekey(move.from,
              undo.flipped ? TurnedUpRaw(move.from)
                           : (pileRaws[move.from] - run) * kPowers.down[move.count],
              known, true);
        Rekey(move.to, pileRaws[move.to] * kPowers.up[move.count] + run, known, false);
        break;
    }
    case MoveKind::DeckToFoundation:
        RemoveDeckCard(move.from);
        // The cards before the played one now form the waste, however it was brought up. After
        // playing index 5, cursor is 5 and deck[5], if there is one, is the next stock card.
        cursor = move.from;
        ++foundation[SuitOf(undo.card)];
        ++homeCount;
        break;
    case MoveKind::DeckToTableau:
        RemoveDeckCard(move.from);
        cursor = move.from;
        piles[move.to][counts[move.to]++] = undo.card;
        faceUpMask |= std::uint64_t{1} << undo.card;
        undo.toKey = pileKeys[move.to];
        undo.toRaw = pileRaws[move.to];
        Rekey(move.to, pileRaws[move.to] * kFactor + undo.card, known, false);
        break;
    case MoveKind::FoundationToTableau:
        --foundation[move.from];
        --homeCount;
        piles[move.to][counts[move.to]++] = undo.card;
        faceUpMask |= std::uint64_t{1} << undo.card;
        undo.toKey = pileKeys[move.to];
        undo.toRaw = pileRaws[move.to];
        Rekey(move.to, pileRaws[move.to] * kFactor + undo.card, known, false);
        break;
    }
    return undo;
}

void SearchState::Revert(const SearchMove& move, const MoveUndo& undo) {
    // Done before downs goes back up, while it still points at the turned-up card. Only moves from
    // a tableau pile set flipped, so move.from is a pile here.
    if (undo.flipped) {
        faceUpMask &= ~(std::uint64_t{1} << piles[move.from][downs[move.from]]);
    }
    switch (move.kind) {
    case MoveKind::TableauToFoundation:
        downs[move.from] = static_cast<std::uint8_t>(downs[move.from] + undo.flipped);
        piles[move.from][counts[move.from]++] = undo.card;
        faceUpMask |= std::uint64_t{1} << undo.card;
        --foundation[SuitOf(undo.card)];
        --homeCount;
        pileKeys[move.from] = undo.fromKey;
        pileRaws[move.from] = undo.fromRaw;
        break;
    case MoveKind::TableauToTableau: {
        downs[move.from] = static_cast<std::uint8_t>(downs[move.from] + undo.flipped);
        const int start = counts[move.to] - move.count;
        for (int i = 0; i < move.count; ++i) {
            // The cards are copied back because moves made and undone in between may have written
            // over the freed slots of the source pile.
            piles[move.from][counts[move.from] + i] = piles[move.to][start + i];
        }
        counts[move.from] = static_cast<std::uint8_t>(counts[move.from] + move.count);
        counts[move.to] = static_cast<std::uint8_t>(start);
        pileKeys[move.from] = undo.fromKey;
        pileRaws[move.from] = undo.fromRaw;
        pileKeys[move.to] = undo.toKey;
        pileRaws[move.to] = undo.toRaw;
        break;
    }
    case MoveKind::DeckToFoundation:
        --foundation[SuitOf(undo.card)];
        --homeCount;
        // Returning the card to its old index keeps the deck order. The cursor has to come from
        // undo, since the move itself does not tell where it stood.
        InsertDeckCard(move.from, undo.card);
        cursor = undo.cursor;
        break;
    case MoveKind::DeckToTableau:
        --counts[move.to];
        faceUpMask &= ~(std::uint64_t{1} << undo.card);
        InsertDeckCard(move.from, undo.card);
        cursor = undo.cursor;
        pileKeys[move.to] = undo.toKey;
        pileRaws[move.to] = undo.toRaw;
        break;
    case MoveKind::FoundationToTableau:
        --counts[move.to];
        faceUpMask &= ~(std::uint64_t{1} << undo.card);
        ++foundation[move.from];
        ++homeCount;
        pileKeys[move.to] = undo.toKey;
        pileRaws[move.to] = undo.toRaw;
        break;
    }
    // Every pile the move touched gets back the hash it had.
    tableauKey = undo.tableauKey;
}

// ---- 6. pile hashes from scratch and the position key ---------------------------------------

std::uint64_t SearchState::PileRaw(int pile) const {
    // Has to give the same value as the stepwise updates in Apply, so both must use the same seed,
    // factor and card order; otherwise equal piles would get different keys.
    std::uint64_t h = PileSeed(pile, downs[pile]);
    for (int i = downs[pile]; i < counts[pile]; ++i) {
        h = h * kFactor + piles[pile][i];
    }
    return h;
}

void SearchState::Rekey(int pile) {
    Rekey(pile, PileRaw(pile), nullptr, false);
}

std::uint64_t SearchState::HashWith(int cursorKey) const {
    // The deck enters as a set: moves take cards out and put them back without reordering the
    // rest, so the set fixes the order. Foundations need no share, as a card in neither deck nor
    // tableau is home. Both hold only among positions reached from one starting position.
    std::uint64_t key = Mix(tableauKey ^ Mix(deckMask));
    // A negative cursorKey leaves the cursor out, so positions that differ only there share a key.
    // The + 1 makes cursor 0 change the key before mixing too.
    if (cursorKey >= 0) {
        key = Mix(key ^ (static_cast<std::uint64_t>(cursorKey) + 1) * 0xd6e8feb86659fd93ULL);
    }
    return key;
}

} // namespace SolitaireEngine::Search
