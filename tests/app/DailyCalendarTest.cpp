// The daily challenge through the running application and real pointer events: the
// calendar opened from the HUD, days chosen and played to a win on the table, the win
// kept when the game ends (whichever way the table is left afterwards), the medal
// swing, the new medal's announcement, the ranking bar, the collection and the nickname.
//
// Index
//   1. the application with the calendar a tap away
//   2. a week of wins through the calendar
//   3. the nickname editor
//   4. the ways out of a won daily game
//   5. every screen, upright and lying
//   6. closing the calendar without playing
//   7. the banner over the calendar

#include "AppFixture.h"
#include "TablePlayer.h"

#include "app/StageScreen.h"
#include "daily/CalendarDates.h"
#include "daily/CalendarIOManager.h"
#include "daily/CalendarLayoutView.h"
#include "daily/CalendarScreen.h"
#include "daily/CellView.h"
#include "daily/DailyChallenge.h"
#include "game/StageManager.h"
#include "platform/prefs/FilePrefsStore.h"
#include "platform/scene/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/PopUpManager.h"
#include "services/BannerVisibility.h"
#include "services/ServerGameAPI.h"
#include "storage/GameSettings.h"
#include "storage/PrefKeys.h"
#include "storage/StatsSettings.h"
#include "table/SolitaireStageViewHelperClass.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr int kDecember = 12;
constexpr int kYear = 2026; // the fixture's today is 23 December 2026, a Wednesday
constexpr int kShift = 1;   // 1 December 2026 is a Tuesday: day d sits in cell d

// ---- 1. the application with the calendar a tap away ----------------------------------------

/// The application on the table, with the calendar a tap away.
class DailyApp {
public:
    explicit DailyApp(const std::string& profile = "phone", bool withAds = false)
        : f(profile, false, withAds) {
        f.StartToTable();
        f.app->Settings().isCongratsScreenSet = false; // straight from the win to the result
    }

    app::StageScreen& Stage() const { return *f.app->Stage(); }
    Calendar::CalendarIOManager& Io() const { return f.app->Daily().Io(); }

    /// The path under the root of an open window (empty when it is not open).
    std::string Window(const std::string& name) const {
        const platform::Node* w = Stage().PopUps().Animator().FindWindow(name);
        if (!w)
            return "";
        std::string path = w->Path() + "/";
        path.erase(0, path.find('/') + 1); // paths are read from under the root
        return path;
    }
    std::string Calendar() const { return Window("CalendarPref") + Layout() + "/"; }
    std::string Layout() const {
        return f.harness.GetScene().ScreenSize().y >= f.harness.GetScene().ScreenSize().x
                   ? "Portrait"
                   : "Landscape";
    }
    std::string Text(const std::string& path) const {
        const platform::Node* n = f.harness.Find(path);
        if (!n || !n->GetComponent<platform::Text>())
            return "<missing " + path + ">";
        return n->GetComponent<platform::Text>()->GetText();
    }
    std::string Sprite(const std::string& path) const {
        const platform::Node* n = f.harness.Find(path);
        return n && n->GetComponent<platform::Image>()
                   ? n->GetComponent<platform::Image>()->Sprite()
                   : "<missing " + path + ">";
    }
    /// The cell of a day of December.
    std::string CellPath(int day) const {
        return Calendar() + "Calendar/Grid/Cell" + std::to_string(day - 1 + kShift);
    }
    Calendar::CellView& Cell(int day) const {
        return *f.harness.Find(CellPath(day))->GetComponent<Calendar::CellView>();
    }

    /// The HUD's choice panel, then its daily challenge.
    void OpenCalendarFromHud() {
        f.harness.TapNode("HUD/BottomPanel/MainButtons/New");
        f.harness.StepFrames(2);
        f.harness.TapNode("HUD/ChoicePanel/Entry0");
        f.harness.StepSeconds(0.5);
    }

    /// Taps the day's cell and PLAY, and plays the deal to its last card.
    void PlayDay(int day) {
        f.harness.TapNode(CellPath(day));
        f.harness.StepFrames(2);
        f.harness.TapNode(Calendar() + "Bottom/Play");
        f.Settle();
        TablePlayer player(f);
        player.Rest();
        ASSERT_NE(Stage().Stage().GetSolitaire(), nullptr);
        player.Play(Stage().Stage().GetSolitaire()->GetSolution());
    }

