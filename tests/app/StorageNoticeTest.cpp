// The player is told once a run, by a short line over the table that never takes a touch,
// when what they earn cannot be kept: a save that fails, a store found damaged and kept
// aside, a data folder that cannot be used. Play goes on under the notice.

#include "AppFixture.h"

#include "app/AppRunner.h"
#include "app/StageScreen.h"
#include "common/LogCapture.h"
#include "common/TempFolder.h"
#include "game/StageManager.h"
#include "platform/scene/Node.h"
#include "platform/ui/Text.h"
#include "platform/world/Scene.h"
#include "screens/StorageNotice.h"
#include "storage/StatsSettings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <numeric>

namespace {

namespace fs = std::filesystem;

/// The texts of the storage notices on screen now.
std::vector<std::string> Notices(AppFixture& f) {
    std::vector<std::string> texts;
    platform::Node& root = f.harness.GetScene().Root();
    for (std::size_t i = 0; i < root.ChildCount(); ++i) {
        platform::Node* n = root.Child(i);
        if (n->IsDestroyed())
            continue;
        if (const auto* notice = n->GetComponent<screens::StorageNotice>())
            texts.push_back(notice->Text());
    }
    return texts;
}

void PlayOneMove(AppFixture& f) {
    game::StageManager& stage = f.app->Stage()->Stage();
    stage.OnClickAnywhere();
    stage.OnClickDeck();
    f.Settle();
}

} // namespace

TEST(StorageNotice, ASaveThatFailsIsToldOnceAndPlayGoesOn) {
    testutil::TempFolder data;
    AppFixture f("phone", false, false, false, data.Path());
    f.StartToTable();
    ASSERT_TRUE(Notices(f).empty());
    // A folder where the store's temporary goes: every save now fails.
    fs::create_directory(data / "prefs.json.tmp");
    {
        testutil::LogCapture log;
        PlayOneMove(f);
        EXPECT_TRUE(log.Mentions("save failed"));
    }
    const std::vector<std::string> shown = Notices(f);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].rfind("Your progress cannot be saved: ", 0), 0u) << shown[0];
    EXPECT_GT(shown[0].size(), std::string("Your progress cannot be saved: ").size());
    // The notice takes no touch: the table under it still plays.
    const int played = std::accumulate(f.app->Stats().gamesPlayed.begin(),
                                       f.app->Stats().gamesPlayed.end(), 0);
    EXPECT_EQ(played, 1);
    f.Step(screens::StorageNotice::kShownSeconds + 0.5);
    EXPECT_TRUE(Notices(f).empty()) << "the notice goes by itself";
    // Later failures of the same run are only logged.
    f.app->Stage()->Stage().OnNoUsefulHintsPressed();
    f.Step(1.0);
    EXPECT_TRUE(Notices(f).empty());
}

TEST(StorageNotice, AStoreKeptAsideAsDamagedIsToldOverTheTable) {
    testutil::TempFolder data;
    std::ofstream(data / "prefs.json") << "{\"Setting\": \"half a rec";
    AppFixture f("phone", false, false, false, data.Path());
    f.StartToTable();
    const std::vector<std::string> shown = Notices(f);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0],
              "Your saved progress could not be read; it was kept aside as prefs.json.unreadable-1");
    EXPECT_TRUE(fs::exists(data / "prefs.json.unreadable-1"));
}

TEST(StorageNotice, ADataFolderThatIsAFilePlaysFromMemoryHeadlessWithOneMessage) {
    testutil::TempFolder temp;
    std::ofstream(temp / "data") << "a file where the folder should be";
    std::ofstream(temp / "script.txt") << "wait 6\nscreenshot start\n";
    app::AppOptions o;
    o.headless = true;
    o.dataDir = temp / "data";
    o.screenshotDir = temp / "shots";
    o.script = temp / "script.txt";
    testutil::LogCapture log;
    EXPECT_EQ(app::RunApp(o, temp.Path()), 0);
    EXPECT_TRUE(fs::exists(temp / "shots/start.png")) << "the table was dealt and shown";
    const std::string reason = std::make_error_code(std::errc::not_a_directory).message();
    int told = 0;
    for (const std::string& line : log.lines) {
        EXPECT_EQ(line.find("Success"), std::string::npos) << line;
        told += line.find("the player is told: Your progress cannot be saved") != std::string::npos;
    }
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(log.Mentions("cannot use the data folder"));
    EXPECT_TRUE(log.Mentions(reason));
}
