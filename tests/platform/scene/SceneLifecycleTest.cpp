// Component hooks and the frame's safe points: Start after the creating call,
// destroy deferred to a safe point, exceptions caught around every hook.
#include "common/LogCapture.h"
#include "platform/scene/CloneMap.h"
#include "platform/world/Scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace platform {
namespace {

using Journal = std::vector<std::string>;

// Journals its hooks; optional actions run inside them.
class Probe : public ComponentOf<Probe> {
public:
    Probe(Journal* journal, std::string name) : journal_(journal), name_(std::move(name)) {}
    std::function<void()> onStart, onUpdate;
    void Start() override {
        journal_->push_back(name_ + ":start");
        if (auto f = onStart) // a copy: the action may replace itself
            f();
    }
    void Update(double) override {
        // Journalled before the action runs, so the entry is there even when the action throws,
        // and whatever the action journals comes after it.
        journal_->push_back(name_ + ":update");
        // A copy again: actions below set onUpdate to null while they run, which would otherwise
        // destroy the closure being executed.
        if (auto f = onUpdate)
            f();
    }
    void OnDestroy() override { journal_->push_back(name_ + ":destroy"); }

private:
    // Not owned. OnDestroy writes through it, so the journal must outlive the component.
    Journal* journal_;
    std::string name_;
};

constexpr double kFrame = 1.0 / 60.0;

TEST(SceneLifecycle, StartRunsAfterTheCreatingCallAndBeforeTheFirstUpdate) {
    Journal journal; // outlives the scene, whose teardown still writes to it
    Scene scene(100, 100);
    Probe* creator = scene.Root().CreateChild("creator")->AddComponent<Probe>(&journal, "creator");
    // Gets the creator's own start and first update out of the way, so the journal below holds
    // only the frame under test.
    scene.Step(kFrame);
    journal.clear();
    creator->onUpdate = [&] {
        // Disarms itself first; otherwise the second step below would make another window.
        creator->onUpdate = nullptr;
        Node* window = scene.Root().CreateChild("window");
        window->AddComponent<Probe>(&journal, "window");
        // Written once AddComponent has returned: a Start run from inside AddComponent would put
        // "window:start" ahead of this entry.
        journal.push_back("creator:made window");
    };
    scene.Step(kFrame);
    // The window starts after its creator's call returned, within the same frame (before the
    // frame is drawn), and updates from the next frame on.
    EXPECT_EQ(journal, (Journal{"creator:update", "creator:made window", "window:start"}));
    journal.clear();
    scene.Step(kFrame);
    EXPECT_EQ(journal, (Journal{"creator:update", "window:update"}));
}

TEST(SceneLifecycle, InactiveComponentStartsWhenItsNodeIsShown) {
    Journal journal; // outlives the scene, whose teardown still writes to it
    Scene scene(100, 100);
    Node* node = scene.Root().CreateChild("hidden");
    node->SetActive(false);
    node->AddComponent<Probe>(&journal, "p");
    // Two frames pass while the node is hidden, and neither hook may run. Once it is shown, start
    // and update both come in one frame, unlike a component created during the update pass, which
    // waits a frame for its first update.
    scene.Step(kFrame);
    scene.Step(kFrame);
    EXPECT_TRUE(journal.empty());
    node->SetActive(true);
    scene.Step(kFrame);
    EXPECT_EQ(journal, (Journal{"p:start", "p:update"}));
}

TEST(SceneLifecycle, DestroyDuringUpdateTakesEffectAtTheSafePoint) {
    Journal journal; // outlives the scene, whose teardown still writes to it
    Scene scene(100, 100);
    Probe* killer = scene.Root().CreateChild("a")->AddComponent<Probe>(&journal, "a");
    Node* victim = scene.Root().CreateChild("b");
    victim->AddComponent<Probe>(&journal, "b");
    victim->CreateChild("child")->AddComponent<Probe>(&journal, "child");
    // Taken while the node is alive, so that the action below can see the reference go dead as
    // soon as Destroy returns.
    const NodeRef ref = victim->Ref();
    scene.Step(kFrame);
    journal.clear();
    killer->onUpdate = [&] {
        killer->onUpdate = nullptr;
        victim->Destroy();
        // Gone for lookups at once, still in memory until the safe point.
        journal.push_back(std::string("a:found=") + (scene.Find("b") ? "yes" : "no"));
        journal.push_back(std::string("a:ref=") + (ref ? "live" : "dead"));
    };
    scene.Step(kFrame);
    // There is no "b:update" or "child:update": both nodes come after a in the pass, and being
    // destroyed takes them out of the rest of it. The hooks then run parent first, within the same
    // Step.
    EXPECT_EQ(journal,
              (Journal{"a:update", "a:found=no", "a:ref=dead", "b:destroy", "child:destroy"}));
    EXPECT_EQ(scene.Root().ChildCount(), 1u);
    journal.clear();
    scene.Step(kFrame);
    EXPECT_EQ(journal, (Journal{"a:update"}));
}

TEST(SceneLifecycle, OnDestroyRunsOnceHoweverTheNodeGoes) {
    struct Case {
        const char* name;
        // Gets rid of exactly one probed node, either "n" in the scene or "m" under the loose
        // node.
        void (*end)(std::unique_ptr<Scene>&, Node& loose);
    };
    const Case cases[] = {
        {"destroyed in the scene",
         [](std::unique_ptr<Scene>& s, Node&) {
             // The teardown after the step checks that a node already destroyed at the safe point
             // is not reported a second time.
             s->Find("n")->Destroy();
             s->Step(kFrame);
             s.reset();
         }},
        {"scene torn down", [](std::unique_ptr<Scene>& s, Node&) { s.reset(); }},
        {"destroyed outside a scene",
         [](std::unique_ptr<Scene>&, Node& loose) { loose.Child(0)->Destroy(); }},
        {"taken out of the scene and dropped",
         [](std::unique_ptr<Scene>& s, Node&) { s->Find("n")->Detach().reset(); }},
        {"destroyed, then dropped by its owner before the safe point",
         [](std::unique_ptr<Scene>& s, Node&) {
             // The pointer is fetched before Destroy because lookups stop finding the node from
             // then on.
             Node* n = s->Find("n");
             n->Destroy();
             n->Detach().reset();
             s->Step(kFrame); // the safe point must not touch the freed node
         }},
        {"destroyed, taken out and kept past the scene's end",
         [](std::unique_ptr<Scene>& s, Node&) {
             Node* n = s->Find("n");
             n->Destroy();
             // Dropped when the lambda returns, after the scene is gone, so the node's end must
             // not depend on the scene still being there.
             std::unique_ptr<Node> kept = n->Detach();
             s.reset();
         }},
    };
    for (const auto& c : cases) {
        Journal journal;
        auto scene = std::make_unique<Scene>(100, 100);
        scene->Root().CreateChild("n")->AddComponent<Probe>(&journal, "n");
        Node loose("loose");
        loose.CreateChild("m")->AddComponent<Probe>(&journal, "m");
        c.end(scene, loose);
        // Counted while the loose node, and in some cases the scene, is still alive, so only the
        // node that end() got rid of has written its entry. The others write theirs when the loop
        // body ends, which is why the journal is declared first.
        const auto destroys =
            std::count_if(journal.begin(), journal.end(), [](const std::string& e) {
                return e.find(":destroy") != std::string::npos;
            });
        EXPECT_EQ(destroys, 1) << c.name;
    }
}

TEST(SceneLifecycle, ExceptionsInHooksAreLoggedAndTheFrameGoesOn) {
    testutil::LogCapture log;
    Journal journal; // outlives the scene, whose teardown still writes to it
    Scene scene(100, 100);
    Probe* bad = scene.Root().CreateChild("bad")->AddComponent<Probe>(&journal, "bad");
    scene.Root().CreateChild("good")->AddComponent<Probe>(&journal, "good");
    bad->onStart = [] { throw std::runtime_error("Asset can't found"); };
    bad->onUpdate = [] { throw std::runtime_error("no commands found"); };
    scene.Step(kFrame);
    // All starts come before the first update, and a component whose Start threw is still updated.
    // Neither throw keeps "good" from its turn.
    EXPECT_EQ(journal, (Journal{"bad:start", "good:start", "bad:update", "good:update"}));
    // An assertion that stops the test, since the lines are indexed next. One line is expected per
    // throw, in the order thrown.
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_NE(log.lines[0].find("Asset can't found"), std::string::npos);
    EXPECT_NE(log.lines[1].find("no commands found"), std::string::npos);
}

TEST(SceneLifecycle, BackKeyIsSeenForOneFrame) {
    Scene scene(100, 100);
    InputEvent back;
    back.type = InputEvent::Type::KeyDown;
    back.key = Key::Back;
    bool seen = false;
    // Runs in each Step and overwrites the flag, so it shows what code inside that frame sees. No
    // key-up is sent: the second frame must read false merely because the press belonged to the
    // frame before.
    scene.Time().AddFrameCallback([&](double) { seen = scene.WasKeyPressed(Key::Back); });
    scene.HandleInput(back);
    scene.Step(kFrame);
    EXPECT_TRUE(seen);
    scene.Step(kFrame);
    EXPECT_FALSE(seen);
}

// A component holding references into its own subtree and one outside it.
class Holder : public ComponentOf<Holder> {
public:
    Node* inside = nullptr;
    Node* outside = nullptr;
    ComponentRef<Probe> probe;
    int value = 0;
    // Called on the copy, whose fields still hold the original's pointers. Map swaps a pointer
    // into the cloned subtree for its counterpart and returns one from outside unchanged, so both
    // kinds can be passed through it. A reference left out here would keep pointing into the
    // original.
    void OnCloned(const CloneMap& map) override {
        inside = map.Map(inside);
        outside = map.Map(outside);
        probe = map.Map(probe);
    }
};

TEST(Clone, CopiesSubtreeAndComponentsAndRepointsInnerReferences) {
    Journal journal;
    Node world("World");
    Node* elsewhere = world.CreateChild("Elsewhere");
    Node* card = world.CreateChild("Card");
    card->SetAnchoredPosition({12, 34});
    card->SetLocalScale({0.5f, 0.5f});
    Node* face = card->CreateChild("Face");
    // Hidden on purpose: the copy must carry the node's own active flag over as well.
    face->SetActive(false);
    Probe* probe = face->AddComponent<Probe>(&journal, "face");
    Holder* holder = card->AddComponent<Holder>();
    holder->inside = face;
    holder->outside = elsewhere;
    holder->probe = ComponentRef<Probe>(probe, face->Ref());
    holder->value = 7;

    std::unique_ptr<Node> copy = card->Clone();
    Holder* copied = copy->GetComponent<Holder>();
    ASSERT_NE(copied, nullptr);
    EXPECT_NE(copied, holder);
    EXPECT_EQ(copied->value, 7);
    Node* copiedFace = copy->FindChild("Face");
    ASSERT_NE(copiedFace, nullptr);
    EXPECT_FALSE(copiedFace->ActiveSelf());
    EXPECT_EQ(copied->inside, copiedFace);
    // Outside the card, so the copy shares this node with the original instead of getting its own.
    EXPECT_EQ(copied->outside, elsewhere);
    EXPECT_EQ(copied->probe.Get(), copiedFace->GetComponent<Probe>());
    EXPECT_EQ(copy->Rect().anchoredPosition, (Vec2{12, 34}));
    EXPECT_EQ(copy->LocalScale(), (Vec2{0.5f, 0.5f}));
    // The copy hangs under no parent; the caller owns it until it is put somewhere.
    EXPECT_EQ(copy->Parent(), nullptr);
}

TEST(ScreenTemplates, BuildsByNameAndRaisesAssetCantFoundWhenMissing) {
    Scene scene(100, 100);
    // The built root is named "built" so that the check below proves Instantiate renames it to the
    // template's name.
    scene.Templates().Register("HUD", [] {
        auto root = std::make_unique<Node>("built");
        root->CreateChild("Score");
        return root;
    });
    Node* hud = scene.Templates().Instantiate("HUD", scene.Root());
    EXPECT_EQ(hud->Name(), "HUD");
    EXPECT_EQ(scene.Find("HUD/Score"), hud->FindChild("Score"));
    // Caught by hand because the message text matters as well as the throw. FAIL() ends the test
    // if nothing is thrown.
    try {
        scene.Templates().Instantiate("Nope");
        FAIL() << "no exception";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Asset can't found: Nope");
    }
}

} // namespace
} // namespace platform
