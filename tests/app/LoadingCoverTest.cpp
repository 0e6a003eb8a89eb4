// The loading cover on the real table screen: it hides the table until the
// saved game has been restored and five seconds at the latest, and the stage
// manager's engine side waits with it.

#include "AppFixture.h"
#include "StageParts.h"

#include "engine/Solitaire.h"
#include "game/ISavedGameStore.h"
#include "game/ISoundPlayer.h"
#include "game/StageManager.h"
#include "game/flow/LoadingScene.h"
#include "platform/AssetStore.h"
#include "platform/harness/SceneHarness.h"
#include "platform/ui/Image.h"
#include "app/StageScreen.h"
#include "storage/GameSettings.h"
#include "storage/StatsSettings.h"
#include "table/SolitaireStageViewHelperClass.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>

namespace {

/// A saved game whose restore finishes when the test says so.
class SlowRestore : public game::ISavedGameStore {
public:
    bool loaded = false;
    bool LoadSuccess() const override { return loaded; }
    void AddDataStep(int, int, int, bool) override {}
    void RemoveDataStepInMatch() override {}
    void ClearAllDataCard(bool) override {}
    void SaveTimeAndMove(int, int, int) override {}
};

/// The effects asked for, in order.
class HeardSounds : public game::ISoundPlayer {
public:
    std::vector<game::GameSound> played;
    void Play(game::GameSound sound) override { played.push_back(sound); }
};

/// The table screen over a saved game that is still being restored.
class CoveredTable {
public:
    CoveredTable()
        : harness([] {
              platform::HarnessOptions o;
              o.assets = std::filesystem::path(SOLITAIRE_SOURCE_DIR) / "assets";
              return o;
          }()) {
        parts.settings.isSoundSet = true;
        app::StageScreenOptions o = parts.Options(&harness.Host().Device(), &restore);
        o.sound = &heard;
        screen = app::BuildStageScreen(harness.GetScene(), o);
    }
    ~CoveredTable() { screen.reset(); }

    bool Covered() const { return harness.Find("LoadingCover") != nullptr; }
    /// True when a draw through the stage manager's engine half turns the engine's stock.
    bool DrawTurnsTheEngineStock() {
        SolitaireEngine::Solitaire& engine = *screen->Stage().GetSolitaire();
        const int before = engine.GetDeck().Element().front().Id();
        screen->Stage().ShiftDeck();
        return engine.GetDeck().Element().front().Id() != before;
    }

    platform::SceneHarness harness;
    StageParts parts;
    SlowRestore restore;
    HeardSounds heard;
    std::unique_ptr<app::StageScreen> screen;
};

TEST(LoadingCover, StaysUntilTheRestoreEndsOrFiveSecondsAndHoldsTheEngineMeanwhile) {
    struct Case {
        const char* what;
        double restoreEndsAt; // < 0: the restore never finishes
        double goneBy;        // the cover is gone by then
    };
    const Case cases[] = {{"restore ends after 1.5 s", 1.5, 1.55},
                          {"restore never ends", -1, game::flow::LoadingScene::MAX_TIME + 0.05}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CoveredTable t;
        t.harness.StepFrames(2); // the menu hands back and the deal starts
        ASSERT_TRUE(t.Covered());
        ASSERT_NE(t.screen->Stage().GetSolitaire(), nullptr);
        const platform::Vec2 middle = t.harness.GetScene().ScreenSize() * 0.5f;
        EXPECT_EQ(t.harness.NodeAt(middle.x, middle.y), t.harness.Find("LoadingCover"))
            << "the table beneath takes no touch while covered";
        EXPECT_FALSE(t.DrawTurnsTheEngineStock()) << "the engine side waits for the restore";
        EXPECT_FALSE(t.screen->View().LoadSuccess());

        const double until =
            c.restoreEndsAt > 0 ? c.restoreEndsAt : game::flow::LoadingScene::MAX_TIME - 0.1;
        t.harness.StepSeconds(until - t.harness.GetScene().Time().Now());
        EXPECT_TRUE(t.Covered()) << "still covered at " << t.harness.GetScene().Time().Now();
        if (c.restoreEndsAt > 0)
            t.restore.loaded = true;
        t.harness.StepSeconds(c.goneBy - t.harness.GetScene().Time().Now());
        EXPECT_FALSE(t.Covered()) << "still covered at " << t.harness.GetScene().Time().Now();
        EXPECT_TRUE(t.screen->View().LoadSuccess());
        EXPECT_TRUE(t.DrawTurnsTheEngineStock()) << "the engine side is live again";
    }
}

TEST(LoadingCover, TheDealUnderTheCoverIsSilentAndTheNextDealShuffles) {
    CoveredTable t;
    t.harness.StepSeconds(1.0); // the deal under the cover runs
    const auto startNews = [&t] {
        return std::count(t.heard.played.begin(), t.heard.played.end(),
                          game::GameSound::StartNew);
    };
    EXPECT_EQ(startNews(), 0) << "a restored game is dealt without the shuffle";
    t.restore.loaded = true;
    t.harness.StepSeconds(0.2);
    ASSERT_FALSE(t.Covered());
    t.screen->Stage().OnNewGame();
    t.harness.StepSeconds(0.5);
    EXPECT_EQ(startNews(), 1);
}

TEST(LoadingCover, ShowsTheTablesBackgroundWithTheLoadingStrip) {
    for (bool lying : {false, true}) {
        SCOPED_TRACE(lying);
        CoveredTable t;
        if (lying) {
            t.harness.Host().TurnDevice();
            t.harness.Host().Device().RequestScreenOrientation(
                platform::DeviceOrientation::LandscapeLeft);
        }
        t.harness.StepSeconds(1.2); // the orientation handler's quiet second, then the turn
        const auto* cover = t.harness.Get("LoadingCover").GetComponent<platform::Image>();
        EXPECT_FALSE(cover->Sprite().empty());
        EXPECT_EQ(cover->Sprite(), t.screen->View().bg->Sprite());
        EXPECT_TRUE(t.harness.IsShown("LoadingCover/Strip/Loading"));
        std::filesystem::create_directories(AppFixture::ArtifactDir());
        EXPECT_TRUE(t.harness.Screenshot(
            AppFixture::ArtifactDir() /
            (std::string("phone") + (lying ? "_lying" : "") + "_loading.png")));
    }
}

} // namespace
