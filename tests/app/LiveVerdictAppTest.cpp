// The live verdict in the real application: with "Tell me when it's lost" on, a deal lost
// by drawing through its stock without a recycle brings up the small notice, which lies
// clear of every card upright and lying and undoes back to a winnable table in one tap;
// smart hints then fly the next card of the winning line. Screenshots of both.

#include "AppFixture.h"
#include "TablePlayer.h"

#include "app/StageScreen.h"
#include "engine/Solitaire.h"
#include "engine/search/LiveVerdict.h"
#include "game/StageManager.h"
#include "platform/scene/Node.h"
#include "platform/ui/Text.h"
#include "storage/GameSettings.h"
#include "table/CardItem.h"
#include "table/SolitaireStageViewHelperClass.h"

#include <gtest/gtest.h>

namespace {

using Kind = SolitaireEngine::Search::LiveAnswer::Kind;

class LiveVerdictApp : public ::testing::Test {
protected:
    LiveVerdictApp() : f("phone", false), player(f) {
        f.StartToTable();
        storage::GameSettings& s = f.app->Settings();
        // One card at a time and no recycle (cumulative Vegas): drawing through the stock
        // without playing buries cards that are needed later in many deals.
        s.isOneCardSet = true;
        s.isStandardSet = s.isVegasSet = false;
        s.isCumulativeVegasSet = true;
        s.isLostNoticeSet = s.isSmartHintSet = true;
    }
    game::StageManager& Stage() { return f.app->Stage()->Stage(); }
    Kind Verdict() {
        f.harness.StepFrames(1); // the stage manager asks about the table as it lies
        f.app->Stage()->Verdict().WaitForAnswer();
        f.harness.StepFrames(1); // and takes the answer
        const auto* answer = Stage().GetVerdictWatch().Answer();
        return answer ? answer->kind : Kind::None;
    }
    // New deals until one that can be won is lost by drawing through its stock.
    bool DrawUntilLost() {
        for (int deal = 0; deal < 15; ++deal) {
            f.app->Settings().calendarData = {"", ""};
            Stage().GeneralNewGame();
            f.Settle();
            if (Verdict() != Kind::Winnable)
                continue;
            while (!Stage().GetSolitaire()->IsDeckEmpty()) {
                f.harness.TapNode("Card id: " + std::to_string(player.View().stockStack->Id));
                player.Rest();
                if (Verdict() == Kind::Lost)
                    return true;
            }
        }
        return false;
    }
    platform::Node& Notice() { return f.harness.Get("HUD/LostNotice"); }
    void ExpectNoticeClearOfTheCards(const char* pose) {
        SCOPED_TRACE(pose);
        platform::Scene& scene = f.harness.GetScene();
        ASSERT_TRUE(Notice().ActiveInHierarchy());
        const platform::RectF n = ScreenRect(scene, Notice());
        EXPECT_GT(n.w, 0);
        for (const auto& [id, card] : player.View().cardsOnStage) {
            const platform::RectF c = ScreenRect(scene, card->rect());
            const bool apart = c.x + c.w <= n.x || n.x + n.w <= c.x || c.y + c.h <= n.y ||
                               n.y + n.h <= c.y;
            EXPECT_TRUE(apart) << "card " << id << " lies under the notice";
        }
    }
    AppFixture f;
    TablePlayer player;
};

TEST_F(LiveVerdictApp, TheLostNoticeLiesClearOfTheCardsAndUndoesBackToAWinnableTable) {
    ASSERT_TRUE(DrawUntilLost()) << "no deal was lost by drawing through its stock";
    EXPECT_TRUE(Stage().IsProvenLost());
    ExpectNoticeClearOfTheCards("upright");
    f.Shot("lost_notice_upright");
    f.harness.Host().TurnDevice();
    f.harness.StepSeconds(1.5);
    f.Settle();
    ExpectNoticeClearOfTheCards("lying");
    f.Shot("lost_notice_lying");

    // Hint has nothing to show: its notice says why, and offers the give-up as ever.
    f.harness.TapNode("HUD/BottomPanelLandscape/MainButtons/Hint");
    f.harness.StepFrames(2);
    ASSERT_TRUE(f.harness.Get("HUD/NoHints").ActiveInHierarchy());
    const std::string said =
        f.harness.Get("HUD/NoHints/Message").GetComponent<platform::Text>()->GetText();
    EXPECT_NE(said.find("cannot be won from here"), std::string::npos) << said;
    f.harness.TapNode("HUD/NoHints/KeepPlaying");
    f.harness.StepFrames(2);

    const std::size_t back = Stage().GetExecutor().Count() - Stage().UndosToWinnable();
    ASSERT_LT(back, Stage().GetExecutor().Count());
    f.harness.TapNode("HUD/LostNotice/UndoToWinnable");
    player.Rest();
    EXPECT_EQ(Verdict(), Kind::Winnable);
    EXPECT_EQ(Stage().GetExecutor().Count(), back);
    EXPECT_FALSE(Notice().ActiveInHierarchy());

    // The smart hint: the next card of the winning line flies to its place and back.
    const auto hint = Stage().SmartHint();
    ASSERT_TRUE(hint.has_value());
    f.harness.TapNode("HUD/BottomPanelLandscape/MainButtons/Hint");
    f.harness.StepSeconds(0.15);
    f.Shot("smart_hint_lying");
    f.Settle();
    f.harness.Host().TurnDevice();
    f.harness.StepSeconds(1.5);
    f.Settle();
    f.harness.TapNode("HUD/BottomPanel/MainButtons/Hint");
    f.harness.StepSeconds(0.15);
    f.Shot("smart_hint_upright");
    f.Settle();
}

} // namespace
