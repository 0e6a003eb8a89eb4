// The "Setting" record: its exact stored text, round trips, first-run values and
// the orientation numbers.

#include "StorageFixture.h"

#include "storage/JsonHelper.h"
#include "storage/PrefKeys.h"

namespace storage_test {
namespace {

using storage::GameSettings;
using Orientation = GameSettings::OrientationType;

class SettingRecordTest : public StorageFixture {};

TEST_F(SettingRecordTest, SetWritesTheKnownRecordByteForByte) {
    // The defaults come first so that each member has a known value. The changes after them put at
    // least one flag, number, negative number, text and array into the expected record.
    playerPref->ApplyDefaultGameSettings();
    settings->isOneCardSet = true;
    settings->visualCardBacksSet = 3;
    settings->orientationType = Orientation::LandSpace;
    // The two entries are stored as separate members, data1 and data2.
    settings->calendarData = {"1:1:0:1*2:2:0:0", "3:-1:-1"};
    settings->scoreComulativeVegasOne = -52;
    settings->danceCurrentCounter = 7;
    stats->gamesPlayed = {3, 0, 0, 0, 0, 12};
    stats->moves = {0, 95, 0, 0, 0, 0};
    const int savesBefore = prefs.SaveCount();

    playerPref->Set();

    // A statistics array is stored as a JSON text inside a JSON string, so its inner quotes carry
    // backslashes.
    const std::string zeros = R"("{\"private_ad\":[0,0,0,0,0,0]}")";
    // Both the order and the spelling of the names are part of the stored form. The key is
    // "isComulativeVegasSet" although the field is isCumulativeVegasSet; changing the key would
    // make records already stored lose that member.
    const std::string expected =
        R"({"settings":{"isSoundSet":true,"isStandardSet":true,"isVegasSet":false,)"
        R"("isComulativeVegasSet":false,"isOneCardSet":true,"isAutoTapMoveSet":true,)"
        R"("isAutoHintSet":true,"isHandSet":true,"isScoreSet":true,"isMoveTimeSet":true,)"
        R"("isEffectSet":true,"isAutoCompleteSet":true,"isCongratsScreenSet":true,)"
        R"("visualPlayBackgroundSet":0,"visualCardBacksSet":3,"orientationType":2,)"
        R"("data1":"1:1:0:1*2:2:0:0","data2":"3:-1:-1","scoreComulativeVegasOne":-52,)"
        R"("scoreComulativeVegasThree":0,"moves":"{\"private_ad\":[0,95,0,0,0,0]}","topScore":)" +
        zeros + R"(,"gamesPlayed":"{\"private_ad\":[3,0,0,0,0,12]}","gamesWon":)" + zeros +
        R"(,"winRate":)" + zeros + R"(,"shortestTime":)" + zeros + R"(,"currentWinningStreak":)" +
        zeros + R"(,"currentLosingStreak":)" + zeros + R"(,"maxWinningStreak":)" + zeros +
        R"(,"danceCurrentCounter":7}})";
    EXPECT_EQ(prefs.GetString(storage::PrefKeys::Setting), expected);
    // One Set() makes one save, however many members have changed.
    EXPECT_EQ(prefs.SaveCount(), savesBefore + 1);
}

TEST_F(SettingRecordTest, SetThenGetInANewRunGivesBackEveryStoredField) {
    GameSettings& s = *settings;
    s.isSoundSet = false;
    s.isStandardSet = false;
    s.isVegasSet = false;
    s.isCumulativeVegasSet = true;
    s.isOneCardSet = true;
    s.isAutoTapMoveSet = false;
    s.isAutoHintSet = false;
    s.isHandSet = false;
    s.isScoreSet = false;
    s.isMoveTimeSet = false;
    s.isEffectSet = false;
    s.isAutoCompleteSet = false;
    s.isCongratsScreenSet = false;
    s.visualPlayBackgroundSet = 4;
    s.visualCardBacksSet = 5;
    s.orientationType = Orientation::Portrait;
    // Quotes, backslashes and non-ASCII letters must survive the escaping.
    s.calendarData = {"7:7:0:1*\"quoted\"\\", "2:45:-1*\xc3\xa9t\xc3\xa9"};
    // Written as a subtraction because 2147483648 does not fit an int, so its negation would not
    // be an int literal. This line and the next store both ends of the 32-bit range.
    s.scoreComulativeVegasOne = -2147483647 - 1;
    s.scoreComulativeVegasThree = 2147483647;
    s.danceCurrentCounter = 30;
    std::int32_t n = 1;
    for (const auto& member : storage::StatsSettings::Members()) {
        // get() is needed because ->* works on a plain pointer. The reference lets the loop fill
        // the array inside stats and not a copy.
        auto& array = stats.get()->*member.array;
        for (auto& entry : array)
            entry = n++;
    }
    s.visualCardFacesSet = 9; // not stored: the next run has the asset's choice again
    s.randomDeal = true;      // not stored either
    // The record is taken before Restart(), since afterwards the fixture has the objects of the
    // new run.
    const storage::PrefMainData written = playerPref->MakeRecord();
    playerPref->Set();

    Restart();
    playerPref->Get();

    EXPECT_EQ(playerPref->MakeRecord(), written);
    EXPECT_EQ(settings->visualCardFacesSet, 0);
    EXPECT_FALSE(settings->randomDeal);
    // Comparing the records alone would not show which numbers belong where. The streak is the
    // ninth array, so after 8 x 6 = 48 entries it must hold 49 to 54.
    EXPECT_EQ(stats->maxWinningStreak, (std::vector<std::int32_t>{49, 50, 51, 52, 53, 54}));
}

TEST_F(SettingRecordTest, FirstRunAppliesTheDefaultsAndWritesNothing) {
    // Start from the opposite of every first-run value so that each one must be set.
    GameSettings& s = *settings;
    // isAutoCompleteSet and orientationType are left out on purpose: the first run sets neither,
    // as the last two checks show.
    s.isSoundSet = s.isStandardSet = s.isAutoTapMoveSet = s.isAutoHintSet = false;
    s.isHandSet = s.isScoreSet = s.isMoveTimeSet = s.isEffectSet = s.isCongratsScreenSet = false;
    s.isVegasSet = s.isCumulativeVegasSet = s.isOneCardSet = true;
    s.visualPlayBackgroundSet = s.visualCardBacksSet = 2;
    s.scoreComulativeVegasOne = s.scoreComulativeVegasThree = s.danceCurrentCounter = 9;
    s.calendarData = {"a", "b"};
    stats->gamesWon = {1, 1, 1, 1, 1, 1};
    // An array of the wrong length must also come back as six zeros.
    stats->moves = {1, 2};

    playerPref->Get();

    // With no stored record, Get() fills the settings in memory and leaves the store empty. The
    // record first appears with the next Set().
    EXPECT_TRUE(prefs.Values().empty());
    EXPECT_EQ(prefs.SaveCount(), 0);
    EXPECT_FALSE(s.isOneCardSet) << "three-card draw";
    EXPECT_TRUE(s.isStandardSet);
    EXPECT_FALSE(s.isVegasSet);
    EXPECT_FALSE(s.isCumulativeVegasSet);
    for (bool on : {s.isSoundSet, s.isAutoTapMoveSet, s.isAutoHintSet, s.isHandSet, s.isScoreSet,
                    s.isMoveTimeSet, s.isEffectSet, s.isCongratsScreenSet})
        EXPECT_TRUE(on);
    EXPECT_EQ(s.visualPlayBackgroundSet, 0);
    EXPECT_EQ(s.visualCardBacksSet, 0);
    EXPECT_EQ(s.scoreComulativeVegasOne, 0);
    EXPECT_EQ(s.scoreComulativeVegasThree, 0);
    EXPECT_EQ(s.danceCurrentCounter, 0);
    EXPECT_EQ(s.calendarData[0], "");
    EXPECT_EQ(s.calendarData[1], "");
    for (const auto& member : storage::StatsSettings::Members())
        EXPECT_EQ(stats.get()->*member.array, std::vector<std::int32_t>(6, 0)) << member.name;
    // The two values without a first-run value keep the packaged ones.
    EXPECT_EQ(s.orientationType, Orientation::Auto);
    EXPECT_TRUE(s.isAutoCompleteSet);
}

TEST_F(SettingRecordTest, OrientationNumbersOutsideTheThreeKeepTheCurrentChoice) {
    struct Case {
        std::int32_t stored;
        Orientation expected;
    };
    // The stored numbers are 0 for Auto, 1 for Portrait and 2 for LandSpace. 5 and -1 name no
    // orientation, so the Portrait set before each read stays.
    const Case cases[] = {{0, Orientation::Auto},
                          {1, Orientation::Portrait},
                          {2, Orientation::LandSpace},
                          {5, Orientation::Portrait},
                          {-1, Orientation::Portrait}};
    for (const Case& c : cases) {
        storage::PrefMainData data;
        data.settings.orientationType = c.stored;
        data.settings.isOneCardSet = true;
        prefs.SetString(storage::PrefKeys::Setting, storage::ToSettingText(data));
        // Portrait is chosen because it is not number 0: a reader that fell back to Auto for 5 or
        // -1 would be noticed. The flag below is set to false so that the stored true must really
        // have been read.
        settings->orientationType = Orientation::Portrait;
        settings->isOneCardSet = false;

        playerPref->Get();

        EXPECT_EQ(settings->orientationType, c.expected) << c.stored;
        EXPECT_TRUE(settings->isOneCardSet) << c.stored << ": the rest of the record is read";
        // A number out of range is not treated as damage. In contrast, an orientation stored as a
        // text does lead to a backup.
        EXPECT_FALSE(prefs.HasKey(storage::PrefKeys::SettingBackup)) << c.stored;
    }
}

TEST_F(SettingRecordTest, ParseSettingReadsTheStoredText) {
    storage::PrefMainData data;
    data.settings.data1 = "deck";
    // The record holds statistics as text, so the vector has to go through ToJson first.
    data.settings.gamesWon =
        storage::JsonHelper::ToJson(std::vector<std::int32_t>{1, 2, 3, 4, 5, 6});
    data.settings.danceCurrentCounter = 12;
    // ParseSetting is called without an object: it turns the text into a record and must be the
    // exact inverse of ToSettingText.
    EXPECT_EQ(storage::PlayerPrefAPI::ParseSetting(storage::ToSettingText(data)), data);
}

} // namespace
} // namespace storage_test
