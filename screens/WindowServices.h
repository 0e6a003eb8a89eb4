#pragma once
// What the settings, statistics, pickers, manual and rate prompt use of the
// game: the records, the sound, the preference store and the few operations of
// the table, the HUD and the screen flow they trigger. The table screen's wiring
// fills it once; every window built from a template gets the same one.

#include "game/IScoreBoard.h"
#include "game/ISoundPlayer.h"
#include "platform/SystemServices.h"

#include <functional>
#include <string>
#include <vector>

namespace platform {
class IPrefsStore;
}

namespace storage {
class GameSettings;
class StatsSettings;
} // namespace storage

namespace screens {

class PopUpManager;
class RateUsController;

/// The game as the option windows see it; every hook may be empty.
struct WindowServices {
    storage::GameSettings* settings = nullptr; ///< the settings record (required)
    storage::StatsSettings* stats = nullptr;   ///< the statistics (required)
    PopUpManager* popups = nullptr;            ///< the windows (required)
    platform::IPrefsStore* prefs = nullptr;    ///< daily rankings, face style, rate prompt
    game::ISoundPlayer* sound = nullptr;       ///< clips (none: silent)
    RateUsController* rateUs = nullptr;        ///< the review prompt (none: no review button)
    game::IScoreBoard* scoreBoard = nullptr;   ///< the score board (none: no removal button)

    std::function<platform::LocalDateTime()> now; ///< the local date and time
    /// The daily challenge's won-day entries of a month, one per day (none: nothing won).
    std::function<std::vector<int>(int month, int year)> monthRanking;
    std::function<void()> savePreferences; ///< writes the settings and statistics
    /// Forgets the saved game in progress together with its deal (the next deal is drawn).
    std::function<void()> clearSavedGameAndDeal;
    /// Back from the settings to the game: deals after a critical change, shows the banner.
    std::function<void()> settingsToGame;
    /// The stage manager arms (true) or withdraws the auto-complete offer.
    std::function<void(bool)> resetAllowAutoComplete;
    /// The table and the HUD re-apply hand, backs, background and the bars' display.
    std::function<void()> updateViewSettings;
    /// The table redraws its card faces.
    std::function<void()> changeCardFace;
    /// The cumulative Vegas totals are zeroed: the running game keeps only its own gains.
    std::function<void()> resetCumulativeScore;

    /// Plays a clip when sound is on.
    void Play(game::GameSound clip) const;
};

} // namespace screens
