// The windows the daily challenge opens over the table: the medal announcement with
// its medal, message and button, the back key's own way out of a window, and the
// daily result's draw mode, which is the game's and not the player's next setting.

#include "PopUpFixture.h"

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/BackAction.h"
#include "screens/BackScreen.h"
#include "screens/ResultButtonIniter.h"

using UserWindow::ResultButtonData;
using Strings = std::vector<std::string>;

namespace {

std::string TextUnder(platform::Node& root, const std::string& name) {
    platform::Node* n = root.FindDescendant(name);
    return n && n->GetComponent<platform::Text>() ? n->GetComponent<platform::Text>()->GetText()
                                                  : "<missing " + name + ">";
}

} // namespace

TEST_F(PopUpFixture, TheMedalAnnouncementShowsItsMedalMessageAndButton) {
    int ok = 0;
    popups->ShowEarnMedal("images/medals/medal_2",
                          "Get a Silver ranks!\nneed 7 more until next rank!",
                          {ResultButtonData("Ok", 1, [&] { ++ok; })});
    popups->ShowEarnMedal("images/medals/medal_3", "again", {});
    ASSERT_EQ(Stack(), Strings{"EarnMedalPref"}) << "one announcement at a time";
    platform::Node& w = *holder->FindChild("EarnMedalPref");
    EXPECT_EQ(w.FindDescendant("Medal")->GetComponent<platform::Image>()->Sprite(),
              "images/medals/medal_2");
    EXPECT_EQ(TextUnder(w, "Info"), "Get a Silver ranks!\nneed 7 more until next rank!");
    auto buttons = w.GetComponentsInChildren<UserWindow::ResultButtonIniter>();
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_EQ(TextUnder(buttons[0]->GetNode(), "Caption"), "Ok");
    buttons[0]->OnClick(false);
    EXPECT_EQ(ok, 1);
}

TEST_F(PopUpFixture, AWindowWithItsOwnWayOutRunsItOnTheBackKey) {
    // The calendar window (with a back entry) carries its way out on its root.
    int ways = 0;
    scene.Templates().Register(popups->settings.CalendarPref, [&] {
        auto w = std::make_unique<platform::Node>(popups->settings.CalendarPref);
        w->AddComponent<screens::BackAction>()->action = [&] {
            ++ways;
            popups->CloseCalendar();
        };
        return w;
    });
    popups->ShowStats();
    Step(0.5);
    popups->ShowCalendar();
    ASSERT_EQ(Stack(), (Strings{"StatsPref", "CalendarPref"}));
    popups->Back().OnBackPressed();
    EXPECT_EQ(ways, 1);
    EXPECT_EQ(Stack(), Strings{"StatsPref"}) << "the window beneath stays";
}

TEST_F(PopUpFixture, TheDailyResultNamesTheDrawModeTheGameWasPlayedWith) {
    struct Case {
        bool played, setting;
        const char* text;
    };
    for (const Case c : {Case{true, false, "Draw 1"}, Case{false, true, "Draw 3"}}) {
        SCOPED_TRACE(c.text);
        settings.isCalendarGame = true;
        settings.calendarGameMonth = 2;
        settings.calendarGameDay = 9;
        settings.calendarIsOneCardSet = c.played;
        settings.isOneCardSet = c.setting; // the player's choice for the next deal
        popups->ShowResult(std::nullopt, {}, true, {});
        platform::Node& w = *holder->FindChild("ResultPref");
        EXPECT_EQ(TextUnder(w, "CalendarDraw"), c.text);
        EXPECT_EQ(TextUnder(w, "CalendarMonth"), "FABRUARY 9");
        popups->Close();
        Step(0.5);
    }
}
