// Stepwise routines on the scene clock: waits, frames, nesting, stopping, a
// destroyed owner, exceptions; fixed-rate and frame callbacks.
#include "common/LogCapture.h"
#include "platform/world/Scene.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform {
namespace {

// Runs stepwise routines and clock callbacks one simulated frame at a time and checks how far they
// got. The bare-clock tests advance time with BeginFrame and then continue the routines with
// ResumeRoutines, in that order; the ownership tests let Scene::Step do both. Routines report
// through references into the test body, such as counters and logs. A shared_ptr copied into a
// routine's frame shows, by its use count, whether that frame has been freed.
constexpr double kFrame = 1.0 / 60.0;

// A component that runs a routine given to it when it starts.
class Runner : public ComponentOf<Runner> {
public:
    // A factory instead of a finished Routine, so a test can set it after AddComponent; the scene
    // calls Start during the next Step.
    std::function<Routine()> make;
    RoutineHandle handle;
    void Start() override {
        // Calling an empty std::function would throw, so a Runner without a factory starts
        // nothing.
        if (make)
            handle = StartRoutine(make());
    }
};

// `seconds` is copied into the routine's frame, while `clock` and `at` stay references and must
// live as long as the routine can still be resumed.
Routine WaitThenNote(double seconds, Scheduler& clock, std::vector<double>& at) {
    co_await WaitSeconds(seconds);
    at.push_back(clock.Now());
}

// The expected count is the smallest whole number of frames, at least one, whose total reaches the
// wait: 0.03 s is past one frame (0.0167 s) but within two (0.0333 s).
struct WaitCase {
    double seconds;
    int framesUntilResume; // at 60 frames a second
};

TEST(Routine, WaitSecondsResumesOnFirstFrameAtOrPastTheWait) {
    // A wait of zero still costs one frame. The last three waits end exactly on a frame (12/60,
    // 30/60, 96/60), so rounding in the summed frame times must not push them one frame later.
    const WaitCase cases[] = {{0.0, 1}, {0.03, 2}, {0.2, 12}, {0.5, 30}, {1.6, 96}};
    for (const auto& c : cases) {
        Scheduler clock;
        std::vector<double> at;
        clock.Start(WaitThenNote(c.seconds, clock, at));
        int frames = 0;
        // The cap turns a wait that never ends into a failed comparison instead of a hanging test.
        while (at.empty() && frames < 1000) {
            clock.BeginFrame(kFrame);
            clock.ResumeRoutines();
            ++frames;
        }
        EXPECT_EQ(frames, c.framesUntilResume) << "wait " << c.seconds;
        // The routine has nothing to do after its note, so it must be gone from the clock in the
        // very pass that resumed it.
        EXPECT_EQ(clock.RunningCount(), 0u);
    }
}

Routine Steps(std::vector<std::string>& log) {
    log.push_back("first"); // runs inside Start
    co_await NextFrame();
    log.push_back("second");
    co_await NextFrame();
    log.push_back("third");
}

Routine Outer(std::vector<std::string>& log) {
    log.push_back("outer begins");
    // A wait inside Steps suspends Outer too; Outer goes on only when Steps has run to its end.
    co_await Steps(log);
    log.push_back("outer ends");
}

TEST(Routine, FirstStepRunsAtOnceAndNestedRoutinesRunInline) {
    Scheduler clock;
    std::vector<std::string> log;
    const RoutineHandle h = clock.Start(Outer(log));
    EXPECT_EQ(log, (std::vector<std::string>{"outer begins", "first"}));
    // Frame one logs "second". Frame two logs "third" and also "outer ends", because returning
    // from a nested routine costs no frame of its own.
    for (int i = 0; i < 2; ++i) {
        clock.BeginFrame(kFrame);
        clock.ResumeRoutines();
    }
    EXPECT_EQ(log,
              (std::vector<std::string>{"outer begins", "first", "second", "third", "outer ends"}));
    EXPECT_FALSE(clock.IsRunning(h));
}

// A chain `depth` routines deep whose innermost one counts and ends without waiting.
Routine Chain(int depth, int& ends) {
    // Chain(3) creates four routines, for depths 3, 2, 1 and 0, and each adds one to `ends` on its
    // way out, the innermost first.
    if (depth > 0)
        co_await Chain(depth - 1, ends);
    ++ends;
}

// Many children that end at once, awaited one after another: each hands back to its parent
// through the scheduler, so neither their number nor the chain's depth grows the stack.
Routine ManyQuickChildren(int count, int& ends) {
    for (int i = 0; i < count; ++i)
        co_await Chain(3, ends);
    co_await NextFrame();
    ++ends;
}

TEST(Routine, ChildrenThatEndAtOnceRunOnInTheSameStep) {
    Scheduler clock;
    int ends = 0;
    // 200000 children of four routines each make 800000 ends, all inside the single Start call; if
    // every return nested another native call, a count this large would exhaust the stack.
    constexpr int kChildren = 200000;
    const RoutineHandle h = clock.Start(ManyQuickChildren(kChildren, ends));
    EXPECT_EQ(ends, kChildren * 4); // every level of every chain, before the first frame
    EXPECT_TRUE(clock.IsRunning(h));
    clock.BeginFrame(kFrame);
    clock.ResumeRoutines();
    EXPECT_EQ(ends, kChildren * 4 + 1);
    EXPECT_FALSE(clock.IsRunning(h));
}

// `held` is taken by value so that the frame owns a share of it. `count` rises once in Start and
// once more on each resumed frame.
Routine Forever(int& count, std::shared_ptr<int> held) {
    (void)held; // freed with the routine's frame
    for (;;) {
        ++count;
        co_await NextFrame();
    }
}

TEST(Routine, StopEndsTheRoutineAndFreesItsFrame) {
    Scheduler clock;
    int count = 0;
    // The test holds one share and the routine's frame will hold another, so a use count of 1 at
    // the end proves the frame was destroyed and not merely left suspended.
    auto token = std::make_shared<int>(0);
    const RoutineHandle h = clock.Start(Forever(count, token));
    clock.BeginFrame(kFrame);
    clock.ResumeRoutines();
    // One from the first step inside Start, one from the frame just run.
    EXPECT_EQ(count, 2);
    clock.Stop(h);
    clock.BeginFrame(kFrame);
    clock.ResumeRoutines();
    EXPECT_EQ(count, 2);
    EXPECT_FALSE(clock.IsRunning(h));
    EXPECT_EQ(token.use_count(), 1);
}

TEST(Routine, WaitUntilResumesWhenConditionHolds) {
    Scheduler clock;
    bool open = false;
    bool resumed = false;
    // The lambda is kept in a named variable because a coroutine lambda's captures live in the
    // closure, not in the routine's frame. Calling a temporary one would leave `open` and
    // `resumed` dangling after the first suspension.
    auto routine = [&]() -> Routine {
        co_await WaitUntil([&] { return open; });
        resumed = true;
    };
    clock.Start(routine());
    for (int i = 0; i < 5; ++i) {
        clock.BeginFrame(kFrame);
        clock.ResumeRoutines();
    }
    EXPECT_FALSE(resumed);
    open = true;
    clock.BeginFrame(kFrame);
    clock.ResumeRoutines();
    EXPECT_TRUE(resumed);
}

Routine Throws(int& after) {
    // Waiting a frame first moves the throw out of Start and into ResumeRoutines, which is the
    // path under test.
    co_await NextFrame();
    throw std::runtime_error("Card from deck is null!");
    ++after; // never reached
}

TEST(Routine, ExceptionEndsOnlyThatRoutineAndIsLogged) {
    testutil::LogCapture log;
    Scheduler clock;
    int after = 0, count = 0;
    clock.Start(Throws(after));
    // A bystander on the same clock: reaching 2 shows that the pass in which the other routine
    // threw still resumed this one.
    clock.Start(Forever(count, nullptr));
    clock.BeginFrame(kFrame);
    clock.ResumeRoutines();
    EXPECT_EQ(clock.RunningCount(), 1u);
    EXPECT_EQ(count, 2);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("Card from deck is null!"), std::string::npos);
}

