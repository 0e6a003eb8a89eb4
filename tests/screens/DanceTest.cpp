// The celebration: the packaged track shapes, the track maths, the rotation
// counter, the phases of a show and its end action run once.

#include "common/PackagedAsset.h"
#include "platform/AssetStore.h"
#include "platform/scene/Node.h"
#include "platform/world/Scene.h"
#include "storage/GameSettings.h"
#include "table/dance/AnimationSettings.h"
#include "table/dance/DanceIniter.h"
#include "table/dance/DanceManager.h"

#include <gtest/gtest.h>

#include <cmath>

using platform::Vec2;
using table::AnimationSettings;
using table::DancerData;

namespace {

// Loads the packaged shapes on the first call and leaves the instance in place, so later calls
// from other tests in the same process reuse it instead of reading the asset again.
const AnimationSettings& Shapes() {
    if (!AnimationSettings::HasInstance())
        AnimationSettings::Load(
            platform::AssetStore(std::string(SOLITAIRE_SOURCE_DIR) + "/assets"));
    return AnimationSettings::Instance();
}

// The unit square has a perimeter of 4, so a fraction of a lap turns into a distance by
// multiplying by 4. Init has not run on the returned data; the caller runs it before asking for
// lengths or positions.
DancerData Square(int cards, float lap) {
    DancerData d;
    d.Add({{0, 0}, {1, 0}, {1, 1}, {0, 1}}, cards, lap);
    return d;
}

class DanceFixture : public ::testing::Test {
protected:
    DanceFixture() : scene(1000, 800) {
        // Loading here keeps the fixture independent of whether an earlier test has already loaded
        // the shapes.
        Shapes();
        area = scene.Root().CreateChild("DancePlace");
        area->SetAnchors({0, 0}, {1, 1});
        area->SetSizeDelta({0, 0});
        manager = area->AddComponent<table::DanceManager>();
        // A fixed seed makes the manager's random choices the same on every run.
        manager->Seed(7);
        for (int f = 0; f < 4; ++f) {
            platform::Node* n = scene.Root().CreateChild("Foundation" + std::to_string(f));
            n->SetAnchors({0, 0}, {0, 0});
            // The four foundations stand in a row at x = 100, 200, 300 and 400, all at y = 700.
            n->SetAnchoredPosition({100.0f + 100 * static_cast<float>(f), 700});
            foundations[static_cast<std::size_t>(f)] = n;
        }
        settings.danceTotalCounter = 31;
        initer.manager = manager;
        initer.settings = &settings;
    }
    // Runs frames of 0.02 s. The 1e-9 margin absorbs rounding in the running sum: if ten additions
    // of 0.02 end a hair below 0.2, Step(0.2) still stops after ten frames and not eleven.
    void Step(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 0.02)
            scene.Step(0.02);
    }

    platform::Scene scene;
    platform::Node* area = nullptr;
    table::DanceManager* manager = nullptr;
    std::array<platform::Node*, 4> foundations{};
    storage::GameSettings settings;
    table::DanceIniter initer;
};

} // namespace

TEST(AnimationSettingsTest, EveryPackagedShapeIsAClosedPolygonInTheUnitSquare) {
    const AnimationSettings& s = Shapes();
    ASSERT_EQ(s.All().size(), AnimationSettings::kTrackCount);
    for (const std::string& name : table::TrackNames()) {
        SCOPED_TRACE(name);
        const table::Track& t = s.Get(name);
        ASSERT_GE(t.size(), 3u);
        for (Vec2 p : t) {
            EXPECT_TRUE(p.x >= 0 && p.x <= 1 && p.y >= 0 && p.y <= 1);
        }
        DancerData d;
        // One card and a lap of one second are both valid, so a failing Init can only be blamed on
        // the shape.
        d.Add(t, 1, 1);
        EXPECT_TRUE(d.Init());
    }
}

TEST(AnimationSettingsTest, DamagedAssetNamesTheShape) {
    EXPECT_THROW(AnimationSettings::Parse(R"({"TriangleUp": [[0, 0], "x"]})"), std::runtime_error);
    // Broken JSON may surface as the parser's own exception type, so only std::exception is
    // required here, while a wrong shape must be a runtime_error.
    EXPECT_THROW(AnimationSettings::Parse("{"), std::exception);
}

