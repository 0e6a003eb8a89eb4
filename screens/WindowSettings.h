#pragma once
// The template of each kind of window; a created window carries its template's name.

#include <string>

namespace screens {

/// Template names by kind of window.
struct WindowSettings {
    std::string CenterPref = "CenterPref";                 ///< the centre window
    std::string StatsPref = "StatsPref";                   ///< statistics
    std::string SettingsPref = "SettingsPref";             ///< settings
    std::string CardBackPref = "CardBackPref";             ///< card back picker
    std::string PlayBackgroundPref = "PlayBackgroundPref"; ///< table background picker
    std::string ManualPref = "ManualPref";                 ///< manual
    std::string RulePref = "RulePref";                     ///< rules page
    std::string ControlPref = "ControlPref";               ///< controls page
    std::string ScoringPref = "ScoringPref";               ///< scoring page
    std::string DailyPref = "DailyPref";                   ///< daily-challenge page
    std::string TipsPref = "TipsPref";                     ///< tips page
    std::string ResultPref = "ResultPref";                 ///< game result
    std::string ScrollPref = "ScrollPref";                 ///< record-table result
    std::string DialogPref = "DialogPref";                 ///< message dialog
    std::string InputPref = "InputPref";                   ///< input dialog
    std::string CollectionPref = "CollectionPref";         ///< medal collection
    std::string EarnMedalPref = "EarnMedalPref";           ///< medal announcement
    std::string MenuPref = "MenuPref";                     ///< main menu
    std::string CalendarPref = "CalendarPref";             ///< calendar
    std::string WinPref = "WinPref";                       ///< win window
    std::string CardFacePref = "CardFacePref";             ///< card face picker
};

} // namespace screens
