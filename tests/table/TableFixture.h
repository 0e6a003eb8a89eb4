#pragma once
// A dealt table in the headless harness: the whole table screen built as the
// game builds it, a stored deal picked with a fixed seed, the card-action
// calls recorded on their way to the stage manager, and the check that the
// table on screen matches the engine card by card.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/ICardActions.h"
#include "game/StageManager.h"
#include "game/StoredDealSource.h"
#include "platform/AssetStore.h"
#include "platform/harness/SceneHarness.h"
#include "storage/GameSettings.h"
#include "storage/StatsSettings.h"
#include "table/TableScreen.h"
#include "common/TableDrift.h"

namespace SolitaireEngine {
class Solitaire;
}

namespace table {
class CardItem;
class SolitaireStageViewHelperClass;
} // namespace table

namespace tabletest {

/// Passes every card action on and writes it down ("Anywhere", "Click 12 -105", ...).
class RecordingActions : public game::ICardActions {
public:
    game::ICardActions* next = nullptr; ///< the stage manager
    std::vector<std::string> calls;     ///< what was sent, in order
    std::vector<int> lastNear;          ///< the candidates of the last drop

    void OnClickCard(int id, int parent_id) override;
    void OnDropCard(int id, int parent_id, const std::vector<int>& near_ids,
                    const game::IDraggedCard* cardItem) override;
    void OnClickDeck() override;
    void OnTurnDeck() override;
    void OnClickAnywhere() override;
};

using testutil::Drift;

/// "" when every card rests on its place: stacked on stock and foundations, fanned on the
/// waste, straight below the card under it on the tableau; else the first card that does not.
std::string Misplaced(const table::SolitaireStageViewHelperClass& view);

/// "" when every card shows its face or back except those skipped because a card lies exactly
/// on them, and only those are skipped; else the first card that breaks this.
std::string Unseen(const table::SolitaireStageViewHelperClass& view);

/// The folder for this run's pictures (beside the test program).
std::filesystem::path ArtifactDir();

/// The table screen on a device profile, dealt and settled.
class TableFixture {
public:
    /// A table on profile; oneCard picks the draw mode.
    explicit TableFixture(const std::string& profile = "phone", bool oneCard = true,
                          std::uint64_t seed = 3);
    ~TableFixture();

    /// Frames until no card flies, turns or waits for its fan (at most seconds).
    void Settle(double seconds = 5.0);
    /// The engine of the game on the table.
    SolitaireEngine::Solitaire& Engine() const;
    /// The table view.
    table::SolitaireStageViewHelperClass& View() const;
    /// The view of a card id.
    table::CardItem& Card(int id) const;
    /// The scene name of a card or base id.
    static std::string Name(int id);
    /// Taps the centre of a card or base.
    void TapItem(int id);
    /// Taps a screen pixel (y down) inside the visible part of a card: near its top edge.
    void TapVisiblePart(int id);
    /// Taps a point given in a card's own units (its centre is the origin).
    void TapLocal(int id, platform::Vec2 local);
    /// Drags a card from its visible part until its centre is over another item, holds it
    /// there until it has caught up with the finger and, with release, lets go.
    void DragItemTo(int id, int targetId, bool release = true);
    /// Lets go of the pointer where it is.
    void Release();
    /// Types a shortcut key.
    void Key(char32_t c);
    /// A top card with a legal move elsewhere and the move's target, from the engine's hints;
    /// false when the table has none.
    bool FindTableauMove(int& card, int& target, bool wantUncover = false) const;

    platform::SceneHarness harness;
    platform::AssetStore assets;
    storage::GameSettings settings;
    storage::StatsSettings stats;
    std::unique_ptr<game::StoredDealSource> deals;
    RecordingActions actions;
    platform::Vec2 pointer{}; ///< where the pointer is (screen pixels, y down)
    std::unique_ptr<table::TableScreen> screen;
};

} // namespace tabletest
