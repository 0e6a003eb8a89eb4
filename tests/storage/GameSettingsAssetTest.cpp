// The packaged settings assets and the one-live-instance rule.

#include "StorageFixture.h"

#include "common/TempFolder.h"

#include "storage/StoredDataError.h"

#include <filesystem>
#include <fstream>

namespace storage_test {
namespace {

using storage::GameSettings;
using storage::StatsSettings;

class GameSettingsAssetTest : public StorageFixture {};

TEST_F(GameSettingsAssetTest, PackagedValuesAreUsable) {
    const GameSettings& s = *settings;
    EXPECT_EQ(s.orientationType, GameSettings::OrientationType::Auto);
    EXPECT_TRUE(s.isAutoCompleteSet);
    // Every won day earns one point: Gold must be reachable in the shortest month.
    ASSERT_EQ(s.calendarRankLevelUp.size(), 3u);
    EXPECT_GT(s.calendarRankLevelUp[0], 0);
    EXPECT_LT(s.calendarRankLevelUp[0], s.calendarRankLevelUp[1]);
    EXPECT_LT(s.calendarRankLevelUp[1], s.calendarRankLevelUp[2]);
    EXPECT_LE(s.calendarRankLevelUp[2], 28);
    EXPECT_GE(s.danceTotalCounter, 1);
    EXPECT_LE(s.danceTotalCounter, 31);
    EXPECT_GT(s.overflowRecordLimit, 0);
    EXPECT_EQ(s.url.rfind("https://127.0.0.1", 0), 0u) << s.url;
    EXPECT_EQ(s.DealTableName(true), "deals/one_card");
    EXPECT_EQ(s.DealTableName(false), "deals/three_cards");
    for (const auto& member : StatsSettings::Members())
        EXPECT_EQ(stats.get()->*member.array, std::vector<std::int32_t>(6, 0)) << member.name;
}

TEST_F(GameSettingsAssetTest, InstanceIsTheLiveObjectAndGoesWithIt) {
    EXPECT_EQ(&GameSettings::Instance(), settings.get());
    EXPECT_EQ(&StatsSettings::Instance(), stats.get());
    EXPECT_EQ(&storage::PlayerPrefAPI::Instance(), playerPref.get());
    Restart();
    EXPECT_EQ(&GameSettings::Instance(), settings.get()) << "the new run's object";
    playerPref.reset();
    stats.reset();
    settings.reset();
    EXPECT_FALSE(GameSettings::HasInstance());
    EXPECT_THROW(GameSettings::Instance(), std::logic_error);
    EXPECT_THROW(StatsSettings::Instance(), std::logic_error);
    EXPECT_THROW(storage::PlayerPrefAPI::Instance(), std::logic_error);
}

class BrokenAssetTest : public ::testing::Test {
protected:
    void SetUp() override { std::filesystem::create_directories(root / "settings"); }
    void Write(const char* name, const std::string& text) {
        std::ofstream(root / "settings" / name) << text;
    }
    testutil::TempFolder folder;
    const std::filesystem::path root = folder.Path();
};

TEST_F(BrokenAssetTest, AMissingAssetRaisesAssetCantFoundAndABrokenOneNamesTheMember) {
    platform::AssetStore assets(root);
    try {
        GameSettings settings(assets);
        FAIL() << "no asset";
    } catch (const platform::AssetNotFound& e) {
        EXPECT_STREQ(e.what(), "Asset can't found");
    }
    EXPECT_THROW(StatsSettings stats(assets), platform::AssetNotFound);

    std::ifstream packaged(std::string(SOLITAIRE_SOURCE_DIR) +
                           "/assets/settings/GameSettings.json");
    auto asset = storage::Json::parse(packaged);
    asset["danceTotalCounter"] = "31";
    Write("GameSettings.json", asset.dump());
    try {
        GameSettings settings(assets);
        FAIL() << "wrong type";
    } catch (const storage::StoredDataError& e) {
        EXPECT_NE(std::string(e.what()).find("danceTotalCounter"), std::string::npos) << e.what();
    }
    Write("StatsSettings.json", R"({"moves":[0,0,0,0,0,0]})");
    EXPECT_THROW(StatsSettings stats(assets), storage::StoredDataError);
    EXPECT_FALSE(GameSettings::HasInstance()) << "a failed load leaves no instance behind";
}

} // namespace
} // namespace storage_test
