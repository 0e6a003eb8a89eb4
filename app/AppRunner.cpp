#include "app/AppRunner.h"

#include "app/Application.h"
#include "platform/AssetStore.h"
#include "platform/Log.h"
#include "platform/ads/AdOverlayClient.h"
#include "platform/ads/AdStandIn.h"
#include "platform/harness/HarnessScript.h"
#include "platform/harness/SceneHarness.h"
#include "platform/sdl/DesktopSystem.h"
#include "platform/sdl/SdlPlatform.h"
#include "platform/system/DataFolder.h"
#include "platform/system/LogFile.h"

#include <fmt/format.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace app {

namespace {

// Without a script a headless run shows the splash screen, then the dealt table.
constexpr const char* kDefaultScript = "step 2\nscreenshot splash\nwait 6\nscreenshot start\n";

// The run's exit code: a game that could not go on says why and fails the run.
int Finished(const Application& game) {
    const std::string problem = game.ExitProblem();
    if (problem.empty())
        return 0;
    fmt::print(stderr, "solitaire: {}\n", problem);
    return 1;
}

int RunScripted(const AppOptions& options, const std::filesystem::path& assets,
                const std::filesystem::path& data, const std::string& dataProblem) {
    platform::HarnessScript script;
    if (options.script) {
        std::ifstream in(*options.script);
        if (!in) {
            fmt::print(stderr, "solitaire: cannot read the script {}\n", options.script->string());
            return 2;
        }
        script = platform::HarnessScript::Parse(in);
    } else {
        std::istringstream in(kDefaultScript);
        script = platform::HarnessScript::Parse(in);
    }
    // A scripted run sounds nowhere unless the caller chose a driver: its clips still play,
    // into SDL's silent device, on the virtual clock.
    if (options.headless)
        ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    platform::HarnessOptions h;
    h.profile = options.device;
    h.assets = assets;
    h.dataDir = data;
    h.headless = options.headless;
    platform::SceneHarness harness(h);
    const platform::AssetStore store(assets);
    ApplicationParts parts;
    parts.assets = &store;
    parts.device = &harness.Host().Device();
    parts.dataFolder = data;
    parts.dataFolderProblem = dataProblem;
    parts.dealSeed = options.seed;
    Application game(harness.GetScene(), parts);
    for (const std::filesystem::path& shot : script.Run(harness, options.screenshotDir))
        fmt::print("{}\n", shot.string());
    return Finished(game);
}

int RunWindow(const AppOptions& options, const std::filesystem::path& assets,
              const std::filesystem::path& data, const std::string& dataProblem) {
    const platform::AssetStore store(assets);
    platform::SdlPlatformOptions p;
    p.profile = platform::FindDeviceProfile(options.device);
    p.renderer =
        options.software ? platform::RendererKind::Software : platform::RendererKind::Default;
    p.screenshotDir = options.screenshotDir;
    platform::SdlPlatform window(p, store);
    platform::Scene scene(window.Device().ScreenWidth(), window.Device().ScreenHeight());
    {
        // No advert network can be reached here: the stand-in shows its placeholders over
        // the game, on the game's own clock.
        platform::AdStandIn ads(platform::AdStandInOptions{
            .pixelsPerDp = window.Device().PixelsPerDp()});
        ApplicationParts parts;
        parts.assets = &store;
        parts.device = &window.Device();
        parts.dataFolder = data;
        parts.dataFolderProblem = dataProblem;
        parts.dealSeed = options.seed;
        parts.ads = &ads;
        Application game(scene, parts);
        platform::AdOverlayClient withAds(scene, ads);
        window.Run(withAds);
        return Finished(game);
    }
}

} // namespace

int RunApp(const AppOptions& options, const std::filesystem::path& executableDir) {
    try {
        const std::filesystem::path assets =
            platform::AssetStore::FindRoot(executableDir, options.assets);
        const platform::DataFolder data(
            platform::DesktopSystem::ResolveDataFolder(options.dataDir));
        // A data folder that cannot be made (a file in its place, no rights) is told once, and
        // the game is played from memory alike in a window and headless.
        std::string dataProblem;
        if (data.Ensure(&dataProblem))
            platform::StartLogFile(data.Root());
        else
            platform::LogError("app", "cannot use the data folder {}: {}; playing from memory, "
                               "nothing will be kept", data.Root().string(), dataProblem);
        platform::LogInfo("app", "device {}, assets {}, data {}", options.device, assets.string(),
                          data.Root().string());
        const int code = (options.headless || options.script)
                             ? RunScripted(options, assets, data.Root(), dataProblem)
                             : RunWindow(options, assets, data.Root(), dataProblem);
        platform::StopLogFile();
        return code;
    } catch (const platform::ScriptError& e) {
        fmt::print(stderr, "solitaire: {}\n", e.what());
        platform::StopLogFile();
        return 2;
    } catch (const std::exception& e) {
        fmt::print(stderr, "solitaire: {}\n", e.what());
        platform::StopLogFile();
        return 1;
    }
}

} // namespace app
