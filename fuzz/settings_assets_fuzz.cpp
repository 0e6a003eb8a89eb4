// Every packaged settings asset, read as the game reads it at start. The first byte picks
// the asset; the rest is its text, written where the game finds it. A damaged asset gives a
// clear error (a std::exception naming what is wrong) or a logged fallback, never a fault.

#include "common/TempFolder.h"
#include "fuzz/FuzzInput.h"
#include "screens/RateUsController.h"
#include "screens/WindowSettings.h"
#include "services/AdSettings.h"
#include "services/SoundSettings.h"
#include "storage/GameSettings.h"
#include "storage/StatsSettings.h"
#include "table/ImageSettings.h"
#include "table/dance/AnimationSettings.h"

#include <fstream>

namespace {

const char* const kAssets[] = {
    storage::GameSettings::AssetName,    storage::StatsSettings::AssetName,
    services::AdSettings::AssetName,     services::SoundSettings::AssetName,
    table::AnimationSettings::AssetName, table::ImageSettings::AssetName,
    screens::RateUsSettings::AssetName,  screens::WindowSettings::AssetName,
};
constexpr std::size_t kAssetCount = sizeof(kAssets) / sizeof(kAssets[0]);

void Read(std::size_t which, const platform::AssetStore& assets) {
    switch (which) {
    case 0: {
        storage::GameSettings settings(assets);
        break;
    }
    case 1: {
        storage::StatsSettings stats(assets);
        break;
    }
    case 2:
        services::AdSettings::Load(assets);
        break;
    case 3:
        services::SoundSettings::Load(assets);
        break;
    case 4:
        table::AnimationSettings::Parse(assets.ReadText(kAssets[which]));
        break;
    case 5:
        table::ImageSettings::Parse(assets.ReadText(kAssets[which]));
        break;
    case 6:
        screens::RateUsSettings::Load(assets);
        break;
    default:
        screens::WindowSettings::Parse(assets.ReadText(kAssets[which]));
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const testutil::TempFolder folder;
    static const platform::AssetStore assets(folder.Path());
    if (size < 1)
        return 0;
    const std::size_t which = data[0] % kAssetCount;
    std::filesystem::create_directories(folder.Path() / "settings");
    {
        std::ofstream out(folder.Path() / (std::string(kAssets[which]) + ".json"),
                          std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));
    }
    try {
        Read(which, assets);
    } catch (const std::exception& error) {
        fuzz::Require(*error.what() != '\0', "a refused asset says why");
    }
    return 0;
}
