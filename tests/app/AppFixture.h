#pragma once
// The whole application under the headless harness from a fresh data folder:
// splash, then the table screen with its HUD and windows.

#include "platform/AssetStore.h"
#include "common/FakeSystem.h"
#include "platform/ads/AdStandIn.h"
#include "platform/audio/RecordingAudio.h"
#include "platform/harness/SceneHarness.h"
#include "platform/net/FakeHttpClient.h"
#include "platform/time/VirtualClock.h"
#include "app/Application.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class AppFixture {
public:
    /// The application on a device profile; the splash runs until the table is up. Without
    /// drawFrames only screenshots are drawn (long plays run much faster).
    /// withAds serves the advert hooks from the platform's stand-in network (stepped by Step).
    /// The sound effects play into the recording channel audio unless sdlAudio is set: then
    /// the application opens SDL's own device (the dummy driver under the tests).
    /// dataDir: a data folder kept across runs (a restart builds a new fixture on it); empty:
    /// a fresh one removed with the fixture.
    /// askNetwork: the advert hooks first check the network through adsHttp (answered by
    /// hand); otherwise the network counts as reachable from the start.
    explicit AppFixture(const std::string& profile = "phone", bool drawFrames = true,
                        bool withAds = false, bool sdlAudio = false,
                        const std::filesystem::path& dataDir = {}, bool askNetwork = false);
    ~AppFixture();

    /// Steps through the splash's fixed waits and the first deal.
    void StartToTable();
    /// The same with the screen turned lying first (a desktop window lies already) and the
    /// hand chosen on the table, then steps settleSeconds more for the quiet second after it.
    void StartInPose(bool lying, bool leftHanded, double settleSeconds = 1.5);
    /// Steps until no card flies, turns or waits (at most seconds).
    void Settle(double seconds = 6.0);
    /// True when the table is up and no card flies, turns or waits for its deal.
    bool CardsRest() const;
    /// Steps frames with the advert stand-in on the same clock.
    void Step(double seconds);
    /// Writes a screenshot with the advert stand-in's placeholders drawn over the screen.
    void ShotWithAds(const std::string& name);
    /// Writes a screenshot into the build tree's artifacts/screens folder.
    void Shot(const std::string& name);
    /// Taps a node inside a scrolling column, first dragging the column until the node
    /// shows whole.
    void TapInView(const std::string& path);
    /// The folder the screenshots go to.
    static std::filesystem::path ArtifactDir();

    platform::SceneHarness harness;
    platform::AssetStore assets;
    testutil::FakeSystem system;
    std::unique_ptr<platform::AdStandIn> ads;
    platform::RecordingAudio audio;
    platform::FakeHttpClient scoreHttp; ///< the score board's GETs, answered by hand
    platform::FakeHttpClient adsHttp;   ///< the adverts' network check, answered by hand
    platform::VirtualClock wall;        ///< the score board's wall clock, moved by hand
    int quits = 0;
    std::unique_ptr<app::Application> app;
    std::string profile;
};

/// How many clips played whose asset names start with prefix ("sounds/win_").
int PlayedCount(const platform::RecordingAudio& audio, const std::string& prefix);

/// A node's rect on the screen (pixels, y down).
platform::RectF ScreenRect(platform::Scene& scene, const platform::Node& node);

/// The harness's path of a node: its names below the scene's root.
std::string HarnessPath(const platform::Node& node);

/// The windows' holder, where every window's path starts.
inline constexpr const char* kWindows = "WindowSafeArea/PopUpWindow/Holder/";

/// Names of the windows stacked on the table screen, bottom first (gone ones left out).
std::vector<std::string> WindowStack(app::StageScreen& s);

/// Opens the result window with a sample daily total (score, time, moves, bonus) and the
/// three buttons, for looking at the window itself; isAwarded shows the "best" burst.
void ShowSampleResult(app::StageScreen& s, bool isAwarded);
