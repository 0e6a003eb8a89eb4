#pragma once
// The card table as every table screen wires it: the table's nodes, the command
// adapter, the rules reading the live table, the clock of play, the deal source,
// the stage manager over the HUD, windows and flow the screen brings, the touch
// sounds, the keyboard shortcuts, the stage manager's frame step and the
// loading cover that holds the game until a saved game is restored.

#include "platform/scene/NodeRef.h"
#include "platform/time/Scheduler.h"

#include <functional>
#include <memory>
#include <vector>

namespace platform {
class Scene;
} // namespace platform
namespace storage {
class GameSettings;
class StatsSettings;
} // namespace storage
namespace game {
class IAdverts;
class IDailyChallenge;
class IDealSource;
class IGameFlowDispatcher;
class IGameHud;
class IPopUpManager;
class IScoreBoard;
class ISavedGameStore;
class ISoundPlayer;
class ITableView;
class SchedulerClock;
class StageManager;
} // namespace game

namespace game::flow {
class LoadingScene;
}

namespace SolitaireEngine::Search {
class LiveVerdict;
}

namespace table {

class SolitaireStageViewHelperClass;
class StageView;
class ViewTableReads;

/// What a table screen brings to the wiring; all but sound, saveSettings, table, adverts, daily, scoreBoard
/// and verdict are required.
struct TableWiringParts {
    storage::GameSettings* settings = nullptr;    ///< the settings record
    storage::StatsSettings* stats = nullptr;      ///< the statistics
    game::IDealSource* deals = nullptr;           ///< the stored deal tables
    game::ISoundPlayer* sound = nullptr;          ///< clips (none: silent)
    std::function<void()> saveSettings;           ///< writes settings and statistics
    game::IGameHud* hud = nullptr;                ///< the head-up display
    game::IPopUpManager* popups = nullptr;        ///< the windows
    game::IGameFlowDispatcher* flow = nullptr;    ///< the screen flow
    game::ITableView* table = nullptr;      ///< the table as the game sees it (none: the view)
    game::IAdverts* adverts = nullptr;      ///< the advert hooks (none: no adverts)
    game::ISavedGameStore* saved = nullptr; ///< the saved game in progress
    game::IDailyChallenge* daily = nullptr; ///< where daily wins are kept (none: not kept)
    game::IScoreBoard* scoreBoard = nullptr; ///< the score board client (none: not started)
    std::function<bool()> tableCovered;     ///< a window lies over the table (none: never)
    SolitaireEngine::Search::LiveVerdict* verdict = nullptr; ///< the live verdict (none: off)
};

/// The shared table wiring; destroy it before the scene it was built into.
class TableWiring {
public:
    /// Builds the table's nodes into an empty scene.
    explicit TableWiring(platform::Scene& scene);
    /// Removes its frame steps and unhooks the view, the shortcuts and the sounds from the
    /// stage manager, then ends it.
    ~TableWiring();
    TableWiring(const TableWiring&) = delete;
    TableWiring& operator=(const TableWiring&) = delete;

    /// Makes the stage manager over the parts and hooks the table to it (not started yet).
    game::StageManager& Wire(const TableWiringParts& parts);

    /// The table view.
    SolitaireStageViewHelperClass& View() const { return *view_; }
    /// The stage manager (after Wire).
    game::StageManager& Stage() const { return *stage_; }
    /// The command adapter (after Wire).
    StageView& Adapter() const { return *adapter_; }
    /// The saved game in progress as the game sees it (after Wire): its LoadSuccess is
    /// forced true by ForceLoadSuccess.
    game::ISavedGameStore& Saved() const;
    /// The engine side of commands and the view's waits are live (after Wire).
    bool LoadSuccess() const;
    /// Ends the wait for the saved game's restore: LoadSuccess answers true from now on.
    void ForceLoadSuccess();
    /// Puts the loading cover over everything built so far (after Wire): it shows the
    /// table's background until LoadSuccess, forcing it after five seconds.
    game::flow::LoadingScene& CoverTable();
    /// Calls step(dt) every frame for as long as the wiring (and the table's nodes) lives:
    /// for steps that reach objects the screen owns, which may go before the scene does.
    void AddFrameStep(std::function<void(double)> step);

private:
    class Gate;
    platform::Scene& scene_;
    SolitaireStageViewHelperClass* view_ = nullptr;
    std::unique_ptr<StageView> adapter_;
    std::unique_ptr<ViewTableReads> reads_;
    std::unique_ptr<Gate> gate_;
    platform::NodeRef cover_;
    std::unique_ptr<game::SchedulerClock> clock_;
    std::unique_ptr<game::StageManager> stage_;
    std::vector<platform::CallbackId> steps_;
};

} // namespace table
