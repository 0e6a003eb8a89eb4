/*
 * Drives whole scenes through SceneHarness and checks what comes out: clicks, drags, pixels, draw
 * counts, the virtual clock and files on disk. Small components record what reaches them, so a
 * test acts through the harness by node name, screen position or script, and then reads the
 * recorder. Most tests share a fixture with a full-screen table and a button on it, already drawn
 * once, and the undrawn, data folder and desktop tests build harnesses with options of their own.
 * The script tests parse text into a HarnessScript first and then run it against the same kind of
 * harness.
 */
#include "platform/harness/SceneHarness.h"
#include "platform/events/EventHandlers.h"
#include "platform/harness/HarnessScript.h"
#include "platform/scene/Component.h"
#include "platform/scene/DrawContext.h"
#include "platform/sdl/SdlRenderer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "common/TempFolder.h"
#include <filesystem>
#include <fstream>
#include <sstream>

namespace platform {
namespace {

namespace fs = std::filesystem;

// A coloured rectangle that turns red when clicked and records drags.
class Pad : public ComponentOf<Pad>,
            public IPointerClickHandler,
            public IBeginDragHandler,
            public IDragHandler,
            public IEndDragHandler {
public:
    explicit Pad(Color c) : color(c) {}
    Color color;
    int clicks = 0, begins = 0, drags = 0, ends = 0;
    Vec2 endAt{};

    // Table and button both answer yes, so a point beside the button lands on the table behind it.
    bool IsHitTarget() const override { return true; }
    void Draw(DrawContext& context) const override {
        context.FillRect(GetNode().GetLocalRect(), color);
    }
    void OnPointerClick(PointerEventData&) override {
        ++clicks;
        color = {255, 0, 0, 255};
        // An idle scene is not drawn again, so without this the new colour would never reach the
        // screen.
        MarkDirty();
    }
    void OnBeginDrag(PointerEventData&) override { ++begins; }
    void OnDrag(PointerEventData&) override { ++drags; }
    void OnEndDrag(PointerEventData& e) override {
        ++ends;
        // Kept in world coordinates, which is why the drag test converts its screen target before
        // comparing.
        endAt = e.position;
    }
};

// Counts the frames in which the back key was pressed.
class BackCounter : public ComponentOf<BackCounter> {
public:
    int backs = 0;
    // The bool adds 0 or 1 per frame, so a key reported as pressed over two frames would count
    // twice.
    void Update(double) override { backs += GetScene()->WasKeyPressed(Key::Back); }
};

// Writes down every hide and show the application goes through.
class PauseLog : public ComponentOf<PauseLog> {
public:
    std::vector<bool> pauses;
    void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
};

class SceneHarnessTest : public ::testing::Test {
protected:
    SceneHarnessTest() {
        Node& root = h.GetScene().Root();
        Node* table = root.CreateChild("Table");
        table->SetAnchors({0, 0}, {1, 1});
        table->SetSizeDelta({0, 0});
        table->AddComponent<Pad>(Color{0, 110, 40, 255});
        Node* button = table->CreateChild("Button");
        button->SetAnchoredPosition({0, -300}); // centre of the screen, 300 px lower
        button->SetSize({200, 100});
        pad = button->AddComponent<Pad>(Color{0, 0, 255, 255});
        back = root.AddComponent<BackCounter>();
        // Draws the first frame here, so tests take their draw counts from a settled scene.
        h.StepFrames(1);
    }
    // Reads the pixels back as rows of four bytes each and drops the fraction of p. ReadPixels
    // fills in w, so it has to run before the index is worked out. The point must lie on the
    // screen, since the index is used as it comes; alpha is reported as 255 whatever was read.
    Color PixelAt(Vec2 p) {
        int w = 0, hgt = 0;
        const auto px = h.Host().Backend().ReadPixels(w, hgt);
        const std::size_t i = (std::size_t(p.y) * w + std::size_t(p.x)) * 4;
        return {px[i], px[i + 1], px[i + 2], 255};
    }

