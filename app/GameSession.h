#pragma once
// Everything one run of the game needs beside its window: the preference
// store in the data folder, the device facilities, and the application that
// goes from the splash screen to the table.

#include <filesystem>
#include <memory>

namespace platform {
class AssetStore;
class IDevice;
class Scene;
class FilePrefsStore;
class DesktopSystem;
class IAdNetwork;
} // namespace platform

namespace screens {
class Application;
}

namespace app {

/// One running game on a scene; destroy it before the scene.
class GameSession {
public:
    /// Starts the game on scene with the records kept in dataFolder; ads serves the
    /// advert hooks (none: no adverts).
    GameSession(platform::Scene& scene, const platform::AssetStore& assets,
                platform::IDevice& device, const std::filesystem::path& dataFolder,
                platform::IAdNetwork* ads = nullptr);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    /// The running application (splash, then the table).
    screens::Application& Game() const { return *application_; }

private:
    std::unique_ptr<platform::FilePrefsStore> prefs_;
    std::unique_ptr<platform::DesktopSystem> system_;
    std::unique_ptr<screens::Application> application_;
};

} // namespace app
