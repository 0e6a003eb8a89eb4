// The records of the game in progress: "DataInMatch" and "StatusInMatch" texts.

#include "StorageFixture.h"

#include "storage/DataCardResumeGroup.h"
#include "storage/PrefKeys.h"
#include "storage/StatusInMatch.h"

namespace storage_test {
namespace {

using storage::DataCardResume;
using storage::DataCardResumeGroup;
using storage::StatusInMatch;

// A saved game as the table leaves it: the log, then the 13 pile snapshots.
std::vector<DataCardResumeGroup> SampleGroups() {
    std::vector<DataCardResumeGroup> groups;
    // The log group has id 0. Its four entries cover the kinds the tests need: a card move (27
    // onto -103, parent 45), a draw of three (-99, -99, 3), a turn of the deck (0, 0, 0) and an
    // entry with isOpen true, so both values of that flag are written.
    groups.push_back(
        {0, {{27, -103, 45, false}, {-99, -99, 3, false}, {0, 0, 0, false}, {13, -107, 40, true}}});
    // The order matters because ParseDataInMatch accepts the snapshots only in this sequence. The
    // last one, -300, is the waste, and -100 before it is the stock.
    const std::int32_t piles[] = {-105, -106, -107, -108, -109, -110, -111,
                                  -101, -102, -103, -104, -100, -300};
    // The counter runs on across the piles, so no card number repeats: the first pile gets 1 and
    // 2, the thirteenth 25 and 26.
    std::int32_t card = 1;
    for (std::int32_t pile : piles) {
        // Each snapshot opens with an entry that carries the pile's own number as its id. The
        // cards follow it, the lower one closed and the upper one open.
        DataCardResumeGroup group{pile, {{pile, 0, 0, false}}};
        for (int i = 0; i < 2; ++i)
            group.dataCardResumes.push_back({card++, 0, 0, i == 1});
        groups.push_back(group);
    }
    return groups;
}

TEST(SavedGameRecordsTest, DataInMatchIsTheWrapperTextOfTheGroups) {
    // Two groups are too few for a saved game, yet they are written: the writer does not check the
    // shape, only the parser does. The second group shows that an empty pile is written as [] and
    // not left out.
    const std::vector<DataCardResumeGroup> groups = {{0, {{27, -103, 45, false}}}, {-105, {}}};
    EXPECT_EQ(DataCardResumeGroup::ToDataInMatch(groups),
              R"({"private_ad":[{"id":0,"dataCardResumes":[{"id":27,"bestPlaceId":-103,)"
              R"("parentID":45,"isOpen":false}]},{"id":-105,"dataCardResumes":[]}]})");
}

TEST(SavedGameRecordsTest, DataInMatchAndStatusInMatchRoundTrip) {
    const auto groups = SampleGroups();
    const auto read =
        DataCardResumeGroup::ParseDataInMatch(DataCardResumeGroup::ToDataInMatch(groups));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, groups);
    // One log and 13 pile snapshots.
    EXPECT_EQ(read->size(), 14u);

    // Two saves that overlapped each added their 13 snapshots before writing.
    auto twice = groups;
    // Starting at begin() + 1 leaves out the log, so the text holds 1 + 13 + 13 = 27 groups. The
    // parser must take further rounds as long as each one is complete, and must hand back all the
    // groups without merging them.
    twice.insert(twice.end(), groups.begin() + 1, groups.end());
    EXPECT_EQ(DataCardResumeGroup::ParseDataInMatch(DataCardResumeGroup::ToDataInMatch(twice)),
              twice);

