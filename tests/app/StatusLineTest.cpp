// The status lines over the table in the running application: the mode label names
// the kind of deal (under its small "DEAL" caption) after every way to a deal, and the
// move/time and score groups follow the settings at every deal, whatever changed them.

#include "AppFixture.h"

#include "app/StageScreen.h"
#include "platform/scene/Node.h"
#include "platform/ui/Text.h"
#include "storage/GameSettings.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const char* const kBars[] = {"HUD/StatusBar", "HUD/StatusBarLandscape"};

std::string TextOf(AppFixture& f, const std::string& path) {
    return f.harness.Get(path).GetComponent<platform::Text>()->GetText();
}

void ChoiceEntry(AppFixture& f, int entry) {
    f.harness.TapNode("HUD/BottomPanel/MainButtons/New");
    f.harness.StepFrames(2);
    f.harness.TapNode("HUD/ChoicePanel/Entry" + std::to_string(entry));
    f.Settle();
}

} // namespace

TEST(StatusLineTest, TheModeLabelNamesTheKindOfEachDealUnderItsCaption) {
    AppFixture f("phone", false);
    f.StartToTable();
    struct Step {
        int entry;
        const char* mode;
    };
    for (const Step& step : {Step{1, "RANDOM"}, Step{2, "WINNING"}, Step{1, "RANDOM"},
                             Step{3, "RANDOM"}}) {
        SCOPED_TRACE(step.entry);
        ChoiceEntry(f, step.entry);
        for (const char* bar : kBars) {
            EXPECT_EQ(TextOf(f, std::string(bar) + "/Mode"), step.mode) << bar;
            EXPECT_EQ(TextOf(f, std::string(bar) + "/Mode/Caption"), "DEAL") << bar;
        }
    }
    EXPECT_TRUE(f.harness.IsShown("HUD/StatusBar/Mode/Caption"));
    f.Shot("status_line_mode");
}

TEST(StatusLineTest, TheFiguresFollowTheSettingsAtEveryDeal) {
    AppFixture f("phone", false);
    f.StartToTable();
    storage::GameSettings& settings = f.app->Settings();
    struct Case {
        bool moveTime, score;
    };
    for (const Case& c : {Case{false, true}, Case{true, false}, Case{false, false},
                          Case{true, true}}) {
        SCOPED_TRACE(testing::Message() << "move/time " << c.moveTime << ", score " << c.score);
        // Changed outside the settings window (a restored record): the next deal obeys it.
        settings.isMoveTimeSet = c.moveTime;
        settings.isScoreSet = c.score;
        ChoiceEntry(f, 2);
        const std::string bar = kBars[0];
        EXPECT_EQ(f.harness.IsShown(bar + "/MoveGroup"), c.moveTime);
        EXPECT_EQ(f.harness.IsShown(bar + "/TimeGroup"), c.moveTime);
        EXPECT_EQ(f.harness.IsShown(bar + "/ScoreGroup"), c.score);
        EXPECT_EQ(f.harness.Get(std::string(kBars[1]) + "/ScoreGroup").ActiveSelf(), c.score);
    }
}
