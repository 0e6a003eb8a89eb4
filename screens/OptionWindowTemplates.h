#pragma once
// The templates of the settings, statistics, appearance pickers, manual and
// help pages, built over the game services the table screen hands them.

#include <memory>
#include <string>

namespace platform {
class Node;
class ScreenTemplates;
} // namespace platform

namespace screens {

struct HelpPage;
struct WindowServices;
struct WindowSettings;

/// Registers the option windows (replacing any stand-in of the same name); services must
/// outlive every window built from them.
void RegisterOptionWindows(platform::ScreenTemplates& templates, const WindowSettings& settings,
                           WindowServices& services);

/// The settings window.
std::unique_ptr<platform::Node> SettingsWindow(const std::string& name, WindowServices& services);
/// The statistics window.
std::unique_ptr<platform::Node> StatsWindow(const std::string& name, WindowServices& services);
/// The message box.
std::unique_ptr<platform::Node> DialogWindow();
/// One tile of a picker.
std::unique_ptr<platform::Node> PanelContent();
/// The card back picker.
std::unique_ptr<platform::Node> CardBackWindow(const std::string& name, WindowServices& services);
/// The card face picker.
std::unique_ptr<platform::Node> CardFaceWindow(const std::string& name, WindowServices& services);
/// The manual window.
std::unique_ptr<platform::Node> ManualWindow(const std::string& name, WindowServices& services);
/// A help page.
std::unique_ptr<platform::Node> HelpWindow(const std::string& name, const HelpPage& page,
                                           WindowServices& services);
/// The table background picker.
std::unique_ptr<platform::Node> PlayBackgroundWindow(const std::string& name,
                                                     WindowServices& services);

} // namespace screens