    SceneHarness h;
    // Borrowed from nodes in h's scene, so both pointers are good only while h lives and the nodes
    // keep their components.
    Pad* pad = nullptr;
    BackCounter* back = nullptr;
};

TEST_F(SceneHarnessTest, NamedNodesAreFoundByPathOrNameAndPlacedOnTheScreen) {
    EXPECT_EQ(h.Find("Table/Button"), h.Find("Button"));
    EXPECT_EQ(h.Find("Nothing"), nullptr);
    // Find answers null for a missing node, while Get throws, so a test using Get needs no null
    // check.
    EXPECT_THROW(h.Get("Table/Nothing"), HarnessError);
    const Vec2 centre = h.ScreenCentre("Button");
    EXPECT_FLOAT_EQ(centre.x, 540);
    // The screen is 1080 by 2340, so its centre is (540, 1170). Anchored y grows upward and screen
    // y downward, so -300 becomes 1170 + 300 = 1470.
    EXPECT_FLOAT_EQ(centre.y, 1170 + 300);
    EXPECT_EQ(h.NodeAt(centre.x, centre.y), h.Find("Button"));
    // The button is 200 wide and reaches 100 to each side of its centre, so 150 to the right is
    // already table.
    EXPECT_EQ(h.NodeAt(centre.x + 150, centre.y), h.Find("Table"));
}

TEST_F(SceneHarnessTest, ATapOnANodeGoesThroughThePlatformAndRedrawsOnlyThen) {
    const std::uint64_t drawn = h.Host().Draws();
    h.StepFrames(10);
    EXPECT_EQ(h.Host().Draws(), drawn) << "an idle scene is not drawn again";

    h.TapNode("Button");
    EXPECT_EQ(pad->clicks, 1);
    // TapNode steps the frames it needs itself: on return the click has been handled and the one
    // redraw it caused is done.
    EXPECT_EQ(h.Host().Draws(), drawn + 1);
    EXPECT_THAT(PixelAt(h.ScreenCentre("Button")).r, 255);
    EXPECT_THAT(PixelAt({10, 10}).g, 110);

    h.TapNode("Button", 1); // a finger takes the same path
    EXPECT_EQ(pad->clicks, 2);
}

TEST_F(SceneHarnessTest, HiddenOrMissingNodesCannotBeTapped) {
    // The node still exists and Get still finds it; being inactive is enough to make the tap
    // throw.
    h.Get("Button").SetActive(false);
    EXPECT_FALSE(h.IsShown("Button"));
    EXPECT_THROW(h.TapNode("Button"), HarnessError);
    EXPECT_THROW(h.TapNode("Ghost"), HarnessError);
    EXPECT_EQ(pad->clicks, 0);
}

TEST_F(SceneHarnessTest, ADragIsOneGestureEndingWhereThePointerWasLifted) {
    h.DragNode("Button", 100, 200, 8);
    EXPECT_EQ(pad->begins, 1);
    EXPECT_GE(pad->drags, 1);
    EXPECT_EQ(pad->ends, 1);
    // The same press and release must not also count as a click once it has become a drag.
    EXPECT_EQ(pad->clicks, 0);
    const Vec2 world = h.GetScene().ScreenToWorld(100, 200);
    EXPECT_NEAR(pad->endAt.x, world.x, 0.5);
    EXPECT_NEAR(pad->endAt.y, world.y, 0.5);
}

TEST_F(SceneHarnessTest, KeysArriveOnTheNextFrameAndTimeIsVirtual) {
    h.PressKey(Key::Back);
    h.StepFrames(3);
    // Three frames pass but the press shows in just one of them, so holding state does not leak
    // into later frames.
    EXPECT_EQ(back->backs, 1);
    const double before = h.GetScene().Time().Now();
    h.StepSeconds(5);
    EXPECT_NEAR(h.GetScene().Time().Now() - before, 5.0, 1e-6);
}

TEST_F(SceneHarnessTest, TurningThePhoneAndAskingForLyingTurnsTheScene) {
    // Turning the device changes the sensor reading alone; the screen keeps its 1080 width until
    // the orientation is requested below.
    h.Host().TurnDevice();
    h.StepFrames(1);
    EXPECT_EQ(h.Host().Device().SensorOrientation(), DeviceOrientation::LandscapeLeft);
    EXPECT_EQ(h.GetScene().ScreenSize().x, 1080) << "the screen waits for the game's request";

    h.Host().Device().RequestScreenOrientation(DeviceOrientation::LandscapeLeft);
    h.StepFrames(1);
    EXPECT_EQ(h.GetScene().ScreenSize().x, 2340);
    EXPECT_EQ(h.GetScene().ScreenSize().y, 1080);
    EXPECT_EQ(h.Host().Renderer().Width(), 2340);
    EXPECT_EQ(h.Host().Device().SafeArea(), (RectI{132, 0, 2160, 1080}));
    // The button is anchored to the centre, so it follows the new width: 2340 / 2 = 1170.
    EXPECT_FLOAT_EQ(h.ScreenCentre("Button").x, 1170);
}

TEST(SceneHarnessUndrawn, StepsWithoutDrawingYetScreenshotsShowTheLatestScene) {
    HarnessOptions options;
    options.drawFrames = false;
    SceneHarness h(options);
    Node* table = h.GetScene().Root().CreateChild("Table");
    table->SetAnchors({0, 0}, {1, 1});
    table->SetSizeDelta({0, 0});
    Pad* pad = table->AddComponent<Pad>(Color{0, 110, 40, 255});
    h.StepFrames(5);
    const std::uint64_t drawn = h.Host().Draws();
    h.TapNode("Table");
    h.StepFrames(5);
    EXPECT_EQ(pad->clicks, 1) << "input and steps go on without drawing";
    EXPECT_EQ(h.Host().Draws(), drawn);

    testutil::TempFolder temp;
    ASSERT_TRUE(h.Screenshot(temp / "shot.png"));
    // The screenshot has to draw for itself here, as no stepped frame did, and it does so exactly
    // once.
    EXPECT_EQ(h.Host().Draws(), drawn + 1);
    int w = 0, hgt = 0;
    const auto px = h.Host().Backend().ReadPixels(w, hgt);
    // Byte 0 is the red of the first pixel, which the full-screen table covers. It was 0 before
    // the click, so 255 cannot come from an older picture.
    EXPECT_EQ(px[0], 255) << "the screenshot shows the clicked, red table";
}

TEST_F(SceneHarnessTest, ScreenshotsAreWrittenEvenWhenNothingChanged) {
    testutil::TempFolder temp;
    const fs::path dir = temp / "shot";
    fs::create_directories(dir);
    // Lets the scene go idle, so the file cannot depend on a redraw being due.
    h.StepFrames(2);
    ASSERT_TRUE(h.Screenshot(dir / "a.png"));
    EXPECT_GT(fs::file_size(dir / "a.png"), 100u);
    // A folder that does not exist is reported as false, not thrown, and is not created.
    EXPECT_FALSE(h.Screenshot(dir / "missing" / "b.png"));
    fs::remove_all(dir);
}

TEST(SceneHarnessData, EachHarnessHasItsOwnDataFolderForItsLifetime) {
    fs::path first, second;
    {
        // Both live at once, so their folders must differ, and both are destroyed at the end of
        // this block, before the checks that the folders are gone.
        SceneHarness a, b;
        first = a.Host().DataDir();
        second = b.Host().DataDir();
        EXPECT_TRUE(fs::is_directory(first));
        EXPECT_NE(first, second);
        // Leaves a file behind, so the clean-up has to remove a folder that is not empty.
        std::ofstream(first / "prefs.json") << "{}";
    }
    EXPECT_FALSE(fs::exists(first));
    EXPECT_FALSE(fs::exists(second));

    testutil::TempFolder temp;
    const fs::path mine = temp / "data";
    HarnessOptions options;
    options.dataDir = mine;
    { SceneHarness kept(options); }
    EXPECT_TRUE(fs::is_directory(mine)) << "a folder the test chose is left alone";
    fs::remove_all(mine);
}

TEST(SceneHarnessDesktop, AResizedWindowResizesTheSceneAndTurnsItUpright) {
    HarnessOptions options;
    options.profile = "desktop";
    SceneHarness h(options);
    EXPECT_EQ(h.Host().Device().ScreenOrientation(), DeviceOrientation::LandscapeLeft);
    h.Host().Resize(700, 1000);
    h.StepFrames(1);
    EXPECT_EQ(h.GetScene().ScreenSize().x, 700);
    EXPECT_EQ(h.GetScene().ScreenSize().y, 1000);
    EXPECT_EQ(h.Host().Renderer().Height(), 1000);
    // 700 by 1000 is taller than wide, hence portrait. On the desktop profile sensor and screen
    // both follow the window, with no request as on the phone.
    EXPECT_EQ(h.Host().Device().SensorOrientation(), DeviceOrientation::Portrait);
    EXPECT_EQ(h.Host().Device().ScreenOrientation(), DeviceOrientation::Portrait);
}

// ---- the script ------------------------------------------------------------------------------

TEST(HarnessScriptParse, BadLinesAreRefusedWithTheirLineNumber) {
    struct Case {
        const char* script;
        const char* message;
    };
    const Case cases[] = {
        {"step 1\nfly 3\n", "line 2 (fly): unknown command"},
        {"tap\n", "line 1 (tap): takes 1 to 2 arguments, got 0"},
        {"# only a comment\nturn now\n", "line 2 (turn): takes 0 to 0"},
        {"step 2\nscreenshot ../../home/x\n", "line 2 (screenshot): screenshot name"},
        {"screenshot /tmp/x\n", "must be a plain file name"},
        {"screenshot .hidden\n", "must be a plain file name"},
    };
    // Parsing alone must throw; nothing is run. The messages are matched as substrings, and the
    // third case shows that a comment line still counts towards the line number.
    for (const Case& c : cases) {
        std::istringstream in(c.script);
        try {
            HarnessScript::Parse(in);
            ADD_FAILURE() << "accepted: " << c.script;
        } catch (const ScriptError& e) {
            EXPECT_THAT(e.what(), ::testing::HasSubstr(c.message));
        }
    }
}

// The ending is added only when the name lacks it, so "menu.png" does not become "menu.png.png".
TEST(HarnessScriptParse, ShotNamesGetTheirEnding) {
    EXPECT_EQ(HarnessScript::ShotFile("shots", "menu-1"), fs::path("shots") / "menu-1.png");
    EXPECT_EQ(HarnessScript::ShotFile("shots", "menu.png"), fs::path("shots") / "menu.png");
}

TEST_F(SceneHarnessTest, AScriptTapsStepsAndWritesItsScreenshots) {
    testutil::TempFolder temp;
    const fs::path dir = temp / "script";
    // The folder is absent when the script starts, so the screenshot found later shows that Run
    // creates it.
    fs::remove_all(dir);
    std::istringstream in("step 2   # settle\n"
                          "tap Button\n"
                          "tap 5 5\n"
                          "key back\n"
                          "wait 0.5\n"
                          "screenshot after-tap\n");
    const std::vector<fs::path> shots = HarnessScript::Parse(in).Run(h, dir);
    // Two taps ran, but (5, 5) hits the table, whose Pad keeps its own count.
    EXPECT_EQ(pad->clicks, 1);
    EXPECT_EQ(back->backs, 1);
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_TRUE(fs::exists(dir / "after-tap.png"));
    fs::remove_all(dir);
}

TEST_F(SceneHarnessTest, HideTellsEveryComponentAndStopsTheClockUntilShow) {
    auto* log = h.GetScene().Root().AddComponent<PauseLog>();
    h.StepFrames(1);
    const double before = h.GetScene().Time().Now();
    std::istringstream in("hide\nwait 2\nshow\nwait 1\n");
    // The empty path is fine because this script takes no screenshot.
    HarnessScript::Parse(in).Run(h, fs::path{});
    EXPECT_EQ(log->pauses, (std::vector<bool>{true, false}));
    // Three seconds are waited in all; the two while hidden add nothing, which leaves 1.0.
    EXPECT_NEAR(h.GetScene().Time().Now() - before, 1.0, 0.05) << "no game time while hidden";
}

TEST_F(SceneHarnessTest, AFailingScriptLineSaysWhichAndWhy) {
    std::istringstream in("step 1\ntap Nowhere\n");
    // Parsing accepts any node name. The missing node shows up in Run, which has to put the line
    // number and command into the error.
    const HarnessScript script = HarnessScript::Parse(in);
    testutil::TempFolder shots;
    try {
        script.Run(h, shots.Path());
        FAIL() << "a tap on a missing node ran";
    } catch (const ScriptError& e) {
        EXPECT_THAT(e.what(), ::testing::HasSubstr("line 2 (tap): node \"Nowhere\""));
    }
    std::istringstream numbers("step 1.5\n");
    // Parse and Run sit in one expression, so the fraction may be refused by either.
    EXPECT_THROW(HarnessScript::Parse(numbers).Run(h, shots.Path()), ScriptError);
}

} // namespace
} // namespace platform