    /// After the last card: the win window, then the daily result.
    void WaitForResult() { f.harness.StepSeconds(5.5); }

    mutable AppFixture f;
};

// ---- 2. a week of wins through the calendar -------------------------------------------------

TEST(DailyCalendar, AWeekOfWinsThroughTheCalendarEarnsBronze) {
    DailyApp d;
    storage::GameSettings& settings = d.f.app->Settings();
    d.OpenCalendarFromHud();
    ASSERT_EQ(WindowStack(d.Stage()), std::vector<std::string>{"CalendarPref"});
    const std::string cal = d.Calendar();
    EXPECT_EQ(d.Text(cal + "Calendar/Header/MonthYear"), "DECEMBER 2026");
    EXPECT_FALSE(d.f.harness.IsShown(cal + "Calendar/Header/ArrowNext")) << "today's month";
    EXPECT_TRUE(d.f.harness.IsShown(cal + "Calendar/Header/ArrowPrev"));
    // Today, unwon, is selected and marked double; tomorrow cannot be played.
    EXPECT_TRUE(d.Cell(23).IsActiveCell());
    EXPECT_TRUE(d.f.harness.IsShown(d.CellPath(23) + "/Double"));
    EXPECT_TRUE(d.f.harness.IsShown(d.CellPath(23) + "/Halo"));
    EXPECT_FALSE(d.Cell(24).IsActiveCell());
    EXPECT_EQ(d.Text(cal + "Bottom/DateText"), "December 23");
    EXPECT_EQ(d.Text(cal + "Bottom/Play/Caption"), "PLAY");
    d.f.Shot("calendar_fresh");

    // Tapping a day fixes its deal but hands nothing to the next ordinary game.
    const auto before = settings.calendarData;
    d.f.harness.TapNode(d.CellPath(3));
    d.f.harness.StepFrames(2);
    EXPECT_EQ(settings.calendarData, before);
    EXPECT_TRUE(d.Cell(3).isAnimateHalo);
    EXPECT_FALSE(d.Cell(23).isAnimateHalo) << "one halo at a time";

    // Five past days and today: 1 point each, 2 for today, Bronze at 7.
    const int days[] = {1, 2, 3, 4, 5, 23};
    for (const int day : days) {
        SCOPED_TRACE(testing::Message() << "December " << day);
        ASSERT_EQ(WindowStack(d.Stage()), std::vector<std::string>{"CalendarPref"});
        d.PlayDay(day);
        ASSERT_FALSE(testing::Test::HasFatalFailure());
        EXPECT_TRUE(settings.isCalendarGame);
        EXPECT_TRUE(d.Stage().Stage().Rules().IsStandard());
        EXPECT_EQ(d.Text("HUD/StatusBar/Mode"), "DAILY");
        d.WaitForResult();
        // Kept before any button of the result is pressed.
        EXPECT_EQ(d.Io().GetDayMedal(day, kDecember, kYear), day == 23 ? 2 : 1);
        ASSERT_EQ(WindowStack(d.Stage()), std::vector<std::string>{"ScrollPref"});
        d.f.harness.TapNode(d.Window("ScrollPref") + "Panel/Buttons/Button0"); // Continue
        d.f.harness.StepSeconds(0.5);
        ASSERT_FALSE(d.Window("CalendarPref").empty());
        EXPECT_TRUE(d.Cell(day).isAnimateMedal) << "the won day's medal swings";
        EXPECT_TRUE(d.f.harness.IsShown(d.CellPath(day) + "/Medal"));
        if (day != 23) {
            EXPECT_EQ(WindowStack(d.Stage()), std::vector<std::string>{"CalendarPref"})
                << "no medal yet";
        }
    }
    // The seventh point brought Bronze: its announcement is over the calendar.
    ASSERT_EQ(WindowStack(d.Stage()), (std::vector<std::string>{"CalendarPref", "EarnMedalPref"}));
    const std::string medal = d.Window("EarnMedalPref");
    EXPECT_EQ(d.Text(medal + "Panel/Info"), "Get a Bronze ranks!\nneed 7 more until next rank!");
    EXPECT_EQ(d.Sprite(medal + "Panel/Medal"), "images/medals/medal_1");
    d.f.Shot("calendar_new_medal");
    d.f.harness.TapNode(medal + "Panel/Buttons/Button0"); // Ok
    d.f.harness.StepSeconds(0.6);
    EXPECT_EQ(WindowStack(d.Stage()), std::vector<std::string>{"CalendarPref"});

    // The ranking panel: Bronze, 7 of 31, 7 more for Silver, the bar at 7/31.
    const std::string ranking = d.Calendar() + "Ranking/";
    EXPECT_EQ(d.Text(ranking + "RankName"), "BRONZE");
    EXPECT_EQ(d.Text(ranking + "RankProgress"), "7/31");
    EXPECT_EQ(d.Text(ranking + "RankNeed/RankNeedText"), "7");
    const auto* layout = d.f.harness.Find(d.Window("CalendarPref") + d.Layout())
                             ->GetComponent<Calendar::CalendarLayoutView>();
    EXPECT_FLOAT_EQ(layout->FillFraction(), 7.0f / 31.0f);
    d.f.harness.StepFrames(2); // the marks are placed on the fixed step
    // Bronze is reached exactly: the fill ends at the Bronze mark (15 units right of it).
    EXPECT_NEAR(layout->rectMedals[0].Get()->Rect().anchoredPosition.x,
                layout->rectWidthFill * layout->FillFraction() + 15, 0.01);
    // The overall ranking: November and December together, the thresholds twice over.
    d.f.harness.TapNode(ranking + "RankAll");
    d.f.harness.StepFrames(2);
    EXPECT_TRUE(d.f.harness.IsShown(ranking + "GlobalPanel"));
    EXPECT_FALSE(d.f.harness.IsShown(ranking + "MonthPanel"));
    EXPECT_EQ(d.Text(ranking + "RankProgress"), "7/61");
    EXPECT_EQ(d.Text(ranking + "RankName"), "NONE");
    EXPECT_EQ(d.Text(ranking + "RankNeed/RankNeedText"), "7");
    d.f.harness.TapNode(ranking + "RankMonth");
    d.f.harness.StepFrames(2);
    EXPECT_EQ(d.Text(ranking + "RankProgress"), "7/31");
    EXPECT_EQ(d.Text(d.Calendar() + "Bottom/DateText"), "December 22") << "the latest day left";
    EXPECT_FALSE(d.f.harness.IsShown(d.CellPath(23) + "/Double")) << "today is won";
    d.f.harness.StepSeconds(5.5);
    EXPECT_FALSE(d.Cell(23).isAnimateMedal) << "the swing stops after five seconds";
    EXPECT_FLOAT_EQ(d.Cell(23).MedalAngle(), 0);
    d.f.Shot("calendar_bronze");
    d.f.harness.Host().TurnDevice();
    d.f.harness.StepSeconds(1.5);
    d.f.Shot("calendar_bronze_lying");
    d.f.harness.Host().TurnDevice();
    d.f.harness.StepSeconds(1.5);

    // A won day reads REDEAL.
    d.f.harness.TapNode(d.CellPath(2));
    d.f.harness.StepFrames(2);
    EXPECT_EQ(d.Text(d.Calendar() + "Bottom/Play/Caption"), "REDEAL");
    EXPECT_EQ(d.Text(d.Calendar() + "Bottom/DayMedalName"), "GOLD");

    // The collection: July to December, December's Bronze.
    d.f.harness.TapNode(ranking + "Collection");
    d.f.harness.StepSeconds(0.6);
    const std::string tiles = d.Window("CollectionPref") + "Panel/";
    ASSERT_FALSE(tiles.empty());
    EXPECT_EQ(d.Text(tiles + "Month0"), "JUL 2026");
    EXPECT_EQ(d.Text(tiles + "Month5"), "DEC 2026");
    EXPECT_EQ(d.Sprite(tiles + "Medal5"), "images/medals/medal_1");
    EXPECT_EQ(d.Sprite(tiles + "Medal4"), "images/medals/medal_0");
    d.f.Shot("calendar_collection");
    { // the long caption of its one button is drawn at its full size, not shrunk to fit
        const platform::Node& button = d.f.harness.Get(tiles + "Buttons/Button0");
        const auto* caption = button.FindChild("Caption")->GetComponent<platform::Text>();
        EXPECT_EQ(caption->GetText(), "Return to Callendar");
        const float scale =
            ScreenRect(d.f.harness.GetScene(), button).h / button.Rect().sizeDelta.y;
        EXPECT_EQ(caption->LastRequest().pixelSize, std::lround(caption->FontSize() * scale));
    }
    d.f.harness.TapNode(tiles + "Buttons/Button0"); // Return to Callendar
    d.f.harness.StepSeconds(0.6);
    EXPECT_EQ(WindowStack(d.Stage()), std::vector<std::string>{"CalendarPref"});

    // November, the calendar's first month, every playable day of it won already (from 23
    // November on): nothing is selected and the bottom line keeps December's day.
    Calendar::MonthRanking november{};
    for (int day = 23; day <= 30; ++day)
        november[static_cast<std::size_t>(day - 1)] = 1;
    d.Io().SaveMonthRanking(11, kYear, november);
    const std::string bottom = d.Text(d.Calendar() + "Bottom/DateText");
    d.f.harness.TapNode(d.Calendar() + "Calendar/Header/ArrowPrev");
    d.f.harness.StepFrames(2);
    EXPECT_EQ(d.Text(d.Calendar() + "Calendar/Header/MonthYear"), "NOVEMBER 2026");
    EXPECT_FALSE(d.f.harness.IsShown(d.Calendar() + "Calendar/Header/ArrowPrev"));
    EXPECT_TRUE(d.f.harness.IsShown(d.Calendar() + "Calendar/Header/ArrowNext"));
    EXPECT_EQ(d.Text(d.Calendar() + "Ranking/RankProgress"), "8/30");
    EXPECT_EQ(d.Text(d.Calendar() + "Bottom/DateText"), bottom);
    // 1 November 2026 is a Sunday: the last column of the first row.
    const std::string grid = d.Calendar() + "Calendar/Grid/Cell";
    const auto cell = [&](int index) -> Calendar::CellView& {
        return *d.f.harness.Find(grid + std::to_string(index))->GetComponent<Calendar::CellView>();
    };
    EXPECT_EQ(cell(6).dateNumb, 1);
    EXPECT_FALSE(d.f.harness.IsShown(grid + "5/Date")) << "no day before the first";
    EXPECT_FALSE(cell(21 + 6).IsActiveCell()) << "22 November is before the start";
    EXPECT_TRUE(cell(22 + 6).IsActiveCell()) << "the start day itself";
    for (int i = 0; i < 42; ++i)
        EXPECT_FALSE(cell(i).isAnimateHalo) << "cell " << i;
    // Nothing chosen in this month: play starts nothing (not December's day in November).
    d.f.harness.TapNode(d.Calendar() + "Bottom/Play");
    d.f.harness.StepFrames(2);
    EXPECT_EQ(WindowStack(d.Stage()), std::vector<std::string>{"CalendarPref"});
    EXPECT_FALSE(settings.isCalendarGame && settings.calendarGameMonth == 11);
    d.f.harness.TapNode(d.Calendar() + "Calendar/Header/ArrowNext");
    d.f.harness.StepFrames(2);
    EXPECT_EQ(d.Text(d.Calendar() + "Calendar/Header/MonthYear"), "DECEMBER 2026");
}

