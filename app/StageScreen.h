#pragma once
// The whole table screen "Stage": the card table, the HUD, the windows with the
// back key, the screen flow, the celebration and the orientation handler, all
// wired to one stage manager.

#include <functional>
#include <memory>

#include "engine/search/LiveVerdict.h"

namespace platform {
class AssetStore;
class IDevice;
class IPrefsStore;
class ISystem;
class Node;
class Scene;
} // namespace platform

namespace storage {
class GameSettings;
class StatsSettings;
} // namespace storage

namespace game {
class IDealSource;
class ISavedGameStore;
class ITableView;
class ISoundPlayer;
class StageManager;
namespace flow {
class GameFlowDispatcher;
class QuitGame;
} // namespace flow
namespace hud {
class HUDController;
}
} // namespace game

namespace table {
class CelebratingTable;
class DanceIniter;
class DeviceOrientationHandler;
class SolitaireStageViewHelperClass;
class TableWiring;
} // namespace table

namespace screens {
class PopUpManager;
} // namespace screens

namespace services {
class AdsManager;
class AdvertHooks;
class BannerVisibility;
} // namespace services
namespace Calendar {
class DailyChallenge;
}
namespace Server {
class ServerGameAPI;
}

namespace HUD {
class DialogWindowsBuilder;
}

namespace app {

struct OptionWindows;

/// What the table screen is built from; assets, settings, stats, deals and saved are required.
struct StageScreenOptions {
    const platform::AssetStore* assets = nullptr; ///< pictures, deal tables, track shapes
    storage::GameSettings* settings = nullptr;    ///< the settings record
    storage::StatsSettings* stats = nullptr;      ///< the statistics
    platform::IDevice* device = nullptr;    ///< safe area and orientation (none: whole screen)
    game::IDealSource* deals = nullptr;     ///< the stored deal tables
    game::ISoundPlayer* sound = nullptr;    ///< clips (none: silent)
    std::function<void()> saveSettings;     ///< writes settings and statistics
    std::function<void()> quit;             ///< back on the bare table (desktop)
    bool isAndroid = false;                 ///< back sends the app to the background
    std::function<void()> moveToBackground; ///< the Android way out
    services::AdvertHooks* adverts = nullptr; ///< the run's advert hooks (none: no adverts)
    game::ISavedGameStore* saved = nullptr; ///< the saved game in progress
    Calendar::DailyChallenge* daily = nullptr; ///< the daily challenge (none: no calendar kept)
    Server::ServerGameAPI* scoreBoard = nullptr; ///< the score board client (none: offline)
    platform::IPrefsStore* prefs = nullptr; ///< the preference store (none: per run only)
    platform::ISystem* system = nullptr;    ///< date and links (none: no daily totals)
    std::function<void()> debugReset;       ///< the debug reset of every stored value
    /// How the live verdict searches (a worker thread where the build has threads).
    SolitaireEngine::Search::LiveVerdict::Mode verdictMode =
        SolitaireEngine::Search::LiveVerdict::kDefaultMode;
};

/// The built table screen; destroy it before its scene.
class StageScreen {
public:
    /// The question the Solve button asks first (the playback ends the game in hand).
    static constexpr const char* kSolveHead = "SOLVE";
    static constexpr const char* kSolveQuestion = "Watch the solution?\nThis game will end";
    static constexpr const char* kSolveWatch = "Watch";

    ~StageScreen();
    /// The stage manager.
    game::StageManager& Stage() const { return *stage; }
    /// The live verdict on the table.
    SolitaireEngine::Search::LiveVerdict& Verdict() const { return *verdict; }
    /// The table view.
    table::SolitaireStageViewHelperClass& View() const { return *view; }
    /// The HUD.
    game::hud::HUDController& Hud() const { return *hud; }
    /// The windows.
    screens::PopUpManager& PopUps() const { return *popups; }
    /// The screen flow.
    game::flow::GameFlowDispatcher& Flow() const { return *flow; }
    /// The table as the stage manager sees it (its ShowDance plays the celebration).
    game::ITableView& Table() const;
    /// The orientation handler (null without a device).
    table::DeviceOrientationHandler* Orientation() const { return orientation.get(); }
    /// The message boxes.
    HUD::DialogWindowsBuilder& Messages() const;
    /// The advert requests (null without adverts).
    services::AdsManager* Adverts() const { return adverts.get(); }
    /// The banner's one owner (null without adverts).
    services::BannerVisibility* Banner() const { return banner.get(); }

private:
    friend std::unique_ptr<StageScreen> BuildStageScreen(platform::Scene&,
                                                         const StageScreenOptions&);
    friend void WireAdverts(StageScreen&, services::AdsManager&,
                            table::SolitaireStageViewHelperClass&);
    StageScreen();
    std::unique_ptr<SolitaireEngine::Search::LiveVerdict> verdict; // outlives the wiring
    std::unique_ptr<table::TableWiring> wiring;
    table::SolitaireStageViewHelperClass* view = nullptr;
    game::StageManager* stage = nullptr;
    std::unique_ptr<game::hud::HUDController> hud;
    std::unique_ptr<screens::PopUpManager> popups;
    std::unique_ptr<game::flow::GameFlowDispatcher> flow;
    std::unique_ptr<game::flow::QuitGame> quit;
    std::unique_ptr<table::DanceIniter> dance;
    std::unique_ptr<table::CelebratingTable> celebrating;
    std::unique_ptr<table::DeviceOrientationHandler> orientation;
    std::unique_ptr<services::AdsManager> adverts;
    std::unique_ptr<services::BannerVisibility> banner;
    // The banner as the calendar windows reach it; emptied when the screen goes, so a window
    // the scene destroys later reaches nothing.
    std::shared_ptr<services::BannerVisibility*> calendarBanner;
    services::AdvertHooks* hooks = nullptr;
    std::unique_ptr<OptionWindows> options;
};

/// Builds the table screen into an empty scene and starts it: the loading cover lies over
/// everything until the saved game is restored (five seconds at most), and the stage
/// manager puts the menu over the table, which hands straight back to the game and deals.
std::unique_ptr<StageScreen> BuildStageScreen(platform::Scene& scene,
                                              const StageScreenOptions& options);

} // namespace app
