#pragma once
// One created window button: caption and skin from its data, darkened while
// pressed, and its action on click (a button never closes its window itself).

#include "game/UserWindow.h"
#include "platform/events/EventHandlers.h"
#include "platform/scene/Component.h"

#include <functional>
#include <optional>
#include <set>
#include <string>

namespace platform {
class Node;
}

namespace UserWindow {

/// The behaviour of one window button.
class ResultButtonIniter : public platform::ComponentOf<ResultButtonIniter>,
                           public platform::IPointerDownHandler,
                           public platform::IPointerUpHandler,
                           public platform::IPointerClickHandler {
public:
    /// Asks the advert hooks for a rewarded video (set by the application; may be empty).
    static std::function<void()> showRewardVideo;
    /// Captions of the buttons made with showAds set (set by the application).
    static std::set<std::string> videoButtons;

    bool showAds = false; ///< this button asks for a rewarded video before its action

    /// Keeps the button's data.
    void Init(const ResultButtonData& data) { data_ = data; }
    /// Caption, skin picture and a white tint.
    void Show();
    /// The button's data (none before Init).
    const std::optional<ResultButtonData>& Data() const { return data_; }
    /// Runs the click: the advert when showAds, then the action.
    void OnClick(bool withAds);

    void OnPointerDown(platform::PointerEventData& event) override;
    void OnPointerUp(platform::PointerEventData& event) override;
    void OnPointerClick(platform::PointerEventData& event) override;

private:
    std::optional<ResultButtonData> data_;
};

/// Makes one button per entry inside row, in list order.
void BuildButtons(platform::Node& row, const std::vector<ResultButtonData>& buttons);

} // namespace UserWindow
