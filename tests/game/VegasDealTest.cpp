// New deals in the Vegas modes: drawn with the scoring mode of the deal being made, only
// from the records winnable within its recycle limit, and dealt with the line that stays
// within it (the line hints and the solution playback follow).

#include <gtest/gtest.h>

#include <set>

#include "common/LogCapture.h"
#include "engine/CalendarParser.h"
#include "engine/DealPoolFixture.h"
#include "engine/Solitaire.h"
#include "game/StoredDealSource.h"
#include "game/doubles/GameTable.h"
#include "platform/AssetStore.h"
#include "platform/Log.h"

using namespace game;
using gametest::GameTable;

namespace {

// The fixture table for one-card draw (and an empty three-card table), with the
// companion text given for the one-card table, or none.
StoredDealSource SourceWith(std::optional<std::string> companionText) {
    // Left empty when no text is given, which stands for a table that has no companion at all.
    StoredDealSource::CompanionOf companion;
    if (companionText)
        companion = [companionText](bool isOneCard) -> std::optional<std::string> {
            if (!isOneCard)
                return std::nullopt;
            return companionText;
        };
    return StoredDealSource(
        [](bool isOneCard) {
            return isOneCard ? dealpooltest::TableOf(dealpooltest::FixtureLines()) : std::string();
        },
        SolitaireEngine::Utility::Utils(3), companion);
}

StoredDealSource FixtureSource(bool withCompanion) {
    return SourceWith(withCompanion ? std::optional<std::string>(dealpooltest::FixtureCompanion())
                                    : std::nullopt);
}

// Reduces the draws to their distinct lines, so the tests can compare what was dealt without
// regard to order or repeats.
std::set<std::string> LinesOf(const std::map<int, std::string>& draws) {
    std::set<std::string> lines;
    for (const auto& [index, line] : draws)
        lines.insert(line);
    return lines;
}

// Exactly one of the three flags ends up true, so a mode set earlier in the same test does not
// linger.
void SetScoring(storage::GameSettings& settings, ScoringMode scoring) {
    settings.isStandardSet = scoring == ScoringMode::Standard;
    settings.isVegasSet = scoring == ScoringMode::Vegas;
    settings.isCumulativeVegasSet = scoring == ScoringMode::CumulativeVegas;
}

struct ModeCase {
    const char* name;
    ScoringMode scoring;
    // The number of times the waste may be turned over; -1 means no limit, so every record
    // qualifies.
    int recycleLimit;
};

const ModeCase kModes[] = {
    {"standard", ScoringMode::Standard, -1},
    {"Vegas", ScoringMode::Vegas, 2},
    {"cumulative Vegas", ScoringMode::CumulativeVegas, 0},
};

} // namespace

TEST(VegasDeal, EachScoringModeDealsOnlyItsRecordsWithTheLineWithinItsLimit) {
    // The new source is assigned into the existing object. The stage manager was given a raw
    // pointer to it when the table was built, so replacing the unique_ptr would leave that pointer
    // dangling.
    GameTable t;
    *t.deals = FixtureSource(true);
    t.settings.isOneCardSet = true;
    for (const ModeCase& mode : kModes) {
        SCOPED_TRACE(mode.name);
        SetScoring(t.settings, mode.scoring);
        std::set<std::string> dealt;
        // Sixty deals give each eligible record many chances to turn up. The comparison after the
        // loop fails both for a record that should not be dealt and for one that never was.
        for (int deal = 0; deal < 60; ++deal) {
            // Clearing with true also empties the stored deal, so that each pass draws a new
            // record.
            t.saved.ClearAllDataCard(true);
            t.Deal();
            const auto& record = t.settings.calendarData;
            EXPECT_EQ(record[0], dealpooltest::kDeck);
            EXPECT_EQ(t.Engine().GetSolution(),
                      SolitaireEngine::CalendarParser::SolutionCommandsParse(record[1]))
                << "the game keeps the line it was dealt with";
            dealt.insert(record[1]);
        }
        EXPECT_EQ(dealt, LinesOf(dealpooltest::FixtureDraws(mode.recycleLimit)));
    }
}

