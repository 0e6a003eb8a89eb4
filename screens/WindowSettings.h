#pragma once
// The template of each kind of window, read once from the settings asset
// "WindowsSettings"; a created window carries its template's name.

#include <memory>
#include <string>

namespace platform {
class AssetStore;
}

namespace screens {

/// Template names by kind of window.
struct WindowSettings {
    /// The asset name of the record.
    static constexpr const char* AssetName = "settings/WindowsSettings";

    std::string CenterPref;         ///< the centre window
    std::string StatsPref;          ///< statistics
    std::string SettingsPref;       ///< settings
    std::string CardBackPref;       ///< card back picker
    std::string PlayBackgroundPref; ///< table background picker
    std::string ManualPref;         ///< manual
    std::string RulePref;           ///< rules page
    std::string ControlPref;        ///< controls page
    std::string ScoringPref;        ///< scoring page
    std::string DailyPref;          ///< daily-challenge page
    std::string TipsPref;           ///< tips page
    std::string ResultPref;         ///< game result
    std::string ScrollPref;         ///< record-table result
    std::string DialogPref;         ///< message dialog
    std::string InputPref;          ///< input dialog
    std::string CollectionPref;     ///< medal collection
    std::string EarnMedalPref;      ///< medal announcement
    std::string MenuPref;           ///< main menu
    std::string CalendarPref;       ///< calendar
    std::string WinPref;            ///< win window
    std::string CardFacePref;       ///< card face picker

    /// The loaded record; raises "Asset can't found" before Load.
    static const WindowSettings& Instance();
    /// True once a record is loaded.
    static bool HasInstance();
    /// Reads the record from the assets and makes it the instance; raises "Asset can't found"
    /// when it is missing and std::runtime_error naming the fault when it is damaged.
    static const WindowSettings& Load(const platform::AssetStore& assets);
    /// Reads a record from JSON text (no instance is set); raises std::runtime_error when a
    /// template is missing, not a name or empty.
    static WindowSettings Parse(const std::string& jsonText);
    /// Makes a record the instance (tests).
    static void SetInstance(WindowSettings settings);

private:
    static std::unique_ptr<WindowSettings> instance_;
};

} // namespace screens