TEST(Routine, AWaitConditionThatThrowsStopsOnlyThatRoutine) {
    // The second condition throws an int, which a handler for std::exception alone would let
    // through.
    const std::function<bool()> conditions[] = {
        []() -> bool { throw std::runtime_error("Card from deck is null!"); },
        []() -> bool { throw 7; }, // not a std::exception
    };
    for (const auto& condition : conditions) {
        testutil::LogCapture log;
        Scheduler clock;
        int count = 0;
        int calls = 0;
        auto waits = [&]() -> Routine {
            co_await NextFrame(); // the condition is first asked by the scheduler
            // The first ask sees `calls` at 0 and answers false without touching `condition`; the
            // second ask reaches it and throws. The throw therefore happens while the routine is
            // already waiting.
            co_await WaitUntil([&] { return calls++ > 0 && condition(); });
        };
        const RoutineHandle h = clock.Start(waits());
        clock.Start(Forever(count, nullptr));
        for (int i = 0; i < 4; ++i) {
            clock.BeginFrame(kFrame);
            EXPECT_NO_THROW(clock.ResumeRoutines());
        }
        EXPECT_FALSE(clock.IsRunning(h));
        // One step in Start plus four frames. The single log line also shows that the failed
        // condition is not asked again on later frames.
        EXPECT_EQ(count, 5);
        EXPECT_EQ(log.lines.size(), 1u);
    }
}

