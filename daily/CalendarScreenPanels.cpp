// The calendar screen's panels: the ranking, the nickname editor, the medal
// collection, the medal announcement, and the ways out of the screen.

#include "daily/CalendarScreen.h"

#include "daily/DailyChallenge.h"
#include "game/flow/GameFlowDispatcher.h"
#include "platform/Log.h"
#include "platform/scene/Node.h"
#include "screens/PopUpManager.h"
#include "screens/WindowContext.h"
#include "storage/GameSettings.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace Calendar {

namespace {

// Plain ASCII letters and digits. Names are checked one char at a time, so a letter encoded in
// several bytes is refused.
constexpr std::string_view kNameCharacters =
    "1234567890QWERTYUIOPASDFGHJKLZXCVBNMqwertyuiopasdfghjklzxcvbnm";
// the longest nickname the score board keeps
constexpr int kNameLimit = 24;

} // namespace

// ---- ranking ------------------------------------------------------------------------------

void CalendarScreen::ShowRankingPanel(int month, int year) {
    // The month's own figures come first and stay in use when the overall view is chosen but the
    // month list is empty.
    CalendarInfoData info = Io().GetMonthRankingData(month, year, tournamentData);
    rankMonths = 1;
    if (!isMonthRankingPanel && !tournamentData.empty()) {
        // Every month of the list together: the thresholds count once a month.
        int earn = 0, total = 0;
        for (const CalendarMonthData& m : tournamentData) {
            earn += m.Earn();
            total += m.Total();
        }
        rankMonths = static_cast<int>(tournamentData.size());
        // Earnings and days are summed, and the month count goes along to scale the thresholds.
        // Months with 10 of 31 and 20 of 30 give 30/61 with rankMonths 2.
        info = CalendarInfoData(Io().MedalType(earn, rankMonths),
                                Io().MedalToNextType(earn, rankMonths), earn, total);
    }
    // Kept with rankMonths for MarkFraction, so the medal marks match the figures last shown on
    // the panel.
    rankTotal = info.Total();
    view.ShowRankingPanel(services.settings->playerName, isMonthRankingPanel,
                          MedalSprite(info.Medal()), screens::Upper(MedalName(info.Medal())),
                          std::to_string(info.Earn()) + "/" + std::to_string(info.Total()));
    const auto thresholds =
        static_cast<int>(std::min<std::size_t>(services.settings->calendarRankLevelUp.size(), 3));
    // The medal's number is held against the count of thresholds, at most three: with three of
    // them, medal 2 still shows the points needed and medal 3 hides the line.
    if (static_cast<int>(info.Medal()) < thresholds)
        view.ShowRankNeed(true, std::to_string(info.NeedToNext()));
    else
        view.ShowRankNeed(false, "");
}

float CalendarScreen::MarkFraction(int i) const {
    const auto& thresholds = services.settings->calendarRankLevelUp;
    // An index without a threshold, or a panel with no days counted, puts the mark at the bar's
    // end and avoids a division by zero.
    if (i < 0 || i >= static_cast<int>(thresholds.size()) || rankTotal <= 0)
        return 1.0f;
    // A threshold of 10 over two months with 61 days gives 20 / 61, about 0.33 of the bar.
    return static_cast<float>(thresholds[static_cast<std::size_t>(i)] * rankMonths) /
           static_cast<float>(rankTotal);
}

void CalendarScreen::OnRanking(bool isMonth) {
    isMonthRankingPanel = isMonth;
    ShowRankingPanel(currentMonth, currentYear);
}

// ---- nickname -----------------------------------------------------------------------------

bool CalendarScreen::IsNameValid(const std::string& name) {
    // The length is counted in bytes. An empty name passes, since all_of holds for an empty range,
    // and OnSave relies on that for its fallback.
    return name.size() <= static_cast<std::size_t>(kNameLimit) && std::all_of(name.begin(), name.end(),
                       [](char c) { return kNameCharacters.find(c) != std::string_view::npos; });
}

void CalendarScreen::OnEdit() {
    // Starts from the stored name, so pressing Save without typing keeps it.
    editName = services.settings->playerName;
    // The field takes only what the board keeps, so no typed nickname is refused later.
    UserWindow::InputRules rules;
    rules.filter = platform::InputField::Filter::Alphanumeric;
    rules.characterLimit = kNameLimit;
    rules.note = std::string(kPrivacyNote);
    // The field reports its text through OnInputField into editName, which is what OnSave reads.
    // The callbacks hold this, so the screen has to exist whenever the window calls them.
    services.popups->ShowInput("Enter Your Nickname", editName, "Enter here...",
                               {UserWindow::ResultButtonData("Cancel", 2, [this] { OnCancel(); }),
                                UserWindow::ResultButtonData("Save", 1, [this] { OnSave(); })},
                               [this](const std::string& line) { OnInputField(line); }, rules);
}

