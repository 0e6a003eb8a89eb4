#pragma once
// Hands the option windows (settings, statistics, pickers, manual, rate prompt)
// what they use of the built table screen.

#include <functional>
#include <memory>

namespace platform {
class AssetStore;
class IPrefsStore;
class ISystem;
class ScreenTemplates;
} // namespace platform

namespace storage {
class GameSettings;
class StatsSettings;
} // namespace storage

namespace game {
class IScoreBoard;
class ISavedGameStore;
class ISoundPlayer;
class StageManager;
namespace flow {
class GameFlowDispatcher;
}
} // namespace game

namespace table {
class SolitaireStageViewHelperClass;
}

namespace screens {
class PopUpManager;
class RateUsController;
struct WindowServices;
} // namespace screens

namespace Calendar {
class CalendarIOManager;
}

namespace HUD {
class DialogWindowsBuilder;
}

namespace app {

/// The parts of the table screen the option windows reach.
struct OptionWiringParts {
    storage::GameSettings* settings = nullptr;
    storage::StatsSettings* stats = nullptr;
    screens::PopUpManager* popups = nullptr;
    platform::ScreenTemplates* templates = nullptr; ///< where the window templates go
    game::StageManager* stage = nullptr;
    table::SolitaireStageViewHelperClass* view = nullptr;
    game::flow::GameFlowDispatcher* flow = nullptr;
    game::ISavedGameStore* saved = nullptr;
    game::ISoundPlayer* sound = nullptr;    ///< none: silent
    platform::IPrefsStore* prefs = nullptr; ///< none: no daily totals, face style kept per run
    platform::ISystem* system = nullptr;    ///< none: the daily totals count nothing
    Calendar::CalendarIOManager* calendar = nullptr; ///< the won days (none: nothing counted)
    std::function<void()> savePreferences;
    const platform::AssetStore* assets = nullptr; ///< the rate prompt's settings
    bool hasStoreApp = false;                     ///< store links open (Android)
    game::IScoreBoard* scoreBoard = nullptr;      ///< the score board (none: offline)
    std::function<bool()> tableReady;             ///< a game start has laid out the table
};

/// What the option windows run on; destroy it before the parts it reaches.
struct OptionWindows {
    std::unique_ptr<screens::RateUsController> rateUs; ///< null without a preference store
    std::unique_ptr<screens::WindowServices> services;
    std::unique_ptr<HUD::DialogWindowsBuilder> messages; ///< the message boxes
    /// One frame: counts the launch, then offers the review once the first game is laid out.
    std::function<void(double)> frameStep;
    OptionWindows();
    ~OptionWindows();
    OptionWindows(OptionWindows&&) noexcept;
    OptionWindows& operator=(OptionWindows&&) noexcept;
};

/// The services of the option windows over the parts, with their templates registered.
OptionWindows WireOptionWindows(const OptionWiringParts& parts);

} // namespace app