// The child takes the log as a parameter and captures nothing, so its frame does not lean on the
// closure. The wait stands after the try block because C++ does not allow co_await inside a
// handler.
Routine CatchesChild(std::vector<std::string>& log) {
    try {
        co_await [](std::vector<std::string>& l) -> Routine {
            co_await WaitSeconds(0.05);
            l.push_back("child throws");
            throw std::runtime_error("Invalid near card!");
        }(log);
    } catch (const std::exception& e) {
        log.push_back(std::string("parent caught ") + e.what());
    }
    co_await NextFrame();
    log.push_back("parent goes on");
}

TEST(Routine, ChildExceptionComesOutOfTheAwait) {
    Scheduler clock;
    std::vector<std::string> log;
    clock.Start(CatchesChild(log));
    // The child's 0.05 s takes about three frames and the parent's last wait one more; ten leaves
    // room for rounding.
    for (int i = 0; i < 10; ++i) {
        clock.BeginFrame(kFrame);
        clock.ResumeRoutines();
    }
    EXPECT_EQ(log, (std::vector<std::string>{"child throws", "parent caught Invalid near card!",
                                             "parent goes on"}));
}

TEST(Routine, RoutineOfAComponentStopsWhenItsNodeIsDestroyed) {
    Scene scene(100, 100);
    int count = 0;
    auto token = std::make_shared<int>(0);
    Node* node = scene.Root().CreateChild("owner");
    Runner* runner = node->AddComponent<Runner>();
    // Capturing `token` by reference keeps the factory from holding a share, so the routine's
    // frame is the only other owner when the use count is checked.
    runner->make = [&] { return Forever(count, token); };
    scene.Step(kFrame); // Start: first step
    scene.Step(kFrame);
    // The Step that calls Start runs only the routine's first part; the second Step resumes it.
    EXPECT_EQ(count, 2);
    node->Destroy();
    scene.Step(kFrame);
    scene.Step(kFrame);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(scene.Time().RunningCount(), 0u);
    EXPECT_EQ(token.use_count(), 1);
}

// What a routine's frame holds (a guard that lowers a shield when the routine ends, say)
// is freed while the routine's node still exists, never after it.
TEST(Routine, AFrameIsFreedBeforeItsOwnerNode) {
    using Journal = std::vector<std::string>;
    struct Guard {
        Journal* journal;
        // Writes one line per Guard destroyed. The guard is built in place in the frame, since a
        // copy would add a second "frame freed" and break the exact comparison.
        ~Guard() { journal->push_back("frame freed"); }
    };
    struct Owner : ComponentOf<Owner> {
        explicit Owner(Journal* j) : journal(j) {}
        Owner(const Owner&) = default;
        ~Owner() override { journal->push_back("node freed"); }
        void Start() override {
            // The journal goes in as a parameter, which is copied into the frame. The closure is a
            // temporary that is gone when Start returns, so a captured pointer would dangle at the
            // later resumes.
            StartRoutine([](Journal* j) -> Routine {
                Guard guard{j};
                for (;;)
                    co_await NextFrame();
            }(journal));
        }
        Journal* journal;
    };
    // Each way to end takes the unique_ptr by reference, so that the last one can destroy the
    // scene itself.
    const std::pair<const char*, void (*)(std::unique_ptr<Scene>&)> ends[] = {
        {"destroyed during a frame",
         [](std::unique_ptr<Scene>& s) {
             s->Find("owner")->Destroy();
             s->Step(kFrame);
         }},
        {"destroyed by an event (the safe point follows it at once)",
         [](std::unique_ptr<Scene>& s) {
             s->Find("owner")->Destroy();
             s->SafePoint();
             s->Step(kFrame);
         }},
        {"scene torn down", [](std::unique_ptr<Scene>& s) { s.reset(); }},
    };
    for (const auto& [name, end] : ends) {
        // Declared before the scene and so destroyed after it, because destructors inside the
        // scene still write here.
        Journal journal;
        auto scene = std::make_unique<Scene>(100, 100);
        scene->Root().CreateChild("owner")->AddComponent<Owner>(&journal);
        scene->Step(kFrame);
        end(scene);
        EXPECT_EQ(journal, (Journal{"frame freed", "node freed"})) << name;
    }
}

