#pragma once
// Turns a random deal into a winnable deal with a recorded winning line. It plays a private
// copy forward with random progress moves; when stuck it rewrites the part of the deal that no
// recorded action has touched (deck cards swapped with face-down tableau cards) and plays on.

#include <cstdint>
#include <vector>

#include "engine/ContractCommand.h"
#include "engine/Data.h"
#include "engine/Logic.h"
#include "engine/Utils.h"

namespace SolitaireEngine {

/// One solving attempt over one table.
class Solver {
public:
    /// A second trick with no successful move since the first ends the attempt.
    static constexpr int CARDS_TRICK_ATTEMPS = 2;
    /// Cards per draw in three-card mode.
    static constexpr int THREE_CARD_DEAL = 3;

    /// An attempt over a copy of _data, with a random source seeded from the clock.
    Solver(const Model::Data& _data, bool _isOneCardSet, bool _isAutocomplete);
    /// The same with a given random source (the same source gives the same attempt).
    Solver(const Model::Data& _data, bool _isOneCardSet, bool _isAutocomplete,
           Utility::Utils utils);
    Solver(const Solver&) = delete;
    Solver& operator=(const Solver&) = delete;

    /// Plays until every card is on a foundation (true) or the attempt is abandoned (false).
    bool SolveAndBuild();
    /// The recorded actions, in playing order.
    const std::vector<ContractCommand>& GetSolution() const { return commandStream; }
    /// The deal as the tricks rewrote it: the recorded line wins it.
    Model::Data GetData() const { return Model::Data(dataOriginal.Holder()); }
    /// Number of tricks that exchanged cards (for figures and tests).
    int TricksUsed() const { return tricksUsed; }

private:
    bool DeckAndCommunityMove();
    bool DeckMove();
    bool SplitTrick();
    void FindAllCloseCardsInCommunity(std::vector<int>& closed) const;
    void ReadPiles();
    void CollectCandidates();
    void AutocompleteFilter();
    bool IsAllGameOkSolved() const { return IsDeckOver() && IsCommunityOver(); }
    bool IsDeckOver() const;
    bool IsCommunityOver() const;

    /// A candidate move with the face-down card it uncovers (or -1), and where it lies: the
    /// moving card's pile and place, the target's pile (holder indices).
    struct Candidate {
        int idFrom;
        int idTo;
        int uncovers;
        int fromPile;
        int fromAt;
        int toPile;
    };

    /// The foundations and tableau at a glance, read again after every move or trick.
    struct PileView {
        struct Pile {
            const Model::Card* cards;
            int size;
            int firstUp; ///< place of the first face-up card (size when none)
        };
        int thronRank[4]; ///< top rank of each suit's foundation (0 when empty)
        int thronTop[4];  ///< its top card, or its pile id when empty
        int thronPile[4]; ///< its holder index
        Pile piles[Model::Data::COMMUNITY_SLOTS_COUNT]; ///< the tableau piles, left to right
        unsigned takes[Model::Card::KING + 1][2]; ///< by rank and colour (1 red): a bit for each
                                                  ///< pile whose face-up top has them
        int emptyPile;       ///< id of the leftmost empty tableau pile, or -1
        bool kingOnFaceDown; ///< a face-up king lies on a face-down card
    };

    Model::Data data;
    bool isOneCardSet;
    bool isAutocomplete;
    Model::Data dataOriginal;
    Utility::Utils utils;
    Logic logic;
    std::vector<ContractCommand> commandStream;
    std::vector<Candidate> candidates;
    std::vector<int> closedCards;
    PileView view{};
    bool viewFresh = false;
    int tricksUsed = 0;
};

} // namespace SolitaireEngine