// ---- 3. the nickname editor -----------------------------------------------------------------

TEST(DailyCalendar, TheNicknameEditorTakesOnlyWhatTheBoardKeepsAndSaysWhatIsSent) {
    DailyApp d;
    storage::GameSettings& settings = d.f.app->Settings();
    d.OpenCalendarFromHud();
    const std::string ranking = d.Calendar() + "Ranking/";
    struct Case {
        const char* typed;
        const char* kept; // the name kept afterwards
    };
    const Case cases[] = {
        {"bad name", "badname"},        // what the board refuses never gets in
        {"under_score", "underscore"},
        {"", "underscore"},             // an empty name keeps the one before
        {"Ann\xC3\x9F!7", "Ann7"},      // nor do letters beyond ASCII
        {"A123456789b123456789c123456789", "A123456789b123456789c123"}, // 24 at most
        {"Player1", "Player1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        d.f.harness.TapNode(ranking + "Edit");
        d.f.harness.StepSeconds(0.6);
        const std::string input = d.Window("InputPref");
        ASSERT_FALSE(input.empty());
        EXPECT_EQ(d.Text(input + "Panel/TitleStrip/Head"), "Enter Your Nickname");
        EXPECT_EQ(d.Text(input + "Panel/Note"), Calendar::CalendarScreen::kPrivacyNote);
        EXPECT_TRUE(d.f.harness.IsShown(input + "Panel/Note"));
        EXPECT_FALSE(d.f.harness.Host().TextInputActive()) << "no keyboard before the field";
        d.f.harness.TapNode(input + "Panel/Input");
        d.f.harness.StepFrames(1);
        EXPECT_TRUE(d.f.harness.Host().TextInputActive()) << "the field asks for the keyboard";
        for (std::size_t i = 0; i < 24; ++i)
            d.f.harness.PressKey(platform::Key::Backspace);
        d.f.harness.Host().TypeText(c.typed);
        d.f.harness.StepFrames(2);
        if (std::string(c.typed) == "bad name")
            d.f.Shot("nickname_editor");
        d.f.harness.TapNode(input + "Panel/Buttons/Button1"); // Save
        d.f.harness.StepSeconds(0.6);
        EXPECT_TRUE(d.Window("InputPref").empty());
        EXPECT_FALSE(d.f.harness.Host().TextInputActive()) << "the keyboard goes with the editor";
        EXPECT_EQ(settings.playerName, c.kept);
        EXPECT_EQ(d.Text(ranking + "UserName"), c.kept);
    }
    const platform::FilePrefsStore file(d.f.harness.Host().DataDir() / platform::kPrefsFileName);
    EXPECT_EQ(file.GetString(storage::PrefKeys::Name), "Player1") << "written at once";
}

TEST(DailyCalendar, ASavedNicknameIsPostedWithScoreZeroOnceTheBoardIsStarted) {
    for (const bool started : {false, true}) {
        SCOPED_TRACE(started ? "board started" : "board not started");
        DailyApp d;
        if (started)
            d.f.app->ScoreBoard().Init("dev-1"); // as the daily result does
        d.OpenCalendarFromHud();
        const std::string ranking = d.Calendar() + "Ranking/";
        d.f.harness.TapNode(ranking + "Edit");
        d.f.harness.StepSeconds(0.6);
        const std::string input = d.Window("InputPref");
        ASSERT_FALSE(input.empty());
        d.f.harness.TapNode(input + "Panel/Input");
        for (std::size_t i = 0; i < 24; ++i)
            d.f.harness.PressKey(platform::Key::Backspace);
        d.f.harness.Host().TypeText("Ann7");
        d.f.harness.StepFrames(2);
        d.f.harness.TapNode(input + "Panel/Buttons/Button1"); // Save
        d.f.harness.StepSeconds(0.6);
        ASSERT_EQ(d.f.app->Settings().playerName, "Ann7");
        const auto& requests = d.f.scoreHttp.requests;
        if (!started) {
            EXPECT_TRUE(requests.empty()) << "a post before the board is started is skipped";
            continue;
        }
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].request->Url(),
                  d.f.app->Settings().url +
                      "/score/score.php?action=set&app_id=dev-1&name=Ann7&score=0");
    }
}