// The companion line is the winning line with its first action replaced by "3:0:-1": everything
// before the first '*' is cut off and the rest is kept.
TEST(VegasDeal, ACompanionLineTheGameRefusesNeverLeavesTheTableEmpty) {
    // Record 0's own line wins when replayed but draws "from card 0": the game would not
    // deal it, so the pool must not serve it, and the table deals from all records instead.
    const std::string& win = dealpooltest::kWinWithoutRecycle;
    GameTable t;
    *t.deals = SourceWith(dealpooltest::CompanionOf(
        {"# deal recycles 1", "0 0 1 3:0:-1" + win.substr(win.find('*'))}));
    t.settings.isOneCardSet = true;
    SetScoring(t.settings, ScoringMode::CumulativeVegas);
    // Capturing starts before the first deal, so that the warning about the refused line is caught
    // whenever the source gives it.
    testutil::LogCapture log;
    for (int deal = 0; deal < 5; ++deal) {
        t.saved.ClearAllDataCard(true);
        ASSERT_NO_THROW(t.Deal());
        ASSERT_NE(t.stage->GetSolitaire(), nullptr);
        EXPECT_EQ(t.Engine().GetStartingCards().size(), 52u);
        // The refused action must not turn up in the line that is dealt, which shows that the
        // record came with another solution.
        EXPECT_EQ(t.settings.calendarData[1].find("3:0:-1"), std::string::npos);
    }
    EXPECT_EQ(t.popups.Count("Dialog"), 0);
    EXPECT_TRUE(log.Has("line 2 skipped"));
}

TEST(VegasDeal, TheRecycleLimitsAreThoseOfTheScoringModes) {
    for (const ModeCase& mode : kModes)
        EXPECT_EQ(StoredDealSource::RecycleLimit(mode.scoring), mode.recycleLimit) << mode.name;
}

TEST(VegasDeal, WithoutAUsableCompanionVegasDealsFromAllRecordsWithAWarning) {
    // Every line of the second companion falls one action short of a win: each record
    // is found unusable when first drawn.
    std::vector<std::string> falseLines = {"# deal recycles 1"};
    // One line for each of the records 0 to 7, so that no record is left with a usable line.
    for (int record = 0; record < 8; ++record)
        falseLines.push_back(std::to_string(record) + " 0 1 " + dealpooltest::UnfinishedWin());
    const std::optional<std::string> companions[] = {std::nullopt,
                                                     dealpooltest::CompanionOf(falseLines)};
    // A missing companion and a useless one must end the same way: all records are dealt, as if
    // there were no limit, and the log says so.
    for (const auto& companion : companions) {
        SCOPED_TRACE(companion ? "no line wins" : "no companion");
        testutil::LogCapture log;
        const std::vector<std::string>& warnings = log.texts;
        StoredDealSource deals = SourceWith(companion);
        GameRules vegas;
        vegas.isOneCard = true;
        vegas.scoring = ScoringMode::CumulativeVegas;
        std::set<std::string> dealt;
        for (int deal = 0; deal < 60; ++deal)
            dealt.insert(deals.GetFor(vegas)[1]);
        EXPECT_EQ(dealt, LinesOf(dealpooltest::FixtureDraws(-1)));
        // An assertion that ends the test, because back() on an empty list is undefined.
        ASSERT_FALSE(warnings.empty());
        EXPECT_NE(warnings.back().find("no deal known winnable within 0 recycles"),
                  std::string::npos)
            << warnings.back();
    }
}

// Checks the real assets: the companion's name is the table's name with any ".txt" removed and
// ".recycles" added, and a deal for cumulative Vegas must come from it without a warning.
TEST(VegasDeal, ThePackagedTablesComeWithTheirCompanions) {
    platform::AssetStore assets(std::filesystem::path(SOLITAIRE_SOURCE_DIR) / "assets");
    storage::GameSettings settings;
    settings.textAssetOneCard = "deals/one_card";
    settings.textAssetThreeCards = "deals/three_cards";
    EXPECT_EQ(StoredDealSource::CompanionName("deals/one_card"), "deals/one_card.recycles");
    EXPECT_EQ(StoredDealSource::CompanionName("deals/one_card.txt"), "deals/one_card.recycles");
    // Set up before the tables are loaded, so that a warning from loading counts as well as one
    // from drawing. The reference to its texts sees whatever is added later.
    testutil::LogCapture log;
    const std::vector<std::string>& warnings = log.texts;
    auto deals = StoredDealSource::FromAssets(assets, settings);
    GameRules rules;
    rules.isOneCard = true;
    rules.scoring = ScoringMode::CumulativeVegas;
    const DealRecord record = deals->GetFor(rules);
    // The message is built only when the check fails, so front() is never called on an empty list.
    EXPECT_TRUE(warnings.empty()) << warnings.front();
    const auto line = SolitaireEngine::CalendarParser::SolutionCommandsParse(record[1]);
    // The limit of cumulative Vegas is 0, so a line that turns the deck over even once would break
    // it.
    for (const auto& action : line)
        EXPECT_NE(action.Action(), SolitaireEngine::ContractCommand::State::ReverseDeck);
}
