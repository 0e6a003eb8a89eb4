// The message box on the real table screen, through pointer events: each
// preset's buttons and captions, every button closing the box after its action,
// the back key choosing the cancelling button whatever the order, and the
// error for more buttons than the box holds.

#include "AppFixture.h"

#include "app/StageScreen.h"
#include "platform/scene/Node.h"
#include "platform/ui/Text.h"
#include "screens/DialogWindowsBase.h"
#include "screens/DialogWindowsBuilder.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

// Drives the stage's message box with scene paths and synthetic taps, then compares what is shown
// and which actions ran. The fixture brings the app to the table first, and one test sends a table
// of presets through the same show, step, check and tap sequence. Actions made by Note append
// their word to a shared log, so a test sees which button's action was executed and that no other
// was. The preset and back-key tests step frames between an input and the reading of its result.
const std::string kBox = "WindowSafeArea/PopUpWindow/DialogWindow/";

class MessageBoxTest : public ::testing::Test {
protected:
    MessageBoxTest() : f("phone", false) { f.StartToTable(); }
    HUD::DialogWindowsBuilder& Box() { return f.app->Stage()->Messages(); }
    // Slots 0 to 2 are probed and hidden ones skipped, so the result holds the shown captions in
    // slot order; a box without buttons gives an empty list.
    std::vector<std::string> Captions() {
        std::vector<std::string> out;
        for (int i = 0; i < 3; ++i) {
            const std::string b = kBox + "Panel/Buttons/Button" + std::to_string(i);
            if (f.harness.IsShown(b))
                out.push_back(
                    f.harness.Get(b + "/Caption").GetComponent<platform::Text>()->GetText());
        }
        return out;
    }
    void Tap(int i) {
        f.harness.TapNode(kBox + "Panel/Buttons/Button" + std::to_string(i));
        f.harness.StepFrames(2);
    }
    AppFixture f;
    std::vector<std::string> ran;
    // The action captures this and the bare pointer, so it must not outlive the fixture, and what
    // has to be a literal or live as long.
    std::function<void()> Note(const char* what) {
        return [this, what] { ran.push_back(what); };
    }
};

} // namespace

TEST_F(MessageBoxTest, EachPresetShowsItsButtonsAndEveryButtonClosesTheBox) {
    struct Case {
        const char* what;
        std::function<void()> show;
        std::vector<std::string> captions;
        int tap; // -1: none
        std::vector<std::string> ran;
    };
    const Case cases[] = {
        {"simple", [&] { Box().ShowSimpleMessage("Saved."); }, {}, -1, {}},
        {"ok", [&] { Box().ShowSimpleOkMessage("Saved."); }, {"OK"}, 0, {}},
        {"two",
         [&] { Box().ShowTwoButtonsWindow("Go?", "Yes", Note("yes"), "No", Note("no")); },
         {"Yes", "No"},
         1,
         {"no"}},
        {"ok-cancel",
         [&] { Box().ShowOkCancelMessage("Go?", Note("ok"), Note("cancel")); },
         {"OK", "Cancel"},
         0,
         {"ok"}},
        {"later",
         [&] { Box().ShowLaterMessage("Go?", Note("ok"), Note("cancel"), Note("later")); },
         {"OK", "Cancel", "Later"},
         2,
         {"later"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The log is shared by the cases: without this, "no" from the "two" case would still be
        // there when "ok-cancel" expects just "ok".
        ran.clear();
        c.show();
        f.harness.StepFrames(2);
        EXPECT_TRUE(Box().IsOpened());
        EXPECT_EQ(f.harness.Get(kBox + "Panel/Message").GetComponent<platform::Text>()->GetText(),
                  std::string(c.what) == "simple" || std::string(c.what) == "ok" ? "Saved."
                                                                                 : "Go?");
        EXPECT_EQ(Captions(), c.captions);
        // With no button to tap, the box is hidden directly before the next case.
        if (c.tap < 0) {
            Box().Box()->hide();
            continue;
        }
        Tap(c.tap);
        // The "ok" preset takes no action, so its expected log is empty and the closing below is
        // what its tap proves.
        EXPECT_EQ(ran, c.ran);
        EXPECT_FALSE(Box().IsOpened()) << "the box closes after the action";
    }
}

TEST_F(MessageBoxTest, TheBackKeyCancelsTheBoxBeforeAnyWindow) {
    f.harness.TapNode("HUD/BottomPanel/MainButtons/Options");
    f.harness.StepSeconds(0.6);
    Box().ShowLaterMessage("Go?", Note("ok"), Note("cancel"), Note("later"));
    f.harness.StepFrames(2);
    f.harness.PressKey(platform::Key::Back);
    f.harness.StepFrames(2);
    // Cancel is the middle of three buttons here, so picking the first or the last one would fail.
    EXPECT_EQ(ran, std::vector<std::string>{"cancel"});
    EXPECT_FALSE(Box().IsOpened());
    EXPECT_EQ(WindowStack(*f.app->Stage()), std::vector<std::string>{"SettingsPref"})
        << "the window under the box stays";
}

TEST_F(MessageBoxTest, MoreButtonsThanSlotsIsRefused) {
    Box().ShowSimpleMessage("x");
    std::vector<HUD::DialogButtonModel> four(4);
    try {
        Box().Box()->show("Too many", four);
        // Reached only when show() returns; an exception of another type would pass the catch and
        // fail the test too.
        ADD_FAILURE() << "four buttons were taken";
    } catch (const std::length_error& e) {
        EXPECT_STREQ(e.what(), "Dialog window can't hold more then 3 buttons!");
    }
}
