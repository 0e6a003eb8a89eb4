/*
 * Turns a button's data into a clickable node and runs its action. BuildButtons() creates the
 * nodes in a row and attaches the behaviour, which then answers pointer events by changing the
 * picture's tint and, on a click, calling the stored callback. The advert hook and the set of
 * video captions are static, shared by all buttons, and the set must be filled before buttons are
 * built.
 */
#include "screens/ResultButtonIniter.h"

#include "platform/scene/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/WindowStyle.h"

namespace UserWindow {

std::function<void()> ResultButtonIniter::showRewardVideo;
std::set<std::string> ResultButtonIniter::videoButtons;

namespace {
constexpr platform::Color kWhiteTint{255, 255, 255, 255};
// 191 of 255 leaves about three quarters of the brightness.
constexpr platform::Color kPressedTint{191, 191, 191, 255};
} // namespace

void ResultButtonIniter::Show() {
    if (!data_)
        return;
    if (platform::Node* caption = GetNode().FindChild("Caption"))
        if (auto* t = caption->GetComponent<platform::Text>())
            t->SetText(data_->Name());
    if (auto* img = GetNode().GetComponent<platform::Image>()) {
        img->SetSprite(screens::style::ButtonSkin(data_->Color()));
        img->SetColor(kWhiteTint);
    }
}

void ResultButtonIniter::OnClick(bool withAds) {
    // The hook is only called, not waited on through any result, so the action below follows as
    // soon as it returns.
    if (withAds && showRewardVideo)
        showRewardVideo();
    if (auto* img = GetNode().GetComponent<platform::Image>())
        img->SetColor(kWhiteTint);
    // The action comes last because it may close the window this button stands in; nothing here
    // touches the button afterwards.
    if (data_ && data_->Callback())
        data_->Callback()();
}

void ResultButtonIniter::OnPointerDown(platform::PointerEventData&) {
    if (auto* img = GetNode().GetComponent<platform::Image>())
        img->SetColor(kPressedTint);
}

void ResultButtonIniter::OnPointerUp(platform::PointerEventData&) {
    if (auto* img = GetNode().GetComponent<platform::Image>())
        img->SetColor(kWhiteTint);
}

void ResultButtonIniter::OnPointerClick(platform::PointerEventData&) {
    OnClick(showAds);
}

void BuildButtons(platform::Node& row, const std::vector<ResultButtonData>& buttons) {
    int i = 0;
    for (const ResultButtonData& data : buttons) {
        platform::Node* b = screens::style::SkinnedButton(row, "Button" + std::to_string(i++),
                                                          data.Color(), "", false);
        auto* initer = b->AddComponent<ResultButtonIniter>();
        // Init must come before Show, which does nothing without data; the empty caption given
        // above is replaced there.
        initer->Init(data);
        // The match is on the exact caption, made once here, so a renamed button needs its entry
        // in the set changed too.
        initer->showAds = ResultButtonIniter::videoButtons.count(data.Name()) > 0;
        initer->Show();
    }
}

} // namespace UserWindow
