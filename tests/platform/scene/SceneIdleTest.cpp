// An idle scene: when the next frame is due (routine waits, frames asked for, a
// frame after a change), and which components a frame steps (none of a hidden node,
// but one shown during the pass still in that pass).
#include "platform/render/NullRenderer.h"
#include "platform/world/Scene.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace platform {
namespace {

constexpr double kFrame = 1.0 / 60.0;

using Journal = std::vector<std::string>;

class Probe : public ComponentOf<Probe> {
public:
    Probe(Journal* journal, std::string name) : journal_(journal), name_(std::move(name)) {}
    std::function<void()> onUpdate;
    void Update(double) override {
        journal_->push_back(name_);
        if (auto f = onUpdate)
            f();
    }

private:
    Journal* journal_;
    std::string name_;
};

// Runs a routine given to it when it starts.
class Runner : public ComponentOf<Runner> {
public:
    std::function<Routine()> make;
    void Start() override { StartRoutine(make()); }
};

Routine WaitFor(double seconds) {
    co_await WaitSeconds(seconds);
}

Routine WaitFrames() {
    for (;;)
        co_await NextFrame();
}

Routine WaitOn(const bool* flag) {
    co_await WaitUntil([flag] { return *flag; });
}

// Steps (and draws) until a frame changes nothing; answers the frames stepped.
int Settle(Scene& scene) {
    NullRenderer renderer(100, 100);
    int frames = 0;
    do {
        scene.Step(kFrame);
        if (scene.NeedsRedraw())
            scene.Draw(renderer);
        ++frames;
    } while (scene.NextDueIn() == 0 && frames < 10);
    return frames;
}

TEST(SceneIdle, AQuietSceneIsDueWhenItsEarliestRoutineWaitEnds) {
    Scene scene(100, 100);
    scene.Root().CreateChild("a")->AddComponent<Runner>()->make = [] { return WaitFor(2.0); };
    scene.Root().CreateChild("b")->AddComponent<Runner>()->make = [] { return WaitFor(0.5); };
    EXPECT_EQ(scene.NextDueIn(), 0) << "a new scene draws first";
    Settle(scene);
    const double ends = kFrame + 0.5; // the routines began in the first frame
    EXPECT_NEAR(scene.NextDueIn(), ends - scene.Time().Now(), 1e-9);
    // Asked-for frames count as well, until the frame they asked for.
    scene.Time().WakeWithin(0.1);
    EXPECT_NEAR(scene.NextDueIn(), 0.1, 1e-9);
    scene.Step(0.1);
    EXPECT_NEAR(scene.NextDueIn(), ends - scene.Time().Now(), 1e-9);
    EXPECT_GT(scene.NextDueIn(), 0.2);
}

TEST(SceneIdle, NothingWaitingIsNeverDueAndAChangeIsDueAtOnce) {
    Scene scene(100, 100);
    Node* node = scene.Root().CreateChild("n");
    Settle(scene);
    EXPECT_EQ(scene.NextDueIn(), Scheduler::kNever);
    node->SetLocalPosition({5, 5});
    EXPECT_EQ(scene.NextDueIn(), 0);
    // Once drawn, one more frame follows (for what reacts to the change), then none.
    scene.Step(kFrame);
    NullRenderer renderer(100, 100);
    scene.Draw(renderer);
    EXPECT_EQ(scene.NextDueIn(), 0);
    scene.Step(kFrame);
    EXPECT_EQ(scene.NextDueIn(), Scheduler::kNever);
}

struct FrameWaitCase {
    const char* what;
    std::function<Routine(const bool*)> make;
};

TEST(SceneIdle, RoutinesWaitingForAFrameOrAConditionKeepFramesComing) {
    const FrameWaitCase cases[] = {
        {"next frame", [](const bool*) { return WaitFrames(); }},
        {"condition", [](const bool* flag) { return WaitOn(flag); }},
    };
    for (const auto& c : cases) {
        Scene scene(100, 100);
        bool flag = false;
        scene.Root().CreateChild("r")->AddComponent<Runner>()->make = [&] { return c.make(&flag); };
        for (int i = 0; i < 5; ++i)
            scene.Step(kFrame);
        EXPECT_EQ(scene.NextDueIn(), 0) << c.what;
    }
}

TEST(SceneIdle, HiddenNodesAreNotSteppedButOneShownDuringTheFrameIsStillStepped) {
    Scene scene(100, 100);
    Journal journal;
    Node* a = scene.Root().CreateChild("a");
    Node* b = scene.Root().CreateChild("b");
    Node* c = scene.Root().CreateChild("c");
    auto* pa = a->AddComponent<Probe>(&journal, "a");
    b->AddComponent<Probe>(&journal, "b");
    c->AddComponent<Probe>(&journal, "c");
    b->SetActive(false);
    scene.Step(kFrame); // a and c start
    c->SetActive(false);
    journal.clear();
    scene.Step(kFrame);
    EXPECT_EQ(journal, Journal({"a"}));
    EXPECT_EQ(scene.SteppedComponentCount(), 1u);
    // a shows c and hides itself: c (started before) is stepped in the same pass, later
    // frames skip a.
    pa->onUpdate = [&] {
        c->SetActive(true);
        a->SetActive(false);
    };
    journal.clear();
    scene.Step(kFrame);
    EXPECT_EQ(journal, Journal({"a", "c"}));
    journal.clear();
    scene.Step(kFrame);
    EXPECT_EQ(journal, Journal({"c"}));
    EXPECT_EQ(scene.SteppedComponentCount(), 1u);
}

} // namespace
} // namespace platform
