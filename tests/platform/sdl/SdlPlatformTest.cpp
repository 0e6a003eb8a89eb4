/*
 * Runs the whole SDL platform headless, with a client that records its input. Tests put events
 * into SDL's own queue or ask the device for a turn, then call Tick, which handles them through a
 * FrameLoop; the results are read from the client, the screenshot folder or the screen's pixels.
 * The fixture builds the platform before any event is pushed, as SDL's queue must be running by
 * then.
 */
#include "platform/sdl/SdlPlatform.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/time/VirtualClock.h"

#include <SDL.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "common/TempFolder.h"
#include <filesystem>
#include <vector>

namespace platform {
namespace {

namespace fs = std::filesystem;

// Fills the screen and remembers what it was given.
class FillClient : public IFrameClient {
public:
    std::vector<InputEvent> inputs;
    // Starts true so that the first Tick draws; Draw then clears it, and later frames have nothing
    // new to show.
    bool dirty = true;
    void HandleInput(const InputEvent& e) override { inputs.push_back(e); }
    void Step(double) override {}
    bool NeedsRedraw() const override { return dirty; }
    void Draw(IRenderer& r) override {
        r.FillRect({0, 0, float(r.Width()), float(r.Height())}, {10, 120, 60, 255});
        dirty = false;
    }
    int Count(InputEvent::Type type) const {
        int n = 0;
        for (const InputEvent& e : inputs)
            n += e.type == type;
        return n;
    }
};

void PushKey(SDL_Keycode key) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    SDL_PushEvent(&e);
}

class SdlPlatformTest : public ::testing::Test {
protected:
    // The screenshot folder lies inside the temporary one, so numbering starts from an empty place
    // in each test.
    SdlPlatformTest() : assets(SOLITAIRE_SOURCE_DIR "/assets") {
        shots = temp.Path() / "shots";
        SdlPlatformOptions o;
        o.profile = FindDeviceProfile("phone");
        o.headless = true;
        o.screenshotDir = shots;
        platform = std::make_unique<SdlPlatform>(o, assets);
    }
    ~SdlPlatformTest() override {
        // The platform goes first, while the assets, client and clock still exist and before its
        // screenshot folder is removed.
        platform.reset();
        fs::remove_all(shots);
    }
    testutil::TempFolder temp;
    AssetStore assets;
    fs::path shots;
    std::unique_ptr<SdlPlatform> platform;
    FillClient client;
    VirtualClock clock;
};

TEST_F(SdlPlatformTest, DeskKeysTurnTheDeviceAndSaveNumberedScreenshots) {
    FrameLoop loop(client, clock);
    // Uses up the first draw, so the screenshot below is asked for when the client wants no
    // redraw.
    ASSERT_TRUE(platform->Tick(loop));
    PushKey(SDLK_F12);
    PushKey(SDLK_F5);
    ASSERT_TRUE(platform->Tick(loop));
    EXPECT_TRUE(fs::exists(shots / "shot-1.png")) << "saved though nothing changed";
    EXPECT_EQ(platform->Device().SensorOrientation(), DeviceOrientation::LandscapeLeft);
    PushKey(SDLK_F12);
    ASSERT_TRUE(platform->Tick(loop));
    EXPECT_TRUE(fs::exists(shots / "shot-2.png"));
    EXPECT_EQ(client.Count(InputEvent::Type::KeyDown), 0) << "desk keys are not the game's";
}

TEST_F(SdlPlatformTest, ATurnTheGameAsksForResizesTheWindowOnce) {
    FrameLoop loop(client, clock);
    platform->Tick(loop);
    platform->Device().RequestScreenOrientation(DeviceOrientation::LandscapeRight);
    platform->Tick(loop);
    // A further Tick would show a resize being sent again; the count of one covers all three
    // Ticks.
    platform->Tick(loop);
    ASSERT_EQ(client.Count(InputEvent::Type::WindowResized), 1);
    for (const InputEvent& e : client.inputs)
        if (e.type == InputEvent::Type::WindowResized) {
            EXPECT_EQ(e.width, 2340);
            EXPECT_EQ(e.height, 1080);
        }
    int w = 0, h = 0;
    EXPECT_FALSE(platform->Backend().ReadPixels(w, h).empty());
    EXPECT_EQ(w, 2340);
    EXPECT_EQ(h, 1080);
}

TEST_F(SdlPlatformTest, QuitEndsTheLoop) {
    FrameLoop loop(client, clock);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    // Tick answers false to stop the loop, yet the client still receives the Quit event, once.
    EXPECT_FALSE(platform->Tick(loop));
    EXPECT_EQ(client.Count(InputEvent::Type::Quit), 1);
}

} // namespace
} // namespace platform
