#pragma once
// The calendar screen, the daily challenge's home: a month grid of day cells,
// arrows between months, a bottom line naming the selected day with its "PLAY"
// or "REDEAL" button and medal, a ranking panel with the month's medal and
// progress, the nickname editor and the six-month medal collection. It is the
// content of the calendar window, built anew each time the window opens.
//
// Index of CalendarScreen.cpp and its sibling:
//   CalendarScreen.cpp        opening, refresh, grid, medals and selection, arrows, taps, play
//   CalendarScreenPanels.cpp  ranking panel, nickname, collection, medal announcement, closing

#include "daily/CalendarIOManager.h"
#include "daily/ViewCollection.h"
#include "platform/scene/Component.h"
#include "platform/scene/NodeRef.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace storage {
class GameSettings;
}
namespace game {
class IScoreBoard;
class ISavedGameStore;
}
namespace game::flow {
class GameFlowDispatcher;
}
namespace screens {
class PopUpManager;
}

namespace Calendar {

class DailyChallenge;

/// What the calendar screen reaches outside itself; daily, settings and popups are required.
struct CalendarServices {
    DailyChallenge* daily = nullptr;                  ///< the store and the hand-off
    storage::GameSettings* settings = nullptr;        ///< the settings record
    screens::PopUpManager* popups = nullptr;          ///< the windows
    game::flow::GameFlowDispatcher* flow = nullptr;   ///< the way to the game and the menu
    game::ISavedGameStore* saved = nullptr;           ///< the saved game (cleared on play)
    std::function<void()> savePreferences;            ///< writes the settings record
    std::function<void()> tapSound;                   ///< the sound of a tapped day
    std::function<void(bool)> visibleBanner;          ///< the calendar is open (true) or gone
    std::function<void(const std::string&)> postName; ///< posts the nickname to the score board
    game::IScoreBoard* scoreBoard = nullptr;          ///< the record table's fetch (none: offline)
};

/// The calendar screen's logic on its window.
class CalendarScreen : public platform::ComponentOf<CalendarScreen> {
public:
    CalendarServices services;                   ///< set by the window's builder
    ViewCollection view;                         ///< the layouts it drives
    std::vector<platform::NodeRef> txtDateTime;  ///< the selected date, one per layout
    std::vector<platform::NodeRef> txtPlayDaily; ///< the play button captions
    std::vector<platform::NodeRef> Medals;       ///< the selected day's medal pictures
    std::vector<platform::NodeRef> inforMedals;  ///< the selected day's medal names

    int cellBaseShift = 0;                         ///< cell of day 1 of the displayed month (0..6)
    int currentMonth = 0;                          ///< the displayed month
    int currentYear = 0;                           ///< the displayed year
    MonthRanking medalRanking{};                   ///< the displayed month's won days
    std::vector<CalendarMonthData> tournamentData; ///< the month list
    bool isMonthRankingPanel = true;               ///< the ranking shows the month (not overall)
    std::string editName;                          ///< the nickname being edited
    bool isCalendarPanel = true;                   ///< the calendar is the main panel
    int prevClickCellIndex = -1;                   ///< the highlighted cell
    int selectedDay = 0;                           ///< the day PLAY starts (0: none selected)
    int rankMonths = 1;                            ///< months the ranking panel sums (1: the month)
    int rankTotal = 0;                             ///< days the ranking panel counts

    // ---- handlers bound to the controls --------------------------------------------------
    /// The previous month.
    void OnPrevMonthClick();
    /// The next month.
    void OnNextMonthClick();
    /// A tapped cell: a playable day is selected and its deal fixed. Answers its medal.
    Medal OnCellCick(int clickCellIndex);
    /// "PLAY"/"REDEAL": the selected day is handed to the game and dealt.
    void OnPlay();
    /// Goes from the calendar to the game.
    void OnChalengePlay();
    /// The calendar becomes the main panel again.
    void OnChalengeBack();
    /// Closes the calendar for the menu (which hands back to the table).
    void OnClose();
    /// The same as OnClose.
    void BackToMenu();
    /// The record table becomes the main panel and loads the top players.
    void OnTournament();
    /// Opens the six-month medal collection.
    void OnCollection();
    /// Closes the collection.
    void OnCallendar();
    /// Opens the nickname editor.
    void OnEdit();
    /// Shows the month's (true) or the overall ranking.
    void OnRanking(bool isMonth);
    /// Closes the medal announcement.
    void OnOkGetMedal();
    /// Closes the nickname editor.
    void OnCancel();
    /// Saves the edited nickname when it is valid.
    void OnSave();
    /// The editor's text.
    void OnInputField(const std::string& line);
    /// The score board's answer to the nickname post (logged).
    void SaveResultCallback(bool isSaved);

    // ---- what the handlers are made of ---------------------------------------------------
    /// Reads the displayed month again and redraws everything.
    void RefreshCalendar();
    /// The day's medal in the day views: Gold for a won day, None otherwise.
    Medal GetMedalDay(int day) const;
    /// At most 24 characters, each a letter or a digit (the empty name too): what the score
    /// board keeps.
    static bool IsNameValid(const std::string& name);
    /// The line by the nickname editor that says what the score board is sent.
    static constexpr std::string_view kPrivacyNote =
        "The score board is sent your nickname, a device id and your daily points.";
    /// Announces a new medal of the month.
    void PopUpGetMedal(const CalendarMonthData& data);
    /// Where medal mark i sits along the ranking bar: its threshold over the points shown.
    float MarkFraction(int i) const;

    void Start() override;
    /// The window goes: the calendar no longer asks for the banner.
    void OnDestroy() override;

private:
    bool IsPlayable(int day, int month, int year) const;
    void ShowCalendar(int month, int year);
    void SetCalendar(int month, int year);
    void ShowArrowsPrevNextMonth(int month, int year);
    void SetCalendarBottomInfor(int day);
    void ShowRankingPanel(int month, int year);
    void CloseWindowNamed(const std::string& name);
    CalendarIOManager& Io() const;
};

} // namespace Calendar
