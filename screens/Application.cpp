/*
 * Owns the stored records and takes the scene from the splash to the table. The constructor builds
 * the records, then gives the splash three callbacks: prepare the data, load the pictures, load
 * the stage. LoadStage removes the splash and builds the table from the same records and options.
 * The callbacks hold raw pointers, so the application must live as long as the splash can call
 * them.
 */
#include "screens/Application.h"

#include "game/flow/SplashBuilder.h"
#include "game/flow/SplashScreen.h"
#include "platform/AssetStore.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "screens/StageScreen.h"
#include "storage/GameProgress.h"
#include "storage/GameSettings.h"
#include "storage/PlayerPrefAPI.h"
#include "storage/StatsSettings.h"
#include "table/ImageSettings.h"

#include <stdexcept>

namespace screens {

Application::Application(platform::Scene& scene, const ApplicationOptions& options)
    : scene_(scene), options_(options) {
    if (!options.assets || !options.prefs || !options.system)
        throw std::invalid_argument("the application needs assets, preferences and a system");
    // Each record takes references to the ones made before it, so this order matters; the members
    // are declared in the same order and are destroyed in reverse.
    settings_ = std::make_unique<storage::GameSettings>(*options.assets);
    stats_ = std::make_unique<storage::StatsSettings>(*options.assets);
    playerPref_ = std::make_unique<storage::PlayerPrefAPI>(*options.prefs, *settings_, *stats_);
    progress_ = std::make_unique<storage::GameProgress>(*options.prefs, *options.system, *settings_,
                                                        *playerPref_);
    game::flow::SplashScreen* splash = game::flow::BuildSplash(scene);
    storage::GameProgress* progress = progress_.get();
    splash->prepareData = [progress] { progress->Start(); };
    const platform::AssetStore* assets = options.assets;
    splash->loadPictures = [assets] {
        if (!table::ImageSettings::HasInstance())
            table::ImageSettings::Load(*assets);
    };
    splash->loadStage = [this] { LoadStage(); };
}

Application::~Application() {
    // The stage was given raw pointers to the settings and statistics, so it goes before them.
    stage_.reset();
}

void Application::LoadStage() {
    // The splash goes at the safe point; the table is built beside it at once.
    if (platform::Node* splash = scene_.Root().FindChild("Splash"))
        splash->Destroy();
    StageScreenOptions o;
    o.assets = options_.assets;
    o.settings = settings_.get();
    o.stats = stats_.get();
    o.device = options_.device;
    // Saving goes through this pointer, which stays valid because playerPref_ outlives stage_.
    storage::PlayerPrefAPI* pref = playerPref_.get();
    o.saveSettings = [pref] { pref->Set(); };
    o.quit = options_.quit;
    o.isAndroid = options_.isAndroid;
    o.ads = options_.ads;
    stage_ = BuildStageScreen(scene_, o);
}

} // namespace screens