TEST(AnimationSettingsTest, APointOfTheWrongTypeOrOffTheUnitSquareNamesItsPlace) {
    // The pointer says which value of the packaged asset is replaced, and the key is how the error
    // must name that place: "/Star/3/0" becomes Star[3][0].
    const struct {
        const char* pointer;
        nlohmann::json value;
        const char* key;
    } cases[] = {
        {"/Star/3/0", 1e300, "Star[3][0]"},
        {"/Star/3/1", -0.25, "Star[3][1]"},
        {"/Atom2/0/0", 1.5, "Atom2[0][0]"},
        {"/Atom2/0/1", "x", "Atom2[0][1]"},
        {"/Atom2/1", {0.5}, "Atom2[1]"},
        {"/Cross4", "square", "Cross4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.pointer) + " = " + c.value.dump());
        try {
            AnimationSettings::Parse(
                testutil::PackagedWith(AnimationSettings::AssetName, c.pointer, c.value));
            // Reached only when Parse accepted the bad value.
            ADD_FAILURE() << "taken";
        } catch (const std::runtime_error& e) {
            // The closing quote is part of the searched text, so a message about Atom2[1][0] would
            // not pass for Atom2[1].
            EXPECT_NE(std::string(e.what()).find("AnimationSettings asset: \"" +
                                                 std::string(c.key) + '"'),
                      std::string::npos)
                << e.what();
        }
    }
}

TEST(DancerDataTest, PositionsWalkTheClosedPolygon) {
    DancerData d = Square(4, 4);
    ASSERT_TRUE(d.Init());
    EXPECT_FLOAT_EQ(d.TrackLength(0), 4);
    struct Case {
        float u;
        Vec2 point;
    };
    // The argument is a fraction of the perimeter: 0.125 * 4 = 0.5 lies halfway along the first
    // side, and 0.875 * 4 = 3.5 lies halfway along the last side, at (0, 0.5). A full lap of 1
    // comes back to the first point.
    for (Case c : {Case{0, {0, 0}}, Case{0.125f, {0.5f, 0}}, Case{0.5f, {1, 1}},
                   Case{0.875f, {0, 0.5f}}, Case{1, {0, 0}}}) {
        SCOPED_TRACE(c.u);
        const Vec2 p = d.CalculatePosition(0, c.u);
        EXPECT_NEAR(p.x, c.point.x, 1e-5);
        EXPECT_NEAR(p.y, c.point.y, 1e-5);
    }
    // Four cards a quarter apart, the one computed last first.
    const auto pivots = d.GetTrackPivots(0, 0.1f);
    ASSERT_EQ(pivots.size(), 4u);
    // With the lead at 0.1 the cards sit at 0.1, 0.35, 0.6 and 0.85 of the lap, stored in reverse,
    // so index 0 holds 0.85 and index 3 holds 0.1.
    EXPECT_NEAR(pivots[0].y, d.CalculatePosition(0, 0.85f).y, 1e-5);
    EXPECT_NEAR(pivots[3].x, d.CalculatePosition(0, 0.1f).x, 1e-5);
}

TEST(DancerDataTest, DegenerateTracksFailInit) {
    DancerData empty;
    EXPECT_TRUE(empty.Init()); // no tracks: nothing to measure
    DancerData point;
    // Two equal points give a track of zero length, which Init refuses just as it refuses zero
    // cards or a zero lap time below.
    point.Add({{0.5f, 0.5f}, {0.5f, 0.5f}}, 5, 3);
    EXPECT_FALSE(point.Init());
    EXPECT_FALSE(Square(0, 3).Init());
    EXPECT_FALSE(Square(4, 0).Init());
}

TEST(DancerDataTest, LapClockWrapsAndMarksTheLoop) {
    DancerData d = Square(4, 5);
    d.Init();
    d.AddTimeToCircle(0, 4);
    EXPECT_FALSE(d.IsLoop(0));
    d.AddTimeToCircle(0, 7); // 11 s: two laps and 1 s
    EXPECT_TRUE(d.IsLoop(0));
    // The remainder of 11 s over a 5 s lap is 1 s, and 1 / 5 = 0.2 of a lap.
    EXPECT_NEAR(d.NormalizeCircleTime(0), 0.2f, 1e-5);
}

TEST_F(DanceFixture, RotationCounterWrapsWithAtLeast) {
    struct Case {
        int counter, total, next;
        int tracks;
    };
    // The tracks belong to the counter as it stood before the call; the counter is then raised by
    // one and goes back to 0 once it reaches or exceeds the total. So 30 of 31 gives 31 and wraps,
    // and 3 of 2 gives 4 and wraps as well.
    const Case cases[] = {
        {30, 31, 0, 1}, // the last row, then back to the first
        {0, 31, 1, 1},  // choreography 0: one star track
        {45, 31, 0, 0}, // a stored counter past the rows: no tracks once, then the first row
        {3, 2, 0, 2},   // a counter past a smaller rotation starts it again
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.counter);
        settings.danceCurrentCounter = c.counter;
        settings.danceTotalCounter = c.total;
        EXPECT_EQ(initer.GetNextDanceTrack().Count(), c.tracks);
        EXPECT_EQ(settings.danceCurrentCounter, c.next);
    }
}

