#pragma once
// The prompt that asks the player to rate the game in the store: offered by
// itself from the third launch on, at most once in two days of the month, until
// the player says "No, thanks"; the manual's review button shows it at any time.

#include "platform/SystemServices.h"

#include <functional>
#include <string>

namespace platform {
class AssetStore;
class IPrefsStore;
} // namespace platform

namespace screens {

class PopUpManager;

/// The store identity of the game and its title: settings of the build.
struct RateUsSettings {
    static constexpr const char* AssetName = "settings/RateUsSettings";
    std::string androidAppId; ///< the store's package identifier
    std::string gameTitle;    ///< the name the prompt thanks the player for playing
    std::string webPage;      ///< the game's store page for a browser (where no store app is)

    /// Reads the packaged record; a missing or damaged one gives a logged, empty record (the
    /// prompt then has no link to open).
    static RateUsSettings Load(const platform::AssetStore& assets);
};

/// The review prompt of one run.
class RateUsController {
public:
    /// The persisted state of the prompt, each value an integer of the preference store.
    struct StoredData {
        static constexpr const char* launchKey = "launchCount";
        static constexpr const char* lastShowedKey = "lastShowedDay";
        static constexpr const char* userAccessKey = "userAccess";
        int gameLaunchTimes = 0;        ///< launches so far
        int lastShowedDay = 0;          ///< day of the month the prompt last showed by itself
        bool userAccessNextShow = true; ///< false once the player chose "No, thanks"

        /// Each stored value replaces its default.
        void Load(const platform::IPrefsStore& prefs);
        /// Writes the three values.
        void Save(platform::IPrefsStore& prefs) const;
    };

    /// A controller over the store and the windows; loads its data at once.
    RateUsController(platform::IPrefsStore& prefs, PopUpManager& popups, RateUsSettings settings);

    std::function<platform::LocalDateTime()> now;     ///< the local date (none: the 1st)
    std::function<bool(const std::string&)> openLink; ///< opens a link (none: nothing)
    bool hasStoreApp = false;                         ///< market:// links open (Android)
    std::string androidAppId;                         ///< the store's package identifier
    StoredData data;

    /// One frame: the launch is counted one frame after the start.
    void Update();
    /// The check at the end of a game start: shows the prompt when it is due.
    void CheckRatePopUp();
    /// Shows the prompt; with the later button it is the automatic one.
    void PopUpReviewApp(bool enableLaterButton);
    void OnRate();
    void OnLater();
    void OnNoThanks();
    /// Today's day of the month (1..31).
    int getDayToday() const;
    /// The launch has been counted.
    bool Counted() const { return counted_; }

private:
    platform::IPrefsStore& prefs_;
    PopUpManager& popups_;
    RateUsSettings settings_;
    int frames_ = 0;
    bool counted_ = false;
};

} // namespace screens