TEST(Routine, StopAllRoutinesStopsOnlyTheCallersOwn) {
    Scene scene(100, 100);
    int mine = 0, theirs = 0;
    Node* node = scene.Root().CreateChild("card");
    // Both runners sit on one node, so the test tells ownership by component from ownership by
    // node.
    Runner* a = node->AddComponent<Runner>();
    Runner* b = node->AddComponent<Runner>();
    a->make = [&] { return Forever(mine, nullptr); };
    b->make = [&] { return Forever(theirs, nullptr); };
    scene.Step(kFrame);
    a->StopAllRoutines();
    scene.Step(kFrame);
    EXPECT_EQ(mine, 1);
    EXPECT_EQ(theirs, 2);
}

TEST(Routine, StartRoutineOutsideASceneIsRefused) {
    Node detached("loose");
    Runner* runner = detached.AddComponent<Runner>();
    int count = 0;
    // Forever(count, nullptr) only creates the routine; its body waits for a start. The refusal
    // comes before that, which is why `count` stays 0.
    EXPECT_THROW(runner->StartRoutine(Forever(count, nullptr)), std::logic_error);
    EXPECT_EQ(count, 0);
}

struct FixedCase {
    double frameTime;
    int frames;
    int fixedSteps;
};

TEST(Scheduler, FixedRateRunsFiftyTimesASecondWhateverTheFrameRate) {
    // Each row covers one second. At 0.1 s a frame owes five steps; at 0.005 s it takes four
    // frames to owe one; at 1/60 s the remainder must carry over from frame to frame to reach 50.
    const FixedCase cases[] = {
        {1.0 / 60, 60, 50}, {1.0 / 30, 30, 50}, {0.1, 10, 50}, {0.005, 200, 50}};
    for (const auto& c : cases) {
        Scheduler clock;
        int fixed = 0, frames = 0;
        clock.AddFixedCallback([&](double dt) {
            EXPECT_DOUBLE_EQ(dt, Scheduler::kFixedStep);
            ++fixed;
        });
        clock.AddFrameCallback([&](double) { ++frames; });
        for (int i = 0; i < c.frames; ++i) {
            // BeginFrame only reports how many fixed steps this frame owes, possibly none; running
            // them is left to the caller.
            const int steps = clock.BeginFrame(c.frameTime);
            for (int s = 0; s < steps; ++s)
                clock.RunFixedCallbacks();
            clock.RunFrameCallbacks();
        }
        EXPECT_EQ(fixed, c.fixedSteps) << "frame time " << c.frameTime;
        EXPECT_EQ(frames, c.frames);
    }
}

TEST(Scheduler, CallbacksStopWithTheirOwnerOrWhenRemoved) {
    Scene scene(100, 100);
    Node* owner = scene.Root().CreateChild("owner");
    int owned = 0, free = 0;
    // Passing the owner's Ref ties this callback to the node's life. The next one has no owner and
    // lasts until it is removed by its id.
    scene.Time().AddFrameCallback([&](double) { ++owned; }, owner->Ref());
    const CallbackId id = scene.Time().AddFrameCallback([&](double) { ++free; });
    scene.Step(kFrame);
    owner->Destroy();
    scene.Time().RemoveCallback(id);
    scene.Step(kFrame);
    EXPECT_EQ(owned, 1);
    EXPECT_EQ(free, 1);
}

} // namespace
} // namespace platform
