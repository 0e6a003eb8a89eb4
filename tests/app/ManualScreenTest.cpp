// The manual, its help pages and the review prompt on the real application:
// each button opens its page and back returns to the manual; the menu panel of
// the first manual only; the prompt's launch and two-day rule read from the
// stored values; its buttons, the back key that means "Later", and the store
// link that opens the store's web page where no store app exists.

#include "AppFixture.h"

#include "app/StageScreen.h"
#include "platform/PrefsStore.h"
#include "platform/scene/Node.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// Drives the app by tapping nodes found by path, stepping the clock, and then reading the window
// stack, the texts and the stored values. The path prefixes and small helpers here serve two
// groups of tests: the manual with its topic pages, and the review prompt. For the prompt, the
// stored values and the day have to be set before StartToTable, because by the time that returns
// the launch has been counted and the prompt is either up or withheld. Tests of the prompt's
// buttons start from a fixture that has already brought it up.
const std::string kManual = std::string(kWindows) + "ManualPref/Panel/";
const std::string kDialog = std::string(kWindows) + "DialogPref/Panel/";

std::string TextOf(AppFixture& f, const std::string& path) {
    return f.harness.Get(path).GetComponent<platform::Text>()->GetText();
}

// Taps the button in the upright panel, so the device must not be lying. The 0.6 seconds let the
// window come up before the caller looks at the stack or taps inside it.
void OpenManual(AppFixture& f) {
    f.harness.TapNode("HUD/BottomPanel/MainButtons/Manual");
    f.harness.StepSeconds(0.6);
}

// Captions in index order, ending at the first ButtonN that isn't found. A caption's position is
// therefore the number to tap: the second entry belongs to Button1.
std::vector<std::string> DialogButtons(AppFixture& f) {
    std::vector<std::string> out;
    for (int i = 0;
         platform::Node* b = f.harness.Find(kDialog + "Buttons/Button" + std::to_string(i)); ++i)
        out.push_back(b->FindChild("Caption")->GetComponent<platform::Text>()->GetText());
    return out;
}

} // namespace

TEST(ManualScreenTest, EachTopicOpensItsPageAndBackReturnsToTheManual) {
    AppFixture f("phone", false);
    f.StartToTable();
    app::StageScreen& s = *f.app->Stage();
    OpenManual(f);
    ASSERT_EQ(WindowStack(s), std::vector<std::string>{"ManualPref"});
    EXPECT_TRUE(f.harness.IsShown(kManual + "Viewport/Content/MenuScreen"));
    // Row name in the manual, then the window it opens. The two differ, so a new topic needs both.
    const std::pair<const char*, const char*> topics[] = {{"Rules", "RulePref"},
                                                          {"Controls", "ControlPref"},
                                                          {"Scoring", "ScoringPref"},
                                                          {"DailyChallenge", "DailyPref"},
                                                          {"Tips", "TipsPref"}};
    for (const auto& [row, window] : topics) {
        SCOPED_TRACE(row);
        f.TapInView(kManual + "Viewport/Content/" + row + "/Button");
        f.harness.StepSeconds(0.6);
        ASSERT_EQ(WindowStack(s), (std::vector<std::string>{"ManualPref", window}));
        // Tips and DailyChallenge are checked through the first paragraph's Text, the other pages
        // through its Caption. The row is wrapped in std::string because == on two char pointers
        // would compare addresses.
        EXPECT_FALSE(
            TextOf(f, std::string(kWindows) + window + "/Panel/Viewport/Content/Paragraph0/" +
                          (std::string(row) == "Tips" || std::string(row) == "DailyChallenge"
                               ? "Text"
                               : "Caption"))
                .empty());
        f.harness.TapNode(std::string(kWindows) + window + "/Panel/Back");
        f.harness.StepSeconds(0.6);
        EXPECT_EQ(WindowStack(s), std::vector<std::string>{"ManualPref"});
    }
    f.harness.TapNode(kManual + "Back");
    f.harness.StepSeconds(0.6);
    EXPECT_TRUE(WindowStack(s).empty());
    // Later manuals come without the menu panel.
    OpenManual(f);
    // This is the second opening in the same run; the first one, above, did show the panel.
    EXPECT_FALSE(f.harness.IsShown(kManual + "Viewport/Content/MenuScreen"));
}

TEST(ManualScreenTest, TheScoringPageGivesTheThreeModesPoints) {
    AppFixture f("phone", false);
    f.StartToTable();
    OpenManual(f);
    f.TapInView(kManual + "Viewport/Content/Scoring/Button");
    f.harness.StepSeconds(0.6);
    const std::string page = std::string(kWindows) + "ScoringPref/Panel/Viewport/Content/";
    EXPECT_NE(TextOf(f, page + "Paragraph1/Text").find("+10"), std::string::npos);
    EXPECT_NE(TextOf(f, page + "Paragraph2/Text").find("-2"), std::string::npos);
    EXPECT_NE(TextOf(f, page + "Paragraph4/Text").find("turned over 2 times"), std::string::npos);
}

namespace {

// One launch of the app. An empty optional leaves its key unwritten, which is not the same as
// storing 0. The launches value is the count before this run, so 2 stands for the third launch.
struct PromptCase {
    const char* what;
    std::optional<int> launches, lastDay, access; ///< stored before the run (none: no key)
    int today;
    bool shown;
};

class RatePrompt : public ::testing::TestWithParam<PromptCase> {};

} // namespace

