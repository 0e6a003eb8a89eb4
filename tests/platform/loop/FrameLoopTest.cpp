/*
 * Checks how FrameLoop turns clock time and window events into steps and draws for its client.
 * Each test moves a virtual clock by hand, calls Iterate with a counting surface, and compares
 * what the client recorded, so no real time passes. Asking NextDueIn before an iteration matters,
 * because the answer raises the limit on the next step.
 */
#include "platform/loop/FrameLoop.h"
#include "common/LogCapture.h"
#include "common/RecordingRenderer.h"
#include "platform/Log.h"
#include "platform/time/VirtualClock.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace platform {
namespace {

// A client that records what the loop hands it and changes only when told to.
class TinyClient : public IFrameClient {
public:
    std::vector<double> steps;
    std::vector<InputEvent::Type> inputs;
    int draws = 0;
    // Starts true, so the first iteration draws without a test asking for it.
    bool dirty = true;
    bool throwInStep = false;

    void HandleInput(const InputEvent& e) override { inputs.push_back(e.type); }
    void Step(double dt) override {
        // Recorded before the throw, so a failing step still leaves its time behind.
        steps.push_back(dt);
        if (throwInStep)
            throw std::runtime_error("Cant execute command already executed");
    }
    bool NeedsRedraw() const override { return dirty; }
    double NextDueIn() const override { return due; }
    double due = 0;
    void Draw(IRenderer&) override {
        ++draws;
        // Drawing settles the change, so further frames stay undrawn until a test sets dirty
        // again.
        dirty = false;
    }
};

// A surface that counts frames.
class CountingSurface : public IFrameSurface {
public:
    int begun = 0, shown = 0;
    testutil::RecordingRenderer renderer{64, 64};
    IRenderer& Renderer() override { return renderer; }
    void BeginFrame() override { ++begun; }
    void EndFrame() override { ++shown; }
};

InputEvent Event(InputEvent::Type type) {
    InputEvent e;
    e.type = type;
    return e;
}

class FrameLoopTest : public ::testing::Test {
protected:
    VirtualClock clock;
    TinyClient client;
    CountingSurface surface;
    // Declared last, so client and clock are built before the loop and destroyed after it. Tests
    // change the client later and the loop sees it.
    FrameLoop loop{client, clock};
};

// The stall of 3.0 comes out as 0.1 and the rest is dropped, not carried into the next step, which
// is 0. An unmoved clock still gives a step.
TEST_F(FrameLoopTest, FrameTimeIsTheClockDifferenceClampedToATenth) {
    const double advances[] = {0.016, 0.05, 3.0, 0.0};
    for (double a : advances) {
        clock.Advance(a);
        loop.Iterate(surface);
    }
    EXPECT_THAT(client.steps,
                ::testing::ElementsAre(::testing::DoubleEq(0.016), ::testing::DoubleEq(0.05),
                                       ::testing::DoubleEq(0.1), 0.0));
}

TEST_F(FrameLoopTest, AFrameAfterASleepTheClientAskedForGetsTheWholeSleep) {
    // The loop slept as long as the client said (a clock waiting for its next second);
    // a stall beyond that is still cut to a tenth more.
    client.due = 0.9;
    EXPECT_DOUBLE_EQ(loop.NextDueIn(), 0.9);
    clock.Advance(0.9);
    loop.Iterate(surface);
    // More than a check: this call renews the allowance of 0.9. The stall of 5.0 is then cut to
    // 0.9 + 0.1 = 1.0.
    EXPECT_DOUBLE_EQ(loop.NextDueIn(), 0.9);
    clock.Advance(5.0);
    loop.Iterate(surface);
    // Without asking again, the old clamp holds.
    clock.Advance(0.9);
    // The allowance lasted for one iteration, so the same 0.9 is now cut to 0.1.
    loop.Iterate(surface);
    EXPECT_THAT(client.steps, ::testing::ElementsAre(::testing::DoubleEq(0.9),
                                                     ::testing::DoubleEq(1.0),
                                                     ::testing::DoubleEq(0.1)));
}

TEST_F(FrameLoopTest, AHiddenWindowIsDueOnlyOnInput) {
    client.due = 0.5;
    loop.Deliver(Event(InputEvent::Type::WindowHidden));
    // The client still asks for 0.5, but hiding overrides it until the window is shown.
    EXPECT_EQ(loop.NextDueIn(), FrameLoop::kNever);
    loop.Deliver(Event(InputEvent::Type::WindowShown));
    EXPECT_DOUBLE_EQ(loop.NextDueIn(), 0.5);
}

TEST_F(FrameLoopTest, DrawsOnlyWhenTheClientChanged) {
    clock.Advance(0.016);
    EXPECT_TRUE(loop.Iterate(surface).drawn);
    for (int i = 0; i < 5; ++i) {
        clock.Advance(0.016);
        EXPECT_FALSE(loop.Iterate(surface).drawn);
    }
    client.dirty = true;
    clock.Advance(0.016);
    EXPECT_TRUE(loop.Iterate(surface).drawn);
    EXPECT_EQ(client.draws, 2);
    EXPECT_EQ(surface.begun, 2);
    EXPECT_EQ(surface.shown, 2);
    // Undrawn iterations count as frames too: 1 + 5 + 1 = 7, against two draws.
    EXPECT_EQ(loop.Frames(), 7u);
}

TEST_F(FrameLoopTest, HiddenWindowStopsTheClockAndTheReturnDoesNotJump) {
    clock.Advance(0.02);
    loop.Iterate(surface);
    loop.Deliver(Event(InputEvent::Type::WindowHidden));
    clock.Advance(0.05);
    const FrameResult hidden = loop.Iterate(surface);
    EXPECT_FALSE(hidden.stepped);
    EXPECT_FALSE(hidden.drawn);
    clock.Advance(600); // ten minutes away
    // Time is measured afresh from here. Otherwise the next step would be the clamped 0.1 instead
    // of 0.016.
    loop.Deliver(Event(InputEvent::Type::WindowShown));
    clock.Advance(0.016);
    loop.Iterate(surface);
    // Differences taken near 600 carry rounding errors too large for DoubleEq, hence the wider
    // tolerance.
    EXPECT_THAT(client.steps, ::testing::ElementsAre(::testing::DoubleNear(0.02, 1e-9),
                                                     ::testing::DoubleNear(0.016, 1e-9)));
    EXPECT_THAT(client.inputs, ::testing::ElementsAre(InputEvent::Type::WindowHidden,
                                                      InputEvent::Type::WindowShown));
}

TEST_F(FrameLoopTest, AnExceptionInTheClientIsLoggedAndTheLoopGoesOn) {
    // Must exist before the iteration, or the message would be logged with nobody capturing it.
    testutil::LogCapture log(LogLevel::Debug);
    client.throwInStep = true;
    clock.Advance(0.016);
    const FrameResult r = loop.Iterate(surface);
    EXPECT_TRUE(r.drawn) << "the frame is still drawn after a failed step";
    ASSERT_EQ(log.texts.size(), 1u);
    EXPECT_THAT(log.texts[0], ::testing::HasSubstr("Cant execute command already executed"));
}

// Noting the quit must not swallow the event, as the client needs to hear of it as well.
TEST_F(FrameLoopTest, QuitIsNotedAndStillDelivered) {
    EXPECT_FALSE(loop.QuitRequested());
    loop.Deliver(Event(InputEvent::Type::Quit));
    EXPECT_TRUE(loop.QuitRequested());
    EXPECT_THAT(client.inputs, ::testing::ElementsAre(InputEvent::Type::Quit));
}

} // namespace
} // namespace platform
