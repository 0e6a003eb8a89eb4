#pragma once
// Benchmark helper: the table screen dealt on the phone profile under the headless
// harness (SDL's offscreen driver, the software renderer, a virtual clock).

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>

#include "app/StageScreen.h"
#include "game/NoSavedGame.h"
#include "game/StoredDealSource.h"
#include "platform/AssetStore.h"
#include "platform/harness/SceneHarness.h"
#include "storage/GameSettings.h"
#include "storage/StatsSettings.h"
#include "table/SolitaireStageViewHelperClass.h"

namespace bench {

inline std::filesystem::path Assets() {
    return std::filesystem::path(SOLITAIRE_SOURCE_DIR) / "assets";
}

/// A dealt table; `adjust` sets the settings and screen options before the screen is built.
struct PhoneTable {
    using Adjust = std::function<void(storage::GameSettings&, app::StageScreenOptions&)>;

    platform::SceneHarness harness;
    platform::AssetStore assets{Assets()};
    storage::GameSettings settings{assets};
    storage::StatsSettings stats;
    std::unique_ptr<game::StoredDealSource> deals;
    game::NoSavedGame saved{settings, {}};
    std::unique_ptr<app::StageScreen> screen;

    static platform::HarnessOptions Options() {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        platform::HarnessOptions o;
        o.profile = "phone";
        o.assets = Assets();
        return o;
    }

    PhoneTable(std::uint64_t seed, const Adjust& adjust) : harness(Options()) {
        settings.calendarData = {"", ""};
        deals = std::make_unique<game::StoredDealSource>(
            [this](bool one) { return assets.ReadText(settings.DealTableName(one)); },
            SolitaireEngine::Utility::Utils(seed));
        app::StageScreenOptions o;
        o.assets = &assets;
        o.settings = &settings;
        o.stats = &stats;
        o.device = &harness.Host().Device();
        o.deals = deals.get();
        o.saved = &saved;
        adjust(settings, o);
        screen = app::BuildStageScreen(harness.GetScene(), o);
        harness.StepSeconds(3.0);
    }
    ~PhoneTable() { screen.reset(); }
    table::SolitaireStageViewHelperClass& View() { return screen->View(); }
};

} // namespace bench
