/*
 * Builds a deal and passes the game's requests on to the table and its rules. Construction creates
 * the table first and then the Logic that points at it; a winnable deal also takes its table and
 * recorded line from a Solver run. Later queries look an id up in the table and read or write the
 * card stored there. The debugging functions translate holder indexes into zones and list the
 * cards pile by pile.
 */
#include "engine/Solitaire.h"

#include <stdexcept>
#include <utility>

namespace SolitaireEngine {

using Model::Card;
using Model::Data;
using Model::IdResult;

// Leaves data and logic null, so calls that go through them need an object built by another
// constructor.
Solitaire::Solitaire() = default;
Solitaire::~Solitaire() = default;
// Logic points at the Data object on the heap, not at this facade. Moving the owning pointers
// leaves that address unchanged, so the rules stay bound to their table.
Solitaire::Solitaire(Solitaire&&) noexcept = default;
Solitaire& Solitaire::operator=(Solitaire&&) noexcept = default;

// data is declared before logic and so is initialised first, which makes *data valid when the
// Logic is built.
Solitaire::Solitaire(std::vector<Card> deck, std::vector<ContractCommand> commands)
    : data(std::make_unique<Data>(std::move(deck))), logic(std::make_unique<Logic>(*data)),
      solutionCommands(std::move(commands)) {}

Solitaire::Solitaire(bool isSolvedDeck, bool isOneCardSet)
    : Solitaire(isSolvedDeck, isOneCardSet, Utility::Utils()) {}

// Table, solver and rules each get a source derived from utils. The order of the Derive calls is
// part of what a seed means: changing it changes the deals that a seed produces.
Solitaire::Solitaire(bool isSolvedDeck, bool isOneCardSet, Utility::Utils utils) {
    if (isSolvedDeck) {
        MakeWinnableDeal(isOneCardSet, utils);
    } else {
        data = std::make_unique<Data>(utils.Derive());
    }
    logic = std::make_unique<Logic>(*data, utils.Derive());
}

// Makes a fresh deal on each pass until the solver finishes one. There is no limit on the number
// of passes.
void Solitaire::MakeWinnableDeal(bool isOneCardSet, Utility::Utils& utils) {
    while (true) {
        Data deal{utils.Derive()};
        auto attempt =
            std::make_unique<Solver>(deal, isOneCardSet, false, utils.Derive());
        if (attempt->SolveAndBuild()) {
            // The tricks rewrote the deal: the line belongs to the rewritten one.
            data = std::make_unique<Data>(attempt->GetData());
            solutionCommands = attempt->GetSolution();
            // Comes last, because the table and the line are read through attempt, which is null
            // after the move.
            solver = std::move(attempt);
            return;
        }
    }
}

// Solves a copy, so the live table is not changed by the search. When no usable line is found the
// result is an empty list.
std::vector<ContractCommand> Solitaire::GetCurrentSolution(bool isOneCardSet) {
    Solver finisher(data->Copy(), isOneCardSet, true);
    // A trick swaps deck cards with face-down tableau cards: its line finishes the rewritten
    // copy, not the table the player has in front of him.
    if (finisher.SolveAndBuild() && finisher.TricksUsed() == 0) {
        return finisher.GetSolution();
    }
    return {};
}

bool Solitaire::IsIdInThronOrThronBase(int id) {
    IdResult r = data->IdAnalizator(id);
    return r.isInThronBase || r.isInThron;
}

bool Solitaire::IsIdInCommunityOrCommunityBase(int id) {
    IdResult r = data->IdAnalizator(id);
    return r.isInCommunityBase || r.isInCommunity;
}

int Solitaire::GetParentID(int id) {
    return data->IdAnalizator(id).parentId;
}

bool Solitaire::GetThronCardMove(int id) {
    IdResult r = data->IdAnalizator(id);
    return r.card != nullptr && r.card->IsPayedForThron();
}

bool Solitaire::GetCommunityCardMove(int id) {
    IdResult r = data->IdAnalizator(id);
    return r.card != nullptr && r.card->IsPayedForCommunity();
}

// r.card points at the card in its pile, so the flag is set on the live table. For a base or an
// unknown id the pointer is null and nothing happens.
void Solitaire::SetThronCardMove(int id, bool isMoved) {
    IdResult r = data->IdAnalizator(id);
    if (r.card != nullptr) {
        r.card->SetIsPayedForThron(isMoved);
    }
}

void Solitaire::SetCommunityCardMove(int id, bool isMoved) {
    IdResult r = data->IdAnalizator(id);
    if (r.card != nullptr) {
        r.card->SetIsPayedForCommunity(isMoved);
    }
}

int Solitaire::DebugZone(int holderIndex) {
    if (holderIndex == Data::DECK_INDEX) {
        return 0;
    }
    if (holderIndex >= Data::THRON_MIN_INDEX && holderIndex <= Data::THRON_MAX_INDEX) {
        return 1;
    }
    if (holderIndex >= Data::COMMUNITY_MIN_INDEX && holderIndex <= Data::COMMUNITY_MAX_INDEX) {
        return 2;
    }
    throw std::out_of_range("Out of raange zone");
}

// A holder index outside the piles already throws in DebugZone. The deck pile is split by face: 1
// for face-up cards, 0 for face-down ones; other piles count from the first of their kind.
int Solitaire::DebugZoneIndex(int holderIndex, bool isOpen) {
    switch (DebugZone(holderIndex)) {
    case 0:
        return isOpen ? 1 : 0;
    case 1:
        return holderIndex - Data::THRON_MIN_INDEX;
    case 2:
        return holderIndex - Data::COMMUNITY_MIN_INDEX;
    default:
        throw std::out_of_range("Out of range zone index");
    }
}

std::vector<IDebugCardInfo> Solitaire::GetAllCards() const {
    std::vector<IDebugCardInfo> cards;
    if (!data) {
        return cards;
    }
    for (int h = 0; h < Data::CONTAINER_COUNT; ++h) {
        const auto& pile = data->Holder()[static_cast<std::size_t>(h)].Element();
        int runStart = 0;
        for (std::size_t j = 0; j < pile.size(); ++j) {
            const Card& card = pile[j];
            // In the deck pile the index restarts wherever the face changes, so stock and waste
            // are numbered separately. Faces down, down, up, up, up give 0, 1, 0, 1, 2. Other
            // piles keep the plain position.
            if (j > 0 && pile[j - 1].IsOpened() != card.IsOpened()) {
                runStart = static_cast<int>(j);
            }
            int index =
                h == Data::DECK_INDEX ? static_cast<int>(j) - runStart : static_cast<int>(j);
            cards.push_back({card.Id(), card.IsOpened(), DebugRank(card.Rank()),
                             DebugSuit(card.Suit()), DebugZone(h),
                             DebugZoneIndex(h, card.IsOpened()), index});
        }
    }
    return cards;
}

} // namespace SolitaireEngine
