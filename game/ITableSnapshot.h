#pragma once
// The table on screen as the saved game sees it: the snapshot of every pile,
// and the clean-up after a saved game has been rebuilt on it.

#include <vector>

#include "storage/DataCardResumeGroup.h"

namespace game {

/// The table's piles for the saved game.
class ITableSnapshot {
public:
    virtual ~ITableSnapshot() = default;
    /// The 13 pile snapshots in their stored order, each its base first and then its cards
    /// bottom to top with their faces (a card in mid-turn with the face it turns to; the
    /// stock face down throughout).
    virtual std::vector<storage::DataCardResumeGroup> SaveCardRemain() const = 0;
    /// The id of the item card id lies on (a card or a pile base); 0 when it lies on nothing.
    virtual int ParentOf(int id) const = 0;
    /// After a saved game was rebuilt at once: every card rests on its place.
    virtual void SettleAfterRestore() = 0;
};

} // namespace game