TEST_P(RatePrompt, ShowsFromTheThirdLaunchAtMostOnceInTwoDays) {
    const PromptCase& c = GetParam();
    AppFixture f("phone", false);
    f.system.now.day = c.today;
    platform::IPrefsStore& prefs = f.app->Prefs();
    if (c.launches)
        prefs.SetInt("launchCount", *c.launches);
    if (c.lastDay)
        prefs.SetInt("lastShowedDay", *c.lastDay);
    if (c.access)
        prefs.SetInt("userAccess", *c.access);
    f.StartToTable();
    // With no stored count the expected value is 0 + 1 = 1. The fallback of -1 makes a key that
    // was never written fail the check.
    EXPECT_EQ(prefs.GetInt("launchCount", -1), c.launches.value_or(0) + 1) << "counted once";
    if (!c.shown) {
        EXPECT_TRUE(WindowStack(*f.app->Stage()).empty());
        // A withheld prompt must leave the day of the last showing as it was, or the two-day wait
        // would start again.
        EXPECT_EQ(prefs.GetInt("lastShowedDay", 0), c.lastDay.value_or(0));
        return;
    }
    ASSERT_EQ(WindowStack(*f.app->Stage()), std::vector<std::string>{"DialogPref"});
    EXPECT_EQ(TextOf(f, kDialog + "TitleStrip/Head"), "REVIEW THIS GAME");
    EXPECT_EQ(TextOf(f, kDialog + "Info"),
              "Thanks for playing\n'Klondike Solitaire'.\nIf you like this game, please "
              "write\nsome rewiev for us!");
    EXPECT_EQ(DialogButtons(f), (std::vector<std::string>{"Rate Us", "Later", "No, thanks"}));
    EXPECT_EQ(prefs.GetInt("lastShowedDay", 0), c.today);
}

// Days are bare days of the month. From 5 to 6 is one day and too soon, from 5 to 7 is enough, and
// 31 to 1 must count as enough although the number falls. With no stored day, the 1st is refused
// and the 23rd accepted, which fits a missing day read as 0. SwitchedOff passes on launches and
// days, so only the stored access of 0 holds it back. The names become test names, so they must be
// unique and without spaces.
INSTANTIATE_TEST_SUITE_P(Launches, RatePrompt,
                         ::testing::Values(PromptCase{"FirstLaunch", {}, {}, {}, 23, false},
                                           PromptCase{"SecondLaunch", 1, {}, {}, 23, false},
                                           PromptCase{"ThirdLaunch", 2, {}, {}, 23, true},
                                           PromptCase{"NeverShownOnTheFirst", 2, {}, {}, 1, false},
                                           PromptCase{"SameDay", 5, 5, 1, 5, false},
                                           PromptCase{"NextDay", 5, 5, 1, 6, false},
                                           PromptCase{"TwoDaysOn", 5, 5, 1, 7, true},
                                           PromptCase{"FromThe31stToThe1st", 5, 31, 1, 1, true},
                                           PromptCase{"SwitchedOff", 5, 1, 0, 20, false}),
                         [](const auto& info) { return std::string(info.param.what); });

namespace {

/// The third launch on the 23rd: the automatic prompt is up.
class RateButtons : public ::testing::Test {
protected:
    // The count is stored before the start, which raises it to 3.
    RateButtons() : f("phone", false) {
        f.app->Prefs().SetInt("launchCount", 2);
        f.StartToTable();
    }
    // Takes the node's name, not its caption. Button1 is "Later" in the automatic prompt but
    // "Close" in the one opened from the manual.
    void Answer(const std::string& button) {
        f.harness.TapNode(kDialog + "Buttons/" + button);
        f.harness.StepSeconds(0.6);
    }
    // Gives -1 while nothing is stored, so a check for 0 proves that the refusal was really
    // written.
    int Access() { return f.app->Prefs().GetInt("userAccess", -1); }
    AppFixture f;
};

} // namespace

TEST_F(RateButtons, NoThanksSwitchesTheOfferOffForGood) {
    ASSERT_EQ(WindowStack(*f.app->Stage()), std::vector<std::string>{"DialogPref"});
    Answer("Button2");
    EXPECT_EQ(Access(), 0);
    EXPECT_TRUE(WindowStack(*f.app->Stage()).empty());
    EXPECT_TRUE(f.system.openedUrls.empty());
    // The manual's review button still shows its two-button prompt, which leaves it off.
    OpenManual(f);
    f.TapInView(kManual + "Viewport/Content/ReviewThisGame/Button");
    f.harness.StepSeconds(0.6);
    EXPECT_EQ(DialogButtons(f), (std::vector<std::string>{"OK", "Close"}));
    Answer("Button1");
    EXPECT_EQ(Access(), 0);
    EXPECT_EQ(WindowStack(*f.app->Stage()), std::vector<std::string>{"ManualPref"});
}

TEST_F(RateButtons, TheBackKeyMeansLaterAndTheOfferStaysOn) {
    ASSERT_EQ(WindowStack(*f.app->Stage()), std::vector<std::string>{"DialogPref"});
    f.harness.PressKey(platform::Key::Back);
    f.harness.StepSeconds(0.6);
    EXPECT_TRUE(WindowStack(*f.app->Stage()).empty());
    // Holds for an unwritten key (-1) as well as for any stored value but 0.
    EXPECT_NE(Access(), 0) << "backing out is not a \"No, thanks\"";
    EXPECT_TRUE(f.system.openedUrls.empty());
}

TEST_F(RateButtons, RateUsOpensTheStoresWebPageWhereNoStoreAppExists) {
    Answer("Button0");
    EXPECT_TRUE(WindowStack(*f.app->Stage()).empty());
    // Stops the test here if nothing was opened, since the next line reads the first entry.
    ASSERT_EQ(f.system.openedUrls.size(), 1u);
    // Searching backwards from position 0 can only match at the very start, so this tests the
    // prefix.
    EXPECT_EQ(f.system.openedUrls[0].rfind("https://", 0), 0u) << f.system.openedUrls[0];
    EXPECT_NE(Access(), 0);
}
