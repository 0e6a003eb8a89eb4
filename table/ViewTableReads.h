#pragma once
// The rules' table reads answered from the table on screen: every read looks
// the item up in the live table view (in its id map of cards and pile bases), so the
// rules see exactly what the player sees.

#include "engine/ITableReads.h"

namespace table {

class SolitaireStageViewHelperClass;

/// ITableReads over the table view.
class ViewTableReads : public SolitaireEngine::ITableReads {
public:
    /// Reads over view, which must outlive this object.
    explicit ViewTableReads(const SolitaireStageViewHelperClass& view) : view_(&view) {}

    bool FindItem(int id, SolitaireEngine::TableItem& item) const override;
    int ParentId(int id) const override;
    bool HasChildCard(int id) const override;
    bool CardInFoundationStack(int id) const override;
    int PileCardCount(int baseId) const override;
    int PileCardAt(int baseId, int index) const override;

private:
    const SolitaireStageViewHelperClass* view_;
};

} // namespace table