// ---- 4. the ways out of a won daily game ----------------------------------------------------

TEST(DailyCalendar, AWonDayPostsThePlayersPointsAndOnlyAFailedPostShowsTheNetworkLine) {
    for (const bool answered : {true, false}) {
        SCOPED_TRACE(answered ? "posted" : "no connection");
        DailyApp d;
        d.f.app->Settings().playerName = "Ann7";
        d.OpenCalendarFromHud();
        d.PlayDay(23); // today: 2 points
        ASSERT_FALSE(testing::Test::HasFatalFailure());
        d.WaitForResult();
        ASSERT_EQ(WindowStack(d.Stage()), std::vector<std::string>{"ScrollPref"});
        auto& requests = d.f.scoreHttp.requests;
        ASSERT_EQ(requests.size(), 1u);
        const std::string id = d.f.app->Settings().deviceUniqueIdentifier;
        EXPECT_EQ(requests[0].request->Url(),
                  d.f.app->Settings().url + "/score/score.php?action=set&app_id=" + id +
                      "&name=Ann7&score=2");
        const platform::Node* window = d.Stage().PopUps().Animator().FindWindow("ScrollPref");
        const auto networkLine = [&] {
            const platform::Node* line = window->FindDescendant("Line1");
            return line ? line->FindChild("Single")->GetComponent<platform::Text>()->GetText()
                        : std::string("<no line>");
        };
        EXPECT_EQ(networkLine(), "") << "nothing said while the post is on its way";
        if (answered)
            d.f.scoreHttp.Reply(0, 200, "ok");
        else
            d.f.scoreHttp.FailRequest(0, "connection refused");
        d.f.harness.StepFrames(2);
        EXPECT_EQ(networkLine(), answered ? "" : "Pleace check your network connection");
        d.f.Shot(answered ? "daily_result_posted" : "daily_result_network");
    }
}

