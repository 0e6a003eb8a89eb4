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

    bool FindItem(int id, TableItem& item) const override;
    int ParentId(int id) const override;
    bool HasChildCard(int id) const override;
    bool CardInFoundationStack(int id) const override;
    int PileCardCount(int baseId) const override;
    int PileCardAt(int baseId, int index) const override;

private:
    static bool IsBaseId(int id);
    const Model::Data* data;
};

} // namespace SolitaireEngine
