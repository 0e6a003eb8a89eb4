// Every way to a new deal in the running application deals other cards: the
// choice panel's "Random Shuffle" and "Winning Deal" and the N key, each three
// times in a row, with the table on screen matching the engine after each deal.
// (The result window's buttons after a win are played in WonGameTest.)

#include "AppFixture.h"

#include "app/StageScreen.h"
#include "common/TableDrift.h"
#include "engine/Solitaire.h"
#include "game/StageManager.h"
#include "platform/input/InputEvent.h"
#include "storage/GameSettings.h"
#include "table/SolitaireStageViewHelperClass.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <vector>

namespace {

struct RouteCase {
    const char* name;
    std::function<void(AppFixture&)> ask; ///< asks for a new deal as a player would
};

class NewDeal : public ::testing::TestWithParam<RouteCase> {};

void ChoiceEntry(AppFixture& f, int entry) {
    f.harness.TapNode("HUD/BottomPanel/MainButtons/New");
    f.harness.StepFrames(2);
    ASSERT_TRUE(f.harness.IsShown("HUD/ChoicePanel"));
    f.harness.TapNode("HUD/ChoicePanel/Entry" + std::to_string(entry));
}

} // namespace

TEST_P(NewDeal, ThreeInARowDealThreeOtherTables) {
    AppFixture f("phone", false);
    f.StartToTable();
    ASSERT_NE(f.app->Stage(), nullptr);
    app::StageScreen& s = *f.app->Stage();
    std::set<std::vector<int>> seen;
    auto dealt = [&] {
        SolitaireEngine::Solitaire* engine = s.Stage().GetSolitaire();
        if (!engine) {
            ADD_FAILURE() << "no game on the table";
            return;
        }
        EXPECT_EQ(testutil::Drift(s.View(), *engine), "");
        EXPECT_EQ(f.app->Settings().calendarData[0].empty(), false) << "the deal is stored";
        seen.insert(engine->GetStartingCardsId());
    };
    dealt();
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(testing::Message() << "new deal " << i);
        GetParam().ask(f);
        ASSERT_FALSE(testing::Test::HasFatalFailure());
        f.Settle();
        dealt();
        EXPECT_EQ(seen.size(), static_cast<std::size_t>(i + 1)) << "the same cards again";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Routes, NewDeal,
    ::testing::Values(RouteCase{"RandomShuffle", [](AppFixture& f) { ChoiceEntry(f, 1); }},
                      RouteCase{"WinningDeal", [](AppFixture& f) { ChoiceEntry(f, 2); }},
                      RouteCase{"NKey",
                                [](AppFixture& f) {
                                    f.harness.Host().PressKey(platform::Key::Character, U'n');
                                }}),
    [](const auto& info) { return std::string(info.param.name); });
