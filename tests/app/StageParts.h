#pragma once
// The stores a table screen is built on, for tests that build the screen alone,
// without the application object and its splash around it.

#include "app/StageScreen.h"
#include "game/NoSavedGame.h"
#include "game/StoredDealSource.h"
#include "platform/AssetStore.h"
#include "storage/GameSettings.h"
#include "storage/StatsSettings.h"

#include <filesystem>
#include <memory>

class StageParts {
public:
    StageParts()
        : assets(std::filesystem::path(SOLITAIRE_SOURCE_DIR) / "assets"), settings(assets),
          stats(assets), deals(game::StoredDealSource::FromAssets(assets, settings)),
          noSave(settings, {}) {}

    /// The options of a table screen over these stores, on device (may be null) and over
    /// saved (none: nothing is kept).
    app::StageScreenOptions Options(platform::IDevice* device,
                                    game::ISavedGameStore* saved = nullptr) {
        app::StageScreenOptions o;
        o.assets = &assets;
        o.settings = &settings;
        o.stats = &stats;
        o.device = device;
        o.deals = deals.get();
        o.saved = saved ? saved : &noSave;
        return o;
    }

    platform::AssetStore assets;
    storage::GameSettings settings;
    storage::StatsSettings stats;
    std::unique_ptr<game::IDealSource> deals;
    game::NoSavedGame noSave;
};
