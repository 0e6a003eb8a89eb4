// The record table through the running application: opened from the calendar's TOP
// button, loading, filled from the score board with the player's own line in yellow,
// the red network line when the fetch fails, and back to the calendar.

#include "AppFixture.h"

#include "app/StageScreen.h"
#include "platform/scene/Node.h"
#include "platform/ui/Text.h"
#include "screens/PopUpManager.h"
#include "services/ServerGameAPI.h"
#include "storage/GameSettings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Brings the app to the open calendar and reads the record table back as plain lines of text and
// colour. The constructor taps through the choice panel and keeps the window's path, which the
// tests check for emptiness before using it. Layout() adds the part for the current screen shape,
// so taps and reads aim at the layout in use. The tests then play the server: they open the table,
// answer or fail the recorded requests by hand, step a few frames and compare the lines.
class RecordTable {
public:
    RecordTable() : f("phone", false) {
        f.StartToTable();
        f.harness.TapNode("HUD/BottomPanel/MainButtons/New");
        f.harness.StepFrames(2);
        f.harness.TapNode("HUD/ChoicePanel/Entry0");
        f.harness.StepSeconds(0.5);
        const platform::Node* w = f.app->Stage()->PopUps().Animator().FindWindow("CalendarPref");
        if (w) {
            window = w->Path() + "/";
            // Harness paths leave out the root, so the text up to the first slash is cut:
            // "Root/A/B/" becomes "A/B/". The slash added above guarantees that find() succeeds.
            window.erase(0, window.find('/') + 1);
        }
    }
    // Worked out anew on each call, so a path built after a turn fits the new shape; a square
    // screen counts as portrait.
    std::string Layout() const {
        const auto size = f.harness.GetScene().ScreenSize();
        return window + (size.y >= size.x ? "Portrait/" : "Landscape/");
    }
    /// The list's live lines: their shown texts (left and right, or the single one) and colours.
    struct Line {
        // A line in single form puts its text in left and leaves right empty.
        std::string left, right;
        platform::Color color;
    };
    std::vector<Line> Lines() const {
        std::vector<Line> out;
        const platform::Node* list = f.harness.Find(Layout() + "Tournament/List/Content");
        if (!list)
            return out;
        for (std::size_t i = 0; i < list->ChildCount(); ++i) {
            const platform::Node* line = list->Child(i);
            // A destroyed line can still be among the children; counting it would mix old lines
            // with the new ones.
            if (line->IsDestroyed())
                continue;
            const bool single = line->FindChild("Single")->ActiveSelf();
            const auto* left = line->FindChild(single ? "Single" : "Left")->GetComponent<platform::Text>();
            const auto* right = line->FindChild("Right")->GetComponent<platform::Text>();
            out.push_back({left->GetText(), single ? "" : right->GetText(), left->GetColor()});
        }
        return out;
    }

    // Mutable because the const readers go through the harness in it.
    mutable AppFixture f;
    std::string window;
};

