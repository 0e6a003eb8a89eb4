// Start-up of the stored data and the debug reset.

#include "StorageFixture.h"

#include "common/TempFolder.h"

#include "platform/system/DeviceId.h"
#include "platform/system/LogFile.h"
#include "storage/PrefKeys.h"

#include <filesystem>
#include <fstream>

namespace storage_test {
namespace {

using storage::PrefKeys::Name;
using storage::PrefKeys::StartCallendarDate;

// Checks what the stored data looks like after a first start, a later start and the debug reset. A
// test puts values into the preferences and the simulated system (date, device id, data folder),
// calls one step of Progress(), and then compares the preferences with the live settings, since
// both must agree after a start. Values already stored are kept if they can be read and made anew
// if not. The tests of Clear work on real files in a temporary folder, because that step deletes
// from disk as well as from the preferences.
class GameProgressTest : public StorageFixture {};

TEST_F(GameProgressTest, ANewNameIsIdFollowedByAtMostTenCharactersOfTheDeviceId) {
    struct Case {
        const char* deviceId;
        const char* name;
    };
    // The 16 characters of the first id are cut to 0123456789, the 8 of the second are used whole,
    // and an empty id leaves the bare prefix.
    const Case cases[] = {{"0123456789abcdef", "ID0123456789"},
                          {"a1b2c3d4", "IDa1b2c3d4"},
                          {"0123456789", "ID0123456789"},
                          {"", "ID"}};
    for (const Case& c : cases) {
        // A stored name is kept, so the name of the case before has to go or no new one would be
        // made.
        prefs.DeleteAll();
        system.deviceId = c.deviceId;
        Progress().InitNamePref();
        EXPECT_EQ(prefs.GetString(Name), c.name);
        EXPECT_EQ(settings->playerName, c.name);
    }
}

TEST_F(GameProgressTest, AStoredNameIsKept) {
    prefs.SetString(Name, "Marta");
    Progress().InitNamePref();
    EXPECT_EQ(settings->playerName, "Marta");
    // An existing name is only read into the settings; nothing is written back, so no save is
    // counted.
    EXPECT_EQ(prefs.SaveCount(), 0);
}

TEST_F(GameProgressTest, AFirstStartStoresTodayOneMonthBack) {
    struct Case {
        platform::LocalDateTime today;
        const char* stored;
        int year, month, day;
    };
    // In January the month wraps to 12 and the year drops by one: 2024, 1, 15 becomes 2023:12:15.
    // Only month and year are moved, and the numbers are stored without leading zeros.
    const Case cases[] = {
        {{2024, 1, 15}, "2023:12:15", 2023, 12, 15},
        {{2024, 3, 31}, "2024:2:31", 2024, 2, 31}, // the day stays although February is shorter
        {{2024, 12, 1}, "2024:11:1", 2024, 11, 1},
    };
    for (const Case& c : cases) {
        prefs.DeleteAll();
        system.now = c.today;
        // The counter runs on through the cases, so each one measures its own increase, which must
        // be exactly one save.
        const int saves = prefs.SaveCount();
        Progress().InitCalendarPref();
        EXPECT_EQ(prefs.GetString(StartCallendarDate), c.stored);
        EXPECT_EQ(prefs.SaveCount(), saves + 1);
        EXPECT_EQ(settings->startYear, c.year);
        EXPECT_EQ(settings->startMonth, c.month);
        EXPECT_EQ(settings->startDay, c.day);
    }
}

TEST_F(GameProgressTest, AStoredStartDateIsKept) {
    prefs.SetString(StartCallendarDate, "2020:5:9");
    Progress().InitCalendarPref();
    EXPECT_EQ(prefs.GetString(StartCallendarDate), "2020:5:9");
    EXPECT_EQ(settings->startYear, 2020);
    EXPECT_EQ(settings->startMonth, 5);
    EXPECT_EQ(settings->startDay, 9);
}

TEST_F(GameProgressTest, AnUnreadableStartDateIsMadeAgainAsOnAFirstStart) {
    system.now = {2024, 1, 15};
    // The texts cover missing and extra fields, months 0 and 13, day 32, a minus sign, a space
    // before a digit, plain letters, a year too large for 32 bits and about a million nines. A
    // lenient number parser would accept the one with the space, but here it counts as unreadable.
    for (const std::string& text :
         {std::string(""), std::string("2023:12"), std::string("2023:12:15:1"),
          std::string("2023:13:1"), std::string("2023:0:1"), std::string("2023:12:32"),
          std::string("2023:-1:5"), std::string("2023: 1:5"), std::string("abc"),
          std::string("99999999999:1:1"), std::string(1 << 20, '9')}) {
        prefs.SetString(StartCallendarDate, text);
        // The log and the three numbers are reset so that the checks below can't pass on what an
        // earlier text left behind.
        log->Clear();
        settings->startYear = settings->startMonth = settings->startDay = 0;
        Progress().InitCalendarPref();
        // January 15 goes one month back, as on a first start, and replaces the bad text in the
        // preferences too. The message shows at most 20 characters because the last text is huge.
        EXPECT_EQ(prefs.GetString(StartCallendarDate), "2023:12:15") << text.substr(0, 20);
        EXPECT_EQ(settings->startYear, 2023);
        EXPECT_EQ(settings->startMonth, 12);
        EXPECT_EQ(settings->startDay, 15);
        EXPECT_TRUE(Logged("StartCallendarDate")) << text.substr(0, 20);
    }
}

TEST_F(GameProgressTest, StartClearsTheRunFlagsAndTheStoredDeal) {
    // The record carries a deal and an option together. Start must drop the first and keep the
    // second, so that clearing the deal does not cost the player the settings.
    storage::PrefMainData data;
    data.settings.data1 = "deck";
    data.settings.data2 = "solution";
    data.settings.isOneCardSet = true;
    prefs.SetString(storage::PrefKeys::Setting, storage::ToSettingText(data));
    storage::GameSettings& s = *settings;
    // Flags and numbers get values other than the expected false and 0, otherwise the checks after
    // Start would prove nothing.
    s.isCalendarGame = s.isGameWon = s.isGameStarted = s.isMenu = s.isCriticalChanges = true;
    s.calendarGameDay = s.calendarGameMonth = s.calendarGameYear = s.calendarTryEarnPoints = 3;
    system.deviceId = "device-1234567890";

    Progress().Start();

    EXPECT_TRUE(s.isOneCardSet) << "the record is read";
    for (bool flag :
         {s.isCalendarGame, s.isGameWon, s.isGameStarted, s.isMenu, s.isCriticalChanges})
        EXPECT_FALSE(flag);
    for (int value :
         {s.calendarGameDay, s.calendarGameMonth, s.calendarGameYear, s.calendarTryEarnPoints})
        EXPECT_EQ(value, 0);
    // The record held "deck" and "solution", yet both entries are empty after Start.
    EXPECT_EQ(s.calendarData[0], "");
    EXPECT_EQ(s.calendarData[1], "");
    EXPECT_EQ(s.deviceUniqueIdentifier, "device-1234567890");
    // The first ten characters of the id are device-123, so Start names the player by the same
    // rule as InitNamePref.
    EXPECT_EQ(s.playerName, "IDdevice-123");
    EXPECT_EQ(s.startMonth, 5);
}

class GameProgressClearTest : public GameProgressTest {
protected:
    // The base SetUp runs first, and only then is the data folder pointed at the temporary one.
    // The folder outside lies beside data, so a file there can be lost only by following a link.
    void SetUp() override {
        GameProgressTest::SetUp();
        std::filesystem::create_directories(base / "data" / "sub");
        std::filesystem::create_directories(base / "outside");
        system.dataFolder = base / "data";
    }
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // on disk when the next line runs.
    void Touch(const std::filesystem::path& path) { std::ofstream(path) << "x"; }

