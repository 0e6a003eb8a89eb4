// The calendar's views without the screen: a cell's medal swing and halo pulse over
// time, and the collection of layouts passing commands to each and asking the first.

#include "daily/CellView.h"
#include "daily/ViewCollection.h"
#include "platform/scene/Node.h"
#include "platform/world/Scene.h"
#include "platform/ui/Image.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

namespace {

using Calendar::CellView;

/// One cell with its medal and halo in a scene.
class Cell : public ::testing::Test {
protected:
    // The view works on its two child nodes through references, so both are set before
    // HideComponents runs. The halo also gets an Image, because the pulse is read back from that
    // image's colour.
    Cell() : scene(400, 400) {
        platform::Node* node = scene.Root().CreateChild("Cell");
        view = node->AddComponent<CellView>();
        medal = node->CreateChild("Medal");
        halo = node->CreateChild("Halo");
        halo->AddComponent<platform::Image>();
        view->goldMedalObj = medal->Ref();
        view->haloObj = halo->Ref();
        view->HideComponents();
    }
    // Feeds the time in steps of 0.05 s. The 1e-9 margin absorbs rounding in the summed t: ten
    // steps may add up to slightly less than 0.5, and without the margin an eleventh would run.
    void Run(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 0.05)
            view->Update(0.05);
    }
    platform::Scene scene;
    CellView* view = nullptr;
    platform::Node* medal = nullptr;
    platform::Node* halo = nullptr;
};

TEST_F(Cell, TheMedalSwingsForFiveSecondsThenRestsFacingFront) {
    view->AnimateGoldMedal();
    EXPECT_TRUE(medal->ActiveInHierarchy());
    struct Case {
        double at;
        float angle;
    };
    // Each `at` is added to the time already run, so the checks fall at 0.25, 0.5 and 1.0 s. The
    // angle follows sin(4t) * 80: about 67.3, 72.7 and -60.5 degrees.
    for (const Case c : {Case{0.25, std::sin(1.0f) * 80}, Case{0.25, std::sin(2.0f) * 80},
                         Case{0.5, std::sin(4.0f) * 80}}) {
        Run(c.at);
        EXPECT_NEAR(view->MedalAngle(), c.angle, 0.5f) << "after " << view->rotateTime;
        // The turn is shown by narrowing the node: 67.3 degrees gives an x scale of about 0.39.
        // Cosine ignores the sign, so a swing to either side looks equally narrow.
        EXPECT_NEAR(medal->LocalScale().x, std::cos(c.angle * 3.14159265f / 180), 0.01f);
    }
    // The total is now 5.1 s, two steps past the end, so rounding in the summed time cannot leave
    // the swing still running.
    Run(4.1);
    EXPECT_FALSE(view->isAnimateMedal);
    EXPECT_EQ(view->MedalAngle(), 0);
    EXPECT_FLOAT_EQ(medal->LocalScale().x, 1);
    EXPECT_TRUE(medal->ActiveInHierarchy()) << "the mark stays";
}

TEST_F(Cell, TheHaloPulsesBetweenClearAndOpaque) {
    view->ShowHalo(true);
    const auto alpha = [&] { return halo->GetComponent<platform::Image>()->GetColor().a; };
    // Alpha starts at 1 and changes by one unit a second, so half a second leaves 0.5.
    Run(0.5);
    EXPECT_NEAR(view->alphaHalo, 0.5f, 0.01f) << "fading first";
    Run(0.6);
    // Ten more steps reach 0 and two climb back to 0.1. The 0.06 tolerance allows the turn to come
    // one step of 0.05 earlier or later.
    EXPECT_NEAR(view->alphaHalo, 0.1f, 0.06f) << "turned at 0";
    EXPECT_TRUE(view->forwardHalo);
    Run(1.0);
    EXPECT_GT(view->alphaHalo, 0.8f);
    // The cast cuts the fraction off instead of rounding, so the expected byte is computed in the
    // same way.
    EXPECT_EQ(alpha(), static_cast<std::uint8_t>(view->alphaHalo * 255));
    // Ten seconds cover several turns at both ends. A step that overshoots 0 or 1 would give a
    // value that does not fit the colour byte.
    for (int i = 0; i < 200; ++i) {
        view->Update(0.05);
        ASSERT_GE(view->alphaHalo, 0);
        ASSERT_LE(view->alphaHalo, 1);
    }
    view->ShowHalo(false);
    EXPECT_FALSE(halo->ActiveInHierarchy());
    EXPECT_FALSE(view->isAnimateHalo);
}

/// A layout that records what it was told.
class RecordingView : public Calendar::AbstractCalendarView {
public:
    // Commands append a word and a space in the order they arrive, so one string comparison checks
    // both content and order.
    std::string calls;
    int date = 0;
    void ShowMainPanel(bool) override { calls += "main "; }
    void InitView() override { calls += "init "; }
    void HideAllCells() override { calls += "hide "; }
    void CellObjSetActive(int i, bool) override { calls += "active" + std::to_string(i) + " "; }
    void CellViewHideComponents(int) override {}
    // Keeps the date without logging it and ignores the cell index; the two question methods below
    // answer from this value.
    void CellViewSetDate(int, int d) override { date = d; }
    void CellViewSetActiveCell(int, bool) override {}
    void CellViewShowDouble(int) override { calls += "double "; }
    void CellViewShowGoldMedal(int) override {}
    void CellViewAnimateGoldMedal(int) override {}
    void CellViewShowHalo(int, bool) override {}
    bool CellViewIsActiveCell(int) override { return date > 0; }
    int CellViewGetDate(int) override { return date; }
    void ShowMonthYear(const std::string& info) override { calls += info + " "; }
    void ShowArrows(bool, bool) override {}
    void ShowRankingPanel(const std::string&, bool, const std::string&, const std::string&,
                          const std::string& progress) override {
        calls += progress + " ";
    }
    void ShowRankNeed(bool, const std::string&) override {}
    void InitTournamentManager(std::function<void()>, std::function<void()>, bool) override {}
    void InitTournamentRecord() override {}
};

TEST(ViewCollectionTest, CommandsGoToEveryLayoutQuestionsToTheFirst) {
    RecordingView a, b;
    Calendar::ViewCollection views;
    // The collection holds plain pointers. The layouts are declared before it and so outlive it.
    views.collection = {&a, &b};
    views.ShowMonthYear("FABRUARY 2021");
    views.CellObjSetActive(6, true);
    views.ShowRankingPanel("n", true, "m", "NONE", "3/28");
    views.CellViewSetDate(6, 4);
    EXPECT_EQ(a.calls, "FABRUARY 2021 active6 3/28 ");
    EXPECT_EQ(b.calls, a.calls);
    // Both layouts received 4. Changing only the second makes their answers differ, so a 4 can
    // only come from the first.
    b.date = 9;
    EXPECT_EQ(views.CellViewGetDate(6), 4) << "the first layout answers";
    EXPECT_TRUE(views.CellViewIsActiveCell(6));
}

TEST(ViewCollectionTest, AnEmptyCollectionCannotAnswer) {
    Calendar::ViewCollection views;
    views.ShowMainPanel(true); // commands go nowhere
    // FAIL leaves the test at once instead of throwing a logic_error, so the catch below cannot
    // swallow a missing exception. The message must begin with the name of the method that was
    // asked.
    try {
        views.CellViewIsActiveCell(0);
        FAIL() << "no layout to ask";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "CellViewIsActiveCell error");
    }
    try {
        views.CellViewGetDate(0);
        FAIL() << "no layout to ask";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "CellViewGetDate error");
    }
}

} // namespace
