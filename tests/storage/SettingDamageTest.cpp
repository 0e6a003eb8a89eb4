// Damaged "Setting" texts: every readable member is kept, the others take their
// first-run values, the original stays under "SettingBackup", and nothing is
// overwritten until the player changes something.

#include "StorageFixture.h"

#include "storage/JsonHelper.h"
#include "storage/PrefKeys.h"

#include <functional>
#include <set>

namespace storage_test {
namespace {

using storage::Json;
using Mutation = std::function<std::string(const std::string& original)>;

// Edits the stored record as parsed JSON.
Mutation Edit(std::function<void(Json& settings, Json& root)> edit) {
    // The edit is captured by value because the returned function outlives this call. It gets both
    // the settings object and the root, so a case can also add something beside "settings". The
    // original must be valid JSON, as parse throws otherwise.
    return [edit](const std::string& original) {
        Json root = Json::parse(original);
        edit(root["settings"], root);
        return root.dump();
    };
}

// "*" is a marker and not a member name. The loop compares the whole set with kAll before it looks
// up single members.
const std::set<std::string> kAll = {"*"};

struct DamageCase {
    const char* name;
    Mutation mutate;
    std::set<std::string> replaced; // members that take first-run values ("*": all)
};

class SettingDamageTest : public StorageFixture {
protected:
    // A player whose every stored value differs from its first-run value.
    void MakePlayerState() {
        storage::GameSettings& s = *settings;
        // The flags that start as true become false here, and the three below that start as false
        // become true. With any value equal to its first-run value, the test could not tell a kept
        // member from a replaced one.
        s.isSoundSet = s.isStandardSet = s.isAutoTapMoveSet = s.isAutoHintSet = false;
        s.isHandSet = s.isScoreSet = s.isMoveTimeSet = s.isEffectSet = false;
        s.isAutoCompleteSet = s.isCongratsScreenSet = false;
        s.isVegasSet = s.isCumulativeVegasSet = s.isOneCardSet = true;
        s.visualPlayBackgroundSet = 3;
        s.visualCardBacksSet = 4;
        s.orientationType = storage::GameSettings::OrientationType::Portrait;
        s.calendarData = {"deck", "solution"};
        s.scoreComulativeVegasOne = -104;
        s.scoreComulativeVegasThree = 233;
        s.danceCurrentCounter = 17;
        // Numbering starts at 1 and runs on through all the arrays, so no entry equals the
        // first-run 0 and no two arrays are alike.
        std::int32_t n = 1;
        for (const auto& member : storage::StatsSettings::Members())
            for (auto& entry : stats.get()->*member.array)
                entry = n++;
    }

    // The stored members after Get(), as JSON, for comparing member by member.
    Json StoredMembersNow() {
        // The text is made from the live objects and not read from the prefs. It passes through
        // the real writer, so names and types match the stored ones, and each statistics array
        // appears as a string.
        return Json::parse(storage::ToSettingText(playerPref->MakeRecord()))["settings"];
    }
};

TEST_F(SettingDamageTest, ReadableMembersAreKeptAndTheRestTakeFirstRunValues) {
    // The first-run values have to be captured before MakePlayerState() overwrites the same
    // objects.
    playerPref->ApplyDefaultGameSettings();
    const Json firstRun = StoredMembersNow();
    MakePlayerState();
    const std::string playerText = storage::ToSettingText(playerPref->MakeRecord());
    const Json player = Json::parse(playerText)["settings"];

    // Four MiB of digits with no closing quote. The readable isSoundSet in front of them is lost
    // too, because a text that does not parse as a whole yields no members.
    const std::string hugeUnterminated =
        R"({"settings":{"isSoundSet":false,"data1":")" + std::string(4 << 20, '7');
    // There are two degrees of damage. If the text or its "settings" object cannot be read,
    // everything falls back to first-run values. If single members are bad, only those named in
    // the row do.
    const DamageCase cases[] = {
        {"truncated JSON", [](const std::string& t) { return t.substr(0, t.size() / 2); }, kAll},
        {"empty string", [](const std::string&) { return std::string(); }, kAll},
        {"huge unterminated string", [&](const std::string&) { return hugeUnterminated; }, kAll},
        {"not an object", [](const std::string&) { return std::string("[1,2,3]"); }, kAll},
        {"settings not an object",
         [](const std::string&) { return std::string(R"({"settings":[true,1]})"); }, kAll},
        {"wrong types",
         Edit([](Json& s, Json&) {
             // No value is converted: "false" is not a flag, 1 is not true and 2.5 is not cut to
             // 2. 3000000000 is a whole number but lies above the 32-bit limit of 2147483647.
             s["isSoundSet"] = "false";
             s["isHandSet"] = 1;
             s["visualCardBacksSet"] = 2.5;
             s["orientationType"] = "Portrait";
             s["data2"] = 17;
             s["topScore"] = Json::array({1, 2, 3, 4, 5, 6});
             s["scoreComulativeVegasOne"] = 3000000000LL;
         }),
         {"isSoundSet", "isHandSet", "visualCardBacksSet", "orientationType", "data2", "topScore",
          "scoreComulativeVegasOne"}},
        {"missing members",
         Edit([](Json& s, Json&) {
             // A missing member is treated like an unreadable one, whether it is a flag, a
             // statistics text or a counter.
             s.erase("isOneCardSet");
             s.erase("gamesWon");
             s.erase("danceCurrentCounter");
         }),
         {"isOneCardSet", "gamesWon", "danceCurrentCounter"}},
        {"unreadable statistics texts",
         Edit([](Json& s, Json&) {
             // These members have the right type, a string, but the JSON inside is bad: cut off, a
             // true among the numbers, or no "private_ad".
             s["gamesWon"] = R"({"private_ad":[1,2)";
             s["moves"] = R"({"private_ad":[1,true,3,4,5,6]})";
             s["shortestTime"] = R"({"other":[0,0,0,0,0,0]})";
         }),
         {"gamesWon", "moves", "shortestTime"}},
        {"extra members",
         Edit([](Json& s, Json& root) {
             // Unknown members replace nothing, but the checks below still expect a log entry and
             // a backup, since the next write would drop them.
             s["newOption"] = true;
             root["version"] = 2;
         }),
         {}},
        {"huge extra member",
         Edit([](Json& s, Json&) { s["notes"] = std::string(2 << 20, 'x'); }),
         {}},
    };