TEST(RecordTableApp, LoadsThenShowsTheTopPlayersWithTheOwnLineYellow) {
    RecordTable t;
    ASSERT_FALSE(t.window.empty());
    const std::string id = t.f.app->Settings().deviceUniqueIdentifier;
    t.f.harness.TapNode(t.Layout() + "Ranking/TopPlayers");
    t.f.harness.StepFrames(2);
    EXPECT_TRUE(t.f.harness.IsShown(t.Layout() + "Tournament"));
    EXPECT_FALSE(t.f.harness.IsShown(t.Layout() + "Calendar"));
    auto lines = t.Lines();
    // The loading text is the second of two lines, hence index 1 below.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].left, "Loading Top Players");
    t.f.Shot("record_table_loading");

    // one fetch for the window, whatever its number of layouts
    ASSERT_EQ(t.f.scoreHttp.requests.size(), 1u);
    EXPECT_NE(t.f.scoreHttp.requests[0].request->Url().find("action=get&app_id="),
              std::string::npos);
    // Twelve rows with scores 2000 - 150 * i: row 1 has 1850, shown as "1,850", and row 12 has
    // 200. Row 4 carries this device's id, so the yellow line is expected at index 3.
    std::string body = "[";
    for (int i = 1; i <= 12; ++i) {
        const bool own = i == 4;
        body += (i > 1 ? "," : "") + std::string("{\"position\":") + std::to_string(i) +
                ",\"name\":\"Player" + std::to_string(i) + "\",\"app_id\":\"" +
                (own ? id : "player#" + std::to_string(i)) +
                "\",\"score\":" + std::to_string(2000 - 150 * i) + "}";
    }
    body += "]";
    for (std::size_t i = 0; i < t.f.scoreHttp.requests.size(); ++i)
        t.f.scoreHttp.Reply(i, 200, body);
    t.f.harness.StepFrames(2);
    lines = t.Lines();
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines[0].left, "1.  Player1");
    EXPECT_EQ(lines[0].right, "1,850");
    EXPECT_EQ(lines[3].left, "4.  Player4");
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const platform::Color want = i == 3 ? platform::Color{255, 214, 0, 255}
                                            : platform::Color{255, 255, 255, 255};
        EXPECT_EQ(lines[i].color, want) << i;
    }
    t.f.Shot("record_table_full");
    // Turned for a picture of the lying layout, then turned back before the Back button is tapped.
    t.f.harness.Host().TurnDevice();
    t.f.harness.StepSeconds(1.5);
    t.f.Shot("record_table_full_lying");
    t.f.harness.Host().TurnDevice();
    t.f.harness.StepSeconds(1.5);

    t.f.harness.TapNode(t.Layout() + "Tournament/Back");
    t.f.harness.StepFrames(2);
    EXPECT_TRUE(t.f.harness.IsShown(t.Layout() + "Calendar"));
    EXPECT_FALSE(t.f.harness.IsShown(t.Layout() + "Tournament"));
}

TEST(RecordTableApp, AFailedFetchShowsTheRedNetworkLine) {
    RecordTable t;
    ASSERT_FALSE(t.window.empty());
    t.f.harness.TapNode(t.Layout() + "Ranking/TopPlayers");
    t.f.harness.StepFrames(2);
    for (std::size_t i = 0; i < t.f.scoreHttp.requests.size(); ++i)
        t.f.scoreHttp.FailRequest(i, "connection refused");
    t.f.harness.StepFrames(2);
    const auto lines = t.Lines();
    // The failure replaces the loading text with a list of the same shape: two lines, the message
    // in the second.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].left, "Pleace check your network connection");
    EXPECT_EQ(lines[1].color, (platform::Color{235, 60, 50, 255}));
    t.f.Shot("record_table_network");
}

TEST(RecordTableApp, AnAnswerAfterTheCalendarClosedReachesNothing) {
    RecordTable t;
    ASSERT_FALSE(t.window.empty());
    t.f.harness.TapNode(t.Layout() + "Ranking/TopPlayers");
    t.f.harness.StepFrames(2);
    // A request must be waiting, or the replies below would loop over nothing and the test would
    // prove nothing.
    ASSERT_FALSE(t.f.scoreHttp.requests.empty());
    t.f.harness.TapNode(t.Layout() + "Close");
    t.f.harness.StepSeconds(1.0);
    // The window has to be gone before the answer arrives; otherwise this would be an ordinary
    // reply.
    ASSERT_EQ(t.f.app->Stage()->PopUps().Animator().FindWindow("CalendarPref"), nullptr);
    for (std::size_t i = 0; i < t.f.scoreHttp.requests.size(); ++i)
        t.f.scoreHttp.Reply(i, 200, "[]");
    t.f.harness.StepFrames(3); // a callback into the gone table would fault here
    // The late answer must still be taken off the pending count, though no table is left to show
    // it.
    EXPECT_EQ(t.f.app->ScoreBoard().PendingCount(), 0u);
}

} // namespace
