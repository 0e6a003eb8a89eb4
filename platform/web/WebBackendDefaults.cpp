#include "platform/BackendDefaults.h"

#include "platform/web/WebStandIns.h"
#include "platform/web/WebSystem.h"

namespace platform {

std::unique_ptr<ISystem> MakeBackendSystem(const std::filesystem::path& dataFolder) {
    return std::make_unique<WebSystem>(dataFolder);
}

std::unique_ptr<IAudio> MakeBackendAudio(const AssetStore&) {
    return std::make_unique<SilentAudio>();
}

std::unique_ptr<IHttpClient> MakeBackendHttp() {
    return std::make_unique<OfflineHttpClient>();
}

} // namespace platform
