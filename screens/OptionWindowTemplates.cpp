/*
 * Ties each option window's name to a function that builds the window, so registering builds
 * nothing yet. The names come from WindowSettings, apart from two fixed ones for the picker tile
 * and the message box. Each function copies its name but keeps only a pointer to the services.
 */
#include "screens/OptionWindowTemplates.h"

#include "platform/scene/Node.h"
#include "platform/scene/ScreenTemplates.h"
#include "screens/HelpPages.h"
#include "screens/WindowServices.h"
#include "screens/WindowSettings.h"
#include "storage/GameSettings.h"

namespace screens {

void RegisterOptionWindows(platform::ScreenTemplates& t, const WindowSettings& s,
                           WindowServices& services) {
    WindowServices* sv = &services;
    t.Register(s.SettingsPref, [n = s.SettingsPref, sv] { return SettingsWindow(n, *sv); });
    t.Register(s.StatsPref, [n = s.StatsPref, sv] { return StatsWindow(n, *sv); });
    t.Register("PanelContent", [] { return PanelContent(); });
    t.Register("DialogWindow", [] { return DialogWindow(); });
    t.Register(s.CardBackPref, [n = s.CardBackPref, sv] { return CardBackWindow(n, *sv); });
    t.Register(s.CardFacePref, [n = s.CardFacePref, sv] { return CardFaceWindow(n, *sv); });
    t.Register(s.ManualPref, [n = s.ManualPref, sv] { return ManualWindow(n, *sv); });
    // The help pages differ only in their text, so each name is paired with the function that
    // returns its page. That function is called when the window is built, not here.
    const std::pair<std::string, const HelpPage& (*)()> pages[] = {{s.RulePref, RulesPage},
                                                                   {s.ControlPref, ControlsPage},
                                                                   {s.ScoringPref, ScoringPage},
                                                                   {s.DailyPref, DailyPage},
                                                                   {s.TipsPref, TipsPage}};
    for (const auto& [pref, page] : pages)
        t.Register(pref, [n = pref, read = page, sv] { return HelpWindow(n, read(), *sv); });
    t.Register(s.PlayBackgroundPref,
               [n = s.PlayBackgroundPref, sv] { return PlayBackgroundWindow(n, *sv); });
}

// Silent unless there is a sound player, there are settings and the sound is switched on, so
// callers needn't check these themselves.
void WindowServices::Play(game::GameSound clip) const {
    if (sound && settings && settings->isSoundSet)
        sound->Play(clip);
}

} // namespace screens
