/*
 * Ties the platform's factory functions to their desktop backends: each call builds a new object
 * on the heap and hands it to the caller, who owns it through the interface type.
 */
#include "platform/BackendDefaults.h"

#include "platform/sdl/CurlHttp.h"
#include "platform/sdl/DesktopSystem.h"
#include "platform/sdl/SdlAudio.h"

namespace platform {

std::unique_ptr<ISystem> MakeBackendSystem(const std::filesystem::path& dataFolder) {
    DesktopSystemOptions options;
    options.dataFolder = dataFolder;
    return std::make_unique<DesktopSystem>(options);
}

std::unique_ptr<IAudio> MakeBackendAudio(const AssetStore& assets) {
    return std::make_unique<SdlAudio>(assets);
}

std::unique_ptr<IHttpClient> MakeBackendHttp() {
    return std::make_unique<CurlHttpClient>();
}

} // namespace platform