void CalendarScreen::OnInputField(const std::string& line) {
    editName = line;
}

void CalendarScreen::OnSave() {
    // A refused name leaves the editor open with its text, so the player can correct it.
    if (!IsNameValid(editName)) {
        platform::LogInfo("calendar", "nickname refused: only letters and digits");
        return;
    }
    CloseWindowNamed(services.popups->settings.InputPref);
    // An emptied field means no change: the stored name is taken back, then saved and posted like
    // a typed one.
    if (editName.empty())
        editName = services.settings->playerName;
    services.daily->SaveNickname(editName);
    if (services.postName)
        services.postName(editName);
    // Drawn after the save, because the panel takes the name from the settings.
    ShowRankingPanel(currentMonth, currentYear);
    // The record table is loaded again only while it is the main panel; OnTournament loads it when
    // it is opened.
    if (!isCalendarPanel)
        view.InitTournamentRecord();
}

void CalendarScreen::OnCancel() {
    CloseWindowNamed(services.popups->settings.InputPref);
}

void CalendarScreen::SaveResultCallback(bool isSaved) {
    platform::LogInfo("calendar", "nickname {} on the score board",
                      isSaved ? "posted" : "not posted");
}

// ---- collection ---------------------------------------------------------------------------

void CalendarScreen::OnCollection() {
    std::vector<UserWindow::CollectionData> tiles;
    // Five steps back plus the displayed month make six tiles, oldest first: from April 2024 they
    // run from November 2023 to April 2024. The range follows the displayed month, not today.
    YearMonth m = StepMonth({currentMonth, currentYear}, -5);
    for (int i = 0; i < 6; ++i, m = StepMonth(m, 1)) {
        const CalendarInfoData info = Io().GetMonthRankingData(m.month, m.year, tournamentData);
        const std::string name =
            screens::Upper(std::string(screens::MonthName(m.month)).substr(0, 3));
        tiles.emplace_back(MedalSprite(info.Medal()), name + " " + std::to_string(m.year));
    }
    services.popups->ShowCollection(
        "Collection", tiles,
        {UserWindow::ResultButtonData("Return to Callendar", 1, [this] { OnCallendar(); })});
}

void CalendarScreen::OnTournament() {
    isCalendarPanel = false;
    view.ShowMainPanel(false);
    // The table's play button runs the same OnPlay, so it starts the day selected in the calendar.
    // The last argument is worked out once, on opening: true when a day is selected and already
    // won.
    view.InitTournamentManager([this] { OnChalengeBack(); }, [this] { OnPlay(); },
                               selectedDay > 0 && GetMedalDay(selectedDay) != Medal::None);
}

void CalendarScreen::OnCallendar() {
    CloseWindowNamed(services.popups->settings.CollectionPref);
}

// ---- medal announcement -------------------------------------------------------------------

void CalendarScreen::PopUpGetMedal(const CalendarMonthData& data) {
    // The announcement concerns a single month, so the thresholds are taken once, whatever the
    // ranking panel is summing.
    const int need = Io().MedalToNextType(data.Earn(), 1);
    services.popups->ShowEarnMedal(
        MedalSprite(data.Medal()), EarnMedalMessage(data.Medal(), need),
        {UserWindow::ResultButtonData("Ok", 1, [this] { OnOkGetMedal(); })});
}

void CalendarScreen::OnOkGetMedal() {
    CloseWindowNamed(services.popups->settings.EarnMedalPref);
}

// ---- leaving ------------------------------------------------------------------------------

void CalendarScreen::OnClose() {
    // Through the menu, which hands back to the table: a game given up on the way here is
    // never left on the table to be counted again.
    if (services.flow)
        services.flow->FromCalendarToMenu();
    else
        CloseWindowNamed(services.popups->settings.CalendarPref);
}

void CalendarScreen::BackToMenu() {
    OnClose();
}

void CalendarScreen::CloseWindowNamed(const std::string& name) {
    // By identity: a window opened over it in the meantime stays.
    screens::PopUpManager& popups = *services.popups;
    // If no window of that name is found nothing happens, so a repeated close is ignored. The flag
    // passed on is true only for the calendar's own window.
    if (platform::Node* w = popups.Animator().FindWindow(name))
        popups.CloseWindow(w, name == popups.settings.CalendarPref);
}

} // namespace Calendar