TEST_F(DanceFixture, ShowWakesRunsTheTrackAndScattersThenEndsOnce) {
    int ended = 0;
    settings.danceCurrentCounter = 1; // three tracks woken in parallel
    initer.Show(foundations, [&] { ++ended; });
    ASSERT_TRUE(manager->isAnimate);
    Step(0.2);
    // The first card of track 0 (card 0) and of track 1 (card 13) leave together.
    EXPECT_TRUE(manager->danceCard[0].Started());
    EXPECT_TRUE(manager->danceCard[13].Started());
    // Card 12 is the last before track 1 begins at card 13, so it is still waiting its turn after
    // 0.2 s.
    EXPECT_FALSE(manager->danceCard[12].Started());
    // The checks follow the show's clock: circling by 2.7 s, scattering by 22.8 s, over by 23.4 s.
    // Changing a phase's length means moving these steps too.
    Step(2.5);
    EXPECT_TRUE(manager->isCircleAnimate);
    Step(20.1);
    EXPECT_TRUE(manager->isOutsideFlying);
    Step(0.6);
    EXPECT_FALSE(manager->isAnimate);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(area->FindChild("Dancer0")->ActiveSelf());
}

TEST_F(DanceFixture, TapEndsAtOnceAndTheScatterEndRunsNothingMore) {
    int finished = 0;
    std::function<void()> shield;
    bool shieldsDown = false;
    // The first callback receives the tap handler and keeps it, so the test can tap whenever it
    // likes.
    initer.Celebrate(
        foundations, [&](std::function<void()> onTap) { shield = std::move(onTap); },
        [&] { shieldsDown = true; }, [&] { ++finished; });
    Step(1);
    // Calling an empty std::function would throw, so the test stops here if no handler was handed
    // over.
    ASSERT_TRUE(shield);
    shield();
    // The end action runs on the tap itself, while the cards are still flying out; the end of the
    // scatter must not run it again.
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(shieldsDown);
    EXPECT_TRUE(manager->isOutsideFlying);
    Step(0.6);
    EXPECT_FALSE(manager->isAnimate);
    shield(); // a late second tap
    EXPECT_EQ(finished, 1);
}

TEST_F(DanceFixture, ScatterEndsLieOutsideTheAreaOnTheCardsSide) {
    initer.Show(foundations, {});
    Step(1);
    // Called directly to fill the start and end positions without waiting for the scatter phase.
    manager->CreateFinalCardPosition();
    const Vec2 size = area->Size();
    for (int k = 0; k < 52; ++k) {
        const Vec2 start = manager->startOutsizeCardPos[static_cast<std::size_t>(k)];
        const Vec2 end = manager->finalOutsizeCardPos[static_cast<std::size_t>(k)];
        // The comparisons are strict, so an end point exactly on the border counts as outside.
        EXPECT_FALSE(end.x > 0 && end.x < size.x && end.y > 0 && end.y < size.y) << k;
        // A card starting right of the middle, x = 500 here, must not leave past the left edge.
        if (start.x > size.x / 2) {
            EXPECT_GE(end.x, 0) << k;
        }
    }
}

TEST_F(DanceFixture, RunBeforeInitRaises) {
    // The fixture only adds and seeds the manager; without a Show before it, Run has no dance
    // prepared and must throw.
    EXPECT_THROW(manager->Run({}), std::logic_error);
}