    // A negative score is a normal value here and must keep its sign through the text and back.
    const StatusInMatch status{-52, 125, 40};
    EXPECT_EQ(status.ToJson(), R"({"score":-52,"timer":125,"move":40})");
    EXPECT_EQ(StatusInMatch::Parse(status.ToJson()), status);
}

TEST(SavedGameRecordsTest, ActionsTellADrawAndATurnOver) {
    struct Case {
        DataCardResume action;
        bool shift, turn;
    };
    // A draw needs -99 in both id and bestPlaceId. The last row has it only in id, with -103 as
    // the target, and so counts as neither a draw nor a turn. An ordinary move is neither as well.
    const Case cases[] = {{{-99, -99, 3, false}, true, false},
                          {{0, 0, 0, false}, false, true},
                          {{27, -103, 45, true}, false, false},
                          {{-99, -103, 1, false}, false, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(c.action.ShiftDeck(), c.shift) << c.action.id << "," << c.action.bestPlaceId;
        EXPECT_EQ(c.action.TurnDeck(), c.turn) << c.action.id << "," << c.action.bestPlaceId;
    }
}

TEST(SavedGameRecordsTest, UnreadableTextsAreNoSavedGame) {
    const std::string good = DataCardResumeGroup::ToDataInMatch(SampleGroups());
    // Readable JSON that is not the log followed by the 13 pile snapshots in their order.
    auto reshaped = [](void (*change)(std::vector<DataCardResumeGroup>&)) {
        // Each change starts from a fresh sample, so a row shows the effect of one fault only. The
        // parameter is a plain function pointer, which is why the lambdas passed to it must not
        // capture anything.
        auto groups = SampleGroups();
        change(groups);
        return DataCardResumeGroup::ToDataInMatch(groups);
    };
    // The first six rows are well-formed JSON with the wrong groups: one too few, one too many, a
    // short second round, swapped piles, a wrong log id and no log. The others are damaged as text
    // or in their members, for instance a number for isOpen, no parentID, or a text for id. The
    // last is 1,048,576 opening brackets, which must yield no value and not bring the parser down.
    const std::string badDataInMatch[] = {
        reshaped([](auto& g) { g.pop_back(); }),
        reshaped([](auto& g) { g.push_back(g.back()); }),
        reshaped([](auto& g) { // a second round that lacks its waste
            // The groups are copied first because insert must not be given iterators into the
            // vector it is growing. The result has 14 + 12 = 26 groups.
            const std::vector<DataCardResumeGroup> again(g.begin() + 1, g.end() - 1);
            g.insert(g.end(), again.begin(), again.end());
        }),
        reshaped([](auto& g) { std::swap(g[1], g[2]); }),
        reshaped([](auto& g) { g[0].id = -105; }),
        reshaped([](auto& g) { g.erase(g.begin()); }),
        "",
        good.substr(0, good.size() - 3),
        "[]",
        R"({"private_ad":[]})",
        R"({"private_ad":{}})",
        R"({"private_ad":[{"id":0,"dataCardResumes":[{"id":1,"bestPlaceId":2,"parentID":3,"isOpen":1}]}]})",
        R"({"private_ad":[{"id":0,"dataCardResumes":[{"id":1,"bestPlaceId":2,"isOpen":true}]}]})",
        R"({"private_ad":[{"id":"0","dataCardResumes":[]}]})",
        R"({"private_ad":[{"id":0}]})",
        std::string(1 << 20, '['),
    };
    // The message shows only the first 60 characters, since one of the texts is a megabyte long.
    for (const std::string& text : badDataInMatch)
        EXPECT_FALSE(DataCardResumeGroup::ParseDataInMatch(text).has_value()) << text.substr(0, 60);

    // All three figures must be present and be whole numbers: a missing move, 1.5 and true are
    // each refused, with no rounding or conversion.
    for (const char* text :
         {"", "{", R"({"score":1,"timer":2})", R"({"score":1.5,"timer":2,"move":3})",
          R"({"score":true,"timer":2,"move":3})", "[1,2,3]"})
        EXPECT_FALSE(StatusInMatch::Parse(text).has_value()) << text;
}

class SavedGameStoreTest : public StorageFixture {};

TEST_F(SavedGameStoreTest, ASavedGameIsReadBackOnlyWhenBothTextsCanBeRead) {
    const auto groups = SampleGroups();
    const std::string data = DataCardResumeGroup::ToDataInMatch(groups);
    const StatusInMatch status{120, 300, 42};

    EXPECT_EQ(playerPref->LoadDataInMatch(), "") << "no key: no saved game";
    EXPECT_FALSE(playerPref->LoadSavedGame().has_value());

    // The count is taken first so that only the two calls below are measured. Each of them saves
    // on its own, hence the + 2.
    const int saves = prefs.SaveCount();
    playerPref->SaveDataInMatch(data);
    playerPref->SaveStatusInMatch(status);
    EXPECT_EQ(prefs.SaveCount(), saves + 2);
    EXPECT_EQ(playerPref->LoadDataInMatch(), data);
    const auto saved = playerPref->LoadSavedGame();
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->groups, groups);
    EXPECT_EQ(saved->status, status);

    // The field logged holds the key of the text that cannot be read. The log has to mention it,
    // so that a lost game can be traced to one of the two records.
    struct Case {
        const char* name;
        std::string dataInMatch, statusInMatch;
        const char* logged;
    };
    const Case cases[] = {
        {"damaged DataInMatch", data.substr(0, 100), status.ToJson(), "DataInMatch"},
        {"damaged StatusInMatch", data, R"({"score":"x"})", "StatusInMatch"},
        {"no StatusInMatch", data, "", "StatusInMatch"},
    };
    // The texts go straight into the store, past the save methods. Both keys are set on each pass,
    // so damage from the row before does not carry over, and the log is cleared so that an older
    // entry cannot satisfy the check.
    for (const Case& c : cases) {
        prefs.SetString(storage::PrefKeys::DataInMatch, c.dataInMatch);
        prefs.SetString(storage::PrefKeys::StatusInMatch, c.statusInMatch);
        log->Clear();
        EXPECT_FALSE(playerPref->LoadSavedGame().has_value()) << c.name;
        EXPECT_TRUE(Logged(c.logged)) << c.name;
    }
}

} // namespace
} // namespace storage_test
