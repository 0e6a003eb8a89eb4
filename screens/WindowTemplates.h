#pragma once
// The window templates of the table screen, registered by name.

namespace platform {
class ScreenTemplates;
}

namespace screens {

struct WindowSettings;

/// Registers a builder for every window template named in settings.
void RegisterWindowTemplates(platform::ScreenTemplates& templates, const WindowSettings& settings);

} // namespace screens