TEST(DailyCalendar, AWonDayIsKeptWhicheverWayTheTableIsLeft) {
    enum class Way { Back, HudMenu, Kill };
    for (const Way way : {Way::Back, Way::HudMenu, Way::Kill}) {
        SCOPED_TRACE(static_cast<int>(way));
        DailyApp d;
        d.OpenCalendarFromHud();
        d.PlayDay(10);
        ASSERT_FALSE(testing::Test::HasFatalFailure());
        d.f.harness.StepSeconds(1.0); // the win window is up; the result is not
        ASSERT_EQ(WindowStack(d.Stage()), std::vector<std::string>{"WinPref"});
        switch (way) {
        case Way::Back:
            d.f.harness.PressKey(platform::Key::Back);
            break;
        case Way::HudMenu:
            d.Stage().Stage().OnBackToMenuPressed(); // the HUD's menu button in a daily game
            break;
        case Way::Kill:
            break; // the store on disk is read as the next run would
        }
        d.f.harness.StepSeconds(1.0);
        const platform::FilePrefsStore file(d.f.harness.Host().DataDir() /
                                            platform::kPrefsFileName);
        EXPECT_EQ(file.GetInt(Calendar::RankingKey(9, kDecember, kYear)), 1);
        EXPECT_EQ(d.Io().GetDayMedal(10, kDecember, kYear), 1);
    }
}

