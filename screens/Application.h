#pragma once
// The whole application on one scene: the splash screen prepares the stored
// data and, four seconds later, gives way to the table screen "Stage".

#include <functional>
#include <memory>

namespace platform {
class AssetStore;
class IAdNetwork;
class IDevice;
class IPrefsStore;
class ISystem;
class Scene;
} // namespace platform

namespace storage {
class GameProgress;
class GameSettings;
class PlayerPrefAPI;
class StatsSettings;
} // namespace storage

namespace screens {

class StageScreen;

/// What the application runs on.
struct ApplicationOptions {
    const platform::AssetStore* assets = nullptr; ///< the packaged assets (required)
    platform::IPrefsStore* prefs = nullptr;       ///< the preference store (required)
    platform::ISystem* system = nullptr;          ///< clock, device id, data folder (required)
    platform::IDevice* device = nullptr;          ///< screen, sensor and safe area (may be null)
    std::function<void()> quit;                   ///< ends the main loop (back on the bare table)
    bool isAndroid = false;                       ///< back sends the application to the background
    platform::IAdNetwork* ads = nullptr;          ///< serves the advert hooks (none: no adverts)
};

/// The running application: its records, the splash and then the table screen.
class Application {
public:
    /// Shows the splash screen on scene (which must outlive the application).
    Application(platform::Scene& scene, const ApplicationOptions& options);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    /// The table screen once loaded (null during the splash).
    StageScreen* Stage() const { return stage_.get(); }
    /// The settings record.
    storage::GameSettings& Settings() const { return *settings_; }
    /// The statistics.
    storage::StatsSettings& Stats() const { return *stats_; }

private:
    void LoadStage();

    platform::Scene& scene_;
    ApplicationOptions options_;
    std::unique_ptr<storage::GameSettings> settings_;
    std::unique_ptr<storage::StatsSettings> stats_;
    std::unique_ptr<storage::PlayerPrefAPI> playerPref_;
    std::unique_ptr<storage::GameProgress> progress_;
    std::unique_ptr<StageScreen> stage_;
};

} // namespace screens
