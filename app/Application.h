#pragma once
// The one application object: where the whole game is put together.
//
// It owns, in the order they are built (and torn down in reverse):
//   1. the services the platform brings or the app makes over them: the packaged assets,
//      the device (screen, sensor, safe area), the system (clock, device id, links), the
//      preference store in the data folder, the audio channel with the sound effects, the
//      advert network when there is one, and the score board client over its HTTP client
//      (both moved on every frame);
//   2. the stores over them: the settings record, the statistics, the preference record
//      that reads and writes both, the start-up progress, the stored deal tables, the saved
//      game in progress and the daily calendar (its store and the daily challenge over it);
//   3. the screens: the splash, then the table screen "Stage", which is handed only the
//      stores and services it uses.
//
// The table screen has several names, each for one layer: `StageScreen` is the whole
// built screen (table, HUD, windows, flow, celebration, orientation), put together in
// app/StageScreen.cpp; `TableWiring` builds the card table itself and its stage manager
// over what the screen brings; `StageManager` is the game control that owns the deal,
// the undo stack and the figures; `SolitaireStageViewHelperClass` is the table view with
// its 52 card items and pile bases; `StageView` is the command adapter through which the
// stage manager's commands move that view.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {
class AssetStore;
class IAdNetwork;
class IAudio;
class IHttpClient;
class IDevice;
class IClock;
class IPrefsStore;
class ISystem;
class FilePrefsStore;
class Scene;
} // namespace platform

namespace storage {
class GameProgress;
class GameSettings;
class PlayerPrefAPI;
class SavedMatchStore;
class StatsSettings;
} // namespace storage

namespace game {
class ContinueModeGame;
class IDealSource;
class ISavedGameStore;
class SchedulerClock;
} // namespace game

namespace services {
class AdConsent;
class AdvertHooks;
class Sound;
class SoundLocator;
} // namespace services
namespace Server {
class ServerGameAPI;
}
namespace Calendar {
class CalendarIOManager;
class DailyChallenge;
} // namespace Calendar

namespace app {

class StageScreen;

/// What the platform brings to the application; assets and dataFolder are required.
struct ApplicationParts {
    const platform::AssetStore* assets = nullptr; ///< the packaged assets
    platform::IDevice* device = nullptr;          ///< screen, sensor and safe area (may be null)
    std::filesystem::path dataFolder;             ///< the writable folder of the records
    platform::IPrefsStore* prefs = nullptr;       ///< none: the file store in dataFolder
    platform::ISystem* system = nullptr;          ///< none: the backend's system over dataFolder
    platform::IAdNetwork* ads = nullptr;          ///< serves the advert hooks (none: no adverts)
    platform::IAudio* audio = nullptr;            ///< the audio channel (none: the backend's)
    platform::IHttpClient* http = nullptr; ///< checks the ad network can be reached (none: no check)
    platform::IHttpClient* scoreHttp = nullptr; ///< the score board's client (none: the backend's)
    const platform::IClock* wallClock = nullptr; ///< the score board's waits (none: steady clock)
    std::function<void()> quit;                   ///< none: the system's MoveToBackground
    bool isAndroid = false;                       ///< back sends the application to the background
    std::optional<std::uint64_t> dealSeed;        ///< picks the deals (none: seeded from the clock)
    /// Why the data folder cannot be used ("" when it can): the game then plays from memory
    /// and tells the player nothing will be kept.
    std::string dataFolderProblem;
};

/// The running game on one scene; destroy it before the scene.
class Application {
public:
    /// Builds the services and stores and shows the splash screen on scene.
    Application(platform::Scene& scene, const ApplicationParts& parts);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    /// The table screen once loaded (null during the splash).
    StageScreen* Stage() const { return stage_.get(); }
    /// The settings record.
    storage::GameSettings& Settings() const { return *settings_; }
    /// The statistics.
    storage::StatsSettings& Stats() const { return *stats_; }
    /// The saved game in progress.
    game::ContinueModeGame& SavedGame() const { return *saved_; }
    /// The sound effects, alive for the whole run.
    services::Sound& Sound() const;
    /// The advert hooks of the run (null without an ad network or its settings).
    services::AdvertHooks* Adverts() const { return adverts_.get(); }
    /// The player's consent to personalised adverts.
    services::AdConsent& Consent() const { return *consent_; }
    /// The daily challenge with its calendar store.
    Calendar::DailyChallenge& Daily() const { return *daily_; }
    /// The score board client, alive for the whole run.
    Server::ServerGameAPI& ScoreBoard() const { return *scoreBoard_; }
    /// The preference store.
    platform::IPrefsStore& Prefs() const;
    /// Why the game could not go on ("" while it can): a packaged file the screens cannot do
    /// without that is missing or damaged, or no deal that can be made. The run should end
    /// with a failure once the player leaves.
    std::string ExitProblem() const;
    /// Tells the player once a run that what they earn is not being kept (text names why);
    /// later problems are only logged. Shown over the table once it is up.
    void ReportStorageProblem(const std::string& text);

private:
    void LoadStage();
    void ShowPendingNotice();
    void CannotGoOn(const std::string& why);

    platform::Scene& scene_;
    ApplicationParts parts_;
    // 1. services
    std::unique_ptr<platform::ISystem> ownSystem_;
    platform::ISystem* system_ = nullptr;
    std::unique_ptr<platform::FilePrefsStore> ownPrefs_;
    std::unique_ptr<platform::IPrefsStore> memoryPrefs_; // a data folder that cannot be used
    platform::IPrefsStore* prefs_ = nullptr;
    std::string pendingNotice_; // the storage notice waiting for the table
    bool noticeGiven_ = false;  // one storage notice a run
    std::string cannotGoOn_;    // a start-up step that failed for good
    std::unique_ptr<platform::IAudio> ownAudio_;
    std::unique_ptr<platform::IHttpClient> ownHttp_;
    std::unique_ptr<platform::IClock> ownClock_;
    std::unique_ptr<Server::ServerGameAPI> scoreBoard_;
    std::uint64_t networkStep_ = 0; // the frame callback that moves the score board on
    // 2. stores
    std::unique_ptr<storage::GameSettings> settings_;
    std::unique_ptr<storage::StatsSettings> stats_;
    std::unique_ptr<storage::PlayerPrefAPI> playerPref_;
    std::unique_ptr<storage::GameProgress> progress_;
    std::unique_ptr<game::IDealSource> deals_;
    std::unique_ptr<storage::SavedMatchStore> savedMatch_;
    std::unique_ptr<game::SchedulerClock> savedClock_;
    std::unique_ptr<game::ContinueModeGame> saved_;
    std::unique_ptr<services::SoundLocator> sound_;
    std::unique_ptr<services::AdConsent> consent_;
    std::unique_ptr<services::AdvertHooks> adverts_;
    std::unique_ptr<Calendar::CalendarIOManager> calendar_;
    std::unique_ptr<Calendar::DailyChallenge> daily_;
    // 3. screens
    std::unique_ptr<StageScreen> stage_;
};

} // namespace app
