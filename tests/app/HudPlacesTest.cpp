// Where the HUD puts its panels in the running application, on the phone, the
// tablet and the desktop window, upright and lying, with either hand: the choice
// panel opens over the "New" button that opened it; lying, the auto-complete
// button lies where no card can be; and sliding the bottom panel away gives the
// table the room it leaves (and taking it back returns it).

#include "AppFixture.h"

#include "app/StageScreen.h"
#include "game/hud/HUDController.h"
#include "game/hud/HideBottomPanelAnim.h"
#include "platform/scene/Node.h"
#include "storage/GameSettings.h"
#include "table/CardItem.h"
#include "table/SolitaireStageViewHelperClass.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Pose {
    const char* profile;
    const char* name;
    bool lying;
    bool leftHanded;
};

bool Overlap(const platform::RectF& a, const platform::RectF& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

class HudPlacesTest : public ::testing::TestWithParam<Pose> {
protected:
    HudPlacesTest() : f(GetParam().profile, false) {
        f.profile = std::string(GetParam().profile) + "_" + GetParam().name;
        f.StartInPose(GetParam().lying, GetParam().leftHanded);
    }

    std::string Buttons() const {
        return GetParam().lying ? "HUD/BottomPanelLandscape/MainButtons/"
                                : "HUD/BottomPanel/MainButtons/";
    }
    platform::RectF Rect(const std::string& path) {
        return ScreenRect(f.harness.GetScene(), f.harness.Get(path));
    }

    AppFixture f;
};

/// The same on lying screens only.
class LyingHudPlacesTest : public HudPlacesTest {};

} // namespace

TEST_P(HudPlacesTest, TheChoicePanelOpensOverItsNewButton) {
    f.harness.TapNode(Buttons() + "New");
    f.harness.StepFrames(2);
    ASSERT_TRUE(f.harness.IsShown("HUD/ChoicePanel"));
    const platform::RectF button = Rect(Buttons() + "New");
    const platform::RectF panel = Rect("HUD/ChoicePanel");
    const float x = button.x + button.w / 2;
    EXPECT_GE(x, panel.x) << "the panel lies off to the right of its button";
    EXPECT_LE(x, panel.x + panel.w) << "the panel lies off to the left of its button";
    EXPECT_LE(panel.y + panel.h, button.y) << "over the button, not on it";
    EXPECT_LT(button.y - (panel.y + panel.h), button.h) << "right above the button";
    f.Shot("choice_panel_by_new");
}

TEST_P(LyingHudPlacesTest, TheAutoCompleteButtonLiesWhereNoCardCan) {
    app::StageScreen& s = *f.app->Stage();
    f.app->Settings().isAutoCompleteSet = true;
    s.Hud().VisibleButtonComplete(true);
    f.harness.StepFrames(2);
    const std::string button = "HUD/AutoCompleteLand";
    ASSERT_TRUE(f.harness.IsShown(button));
    const platform::RectF r = Rect(button);
    table::SolitaireStageViewHelperClass& view = s.View();
    // No tableau card can leave its column, and the side piles stay in their rows.
    for (table::CardItem* base : view.tableuStacks) {
        platform::RectF column = ScreenRect(f.harness.GetScene(), base->GetNode());
        column.y = 0;
        column.h = f.harness.GetScene().ScreenSize().y;
        EXPECT_FALSE(Overlap(r, column)) << base->GetNode().Path();
    }
    for (table::CardItem* pile : view.foundationStacks)
        EXPECT_FALSE(Overlap(r, ScreenRect(f.harness.GetScene(), pile->GetNode())));
    for (table::CardItem* pile : {view.stockStack, view.containerStack}) {
        platform::RectF fan = ScreenRect(f.harness.GetScene(), pile->GetNode());
        fan.w *= 2; // the waste fans one card to the right
        EXPECT_FALSE(Overlap(r, fan)) << pile->GetNode().Path();
    }
    // Clear of the buttons and the figures below it too.
    EXPECT_LE(r.y + r.h, Rect(Buttons() + "New").y);
    f.Shot("auto_complete_lying");
}

TEST_P(HudPlacesTest, TheTableTakesTheRoomTheBottomPanelLeaves) {
    app::StageScreen& s = *f.app->Stage();
    table::SolitaireStageViewHelperClass& view = s.View();
    game::hud::HideBottomPanelAnim* panel =
        GetParam().lying ? s.Hud().bottomPanelLandscape : s.Hud().bottomPanel;
    const float screenH = f.harness.GetScene().ScreenSize().y;
    // The lowest the piles may reach (pixels from the screen's foot).
    const auto floorOf = [](const table::TableLayout& l) {
        return l.tableau[0].y + table::CardItem::kHeight * l.scale / 2 -
               l.tableauFreeHeight * l.scale;
    };
    // The top of the lowest thing of the HUD the piles must keep clear of.
    const auto hudTop = [&] {
        float top = Rect("Table/BottomPanelHandle/Tab").y;
        if (GetParam().lying)
            top = std::min(top, Rect("HUD/StatusBarLandscape").y);
        if (s.Hud().isBottomPanelShown)
            top = std::min(top, Rect(Buttons() + "New").y);
        return screenH - top;
    };
    const table::TableLayout shown = view.Layout();
    EXPECT_NEAR(floorOf(shown), hudTop(), 1.0f);
    f.harness.TapNode("Table/BottomPanelHandle");
    f.Step(1);
    ASSERT_FALSE(s.Hud().isBottomPanelShown);
    const table::TableLayout away = view.Layout();
    EXPECT_GE(away.scale, shown.scale) << "the cards never shrink for the room gained";
    EXPECT_GT(away.tableauFreeHeight, shown.tableauFreeHeight);
    // The piles may reach down to what is left of the HUD, and no further.
    EXPECT_NEAR(floorOf(away), hudTop(), 1.0f);
    EXPECT_LT(floorOf(away), floorOf(shown) - panel->targetPanel.Get()->Rect().sizeDelta.y / 5);
    f.Shot("panel_away_table");
    f.harness.TapNode("Table/BottomPanelHandle");
    f.Step(1);
    EXPECT_EQ(view.Layout().tableauFreeHeight, shown.tableauFreeHeight);
    EXPECT_EQ(view.Layout().scale, shown.scale);
}

INSTANTIATE_TEST_SUITE_P(Poses, HudPlacesTest,
                         ::testing::Values(Pose{"phone", "phone_upright", false, false},
                                           Pose{"phone", "phone_lying_right", true, false},
                                           Pose{"phone", "phone_lying_left", true, true},
                                           Pose{"tablet", "tablet_upright", false, true},
                                           Pose{"tablet", "tablet_lying", true, false},
                                           Pose{"desktop", "desktop_lying", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(Poses, LyingHudPlacesTest,
                         ::testing::Values(Pose{"phone", "phone_lying_right", true, false},
                                           Pose{"phone", "phone_lying_left", true, true},
                                           Pose{"tablet", "tablet_lying", true, false},
                                           Pose{"desktop", "desktop_lying", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });
