#include "AppFixture.h"

#include "game/StageManager.h"
#include "storage/GameSettings.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/ui/ScrollView.h"
#include "platform/world/Scene.h"
#include "screens/PopUpManager.h"
#include "app/StageScreen.h"
#include "table/CardItem.h"
#include "table/SmoothMovementManager.h"
#include "table/SolitaireStageViewHelperClass.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {
platform::HarnessOptions Options(const std::string& profile, bool drawFrames,
                                 const std::filesystem::path& dataDir) {
    platform::HarnessOptions o;
    o.profile = profile;
    o.dataDir = dataDir;
    o.drawFrames = drawFrames;
    o.assets = std::filesystem::path(SOLITAIRE_SOURCE_DIR) / "assets";
    return o;
}
} // namespace

AppFixture::AppFixture(const std::string& profileName, bool drawFrames, bool withAds, bool sdlAudio,
                       const std::filesystem::path& dataDir, bool askNetwork)
    : harness(Options(profileName, drawFrames, dataDir)),
      assets(std::filesystem::path(SOLITAIRE_SOURCE_DIR) / "assets"), profile(profileName) {
    system.dataFolder = harness.Host().DataDir();
    system.now = {2026, 12, 23, 9, 0, 0};
    app::ApplicationParts o;
    o.assets = &assets;
    o.dataFolder = harness.Host().DataDir();
    o.system = &system;
    o.device = &harness.Host().Device();
    o.quit = [this] { ++quits; };
    o.dealSeed = 1; // the same deals on every run
    o.scoreHttp = &scoreHttp; // no test reaches a network
    o.wallClock = &wall;
    if (withAds) {
        platform::AdStandInOptions standIn;
        standIn.pixelsPerDp = harness.Host().Device().PixelsPerDp();
        ads = std::make_unique<platform::AdStandIn>(standIn);
        o.ads = ads.get();
        if (askNetwork)
            o.http = &adsHttp;
    }
    if (!sdlAudio)
        o.audio = &audio;
    app = std::make_unique<app::Application>(harness.GetScene(), o);
}

AppFixture::~AppFixture() {
    // The application was given pointers to the fixture's members, so it goes while they are still
    // alive.
    app.reset();
}

void AppFixture::StartToTable() {
    harness.StepSeconds(4.2);
    Settle();
}

void AppFixture::StartInPose(bool lying, bool leftHanded, double settleSeconds) {
    Step(0.2);
    const platform::Vec2 screen = harness.GetScene().ScreenSize();
    // A screen already wider than tall is not turned. The turn comes during the splash, before the
    // table exists.
    if (lying && screen.y > screen.x) {
        harness.Host().TurnDevice();
        harness.Host().Device().RequestScreenOrientation(
            platform::DeviceOrientation::LandscapeLeft);
        harness.StepFrames(2);
    }
    Step(4.2);
    Settle();
    // The first-run settings pick a hand; each pose sets its own.
    app->Settings().isHandSet = leftHanded;
    app->Stage()->View().UpdateViewSettings();
    Step(settleSeconds);
    Settle();
}

// The loop can end early only once t passes 1.0, so a call takes about 1.2 seconds even when
// nothing moves, which gives a late movement time to begin. Running out of seconds is not
// reported; CardsRest tells whether the cards came to rest.
void AppFixture::Settle(double seconds) {
    for (double t = 0; t < seconds; t += 0.1) {
        harness.StepSeconds(0.1);
        if (t > 1.0 && CardsRest())
            return;
    }
}

bool AppFixture::CardsRest() const {
    const app::StageScreen* s = app->Stage();
    if (!s || s->Stage().IsDealPending() || s->View().movementManager->isMoving())
        return false;
    for (const auto& [id, card] : s->View().cardsOnStage)
        if (card->turn)
            return false;
    return true;
}

std::filesystem::path AppFixture::ArtifactDir() {
    // Starting from the running program makes the working directory irrelevant: /build/tests/run
    // gives /build/artifacts/screens.
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe");
    return exe.parent_path().parent_path() / "artifacts" / "screens";
}

// The length is rounded up to whole tenths: Step(0.25) makes three turns, 0.3 seconds.
void AppFixture::Step(double seconds) {
    for (double t = 0; t < seconds; t += 0.1) {
        harness.StepSeconds(0.1);
        if (ads)
            ads->Update(0.1);
    }
}

// Shot must come first, as it draws the frame that the placeholders go over. Both saves use one
// file name, so the picture with adverts replaces the plain one.
void AppFixture::ShotWithAds(const std::string& name) {
    Shot(name);
    if (!ads)
        return;
    // The main loop draws the placeholders over the finished frame; so does the shot.
    ads->Draw(harness.Host().Renderer());
    EXPECT_TRUE(harness.Host().Backend().SavePng(ArtifactDir() / (profile + "_" + name + ".png")));
}

void AppFixture::Shot(const std::string& name) {
    std::filesystem::create_directories(ArtifactDir());
    EXPECT_TRUE(harness.Screenshot(ArtifactDir() / (profile + "_" + name + ".png"))) << name;
}

platform::RectF ScreenRect(platform::Scene& scene, const platform::Node& node) {
    // Opposite corners can swap places under a mirrored or turned node, hence the minimum and
    // maximum. Node y grows upwards: on a screen 1000 high, a node from y 100 to 300 gives y 700
    // and h 200.
    const platform::LocalRect r = node.GetLocalRect();
    const platform::Vec2 a = node.TransformPoint(r.min), b = node.TransformPoint(r.Max());
    const platform::Vec2 lo{std::min(a.x, b.x), std::min(a.y, b.y)};
    const platform::Vec2 hi{std::max(a.x, b.x), std::max(a.y, b.y)};
    const float h = scene.ScreenSize().y;
    return {lo.x, h - hi.y, hi.x - lo.x, hi.y - lo.y};
}

std::string HarnessPath(const platform::Node& node) {
    std::string path = node.Name();
    // The node without a parent is the root, and its name stays out of the path.
    for (const platform::Node* n = node.Parent(); n && n->Parent(); n = n->Parent())
        path = n->Name() + "/" + path;
    return path;
}

void AppFixture::TapInView(const std::string& path) {
    platform::Scene& scene = harness.GetScene();
    platform::Node& node = harness.Get(path);
    platform::Node* viewport = node.Parent();
    while (viewport && !viewport->GetComponent<platform::ScrollView>())
        viewport = viewport->Parent();
    // A node outside any ScrollView is tapped at once. Otherwise each drag aims 20 pixels past the
    // edge but covers at most 60% of the viewport: with a viewport from 100 to 600 and a node
    // ending at 1080, dy is -300 rather than -500, and the next try measures again.
    for (int tries = 0; viewport && tries < 8; ++tries) {
        const platform::RectF v = ScreenRect(scene, *viewport);
        const platform::RectF n = ScreenRect(scene, node);
        float dy = 0; // upward drags show what lies further down
        if (n.y < v.y)
            dy = std::min(v.y - n.y + 20, v.h * 0.6f);
        else if (n.y + n.h > v.y + v.h)
            dy = -std::min(n.y + n.h - (v.y + v.h) + 20, v.h * 0.6f);
        if (dy == 0)
            break;
        const std::string at = HarnessPath(*viewport);
        const platform::Vec2 c = harness.ScreenCentre(at);
        harness.DragNode(at, c.x, c.y + dy, 20);
        harness.StepSeconds(1.5); // the glide after the finger lifts
    }
    harness.TapNode(path);
}

std::vector<std::string> WindowStack(app::StageScreen& s) {
    std::vector<std::string> out;
    for (const auto& d : s.PopUps().Animator().window)
        if (d.Obj())
            out.push_back(d.Obj()->Name());
    return out;
}

int PlayedCount(const platform::RecordingAudio& audio, const std::string& prefix) {
    int n = 0;
    // rfind from position 0 matches at the start alone, and each match adds one.
    for (const std::string& clip : audio.played)
        n += clip.rfind(prefix, 0) == 0;
    return n;
}

void ShowSampleResult(app::StageScreen& s, bool isAwarded) {
    using UserWindow::ResultButtonData;
    using UserWindow::ResultTextLineData;
    // The figures are fixed text and the button actions are empty, so no game has to be played
    // first.
    s.PopUps().ShowResult(
        ResultTextLineData("Total Score", UserWindow::kWhite, true, "4,850", UserWindow::kGreen),
        {ResultTextLineData("Time", UserWindow::kWhite, false, "00:03:12", UserWindow::kWhite),
         ResultTextLineData("Moves", UserWindow::kWhite, false, "118", UserWindow::kWhite),
         ResultTextLineData("Time bonus", UserWindow::kWhite, false, "4,120", UserWindow::kWhite),
         ResultTextLineData("Total score", UserWindow::kWhite, false, "4,850", UserWindow::kGreen)},
        isAwarded,
        {ResultButtonData("New Game", 2, {}), ResultButtonData("Restart", 0, {}),
         ResultButtonData("Continue", 1, {})});
}
