/*
 * Decides when to ask the player for a store review and acts on the answer. The stored launch
 * count, last day shown and refusal flag are loaded at construction; Update() adds this run's
 * launch, and CheckRatePopUp() tests all three before it opens the dialog. The dialog's buttons
 * call back into the handlers here, which close the window, so the controller must outlive it.
 */
#include "screens/RateUsController.h"

#include "platform/AssetStore.h"
#include "platform/Log.h"
#include "platform/PrefsStore.h"
#include "screens/PopUpManager.h"

#include <nlohmann/json.hpp>

#include <cstdlib>

namespace screens {

RateUsSettings RateUsSettings::Load(const platform::AssetStore& assets) {
    RateUsSettings s;
    try {
        // A key that is absent gives an empty string, while unreadable JSON or a value that is not
        // a string throws and ends in the log line below.
        const nlohmann::json j = nlohmann::json::parse(assets.ReadText(AssetName));
        s.androidAppId = j.value("androidAppId", "");
        s.gameTitle = j.value("gameTitle", "");
        s.webPage = j.value("webPage", "");
    } catch (const std::exception& e) {
        platform::LogError("rate", "rate prompt settings unusable ({}); no store link", e.what());
    }
    return s;
}

void RateUsController::StoredData::Load(const platform::IPrefsStore& prefs) {
    if (prefs.HasKey(launchKey))
        gameLaunchTimes = prefs.GetInt(launchKey, gameLaunchTimes);
    if (prefs.HasKey(lastShowedKey))
        lastShowedDay = prefs.GetInt(lastShowedKey, lastShowedDay);
    // The flag is stored as an integer: 1 allows the prompt, any other stored value forbids it.
    if (prefs.HasKey(userAccessKey))
        userAccessNextShow = prefs.GetInt(userAccessKey, 1) == 1;
}

void RateUsController::StoredData::Save(platform::IPrefsStore& prefs) const {
    prefs.SetInt(launchKey, gameLaunchTimes);
    prefs.SetInt(lastShowedKey, lastShowedDay);
    prefs.SetInt(userAccessKey, userAccessNextShow ? 1 : 0);
    // Written out at once: a "No, thanks" is not forgotten if the game is closed next.
    prefs.Save();
}

// The package identifier is copied before settings is moved from, because androidAppId is declared
// ahead of settings_ and members initialise in declaration order.
RateUsController::RateUsController(platform::IPrefsStore& prefs, PopUpManager& popups,
                                   RateUsSettings settings)
    : androidAppId(settings.androidAppId), prefs_(prefs), popups_(popups),
      settings_(std::move(settings)) {
    data.Load(prefs_);
}

void RateUsController::Update() {
    // The first call raises frames_ to 1 and returns, the second reaches 2 and counts; after that
    // counted_ stops the test early, so a run adds one launch.
    if (counted_ || ++frames_ < 2)
        return;
    counted_ = true;
    ++data.gameLaunchTimes;
    data.Save(prefs_);
}

int RateUsController::getDayToday() const {
    return now ? now().day : 1;
}

void RateUsController::CheckRatePopUp() {
    if (!data.userAccessNextShow || data.gameLaunchTimes < 3)
        return;
    // Days of the month, not dates: the 31st and the 1st are thirty days apart.
    const int today = getDayToday();
    // With the last showing on the 10th, the 11th differs by 1 and is skipped, while the 12th
    // differs by 2 and passes.
    if (std::abs(today - data.lastShowedDay) < 2)
        return;
    PopUpReviewApp(true);
    // The day is recorded on showing, not on answering, so it holds whichever button is pressed.
    data.lastShowedDay = today;
    data.Save(prefs_);
}

void RateUsController::PopUpReviewApp(bool enableLaterButton) {
    using UserWindow::ResultButtonData;
    const std::string text = "Thanks for playing\n'" + settings_.gameTitle +
                             "'.\nIf you like this game, please write\nsome rewiev for us!";
    std::vector<ResultButtonData> buttons;
    // The automatic prompt offers a lasting refusal; the other form has none, and its Close leaves
    // the stored flag alone.
    if (enableLaterButton)
        buttons = {ResultButtonData("Rate Us", 1, [this] { OnRate(); }),
                   ResultButtonData("Later", 0, [this] { OnLater(); }),
                   ResultButtonData("No, thanks", 2, [this] { OnNoThanks(); })};
    else
        buttons = {ResultButtonData("OK", 1, [this] { OnRate(); }),
                   ResultButtonData("Close", 2, [this] { OnLater(); })};
    popups_.ShowDialog("REVIEW THIS GAME", text, buttons);
}

void RateUsController::OnRate() {
    popups_.Close();
    // Without a link opener the click just closes the window.
    if (!openLink)
        return;
    // A store link opens only where the store app is; elsewhere the store's web page does.
    if (hasStoreApp && !androidAppId.empty())
        openLink("market://details?id=" + androidAppId);
    else if (!settings_.webPage.empty())
        openLink(settings_.webPage);
}

void RateUsController::OnLater() {
    popups_.Close();
}

void RateUsController::OnNoThanks() {
    data.userAccessNextShow = false;
    data.Save(prefs_);
    popups_.Close();
}

} // namespace screens
