#include "app/GameSession.h"

#include "platform/prefs/FilePrefsStore.h"
#include "platform/sdl/DesktopSystem.h"
#include "screens/Application.h"

namespace app {

GameSession::GameSession(platform::Scene& scene, const platform::AssetStore& assets,
                         platform::IDevice& device, const std::filesystem::path& dataFolder,
                         platform::IAdNetwork* ads) {
    prefs_ = std::make_unique<platform::FilePrefsStore>(dataFolder / platform::kPrefsFileName);
    platform::DesktopSystemOptions systemOptions;
    systemOptions.dataFolder = dataFolder;
    system_ = std::make_unique<platform::DesktopSystem>(systemOptions);

    screens::ApplicationOptions options;
    options.assets = &assets;
    options.prefs = prefs_.get();
    options.system = system_.get();
    options.device = &device;
    options.ads = ads;
    // Leaving from the bare table: on a desktop this asks the main loop to end.
    options.quit = [system = system_.get()] { system->MoveToBackground(); };
    application_ = std::make_unique<screens::Application>(scene, options);
}

GameSession::~GameSession() {
    // The application's screens hold on to the stores: it goes first.
    application_.reset();
}

} // namespace app
