// What the player earns reaches the data folder when it changes and when the app is
// asked to end, not only with the next settings write: the store on disk, read back
// as a restart would read it, holds the figures the game holds in memory.

#include "AppFixture.h"
#include "common/SavedGamePlay.h"

#include "app/StageScreen.h"
#include "common/TempFolder.h"
#include "game/ContinueModeGame.h"
#include "game/StageManager.h"
#include "platform/input/InputEvent.h"
#include "platform/prefs/FilePrefsStore.h"
#include "storage/JsonHelper.h"
#include "storage/PlayerPrefAPI.h"
#include "storage/PrefKeys.h"
#include "storage/StatsSettings.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

int Sum(const std::vector<std::int32_t>& v) {
    return std::accumulate(v.begin(), v.end(), 0);
}

/// The settings record as a restart would read it from the data folder now.
storage::RecordPref StoredRecord(const std::filesystem::path& data) {
    platform::FilePrefsStore file(data / platform::kPrefsFileName);
    return storage::PlayerPrefAPI::ParseSetting(file.GetString(storage::PrefKeys::Setting, ""))
        .settings;
}

int StoredSum(const std::string& jsonArray) {
    return Sum(storage::JsonHelper::FromJson<std::int32_t>(jsonArray));
}

/// The application on a data folder of its own, with the first move of a game played.
struct FirstMovePlayed : ::testing::Test {
    FirstMovePlayed() {
        f.StartToTable();
        game::StageManager& stage = f.app->Stage()->Stage();
        stage.OnClickAnywhere();
        stage.OnClickDeck();
        f.Settle();
    }
    testutil::TempFolder data;
    AppFixture f{"phone", false, false, false, data.Path()};
};

} // namespace

TEST(EarnedFigures, AWinIsOnDiskTheMomentItIsCounted) {
    testutil::TempFolder data;
    AppFixture f("phone", false, false, false, data.Path());
    f.StartToTable();
    app::StageScreen& s = *f.app->Stage();
    storage::StatsSettings& stats = f.app->Stats();
    ASSERT_EQ(Sum(stats.gamesWon), 0);
    savedplay::PlayLineToAutoComplete(s.Stage(), s.View(), [&](double seconds) {
        f.harness.StepSeconds(seconds < 0 ? 0.6 : seconds);
    });
    // The win is counted half a second after the last card lands; the result window, which
    // also writes the record, comes only after the celebration.
    for (int i = 0; i < 200 && Sum(stats.gamesWon) == 0; ++i)
        f.harness.StepFrames(1);
    ASSERT_EQ(Sum(stats.gamesWon), 1);
    const storage::RecordPref stored = StoredRecord(data.Path());
    EXPECT_EQ(StoredSum(stored.gamesWon), 1);
    EXPECT_EQ(StoredSum(stored.currentWinningStreak), 1);
    EXPECT_EQ(StoredSum(stored.gamesPlayed), 1);
    EXPECT_GT(StoredSum(stored.topScore), 0);
}

TEST_F(FirstMovePlayed, AGameGivenUpIsOnDiskAsALossAtOnce) {
    f.app->Stage()->Stage().OnNoUsefulHintsPressed();
    ASSERT_EQ(Sum(f.app->Stats().currentLosingStreak), 1);
    EXPECT_EQ(StoredSum(StoredRecord(data.Path()).currentLosingStreak), 1);
}

TEST_F(FirstMovePlayed, AQuitWritesTheGameInProgressThatWasStillWaiting) {
    // The running clock alone writes nothing: soon the store on disk lags behind it.
    auto stored = [&] {
        platform::FilePrefsStore file(data.Path() / platform::kPrefsFileName);
        return file.GetString(storage::PrefKeys::StatusInMatch, "");
    };
    const auto inMemory = [&] { return f.app->SavedGame().statusInMatch.ToJson(); };
    bool lagging = false;
    for (int i = 0; i < 300 && !lagging; ++i) {
        f.harness.StepFrames(1);
        lagging = stored() != inMemory();
    }
    ASSERT_TRUE(lagging) << "the status on disk never lagged behind the clock";
    platform::InputEvent quit;
    quit.type = platform::InputEvent::Type::Quit;
    f.harness.GetScene().HandleInput(quit); // as the main loop hands it over
    EXPECT_EQ(stored(), inMemory());
}
