#pragma once
// The few questions the move rules ask about the table. The live game answers them from the
// table view; the engine answers them from its own piles (EngineTableReads).

namespace SolitaireEngine {

/// What the rules see of one card or pile base.
struct TableItem {
    int id = -1;            ///< card id, or the pile id of a base
    int rank = -1;          ///< 1..13; -1 for a base
    int suit = -1;          ///< 0..3; -1 for a base
    bool isOppened = false; ///< face up (a base never is)
    bool isRoot = false;    ///< a pile base
    bool isDeck = false;    ///< the stock base (-100) or the waste base (-300)
};

/// Read-only view of a table as the rules need it.
class ITableReads {
public:
    /// Id of the stock base.
    static constexpr int STOCK_BASE = -100;
    /// Id of the waste base.
    static constexpr int WASTE_BASE = -300;

    virtual ~ITableReads() = default;
    /// Fills item with the card or base that has this id; false when there is none.
    virtual bool FindItem(int id, TableItem& item) const = 0;
    /// Id of the item directly under this one, or -1 for a base or an unknown id.
    virtual int ParentId(int id) const = 0;
    /// True when some item lies on this one.
    virtual bool HasChildCard(int id) const = 0;
    /// True when the lowest item under this one (or the item itself) is a foundation base.
    virtual bool CardInFoundationStack(int id) const = 0;
    /// Number of cards on a base (-100 stock, -300 waste, -101..-111 foundations and tableau).
    virtual int PileCardCount(int baseId) const = 0;
    /// Id of the card at index (0 = lowest) on a base.
    virtual int PileCardAt(int baseId, int index) const = 0;
};

} // namespace SolitaireEngine
