#pragma once
// The engine facade the game talks to: the table of the current deal, its rules, the recorded
// winning line, and (for the deal generator) the making of a winnable deal.

#include <memory>
#include <span>
#include <vector>

#include "engine/ContractCommand.h"
#include "engine/Data.h"
#include "engine/IDebugCardInfo.h"
#include "engine/Logic.h"
#include "engine/Solver.h"
#include "engine/Utils.h"

namespace SolitaireEngine {

/// One deal of the game: table, rules and recorded solution.
class Solitaire {
public:
    /// No table (not used by the game).
    Solitaire();
    /// Deals the given 52 cards and keeps the given winning line.
    Solitaire(std::vector<Model::Card> deck, std::vector<ContractCommand> solutionCommands);
    /// A random deal (isSolvedDeck false) or a winnable deal with its recorded line (true).
    Solitaire(bool isSolvedDeck, bool isOneCardSet);
    /// The same with a given random source, so one seed always gives the same deal and line.
    Solitaire(bool isSolvedDeck, bool isOneCardSet, Utility::Utils utils);
    ~Solitaire();
    Solitaire(Solitaire&&) noexcept;
    Solitaire& operator=(Solitaire&&) noexcept;

    /// (-1, -100, foundation ids, tableau ids).
    Model::ConstantContainer GetStackHolderId() const { return data->GetStackHolderId(); }
    /// Ids of the dealt table in dealing order.
    std::vector<int> GetStartingCardsId() const { return data->GetStartingCardsId(); }
    /// Copies of the dealt cards in dealing order.
    std::vector<Model::Card> GetStartingCards() const { return data->GetStartingCards(); }
    /// A copy of the deck pile.
    Model::Conteiner GetDeck() const { return data->GetDeck(); }
    /// The four live foundations.
    std::span<Model::Conteiner, 4> GetThron() { return data->GetThron(); }
    /// Copies of the tableau piles as dealt.
    std::array<Model::Conteiner, 7> GetCommunity() const { return data->GetCommunity(); }
    /// The table itself.
    Model::Data& GetTable() { return *data; }
    /// The rules over the table (for plugging in the table view's reads).
    Logic& GetLogic() { return *logic; }

    /// Moves idFrom (with what lies on it) onto idTo, unchecked.
    bool Move(int idFrom, int idTo) { return data->Move(idFrom, idTo); }
    /// Flips a card's face.
    void TurnCard(int id) { data->TurnCard(id); }
    /// Back to the dealt table; the solution stays.
    void Restart() { data->Restart(); }

    /// The drop rule.
    bool CanAttach(int idFrom, int idTo) const { return logic->CanAttach(idFrom, idTo); }
    /// The card a move of id uncovers, or NULL_CARD.
    int ShouldOpenDownCard(int id) const { return logic->ShouldOpenDownCard(id); }
    /// True when the tapped card has a place.
    bool HasBetterPlace(int id) { return logic->HasBetterPlace(id); }
    /// A place for the tapped card, or NULL_CARD.
    int GetBetterPlace(int id) { return logic->GetBetterPlace(id); }
    /// The hint search.
    std::vector<ContractCommand> GetHints() const { return logic->GetHints(); }
    /// Sets every deck card's face (false: turn the waste over).
    void ReverseDeck(bool isOpenCard) { logic->ReverseDeck(isOpenCard); }
    /// The game is won.
    bool IsComplete() const { return logic->IsComplete(); }
    /// Auto-complete may be offered.
    bool IsCommunityHasAllOpenCard() const { return logic->IsCommunityHasAllOpenCard(); }
    /// The stock is empty.
    bool IsDeckEmpty() const { return logic->IsDeckEmpty(); }
    /// The stock is empty or every deck card is face up.
    bool IsDeckOpenedAllCards() const { return logic->IsDeckOpenedAllCards(); }
    /// Cards in the stock.
    int DeckRestCardsCount() const { return logic->DeckRestCardsCount(); }
    /// Cards in stock and waste.
    int DeckTotalCardsCount() const { return logic->DeckTotalCardsCount(); }
    /// Drawing would bring up a useful card.
    bool HasHintInDeck(bool isOneCardSet) { return logic->HasHintInDeck(isOneCardSet); }
    /// The last face-down deck card, or DECK_PIVOT.
    int GetLastClosedCardInDeck() const { return logic->GetLastClosedCardInDeck(); }
    /// Draws one card; returns its id or NULL_CARD.
    int ShiftDeck() { return logic->GetNextDeckCard(); }
    /// Undoes one draw.
    bool UndoShiftDeck() { return logic->UndoShiftDeck(); }

    /// The deal's recorded winning line.
    const std::vector<ContractCommand>& GetSolution() const { return solutionCommands; }
    /// A line that finishes the current table as it lies by foundation moves only, or an empty
    /// list.
    std::vector<ContractCommand> GetCurrentSolution(bool isOneCardSet);

    /// The id is a foundation or a card on one.
    bool IsIdInThronOrThronBase(int id);
    /// The id is a tableau pile or a card on one.
    bool IsIdInCommunityOrCommunityBase(int id);
    /// The id under the card (its pile id when it is the bottom card).
    int GetParentID(int id);
    /// The card's foundation score flag.
    bool GetThronCardMove(int id);
    /// The card's tableau score flag.
    bool GetCommunityCardMove(int id);
    /// Sets the card's foundation score flag.
    void SetThronCardMove(int id, bool isMoved);
    /// Sets the card's tableau score flag.
    void SetCommunityCardMove(int id, bool isMoved);

    /// Every card of the table, piles 0..11, bottom to top (debugging screen).
    std::vector<IDebugCardInfo> GetAllCards() const;
    /// Debug zone of a holder index; throws "Out of raange zone" beyond 0..11.
    static int DebugZone(int holderIndex);
    /// Debug zone index of a card; throws "Out of range zone index" when none applies.
    static int DebugZoneIndex(int holderIndex, bool isOpen);
    /// The rank as given.
    static int DebugRank(int rank) { return rank; }
    /// The suit as given.
    static int DebugSuit(int suit) { return suit; }

private:
    void MakeWinnableDeal(bool isOneCardSet, Utility::Utils& utils);

    std::unique_ptr<Model::Data> data;
    std::unique_ptr<Logic> logic;
    std::unique_ptr<Solver> solver;
    std::vector<ContractCommand> solutionCommands;
};

} // namespace SolitaireEngine
