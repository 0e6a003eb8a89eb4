/*
 * Builds the browser's versions of the system, audio and HTTP services behind the platform's
 * interfaces, each call making a new object that the caller owns.
 */
#include "platform/BackendDefaults.h"

#include "platform/web/WebAudio.h"
#include "platform/web/WebHttpClient.h"
#include "platform/web/WebSystem.h"

namespace platform {

std::unique_ptr<ISystem> MakeBackendSystem(const std::filesystem::path& dataFolder) {
    return std::make_unique<WebSystem>(dataFolder);
}

std::unique_ptr<IAudio> MakeBackendAudio(const AssetStore& assets) {
    return std::make_unique<WebAudio>(assets);
}

std::unique_ptr<IHttpClient> MakeBackendHttp() {
    return std::make_unique<WebHttpClient>();
}

} // namespace platform
