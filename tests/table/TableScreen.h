#pragma once
// The card table alone for the table's tests: the table's nodes, the stage
// manager wired to the table view, its command adapter and flight manager,
// the rules reading the live table, the keyboard shortcuts, and stand-ins for
// the HUD, the windows, the screen flow and the saved game.

#include <cstdint>
#include <functional>
#include <memory>

namespace platform {
class AssetStore;
class IDevice;
class Scene;
} // namespace platform
namespace storage {
class GameSettings;
class StatsSettings;
} // namespace storage
namespace game {
class IDealSource;
class ISavedGameStore;
class ISoundPlayer;
class StageManager;
} // namespace game

namespace table {

class SolitaireStageViewHelperClass;
class StageView;
class TableHudStandIn;
class TablePopUpsStandIn;
class TableFlowStandIn;
class TableSavedGameStandIn;
class TableWiring;

/// What the table screen is built from; settings, stats and assets are required.
struct TableScreenOptions {
    const platform::AssetStore* assets = nullptr; ///< pictures and the deal tables
    storage::GameSettings* settings = nullptr;    ///< the settings record
    storage::StatsSettings* stats = nullptr;      ///< the statistics
    platform::IDevice* device = nullptr; ///< safe area and orientation (none: whole screen)
    game::IDealSource* deals = nullptr;  ///< deal source (none: the packaged tables)
    game::ISoundPlayer* sound = nullptr; ///< clips (none: silent)
    std::function<void()> saveSettings;  ///< writes settings and statistics (none: not kept)
    game::ISavedGameStore* saved = nullptr; ///< the saved game (none: nothing to restore)
};

/// The built table screen; destroy it before the scene it was built into.
class TableScreen {
public:
    ~TableScreen();
    /// The table view.
    SolitaireStageViewHelperClass& View() const { return *view; }
    /// The stage manager.
    game::StageManager& Stage() const { return *stage; }
    /// The command adapter.
    StageView& Adapter() const { return *adapter; }
    /// The HUD stand-in (its touch shields).
    TableHudStandIn& Hud() const { return *hud; }

private:
    friend std::unique_ptr<TableScreen> BuildTableScreen(platform::Scene&,
                                                         const TableScreenOptions&);
    TableScreen();
    std::unique_ptr<TableWiring> wiring;
    SolitaireStageViewHelperClass* view = nullptr;
    StageView* adapter = nullptr;
    game::StageManager* stage = nullptr;
    std::unique_ptr<TableHudStandIn> hud;
    std::unique_ptr<TablePopUpsStandIn> popups;
    std::unique_ptr<TableFlowStandIn> flow;
    std::unique_ptr<TableSavedGameStandIn> saved;
    std::unique_ptr<game::IDealSource> ownDeals;
    platform::Scene* scene = nullptr;
};

/// Builds the table screen into an empty scene, starts the stage manager (which deals the
/// first game at the end of the first frame) and returns what must stay alive with the
/// scene. Raises "Asset can't found" when the picture settings are missing.
std::unique_ptr<TableScreen> BuildTableScreen(platform::Scene& scene,
                                              const TableScreenOptions& options);

} // namespace table
