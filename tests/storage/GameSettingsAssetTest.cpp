// The packaged settings assets and the one-live-instance rule.

#include "StorageFixture.h"

#include "common/PackagedAsset.h"
#include "common/TempFolder.h"

#include "storage/StoredDataError.h"

#include <filesystem>
#include <fstream>

namespace storage_test {
namespace {

using storage::GameSettings;
using storage::StatsSettings;

// Checks that the settings files shipped with the game load with usable values, and that faulty
// ones are refused with an error naming the culprit. GameSettings and StatsSettings read their
// asset in the constructor and can then be reached through Instance() until they are destroyed.
// The first tests use the objects of the storage fixture. The tests on broken files write their
// own assets to a temporary folder and build the objects themselves, each within a short scope so
// that it is gone before the next one is made.
class GameSettingsAssetTest : public StorageFixture {};

TEST_F(GameSettingsAssetTest, PackagedValuesAreUsable) {
    const GameSettings& s = *settings;
    EXPECT_EQ(s.orientationType, GameSettings::OrientationType::Auto);
    EXPECT_TRUE(s.isAutoCompleteSet);
    // Every won day earns one point: Gold must be reachable in the shortest month.
    ASSERT_EQ(s.calendarRankLevelUp.size(), 3u);
    // Together these lines demand 0 < first < second < third <= 28. The size is asserted first
    // because the checks index three entries.
    EXPECT_GT(s.calendarRankLevelUp[0], 0);
    EXPECT_LT(s.calendarRankLevelUp[0], s.calendarRankLevelUp[1]);
    EXPECT_LT(s.calendarRankLevelUp[1], s.calendarRankLevelUp[2]);
    EXPECT_LE(s.calendarRankLevelUp[2], 28);
    // The range matches the days of a month, the same limits that the table of wrong values below
    // tries with 0 and 32.
    EXPECT_GE(s.danceTotalCounter, 1);
    EXPECT_LE(s.danceTotalCounter, 31);
    EXPECT_GT(s.overflowRecordLimit, 0);
    // the score server the README starts beside the game
    EXPECT_EQ(s.url, "http://127.0.0.1:8642");
    EXPECT_EQ(s.urlCaFile, "");
    EXPECT_EQ(s.DealTableName(true), "deals/one_card");
    EXPECT_EQ(s.DealTableName(false), "deals/three_cards");
    // Each member entry holds a name and a pointer to one of the arrays in StatsSettings, so a
    // newly listed array is checked here without a change to the test.
    for (const auto& member : StatsSettings::Members())
        EXPECT_EQ(stats.get()->*member.array, std::vector<std::int32_t>(6, 0)) << member.name;
}

TEST_F(GameSettingsAssetTest, InstanceIsTheLiveObjectAndGoesWithIt) {
    EXPECT_EQ(&GameSettings::Instance(), settings.get());
    EXPECT_EQ(&StatsSettings::Instance(), stats.get());
    EXPECT_EQ(&storage::PlayerPrefAPI::Instance(), playerPref.get());
    // After a restart the fixture holds new objects, so Instance() has to follow them and must not
    // keep the address of the old ones.
    Restart();
    EXPECT_EQ(&GameSettings::Instance(), settings.get()) << "the new run's object";
    playerPref.reset();
    stats.reset();
    settings.reset();
    EXPECT_FALSE(GameSettings::HasInstance());
    // Asking for an instance when none is alive raises an error; no object is created on demand.
    EXPECT_THROW(GameSettings::Instance(), std::logic_error);
    EXPECT_THROW(StatsSettings::Instance(), std::logic_error);
    EXPECT_THROW(storage::PlayerPrefAPI::Instance(), std::logic_error);
}

// This fixture does not build on StorageFixture, which keeps live settings of its own. Here no
// instance exists until a test constructs one.
class BrokenAssetTest : public ::testing::Test {
protected:
    void SetUp() override { std::filesystem::create_directories(root / "settings"); }
    // Opening the stream truncates the file, so a second call with the same name replaces the
    // asset. The settings folder from SetUp must exist, since a stream creates no folders.
    void Write(const char* name, const std::string& text) {
        std::ofstream(root / "settings" / name) << text;
    }
    testutil::TempFolder folder;
    const std::filesystem::path root = folder.Path();
};

TEST_F(BrokenAssetTest, AMissingAssetRaisesAssetCantFoundAndABrokenOneNamesTheMember) {
    // The store is made while the folder holds no asset, and the files written later are read
    // through this same store.
    platform::AssetStore assets(root);
    try {
        GameSettings settings(assets);
        FAIL() << "no asset";
    } catch (const platform::AssetNotFound& e) {
        // The message gives the asset's name relative to the root and without its .json ending.
        EXPECT_STREQ(e.what(), "Asset can't found: settings/GameSettings");
    }
    EXPECT_THROW(StatsSettings stats(assets), platform::AssetNotFound);

    std::ifstream packaged(std::string(SOLITAIRE_SOURCE_DIR) +
                           "/assets/settings/GameSettings.json");
    auto asset = storage::Json::parse(packaged);
    // 31 would be a valid value as a number. Written as a string it is refused for its type alone.
    asset["danceTotalCounter"] = "31";
    Write("GameSettings.json", asset.dump());
    try {
        GameSettings settings(assets);
        FAIL() << "wrong type";
    } catch (const storage::StoredDataError& e) {
        EXPECT_NE(std::string(e.what()).find("danceTotalCounter"), std::string::npos) << e.what();
    }
    // The one array given has a valid form, so the refusal comes from the other arrays being
    // absent.
    Write("StatsSettings.json", R"({"moves":[0,0,0,0,0,0]})");
    EXPECT_THROW(StatsSettings stats(assets), storage::StoredDataError);
    // The constructors above threw, so no destructor ran to take an instance back. Nothing may
    // stay registered after such a failure.
    EXPECT_FALSE(GameSettings::HasInstance()) << "a failed load leaves no instance behind";
}

TEST_F(BrokenAssetTest, ANumberOfTheWrongTypeOrOutOfRangeNamesTheAssetAndTheKey) {
    // Each row changes one value of a packaged asset, and key is what the error must blame. In
    // {14, 7, 21} it is entry [1], as 7 is not above 14; four ranks are blamed on the list as a
    // whole. {5, 50} is accepted, so fewer than three ranks and a rank beyond the length of a
    // month both load. A negative topScore is allowed, while negative gamesPlayed is not.
    const struct {
        const char* asset;
        const char* pointer;
        nlohmann::json value;
        const char* key; ///< nullptr: the value is a good one
    } cases[] = {
        {"GameSettings", "/danceTotalCounter", 0, "danceTotalCounter"},
        {"GameSettings", "/danceTotalCounter", 32, "danceTotalCounter"},
        {"GameSettings", "/danceTotalCounter", 31.5, "danceTotalCounter"},
        {"GameSettings", "/danceTotalCounter", 1, nullptr},
        {"GameSettings", "/calendarRankLevelUp", {14, 7, 21}, "calendarRankLevelUp[1]"},
        {"GameSettings", "/calendarRankLevelUp", {0, 7, 21}, "calendarRankLevelUp[0]"},
        {"GameSettings", "/calendarRankLevelUp", {7, 14, 21, 28}, "calendarRankLevelUp"},
        {"GameSettings", "/calendarRankLevelUp", {7, 1e300}, "calendarRankLevelUp[1]"},
        {"GameSettings", "/calendarRankLevelUp", {5, 50}, nullptr},
        {"GameSettings", "/visualCardFacesSet", -1, "visualCardFacesSet"},
        {"GameSettings", "/overflowRecordLimit", 1e10, "overflowRecordLimit"},
        {"GameSettings", "/cellCurrentDay", -3, "cellCurrentDay"},
        {"StatsSettings", "/winRate/2", 101, "winRate[2]"},
        {"StatsSettings", "/gamesPlayed/0", -1, "gamesPlayed[0]"},
        {"StatsSettings", "/moves/5", 1.5, "moves[5]"},
        {"StatsSettings", "/topScore/0", -52, nullptr},
    };
    platform::AssetStore assets(root);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.asset) + c.pointer + " = " + c.value.dump());
        // Both files are written anew for every row, which also undoes the change of the row
        // before. Only the asset named in the row gets the changed value.
        for (const std::string name : {"GameSettings", "StatsSettings"}) {
            const std::string asset = "settings/" + name;
            Write((name + ".json").c_str(), name == c.asset
                                                ? testutil::PackagedWith(asset, c.pointer, c.value)
                                                : testutil::PackagedText(asset));
        }
        std::string error;
        try {
            // Both objects end with the try block, so the next row can construct its own. If the
            // settings throw, the stats are not loaded and the error is that of the settings.
            GameSettings settings(assets);
            StatsSettings stats(assets);
        } catch (const storage::StoredDataError& e) {
            error = e.what();
        }
        if (c.key == nullptr) {
            EXPECT_EQ(error, "");
            continue;
        }
        EXPECT_NE(error.find(std::string(c.asset) + " asset"), std::string::npos) << error;
        // The quotes are part of the search: "calendarRankLevelUp" in quotes does not match an
        // error about "calendarRankLevelUp[1]".
        EXPECT_NE(error.find('"' + std::string(c.key) + '"'), std::string::npos) << error;
    }
}

} // namespace
} // namespace storage_test
