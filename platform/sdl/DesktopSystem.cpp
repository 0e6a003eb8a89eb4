/*
 * Answers the game's questions about its device from SDL, the C++ library and the options it was
 * built with. A clock or a seed in the options takes the place of the real one, so a test can fix
 * both. The generator and the device id are the only state that changes between calls.
 */
#include "platform/sdl/DesktopSystem.h"

#include "platform/Log.h"
#include "platform/sdl/LoggedUrl.h"
#include "platform/system/DataFolder.h"
#include "platform/system/DeviceId.h"
#include "platform/system/LocalTime.h"

#include <SDL.h>

#include <cstdlib>

#ifdef __ANDROID__
#include <jni.h>
#endif

namespace platform {
namespace {

constexpr const char* kLog = "system";

std::filesystem::path SdlPrefPath() {
    char* path = SDL_GetPrefPath("", "solitaire");
    if (!path) {
        LogError(kLog, "no per-user folder ({}); using the working folder", SDL_GetError());
        return std::filesystem::current_path() / "solitaire-data";
    }
    // SDL allocates the path and hands it over, so it is copied first and then freed with
    // SDL_free.
    std::filesystem::path result(path);
    SDL_free(path);
    return result;
}

} // namespace

// random_ reads the seed from options_, not from the moved-from parameter; this relies on options_
// being declared before random_.
DesktopSystem::DesktopSystem(DesktopSystemOptions options)
    : options_(std::move(options)),
      random_(options_.seed ? *options_.seed : std::random_device{}()) {}

std::filesystem::path
DesktopSystem::ResolveDataFolder(const std::optional<std::filesystem::path>& option) {
    return DataFolder::Choose(option, std::getenv(kDataFolderEnv), SdlPrefPath);
}

LocalDateTime DesktopSystem::Now() const {
    return options_.clock ? options_.clock() : LocalDateTimeNow();
}

std::int64_t DesktopSystem::TickMs() const {
    return static_cast<std::int64_t>(SDL_GetTicks64());
}

int DesktopSystem::RandomRange(int minInclusive, int maxExclusive) {
    // The distribution needs its low end no higher than its high end, so an empty or reversed
    // range answers minInclusive without a draw. RandomRange(1, 7) draws from 1 to 6.
    if (maxExclusive <= minInclusive)
        return minInclusive;
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(random_);
}

std::string DesktopSystem::DeviceUniqueIdentifier() {
    if (deviceId_.empty())
        deviceId_ = LoadOrMakeDeviceId(options_.dataFolder);
    return deviceId_;
}

bool DesktopSystem::OpenUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) == 0)
        return true;
    LogWarning(kLog, "cannot open {}: {}", LoggedUrl(url), SDL_GetError());
    return false;
}

void DesktopSystem::MoveToBackground() {
#ifdef __ANDROID__
    // the activity's moveTaskToBack(true): the game keeps running behind the home screen
    auto* env = static_cast<JNIEnv*>(SDL_AndroidGetJNIEnv());
    auto activity = static_cast<jobject>(SDL_AndroidGetActivity());
    if (env && activity) {
        jclass type = env->GetObjectClass(activity);
        if (jmethodID toBack = env->GetMethodID(type, "moveTaskToBack", "(Z)Z"))
            env->CallBooleanMethod(activity, toBack, JNI_TRUE);
        env->DeleteLocalRef(type);
        // SDL hands out the activity as a local reference that the caller must release.
        env->DeleteLocalRef(activity);
        return;
    }
    LogError(kLog, "no activity to send to the background");
#endif
    // a desktop has no background to go to: the game quits as a closed window would
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    if (SDL_PushEvent(&quit) < 0)
        LogError(kLog, "cannot ask to quit: {}", SDL_GetError());
}

} // namespace platform