    // folder has to be declared before base, which is initialised from its path.
    testutil::TempFolder folder;
    const std::filesystem::path base = folder.Path();
};

TEST_F(GameProgressClearTest, ClearDeletesOnlyTheFilesOfTheDataFolderAndRestoresTheResetValues) {
    Touch(base / "data" / "prefs.json");
    Touch(base / "data" / "saved.dat");
    Touch(base / "data" / "noext");
    Touch(base / "data" / platform::kDeviceIdFileName);
    Touch(base / "data" / platform::kLogFileName);
    Touch(base / "data" / "sub" / "deep.txt");
    Touch(base / "outside" / "keep.txt");
    // The link lies in the data folder but leads out of it. Clear has to remove the link itself
    // and leave keep.txt in place.
    std::filesystem::create_symlink(base / "outside" / "keep.txt", base / "data" / "link.txt");
    prefs.SetString(StartCallendarDate, "2020:1:1");
    prefs.SetString(storage::PrefKeys::DataInMatch, "{}");
    prefs.SetString(Name, "Old");
    system.deviceId = "fresh-device-id";
    // These values differ from the reset ones checked at the end: false becomes true, 12 becomes 0
    // and the wins of 4 become 0.
    settings->isOneCardSet = false;
    settings->danceCurrentCounter = 12;
    stats->gamesWon = {4, 4, 4, 4, 4, 4};
    const int saves = prefs.SaveCount();

    Progress().Clear();

    namespace fs = std::filesystem;
    EXPECT_FALSE(fs::exists(base / "data" / "prefs.json"));
    EXPECT_FALSE(fs::exists(base / "data" / "saved.dat"));
    // is_symlink looks at the link itself, while exists would follow it to the target.
    EXPECT_FALSE(fs::is_symlink(base / "data" / "link.txt"));
    EXPECT_TRUE(fs::exists(base / "outside" / "keep.txt")) << "a link's target is not deleted";
    EXPECT_FALSE(fs::exists(base / "data" / "noext"));
    EXPECT_TRUE(fs::exists(base / "data" / platform::kDeviceIdFileName)) << "the device id stays";
    EXPECT_TRUE(fs::exists(base / "data" / platform::kLogFileName)) << "the open log stays";
    EXPECT_TRUE(fs::exists(base / "data" / "sub" / "deep.txt")) << "subfolders are left alone";

    // The start date and the match data are gone and only the new name is left, so Clear does not
    // store a new start date.
    ASSERT_EQ(prefs.Values().size(), 1u);
    EXPECT_EQ(prefs.GetString(Name), "IDfresh-devi");
    // At least two saves are needed: prefs.json is among the deleted files, so a save made only
    // before the deletion would not last.
    EXPECT_GT(prefs.SaveCount(), saves + 1) << "the new name is saved again after the files went";

    const storage::GameSettings& s = *settings;
    for (bool on :
         {s.isSoundSet, s.isStandardSet, s.isOneCardSet, s.isAutoTapMoveSet, s.isAutoHintSet,
          s.isHandSet, s.isScoreSet, s.isMoveTimeSet, s.isEffectSet, s.isCongratsScreenSet})
        EXPECT_TRUE(on);
    EXPECT_FALSE(s.isVegasSet);
    EXPECT_EQ(s.danceCurrentCounter, 0);
    EXPECT_EQ(stats->gamesWon, std::vector<std::int32_t>(6, 0));
    // The reset date 2019, 11, 1 is set in the settings only; the preferences hold no start date
    // at this point.
    EXPECT_EQ(s.startDay, 1);
    EXPECT_EQ(s.startMonth, 11);
    EXPECT_EQ(s.startYear, 2019);
}

TEST_F(GameProgressClearTest, ClearWithoutAUsableDataFolderDeletesNoFile) {
    // An empty path must not be taken for some folder to clean. The deletion is skipped with a log
    // message, while the preferences are still reset and the name is made again.
    system.dataFolder = "";
    Progress().Clear();
    EXPECT_TRUE(Logged("no usable data folder"));
    EXPECT_EQ(prefs.Values().size(), 1u);
}

} // namespace
} // namespace storage_test
