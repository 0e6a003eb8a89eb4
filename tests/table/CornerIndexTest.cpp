// The corner index of a covered face-up card (rank and small suit) stays inside
// the strip the tableau fan leaves showing: for both face styles, on every
// screen profile upright and lying, whatever room the HUD leaves, and for every
// pile a game can make; and on the real lying table with a long squeezed run,
// drawn as a picture beside the test program (artifacts/table/).

#include "TableFixture.h"

#include "platform/device/DeviceProfile.h"
#include "platform/device/ScreenDevice.h"
#include "table/BetweenDistanceCard.h"
#include "table/CardImage.h"
#include "table/CardItem.h"
#include "table/SolitaireStageViewHelperClass.h"
#include "table/TableLayout.h"

#include <algorithm>
#include <cmath>

using table::CardImage;
using table::CardItem;

namespace {

/// How far down a face of the style its index reaches (card units).
float IndexDepth(int style) {
    const table::FacePlaces& p = CardImage::PlacesOf(style);
    return std::max(p.rank[1] + p.rank[3], p.small[1] + p.small[3]);
}

/// How far right it reaches: the waste fan shows 75 units of a covered card.
float IndexReach(int style) {
    const table::FacePlaces& p = CardImage::PlacesOf(style);
    return std::max(p.rank[0] + p.rank[2], p.small[0] + p.small[2]);
}

} // namespace

TEST(CornerIndex, RankAndSuitStayInTheStripOfEveryFanTheLayoutUses) {
    for (int style : {0, 1}) {
        SCOPED_TRACE(style);
        EXPECT_LE(IndexDepth(style), table::kMinOpenStep);
        EXPECT_LE(IndexReach(style), 150.0f) << "inside the card";
    }
    const float deepest = std::max(IndexDepth(0), IndexDepth(1));
    CardItem base;
    for (const platform::DeviceProfile& profile : platform::DeviceProfiles()) {
        for (bool lying : {false, true}) {
            platform::ScreenDevice device(profile);
            device.RequestScreenOrientation(lying ? platform::DeviceOrientation::LandscapeLeft
                                                  : platform::DeviceOrientation::Portrait);
            const platform::Vec2 screen{static_cast<float>(device.ScreenWidth()),
                                        static_cast<float>(device.ScreenHeight())};
            const platform::RectI safe = device.SafeArea();
            const float bottom = screen.y - static_cast<float>(safe.y + safe.h);
            // The HUD's own band, a taller one (a banner under the buttons) and none at all.
            for (float floor : {-1.0f, bottom + static_cast<float>(safe.h) * 0.3f, bottom}) {
                const table::TableLayout l = table::ComputeTableLayout(screen, safe, false, floor);
                for (int closed = 0; closed <= 6; ++closed) {
                    for (int open = 2; open <= 13; ++open) {
                        // The pile's views: its base, the face-down cards, the run. The first
                        // card sits on the base; the first face-up card steps off a face-down.
                        const int views = 1 + closed + open;
                        const table::FanSteps steps = table::FitFanSteps(
                            {base.OffSetChildCard(views, true, l.upright, l.ratio),
                             base.OffSetChildCard(views, false, l.upright, l.ratio)},
                            closed, open - 1, CardItem::kHeight, l.tableauFreeHeight);
                        ASSERT_GE(-steps.open, deepest - 1e-3f)
                            << profile.name << (lying ? " lying" : " upright") << ", floor "
                            << floor << ", " << closed << " down and " << open << " up";
                        ASSERT_LE(steps.closed, 0.0f);
                    }
                }
            }
        }
    }
}

TEST(CornerIndex, ALongRunOnTheLyingTableShowsEveryIndexWhole) {
    tabletest::TableFixture t("phone", false);
    t.harness.Host().TurnDevice();
    t.harness.StepFrames(3);
    t.Settle();
    table::SolitaireStageViewHelperClass& view = t.View();
    ASSERT_FALSE(view.Layout().upright);
    // Twelve cards from the stock, face up, on the pile of six face-down cards and one face-up:
    // the longest run a game can make on the tallest pile.
    CardItem* pile = view.tableuStacks[6];
    for (int k = 0; k < 12; ++k) {
        CardItem* card = view.stockStack->getChildestCard();
        ASSERT_NE(card, view.stockStack);
        card->openCard(true);
        view.MoveCard(card, pile->getChildestCard(), false, nullptr);
    }
    view.SetDistanceBetweenCard(true);
    t.Settle();
    int covered = 0;
    for (CardItem* c = pile->childCard(); c && c->childCard(); c = c->childCard()) {
        if (!c->isOppened)
            continue;
        ++covered;
        const float strip = std::fabs(c->childCard()->rect().LocalPosition().y);
        EXPECT_GE(strip, std::max(IndexDepth(0), IndexDepth(1))) << "card " << c->Id;
    }
    EXPECT_GE(covered, 12);
    for (int style : {0, 1}) {
        t.settings.visualCardFacesSet = style;
        view.ChangeCardFace();
        ASSERT_TRUE(t.harness.Screenshot(tabletest::ArtifactDir() /
                                         ("long_run_lying_style_" + std::to_string(style) +
                                          ".png")));
    }
}
