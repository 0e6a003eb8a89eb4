#pragma once
// The services the application makes for itself when its caller brings none: the
// device's system facilities, its audio channel and its HTTP client. Each backend
// (platform/sdl, platform/web) defines these for what it can serve.

#include <filesystem>
#include <memory>

namespace platform {

class AssetStore;
class IAudio;
class IHttpClient;
class ISystem;

/// The backend's system facilities over the game's data folder.
std::unique_ptr<ISystem> MakeBackendSystem(const std::filesystem::path& dataFolder);
/// The backend's audio channel (a silent one when the device has no sound).
std::unique_ptr<IAudio> MakeBackendAudio(const AssetStore& assets);
/// The backend's HTTP client.
std::unique_ptr<IHttpClient> MakeBackendHttp();

} // namespace platform