// ---- 5. every screen, upright and lying -----------------------------------------------------

/// The screen rect of a node (world units are screen pixels).
platform::LocalRect OnScreen(const platform::Node& n) {
    const platform::LocalRect local = n.GetLocalRect();
    const platform::Vec2 a = n.TransformPoint(local.min);
    const platform::Vec2 b = n.TransformPoint(local.Max());
    return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::abs(b.x - a.x), std::abs(b.y - a.y)}};
}

TEST(DailyCalendar, EveryProfileShowsOneWholeLayoutUprightAndLying) {
    struct Case {
        const char* profile;
        const char* hud;    // the HUD's bottom panel the profile starts with
        const char* first;  // the layout shown at the start
        const char* turned; // the layout shown after the turn
    };
    const Case cases[] = {
        {"phone", "BottomPanel", "Portrait", "Landscape"},
        {"tablet", "BottomPanel", "Portrait", "LandscapeTablet"},
        {"desktop", "BottomPanelLandscape", "Landscape", "Portrait"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.profile);
        DailyApp d(c.profile);
        d.f.harness.TapNode(std::string("HUD/") + c.hud + "/MainButtons/New");
        d.f.harness.StepFrames(2);
        d.f.harness.TapNode("HUD/ChoicePanel/Entry0");
        d.f.harness.StepSeconds(0.5);
        const std::string window = d.Window("CalendarPref");
        ASSERT_FALSE(window.empty());
        for (const char* shown : {c.first, c.turned}) {
            SCOPED_TRACE(shown);
            const platform::Vec2 screen = d.f.harness.GetScene().ScreenSize();
            int layouts = 0;
            for (const char* name : {"Portrait", "Landscape", "LandscapeTablet"})
                layouts += d.f.harness.IsShown(window + name);
            EXPECT_EQ(layouts, 1) << "one layout at a time";
            ASSERT_TRUE(d.f.harness.IsShown(window + shown));
            const platform::LocalRect r = OnScreen(*d.f.harness.Find(window + shown));
            EXPECT_GE(r.min.x, -0.5f);
            EXPECT_GE(r.min.y, -0.5f);
            EXPECT_LE(r.Max().x, screen.x + 0.5f);
            EXPECT_LE(r.Max().y, screen.y + 0.5f);
            EXPECT_GT(r.size.x * r.size.y, 0.4f * screen.x * screen.y) << "a screen's worth";
            d.f.Shot(std::string("calendar_") + shown);
            if (shown == c.first) {
                if (std::string(c.profile) == "desktop")
                    d.f.harness.Host().Resize(800, 1280); // the window stood up
                else
                    d.f.harness.Host().TurnDevice();
                d.f.harness.StepSeconds(1.5);
            }
        }
    }
}

