// The saved game in progress as one record: written in one save with its deal,
// cleared together with the settings record, and checked before it is trusted.

#include "StorageFixture.h"

#include "storage/PrefKeys.h"
#include "storage/SavedGameCheck.h"
#include "storage/SavedMatchStore.h"

#include <functional>
#include <memory>

namespace storage_test {
namespace {

using storage::DataCardResume;
using storage::DataCardResumeGroup;
using storage::DealInMatch;
using storage::SavedGameCheck;
using storage::SavedMatchStore;
using storage::StatusInMatch;

// A table as the view leaves it: the seven tableau piles dealt 1..7 cards (the top face up),
// empty foundations, the rest in the stock face down and nothing on the waste.
std::vector<DataCardResumeGroup> DealtGroups() {
    // The log holds one move (card 12 onto -101, from parent 11) and one draw, whose parentID of 3
    // is the number of cards drawn.
    std::vector<DataCardResumeGroup> groups{{0, {{12, -101, 11, false}, {-99, -99, 3, false}}}};
    int card = 1;
    // Taking the order from PileOrder() keeps this table in step with the order that Fault()
    // checks.
    for (std::int32_t pile : SavedGameCheck::PileOrder()) {
        DataCardResumeGroup g{pile, {{pile, 0, 0, false}}};
        // Piles outside -105 to -111 get 0 here, which leaves the foundations and the waste with
        // nothing but their base entry.
        const int tableau = pile <= -105 && pile >= -111 ? -104 - pile : 0; // -105 -> 1 card, ..., -111 -> 7
        // The tableau takes 1 + 2 + ... + 7 = 28 cards, so the stock holds the other 24 of the 52.
        // Cards 1 to 28 lie on the tableau and 29 to 52 in the stock.
        const int count = pile == -100 ? 24 : tableau;
        for (int i = 0; i < count; ++i)
            g.dataCardResumes.push_back({card++, 0, 0, pile != -100 && i == count - 1});
        groups.push_back(g);
    }
    return groups;
}

DealInMatch SampleDeal() {
    DealInMatch d;
    d.calendarData = {"deck line", "solution line"};
    d.isOneCardSet = true;
    d.isStandardSet = false;
    d.isCumulativeVegasSet = true;
    d.isCalendarGame = true;
    // The four numbers all differ, so two members exchanged on the way to the text or back would
    // not compare equal.
    d.calendarGameDay = 21;
    d.calendarGameMonth = 12;
    d.calendarGameYear = 2026;
    d.calendarTryEarnPoints = 150;
    return d;
}

class SavedMatchStoreTest : public StorageFixture {
protected:
    // The base goes first because the store is built on the fixture's prefs and on *playerPref.
    void SetUp() override {
        StorageFixture::SetUp();
        store = std::make_unique<SavedMatchStore>(prefs, *playerPref);
    }
    // The reverse order of SetUp: the store is dropped before the fixture objects it was built
    // from.
    void TearDown() override {
        store.reset();
        StorageFixture::TearDown();
    }
    std::unique_ptr<SavedMatchStore> store;
};

TEST(SavedGameCheckTest, ASoundTableIsTrustedAndEachFaultIsNamed) {
    // An empty text is how Fault() reports a sound table.
    EXPECT_EQ(SavedGameCheck::Fault(DealtGroups()), "");
    using Change = std::function<void(std::vector<DataCardResumeGroup>&)>;
    struct Case {
        const char* what;
        Change change;
        const char* named; // a part of the fault text
    };
    // Index 0 is the log, 1 to 7 the tableau, 8 to 11 the foundations, 12 the stock and 13 the
    // waste. In "duplicate card" the first card of pile -111, number 22, becomes 1, which already
    // lies on -105. Entry 0 of a snapshot is its base, so index 5 in the stock is the fifth card.
    // A draw of 3 passes in the untouched table, while 0 and 4 are refused.
    const Case cases[] = {
        {"27 groups", [](auto& g) { g.insert(g.end(), g.begin() + 1, g.end()); }, "27 groups"},
        {"piles swapped", [](auto& g) { std::swap(g[1], g[2]); }, "snapshot 1"},
        {"duplicate card", [](auto& g) { g[7].dataCardResumes[1].id = 1; }, "card 1 lies"},
        {"missing base", [](auto& g) { g[3].dataCardResumes.erase(g[3].dataCardResumes.begin()); },
         "does not start with its base"},
        {"stock face up", [](auto& g) { g[12].dataCardResumes[5].isOpen = true; }, "face up in"},
        {"card 0", [](auto& g) { g[12].dataCardResumes[5].id = 0; }, "holds 0"},
        {"draw of four", [](auto& g) { g[0].dataCardResumes[1].parentID = 4; }, "draw of 4"},
        {"draw of none", [](auto& g) { g[0].dataCardResumes[1].parentID = 0; }, "draw of 0"},
        {"move of no card", [](auto& g) { g[0].dataCardResumes[0].id = 60; }, "move of card 60"},
        {"onto the stock", [](auto& g) { g[0].dataCardResumes[0].bestPlaceId = -100; },
         "moved onto -100"},
        {"log with an id", [](auto& g) { g[0].id = 3; }, "log has id 3"},
    };
    // Each row gets a new table. Only a part of the fault text is compared, so the wording around
    // it may change without breaking the test.
    for (const Case& c : cases) {
        auto groups = DealtGroups();
        c.change(groups);
        const std::string fault = SavedGameCheck::Fault(groups);
        EXPECT_NE(fault.find(c.named), std::string::npos) << c.what << ": \"" << fault << "\"";
    }
}

TEST_F(SavedMatchStoreTest, TheRecordIsWrittenInOneSaveAndReadBackWhole) {
    const StatusInMatch status{-35, 125, 40};
    const int saves = prefs.SaveCount();
    ASSERT_TRUE(store->Write(DealtGroups(), status, SampleDeal()));
    // Separate saves would leave a moment in which the new log is stored beside old figures or an
    // old deal.
    EXPECT_EQ(prefs.SaveCount(), saves + 1) << "log, figures and deal go in one save";
    // The texts the earlier versions read stay as they were.
    EXPECT_EQ(prefs.GetString(storage::PrefKeys::DataInMatch),
              DataCardResumeGroup::ToDataInMatch(DealtGroups()));
    EXPECT_EQ(prefs.GetString(storage::PrefKeys::StatusInMatch),
              R"({"score":-35,"timer":125,"move":40})");

    const SavedMatchStore::ReadResult read = store->Read();
    // ASSERT stops the test here if there is no match, because the lines below reach into the
    // optional.
    ASSERT_TRUE(read.match.has_value()) << read.fault;
    EXPECT_EQ(read.match->groups, DealtGroups());
    EXPECT_EQ(read.match->status, status);
    EXPECT_EQ(read.match->deal, SampleDeal());
}

TEST_F(SavedMatchStoreTest, ClearingLeavesNoSavedGameAndWritesTheSettingsInTheSameSave) {
    ASSERT_TRUE(store->Write(DealtGroups(), {10, 20, 30}, SampleDeal()));
    // These two changes are made in memory only and Set() is not called, so they can reach the
    // stored text only through Clear(true).
    settings->calendarData = {"", ""};
    stats->gamesPlayed[0] = 7;
    const int saves = prefs.SaveCount();
    ASSERT_TRUE(store->Clear(true));
    EXPECT_EQ(prefs.SaveCount(), saves + 1);
    // The default "x" tells an empty text from a missing key: the key must still be there and hold
    // "".
    EXPECT_EQ(prefs.GetString(storage::PrefKeys::DataInMatch, "x"), "");
    // The figures are written as zeros and not as an empty text.
    EXPECT_EQ(prefs.GetString(storage::PrefKeys::StatusInMatch),
              R"({"score":0,"timer":0,"move":0})");
    const SavedMatchStore::ReadResult read = store->Read();
    EXPECT_FALSE(read.match.has_value());
    // A caller can tell three results apart: a match, no match with an empty fault (nothing
    // saved), and no match with a fault text (a damaged record).
    EXPECT_EQ(read.fault, "") << "no saved game is not a fault";
    EXPECT_EQ(storage::PlayerPrefAPI::ParseSetting(prefs.GetString(storage::PrefKeys::Setting)),
              playerPref->MakeRecord());
}

TEST_F(SavedMatchStoreTest, ARecordThatCannotBeTrustedIsAFaultNotAGame) {
    // The damage is done directly in the prefs after a good write, so the refusal has to come from
    // Read().
    struct Case {
        const char* what;
        std::function<void()> damage;
        const char* named;
    };
    const Case cases[] = {
        {"cut text",
         [&] { prefs.SetString(storage::PrefKeys::DataInMatch, "{\"private_ad\":[{\"id\":0"); },
         "cannot be read"},
        {"duplicate card",
         [&] {
             // Card 3 is the open top card of pile -106, which was dealt 2 and 3. Pushing it onto
             // group 13, the waste, puts it on the table a second time. The text stays
             // well-formed, so only the check of the table can find this.
             auto g = DealtGroups();
             g[13].dataCardResumes.push_back({3, 0, 0, true});
             prefs.SetString(storage::PrefKeys::DataInMatch, DataCardResumeGroup::ToDataInMatch(g));
         },
         "card 3 lies on the table twice"},
        {"no deal", [&] { prefs.SetString(storage::PrefKeys::DealInMatch, ""); }, "DealInMatch"},
        {"negative time",
         [&] { prefs.SetString(storage::PrefKeys::StatusInMatch, StatusInMatch{0, -1, 0}.ToJson()); },
         "StatusInMatch"},
    };
    for (const Case& c : cases) {
        // The whole record is written again on each pass, which repairs the damage of the row
        // before and leaves exactly one fault to find.
        ASSERT_TRUE(store->Write(DealtGroups(), {1, 2, 3}, SampleDeal()));
        c.damage();
        const SavedMatchStore::ReadResult read = store->Read();
        EXPECT_FALSE(read.match.has_value()) << c.what;
        EXPECT_NE(read.fault.find(c.named), std::string::npos) << c.what << ": " << read.fault;
    }
}

} // namespace
} // namespace storage_test
