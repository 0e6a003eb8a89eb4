#pragma once
// The rules' table reads answered from an engine table: the deck pile is shown as a stock of
// its face-down cards (deck index 0 on top) and a waste of its face-up cards.

#include "engine/Data.h"
#include "engine/ITableReads.h"

namespace SolitaireEngine {

/// Table reads over a Data; it reads the piles afresh on every call.
class EngineTableReads : public ITableReads {
public:
    /// Reads the given table, which must outlive this object.
    explicit EngineTableReads(const Model::Data& data) : data(&data) {}

    /// The card or base with this id.
    bool FindItem(int id, TableItem& item) const override;
    /// The card or base under this one (a deck card: its neighbour of the same face).
    int ParentId(int id) const override;
    /// Some card lies on this one (stock and waste counted as two piles).
    bool HasChildCard(int id) const override;
    /// A foundation base or a card on a foundation.
    bool CardInFoundationStack(int id) const override;
    /// Cards on a base; the stock counts the face-down deck cards, the waste the face-up ones.
    int PileCardCount(int baseId) const override;
    /// The card at index on a base; the stock's top is deck index 0.
    int PileCardAt(int baseId, int index) const override;

private:
    static bool IsBaseId(int id);
    const Model::Data* data;
};

} // namespace SolitaireEngine