// ---- 6. closing the calendar without playing ------------------------------------------------

TEST(DailyCalendar, ClosingTheCalendarLeavesAFreshDealNotTheDayNorTheGameGivenUp) {
    DailyApp d;
    storage::GameSettings& settings = d.f.app->Settings();
    storage::StatsSettings& stats = d.f.app->Stats();
    const auto total = [](const std::vector<std::int32_t>& v) {
        int n = 0;
        for (const int x : v)
            n += x;
        return n;
    };
    // A game under way on the table.
    d.f.harness.TapNode("Card id: " + std::to_string(d.Stage().View().stockStack->Id));
    d.f.Settle();
    ASSERT_TRUE(settings.isGameStarted);
    ASSERT_EQ(total(stats.gamesPlayed), 1);
    const std::string givenUp = settings.calendarData[0];
    // The HUD's way to the calendar gives it up.
    d.OpenCalendarFromHud();
    ASSERT_EQ(WindowStack(d.Stage()), std::vector<std::string>{"CalendarPref"});
    EXPECT_EQ(total(stats.currentLosingStreak), 1);
    // A day tapped, then the calendar closed by the back key.
    d.f.harness.TapNode(d.CellPath(7));
    d.f.harness.StepFrames(2);
    const std::string day = d.Io().GetDayChallenge(7, kDecember, kYear).record[0];
    d.f.harness.PressKey(platform::Key::Back);
    d.f.Settle();
    EXPECT_TRUE(WindowStack(d.Stage()).empty());
    EXPECT_FALSE(settings.isCalendarGame);
    ASSERT_NE(d.Stage().Stage().GetSolitaire(), nullptr);
    EXPECT_NE(settings.calendarData[0], "");
    EXPECT_NE(settings.calendarData[0], day) << "the tapped day is not the next ordinary deal";
    EXPECT_NE(settings.calendarData[0], givenUp) << "the game given up is not dealt again";
    EXPECT_EQ(d.Text("HUD/StatusBar/Mode"), "WINNING");
    // The game given up is counted once; the fresh deal counts when it is touched.
    EXPECT_EQ(total(stats.gamesPlayed), 1);
    d.f.harness.TapNode("Card id: " + std::to_string(d.Stage().View().stockStack->Id));
    d.f.Settle();
    EXPECT_EQ(total(stats.gamesPlayed), 2);
    EXPECT_EQ(total(stats.currentLosingStreak), 1);
}

// ---- 7. the banner over the calendar --------------------------------------------------------

TEST(DailyCalendar, TheBannerShowsOverTheCalendarAndTheWindowMayOutliveNothing) {
    DailyApp d("phone", true);
    d.f.Step(1.0);
    services::BannerVisibility* banner = d.Stage().Banner();
    ASSERT_NE(banner, nullptr);
    d.OpenCalendarFromHud();
    ASSERT_EQ(WindowStack(d.Stage()), std::vector<std::string>{"CalendarPref"});
    EXPECT_TRUE(banner->Visible()) << "the calendar shows the banner, whatever the flow hid";
    d.f.harness.PressKey(platform::Key::Back);
    d.f.Settle();
    ASSERT_TRUE(WindowStack(d.Stage()).empty());
    d.OpenCalendarFromHud();
    // The application ends with the calendar still open: its window goes after the screen.
}

} // namespace
