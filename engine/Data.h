#pragma once
// The table as data: twelve piles (deck, four foundations, seven tableau piles), the table
// as dealt, the id lookup and the unchecked low-level changes the rules build on.

#include <array>
#include <span>
#include <vector>

#include "engine/Card.h"
#include "engine/ConstantContainer.h"
#include "engine/Conteiner.h"
#include "engine/IdResult.h"
#include "engine/Utils.h"

namespace SolitaireEngine::Model {

/// One table: the live piles, the dealt piles and the table's random source.
class Data {
public:
    /// Number of foundations.
    static constexpr int THRON_SLOTS_COUNT = 4;
    /// Number of tableau piles.
    static constexpr int COMMUNITY_SLOTS_COUNT = 7;
    /// Holder index of the deck.
    static constexpr int DECK_INDEX = 0;
    /// Holder index of the first foundation.
    static constexpr int THRON_MIN_INDEX = 1;
    /// Holder index of the last foundation.
    static constexpr int THRON_MAX_INDEX = 4;
    /// Holder index of the leftmost tableau pile.
    static constexpr int COMMUNITY_MIN_INDEX = 5;
    /// Holder index of the rightmost tableau pile.
    static constexpr int COMMUNITY_MAX_INDEX = 11;
    /// Number of piles.
    static constexpr int CONTAINER_COUNT = 12;
    /// No card.
    static constexpr int NULL_CARD = -1;
    /// Id of the deck pile.
    static constexpr int DECK_PIVOT = -100;
    /// Ids of the foundations in holder order (bound to suits 1, 0, 2, 3).
    static constexpr std::array<int, 4> THRON_PIVOTS = {-101, -102, -103, -104};
    /// Ids of the tableau piles, left to right.
    static constexpr std::array<int, 7> COMMUNITY_PIVOTS = {-105, -106, -107, -108,
                                                            -109, -110, -111};

    /// The twelve piles of a table.
    using HolderArray = std::array<Conteiner, CONTAINER_COUNT>;

    /// A new random deal.
    Data();
    /// A new random deal shuffled by the given source (so a seed gives the same deal).
    explicit Data(Utility::Utils utils);
    /// A deal of the given cards in the given order: 28 to the tableau column by column, the
    /// rest to the deck; the tableau tops are turned face up.
    explicit Data(std::vector<Card> deck);
    /// A table copied from a pile array; it also becomes the table Restart returns to.
    explicit Data(const HolderArray& holder);

    /// A table made from the current piles (its Restart returns to this moment).
    Data Copy() const { return Data(holder); }
    /// Puts back the table as dealt.
    void Restart() { holder = fixHolder; }

    /// Holder index of the deck.
    int DeckIndex() const { return DECK_INDEX; }
    /// Holder index of the first foundation.
    int ThronMin() const { return THRON_MIN_INDEX; }
    /// Holder index of the last foundation.
    int ThronMax() const { return THRON_MAX_INDEX; }
    /// Holder index of the leftmost tableau pile.
    int CommunityMin() const { return COMMUNITY_MIN_INDEX; }
    /// Holder index of the rightmost tableau pile.
    int CommunityMax() const { return COMMUNITY_MAX_INDEX; }

    /// The live piles.
    HolderArray& Holder() { return holder; }
    /// The live piles, read only.
    const HolderArray& Holder() const { return holder; }
    /// The piles as dealt.
    const HolderArray& FixHolder() const { return fixHolder; }

    /// (-1, -100, foundation ids, tableau ids).
    ConstantContainer GetStackHolderId() const;
    /// Ids of the dealt table: tableau piles left to right bottom to top, then the deck.
    std::vector<int> GetStartingCardsId() const;
    /// Copies of the dealt cards in the same order as GetStartingCardsId.
    std::vector<Card> GetStartingCards() const;
    /// A copy of the deck pile.
    Conteiner GetDeck() const { return holder[DECK_INDEX]; }
    /// The four live foundation piles.
    std::span<Conteiner, 4> GetThron() { return std::span<Conteiner, 4>(holder.data() + 1, 4); }
    /// Copies of the seven tableau piles as dealt.
    std::array<Conteiner, 7> GetCommunity() const;

    /// Where an id lies and what it names; unknown ids (and -100, -1) are not found.
    IdResult IdAnalizator(int id);
    /// Number of cards in pile column (0..11).
    int GetCountElementsInHolder(int column) const;

    /// Moves idFrom and every card on it onto the pile of idTo, with no rule check.
    bool Move(int idFrom, int idTo);
    /// Moves the cards of pile fromHolder from place fromIndex up onto pile toHolder (holder
    /// indices, both piles different, the place within the pile), with no rule check.
    void MoveRun(int fromHolder, int fromIndex, int toHolder);
    /// Flips the face of a card; an unknown id changes nothing.
    void TurnCard(int id);
    /// Sets the face of a card; false when id is not a card.
    bool SetOpenCard(int id, bool value);
    /// The card leaves its place and becomes the top of its own pile.
    bool MoveToEndList(int id);
    /// The card leaves its place and becomes the bottom of its own pile.
    bool MoveToHomeList(int id);
    /// The two cards exchange identity; each position keeps its face; score flags cleared.
    void ChangeTwoCards(int id1, int id2);

    /// The deck is not empty and its last card is face up (a waste exists).
    bool IsDeckOpen() const;
    /// The deck is not empty and deck index 0 is face up.
    bool IsDeckOneCardFinished() const;
    /// The deck holds at least three cards and deck index 0 is face up.
    bool IsDeckThreeCardsFinished() const;
    /// Removes a random card from the list and returns a copy of it.
    Card TakeRandomCard(std::vector<Card>& _totalDeck);

    /// Holder index and position of a card id, or false when the id is not a card.
    bool Locate(int id, int& conteinerIndex, int& elementIndex) const;

private:
    std::vector<Card> CreateTotalDeck();
    void SetDeck(std::vector<Card> list);
    void OpenAllCommunityLastCard();

    HolderArray holder;
    HolderArray fixHolder;
    Utility::Utils utils;
};

} // namespace SolitaireEngine::Model
