#pragma once
// The rules of the game over one table: legal drops, the best place for a tapped card, the
// hint search, deck hints, drawing and turning the deck over, and the end-of-game tests.

#include <vector>

#include "engine/ContractCommand.h"
#include "engine/Data.h"
#include "engine/EngineTableReads.h"
#include "engine/ITableReads.h"
#include "engine/Utils.h"

namespace SolitaireEngine {

/// Move rules and placement search over one table.
class Logic {
public:
    /// Rules over the given table (which must outlive them), read from the engine table.
    explicit Logic(Model::Data& _data);
    /// The same with a given random source (for seeded, repeatable play).
    Logic(Model::Data& _data, Utility::Utils utils);
    Logic(const Logic&) = delete;
    Logic& operator=(const Logic&) = delete;

    /// Reads the table through reads (the table view) instead; nullptr goes back to the engine.
    void SetTableReads(const ITableReads* reads);
    /// The table reads in use.
    const ITableReads& Reads() const { return *reads; }

    /// A king onto an empty tableau base.
    bool CanPutCardToCommunityBase(int idFrom, int idTo) const;
    /// An ace onto the empty foundation of its suit.
    bool CanPutCardToThronBase(int idFrom, int idTo) const;
    /// One rank lower and the other colour.
    bool CanPutCardToCommunityCards(int idFrom, int idTo) const;
    /// Nothing on the card, same suit, one rank higher.
    bool CanPutCardToThronCards(int idFrom, int idTo) const;
    /// The drop rule: true when idFrom may be released onto idTo.
    bool CanAttach(int idFrom, int idTo) const;

    /// The foundation of the card's suit, whether empty or not.
    std::vector<int> FindPlacesInThronBase(int id) const;
    /// Foundation tops the card may go onto.
    std::vector<int> FindPlacesInThron(int id) const;
    /// For a king, the leftmost empty tableau pile.
    std::vector<int> FindPlacesInCommunityBase(int id) const;
    /// Tableau tops the card may go onto.
    std::vector<int> FindPlacesInCommunity(int id) const;
    /// Every place for a tapped card; foundation places win over tableau places.
    std::vector<int> FindAllPlaces(int id) const;
    /// FindAllPlaces in random order.
    std::vector<int> FindUserPlace(int id);
    /// True when the tapped card has some place.
    bool HasBetterPlace(int id);
    /// A random place for the tapped card, or NULL_CARD.
    int GetBetterPlace(int id);
    /// The stricter placement used to decide whether a deck card is worth drawing.
    std::vector<int> FindSolverPlace(int id);

    /// The hint search: at most one Move record.
    std::vector<ContractCommand> GetHints() const;
    /// Moves for the waste top by FindSolverPlace (empty when there is no waste).
    std::vector<ContractCommand> GetDeckCardHints();
    /// True when drawing would bring up a card with a solver place.
    bool HasHintInDeck(bool isOneCardSet);
    /// The last face-down deck card, or DECK_PIVOT when none.
    int GetLastClosedCardInDeck() const;

    /// Draws one card: deck index 0 goes to the end face up; NULL_CARD on an empty deck.
    int GetNextDeckCard();
    /// Undoes one draw: the last deck card goes face down back to index 0.
    bool UndoShiftDeck();
    /// Sets every deck card's face; ReverseDeck(false) turns the waste over.
    void ReverseDeck(bool isOpenCard);
    /// The card directly under id (the one a move of id uncovers), or NULL_CARD.
    int ShouldOpenDownCard(int id) const;

    /// Every foundation has a king on top.
    bool IsComplete() const;
    /// Every tableau card is face up and stock and waste are empty.
    bool IsCommunityHasAllOpenCard() const;
    /// The stock holds no card.
    bool IsDeckEmpty() const;
    /// The stock is empty or every deck card is face up.
    bool IsDeckOpenedAllCards() const;
    /// Number of cards in the stock.
    int DeckRestCardsCount() const;
    /// Number of cards in the deck pile, stock and waste together.
    int DeckTotalCardsCount() const;

    /// Data::Move.
    bool Move(int idFrom, int idTo) { return data->Move(idFrom, idTo); }
    /// Data::TurnCard.
    void TurnCard(int id) { data->TurnCard(id); }
    /// Data::SetOpenCard.
    bool SetOpenCard(int id, bool value) { return data->SetOpenCard(id, value); }

private:
    TableItem Item(int id) const;
    TableItem TopOf(int baseId) const;
    static bool IsCardItem(const TableItem& item) { return item.id > 0 && !item.isRoot; }
    static bool IsRed(const TableItem& item) { return item.suit == 0 || item.suit == 1; }
    static bool IsBlack(const TableItem& item) { return item.suit == 2 || item.suit == 3; }
    static bool OtherColour(const TableItem& a, const TableItem& b) {
        return (IsRed(a) && IsBlack(b)) || (IsBlack(a) && IsRed(b));
    }

    Model::Data* data;
    Utility::Utils utils;
    EngineTableReads engineReads;
    const ITableReads* reads;
};

} // namespace SolitaireEngine