    for (const DamageCase& c : cases) {
        SCOPED_TRACE(c.name);
        // This also removes the backup left by the row before, which would otherwise hide a
        // missing one.
        prefs.DeleteAll();
        log->Clear();
        const std::string damaged = c.mutate(playerText);
        prefs.SetString(storage::PrefKeys::Setting, damaged);
        Restart();

        playerPref->Get();

        const Json now = StoredMembersNow();
        for (const auto& member : now.items()) {
            // In the row "missing members", gamesWon is compared with the first run and
            // gamesPlayed with the player's record. The loop visits every stored member, so damage
            // that spreads to a neighbour is noticed.
            const bool replaced = c.replaced == kAll || c.replaced.count(member.key()) != 0;
            EXPECT_EQ(member.value(), replaced ? firstRun[member.key()] : player[member.key()])
                << member.key()
                << (replaced ? " should take its first-run value" : " should be kept");
        }
        EXPECT_FALSE(log->texts.empty());
        EXPECT_EQ(prefs.GetString(storage::PrefKeys::Setting), damaged) << "Get() never overwrites";
        // An empty text holds nothing worth keeping, so no backup key may appear.
        if (damaged.empty())
            EXPECT_FALSE(prefs.HasKey(storage::PrefKeys::SettingBackup));
        else
            EXPECT_EQ(prefs.GetString(storage::PrefKeys::SettingBackup), damaged);
    }
}

TEST_F(SettingDamageTest, AfterTheNextWriteTheRecordReadsCleanly) {
    // One known member, one unknown one, and the rest missing: enough for the first Get() to find
    // fault with the record.
    prefs.SetString(storage::PrefKeys::Setting, R"({"settings":{"isOneCardSet":true,"x":1}})");
    playerPref->Get();
    // Set() writes the full record, which adds the missing members and leaves out "x". That is why
    // the second Get() has nothing to log.
    playerPref->Set();
    Restart();
    log->Clear();

    playerPref->Get();

    EXPECT_TRUE(log->texts.empty());
    EXPECT_TRUE(settings->isOneCardSet);
}

TEST_F(SettingDamageTest, StatisticsOfTheWrongLengthAreKeptUntilThePlayerChangesThem) {
    storage::PrefMainData data; // three-card standard: game type 1
    // Four and seven entries where six are needed; topScore has the right length and serves as the
    // control.
    data.settings.gamesPlayed = R"({"private_ad":[5,6,7,8]})";
    data.settings.gamesWon = R"({"private_ad":[1,1,1,1,1,1,1]})";
    data.settings.topScore =
        storage::JsonHelper::ToJson(std::vector<std::int32_t>{9, 9, 9, 9, 9, 9});
    prefs.SetString(storage::PrefKeys::Setting, storage::ToSettingText(data));

    playerPref->Get();

    const std::vector<std::int32_t> zeros(6, 0);
    // Init() returns six zeros for display and leaves the loaded array as it is, which is what
    // lets the next Set() write the old four numbers back.
    EXPECT_EQ(storage::StatsSettings::Init(stats->gamesPlayed, 6), zeros) << "shown as zeros";
    EXPECT_EQ(storage::StatsSettings::Init(stats->gamesWon, 6), zeros);
    EXPECT_EQ(prefs.GetString(storage::PrefKeys::SettingBackup),
              prefs.GetString(storage::PrefKeys::Setting));

    playerPref->Set(); // a write without a change of the statistics (the menu opened)
    EXPECT_EQ(
        playerPref->ParseSetting(prefs.GetString(storage::PrefKeys::Setting)).settings.gamesPlayed,
        R"({"private_ad":[5,6,7,8]})");

    // Game type 1 is counted, so gamesPlayed starts over from zeros and becomes 0,1,0,0,0,0. The
    // old 5,6,7,8 are not carried over. gamesWon is not touched by this call and keeps its seven
    // entries.
    stats->StartCountGame(*settings); // the player's next real change
    playerPref->Set();
    const auto stored =
        playerPref->ParseSetting(prefs.GetString(storage::PrefKeys::Setting)).settings;
    EXPECT_EQ(stored.gamesPlayed, R"({"private_ad":[0,1,0,0,0,0]})");
    EXPECT_EQ(stored.gamesWon, R"({"private_ad":[1,1,1,1,1,1,1]})") << "an untouched array stays";
    EXPECT_EQ(stored.topScore, R"({"private_ad":[9,9,9,9,9,9]})");
}

} // namespace
} // namespace storage_test
