// A game won by hand on the phone and the tablet, upright and lying: what the player sees
// from the last card to the result window. Lying, the upright status strip stays away
// through the win window, the celebration and the result; the result window names its
// lines and columns, keeps its list and its "best" burst inside the panel, leaves no empty
// band under the lines and writes its three captions at one size.

#include "AppFixture.h"
#include "TablePlayer.h"

#include "platform/scene/Node.h"
#include "platform/ui/Text.h"
#include "platform/world/Scene.h"
#include "screens/PopUpManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

namespace {

struct Pose {
    const char* profile;
    bool lying;
};

void PrintTo(const Pose& p, std::ostream* os) {
    *os << p.profile << (p.lying ? " lying" : " upright");
}

class WinScreens : public ::testing::TestWithParam<Pose> {
protected:
    WinScreens() : f(GetParam().profile, false) {
        f.profile = std::string(GetParam().profile) + (GetParam().lying ? "_lying" : "_upright");
        f.StartToTable();
        if (GetParam().lying) {
            f.harness.Host().TurnDevice();
            f.harness.StepSeconds(1.5); // the quiet second, then the table turns
            f.Settle();
        }
    }

    platform::Scene& Scene() { return f.harness.GetScene(); }
    platform::RectF Rect(const platform::Node& n) { return ScreenRect(Scene(), n); }

    /// The upright status strip is shown exactly while the screen stands upright.
    void ExpectStatusStripFollowsThePose(const char* when) {
        EXPECT_EQ(f.harness.IsShown("HUD/StatusBar"), !GetParam().lying) << when;
    }

    std::string TextAt(const platform::Node& line, const char* part) {
        const platform::Node* n = line.FindChild(part);
        if (!n || !n->ActiveInHierarchy() || !n->GetComponent<platform::Text>())
            return "<none>";
        return n->GetComponent<platform::Text>()->GetText();
    }

    AppFixture f;
};

bool Inside(const platform::RectF& inner, const platform::RectF& outer, float margin) {
    return inner.x >= outer.x + margin && inner.y >= outer.y + margin &&
           inner.x + inner.w <= outer.x + outer.w - margin &&
           inner.y + inner.h <= outer.y + outer.h - margin;
}

} // namespace

TEST_P(WinScreens, FromTheLastCardToTheResultWindow) {
    DealDrawn(f, 2);
    TablePlayer player(f);
    player.Rest();
    app::StageScreen& s = *f.app->Stage();
    player.Play(s.Stage().GetSolitaire()->GetSolution());
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    ASSERT_TRUE(s.Stage().GetSolitaire()->IsComplete());

    f.harness.StepSeconds(1.0);
    ASSERT_EQ(WindowStack(s), std::vector<std::string>{"WinPref"});
    ExpectStatusStripFollowsThePose("with the win window");
    f.Shot("win_window");
    f.harness.StepSeconds(4.5);
    ASSERT_TRUE(f.harness.IsShown("HUD/TriggerFull")) << "the celebration runs";
    f.harness.StepSeconds(2.0);
    ExpectStatusStripFollowsThePose("through the celebration");
    f.Shot("win_celebration");
    f.harness.TapNode("HUD/TriggerFull");
    f.harness.StepSeconds(3);
    ASSERT_EQ(WindowStack(s), std::vector<std::string>{"ResultPref"});
    ExpectStatusStripFollowsThePose("with the result window");
    f.Shot("win_result"); // drawn: the captions below read the size they were drawn at

    platform::Node& window = *s.PopUps().Animator().window.back().Obj();
    const platform::Node& panel = *window.FindChild("Panel");
    const platform::RectF frame = Rect(panel);
    const platform::RectF strip = Rect(*panel.FindChild("TitleStrip"));
    const platform::Node& inset = *window.FindDescendant("ListBack");
    const platform::RectF list = Rect(inset);
    EXPECT_TRUE(Inside(list, frame, 16)) << "the list keeps clear of the window's frame";

    // Each line says what it is; the head says which column is this game and which the best.
    const platform::Node* head = window.FindDescendant("TitleLine");
    EXPECT_TRUE(head && head->ActiveInHierarchy()) << "the columns' head";
    if (head) {
        EXPECT_EQ(TextAt(*head, "Left"), "This Game");
        EXPECT_EQ(TextAt(*head, "Right"), "Best");
    }
    const platform::Node& lines = *window.FindDescendant("List");
    const char* captions[] = {"Score", "Time", "Moves"};
    float lowest = 0, lineHeight = 0;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(captions[i]);
        const platform::Node* line = lines.FindChild("Line" + std::to_string(i));
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(TextAt(*line, "Caption"), captions[i]);
        for (const char* part : {"Caption", "Left", "Right"}) {
            if (const platform::Node* n = line->FindChild(part)) {
                EXPECT_TRUE(Inside(Rect(*n), list, 0)) << part << " runs out of the list";
            }
        }
        const platform::RectF r = Rect(*line);
        lowest = std::max(lowest, r.y + r.h);
        lineHeight = r.h;
    }
    EXPECT_LE(list.y + list.h - lowest, lineHeight) << "no empty band under the lines";

    // The best time's burst sits inside the window, under its title strip.
    const platform::Node* burst = window.FindDescendant("HighScore");
    ASSERT_TRUE(burst && burst->ActiveInHierarchy()) << "a first win is a best time";
    const platform::RectF b = Rect(*burst);
    EXPECT_TRUE(Inside(b, frame, 0)) << "the burst is cut by the window's edge";
    EXPECT_GE(b.y, strip.y + strip.h) << "the burst hides under the title strip";

    // The shown buttons' captions are written at one size, a size a button is made for.
    const platform::Node& row =
        *window.FindDescendant(GetParam().lying ? "ButtonsLandscape" : "ButtonsPortrait");
    ASSERT_EQ(row.ChildCount(), 3u);
    const platform::RectF button = Rect(*row.Child(0));
    int size = -1;
    float lowestButton = 0;
    for (std::size_t i = 0; i < 3; ++i) {
        const platform::RectF r = Rect(*row.Child(i));
        lowestButton = std::max(lowestButton, r.y + r.h);
        const auto* caption = row.Child(i)->FindChild("Caption")->GetComponent<platform::Text>();
        const int drawn = caption->LastRequest().pixelSize;
        SCOPED_TRACE(caption->GetText());
        if (size < 0)
            size = drawn;
        EXPECT_EQ(drawn, size) << "the captions differ in size";
        EXPECT_GE(static_cast<float>(drawn), button.h * 0.28f) << "a tiny caption";
        EXPECT_TRUE(Inside(Rect(*row.Child(i)), frame, 0)) << "a button out of the window";
    }
    // Under the list the buttons follow at once (upright); lying they stand beside it.
    if (!GetParam().lying) {
        EXPECT_LE(button.y - (list.y + list.h), button.h) << "an empty band above the buttons";
    }
    EXPECT_LE(frame.y + frame.h - std::max(list.y + list.h, lowestButton), button.h * 0.6f)
        << "an empty band at the window's bottom";
}

INSTANTIATE_TEST_SUITE_P(Poses, WinScreens,
                         ::testing::Values(Pose{"phone", false}, Pose{"phone", true},
                                           Pose{"tablet", false}, Pose{"tablet", true}),
                         [](const auto& info) {
                             return std::string(info.param.profile) +
                                    (info.param.lying ? "Lying" : "Upright");
                         });
