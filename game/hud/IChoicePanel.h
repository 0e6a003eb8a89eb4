#pragma once
// The in-game choice panel as the HUD uses it: a short list of titled entries.

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace HUD {

/// One entry of the choice panel: a title and its action (may be empty).
class ButtonModel {
public:
    /// Sets the title; answers the model.
    ButtonModel& setTitle(std::string t) {
        title = std::move(t);
        return *this;
    }
    /// Sets the action; answers the model.
    ButtonModel& setAction(std::function<void()> a) {
        action = std::move(a);
        return *this;
    }
    /// The title.
    const std::string& getTitle() const { return title; }
    /// The action.
    const std::function<void()>& getAction() const { return action; }

private:
    std::string title;
    std::function<void()> action;
};

/// The choice panel.
class IChoicePanel {
public:
    virtual ~IChoicePanel() = default;
    /// Shows the panel with these entries.
    virtual void show(const std::vector<ButtonModel>& buttons) = 0;
    /// Hides the panel.
    virtual void hide() = 0;
    /// The panel is open.
    virtual bool isOpened() const = 0;
};

} // namespace HUD
