// The table screen over the real saved game in a preference store kept across
// two runs: a game played with every kind of action comes back exactly, with
// its undo history, its deal and its rules; a record that disagrees with its
// own log is dropped for a fresh deal; and what is written when.
//
// Index
//   1. one run of the table
//   2. a played game comes back
//   3. a record that disagrees with its log
//   4. what is written when

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <random>

#include "common/LogCapture.h"
#include "common/SavedGamePlay.h"
#include "game/ContinueModeGame.h"
#include "game/SchedulerClock.h"
#include "game/StoredDealSource.h"
#include "platform/AssetStore.h"
#include "platform/Log.h"
#include "platform/prefs/MemoryPrefsStore.h"
#include "platform/harness/SceneHarness.h"
#include "storage/DataCardResumeGroup.h"
#include "storage/PlayerPrefAPI.h"
#include "storage/PrefKeys.h"
#include "storage/SavedMatchStore.h"
#include "storage/StatsSettings.h"
#include "table/TableScreen.h"

namespace {

// ---- 1. one run of the table -----------------------------------------------------------------

/// One run of the table: fresh objects over the preference store that outlives it.
class TableRun {
public:
    explicit TableRun(platform::MemoryPrefsStore& prefs, void (*configure)(storage::GameSettings&),
                      std::function<void()> checkRate = {})
        : harness([] {
              platform::HarnessOptions o;
              o.assets = std::filesystem::path(SOLITAIRE_SOURCE_DIR) / "assets";
              o.drawFrames = false;
              return o;
          }()),
          assets(std::filesystem::path(SOLITAIRE_SOURCE_DIR) / "assets"), settings(assets),
          stats(assets), pref(prefs, settings, stats), store(prefs, pref),
          clock(harness.GetScene().Time()), saved(store, settings) {
        settings.isSoundSet = false;
        settings.isAutoHintSet = false;
        settings.calendarData = {"", ""}; // as every start leaves it
        configure(settings);
        saved.clock = &clock;
        saved.checkRatePopUp = std::move(checkRate);
        saved.Start();
        table::TableScreenOptions o;
        o.assets = &assets;
        o.settings = &settings;
        o.stats = &stats;
        o.saved = &saved;
        const platform::AssetStore* a = &assets;
        storage::GameSettings* s = &settings;
        deals = std::make_unique<game::StoredDealSource>(
            [a, s](bool isOneCard) { return a->ReadText(s->DealTableName(isOneCard)); },
            SolitaireEngine::Utility::Utils(seed++), [a, s](bool isOneCard) {
                return std::optional<std::string>(a->ReadText(
                    game::StoredDealSource::CompanionName(s->DealTableName(isOneCard))));
            });
        o.deals = deals.get();
        screen = table::BuildTableScreen(harness.GetScene(), o);
        saved.stage = &screen->Stage();
        saved.table = &screen->View();
        Settle();
    }
    ~TableRun() {
        saved.stage = nullptr;
        saved.table = nullptr;
        screen.reset();
    }

    void Settle() {
        for (int i = 0; i < 600; ++i) {
            harness.StepFrames(1);
            if (i > 5 && !screen->Stage().IsDealPending() &&
                !screen->View().movementManager->isMoving() && !screen->View().IsDealing())
                return;
        }
    }
    std::string Digest() { return savedplay::Digest(screen->Stage(), screen->View(), settings); }

    platform::SceneHarness harness;
    platform::AssetStore assets;
    storage::GameSettings settings;
    storage::StatsSettings stats;
    storage::PlayerPrefAPI pref;
    storage::SavedMatchStore store;
    game::SchedulerClock clock;
    game::ContinueModeGame saved;
    std::unique_ptr<game::StoredDealSource> deals;
    std::unique_ptr<table::TableScreen> screen;
    static inline std::uint64_t seed = 21; // each run its own, the same in every test run
};

struct Mode {
    const char* name;
    void (*configure)(storage::GameSettings&);
};

class TableResume : public ::testing::TestWithParam<Mode> {};

} // namespace

// ---- 2. a played game comes back ---------------------------------------------------------------

TEST_P(TableResume, APlayedGameComesBackExactlyAndUndoesBackToItsDeal) {
    platform::MemoryPrefsStore prefs;
    std::string before;
    std::size_t steps = 0;
    {
        TableRun run(prefs, GetParam().configure);
        std::mt19937 random(11);
        for (int i = 0; i < 70; ++i) {
            savedplay::PlayRandomAction(run.screen->Stage(), run.screen->View(), random);
            run.Settle();
        }
        run.harness.StepSeconds(1.5);
        run.saved.Flush(); // as the app does when it is hidden or ends
        before = run.Digest();
        steps = run.saved.dataSteps.dataCardResumes.size();
        ASSERT_EQ(steps, run.screen->Stage().GetExecutor().Count());
        ASSERT_GT(steps, 10u);
    }
    TableRun again(prefs, [](storage::GameSettings& s) {
        // The player changed every mode before the restart: the game keeps its own.
        s.isOneCardSet = !s.isOneCardSet;
        s.isStandardSet = !s.isStandardSet;
        s.isVegasSet = false;
        s.isCumulativeVegasSet = false;
    });
    EXPECT_TRUE(again.saved.HasDataInMatch());
    EXPECT_EQ(again.Digest(), before);
    EXPECT_EQ(savedplay::DealStillValid(again.screen->Stage()), "");

    // Every logged step is an entry of the history: undo goes back to the deal.
    game::StageManager& stage = again.screen->Stage();
    for (std::size_t i = 0; i < steps; ++i) {
        stage.OnUndoPressed();
        again.Settle();
    }
    EXPECT_FALSE(stage.GetExecutor().HasCommands());
    EXPECT_TRUE(again.saved.dataSteps.dataCardResumes.empty());
    SolitaireEngine::Solitaire dealt(
        SolitaireEngine::CalendarParser::DeckParse(stage.CurrentRecord()[0]), {});
    EXPECT_EQ(stage.GetSolitaire()->GetTable().Holder(), dealt.GetTable().Holder());
    EXPECT_EQ(stage.GetManagerLogic().countDeckTurn, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, TableResume,
    ::testing::Values(Mode{"OneCardStandard",
                           [](storage::GameSettings& s) {
                               s.isOneCardSet = true;
                               s.isStandardSet = true;
                           }},
                      Mode{"ThreeCardVegas",
                           [](storage::GameSettings& s) {
                               s.isOneCardSet = false;
                               s.isStandardSet = false;
                               s.isVegasSet = true;
                           }}),
    [](const ::testing::TestParamInfo<Mode>& info) { return std::string(info.param.name); });

// ---- 3. a record that disagrees with its log ---------------------------------------------------

TEST(TableResumeFaults, ARecordThatDisagreesWithItsLogGivesAFreshDealAndOneLogLine) {
    platform::MemoryPrefsStore prefs;
    std::string playedDeal;
    {
        TableRun run(prefs, [](storage::GameSettings& s) { s.isOneCardSet = true; });
        std::mt19937 random(5);
        for (int i = 0; i < 15; ++i) {
            savedplay::PlayRandomAction(run.screen->Stage(), run.screen->View(), random);
            run.Settle();
        }
        playedDeal = run.screen->Stage().CurrentRecord()[0];
    }
    // Two cards of one tableau snapshot change places: still 52 cards once each, but not the
    // table the log leads to.
    auto groups = storage::DataCardResumeGroup::ParseDataInMatch(
        prefs.GetString(storage::PrefKeys::DataInMatch));
    ASSERT_TRUE(groups.has_value());
    auto& pile = (*groups)[7].dataCardResumes; // the seventh tableau pile: seven cards at least
    ASSERT_GE(pile.size(), 3u);
    std::swap(pile[1].id, pile[2].id);
    prefs.SetString(storage::PrefKeys::DataInMatch,
                    storage::DataCardResumeGroup::ToDataInMatch(*groups));

    std::vector<std::string> warnings;
    {
        testutil::LogCapture log;
        TableRun run(prefs, [](storage::GameSettings& s) { s.isOneCardSet = true; });
        run.Settle();
        EXPECT_FALSE(run.saved.HasDataInMatch());
        EXPECT_TRUE(run.saved.LoadSuccess());
        EXPECT_EQ(run.screen->Stage().GetExecutor().Count(), 0u);
        EXPECT_EQ(run.screen->Stage().GetManagerLogic().moves, 0);
        EXPECT_EQ(prefs.GetString(storage::PrefKeys::DataInMatch, "x"), "");
        EXPECT_EQ(savedplay::DealStillValid(run.screen->Stage()), "");
        for (const std::string& line : log.lines)
            if (line.rfind("saved game: ", 0) == 0)
                warnings.push_back(line);
    }
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("differs from the snapshot of pile -111"), std::string::npos)
        << warnings[0];
}

// ---- 4. what is written when ------------------------------------------------------------------

TEST(TableSavedGameWrites, OneRecordPerFrameOfActionsTheClockWithTheNextOneOrOnHide) {
    platform::MemoryPrefsStore prefs;
    int rateChecks = 0;
    auto oneCard = [](storage::GameSettings& s) { s.isOneCardSet = true; };
    auto groups = [&prefs] {
        return storage::DataCardResumeGroup::ParseDataInMatch(
            prefs.GetString(storage::PrefKeys::DataInMatch));
    };
    {
        TableRun run(prefs, oneCard, [&rateChecks] { ++rateChecks; });
        game::StageManager& stage = run.screen->Stage();
        EXPECT_EQ(rateChecks, 1) << "the rate prompt is checked at the end of a fresh start too";
        int saves = prefs.SaveCount();
        run.harness.StepSeconds(3.0);
        EXPECT_EQ(prefs.SaveCount(), saves) << "an untouched deal writes nothing";
        EXPECT_EQ(prefs.GetString(storage::PrefKeys::DataInMatch, ""), "");

        // Two actions in one frame are one record, written at the end of the frame.
        stage.OnClickAnywhere();
        stage.OnClickDeck();
        stage.OnClickDeck();
        EXPECT_EQ(prefs.SaveCount(), saves);
        run.harness.StepFrames(2);
        EXPECT_EQ(prefs.SaveCount(), saves + 1);
        ASSERT_TRUE(groups().has_value());
        EXPECT_EQ(groups()->size(), 14u);
        EXPECT_EQ((*groups())[0].dataCardResumes.size(), 2u);
        EXPECT_EQ(prefs.GetString(storage::PrefKeys::StatusInMatch),
                  (storage::StatusInMatch{0, 0, 2}.ToJson()));

        // The clock runs on an unchanged table: nothing is written, however long.
        const auto storedTimer = [&prefs] {
            return storage::StatusInMatch::Parse(prefs.GetString(storage::PrefKeys::StatusInMatch))
                ->timer;
        };
        saves = prefs.SaveCount();
        run.harness.StepSeconds(5.0);
        EXPECT_EQ(prefs.SaveCount(), saves);
        EXPECT_EQ(storedTimer(), 0);
        ASSERT_GE(stage.GetManagerLogic().WholeSeconds(), 4);
        // The next action's record carries the clock of its moment.
        stage.OnClickDeck();
        run.harness.StepFrames(2);
        EXPECT_EQ(prefs.SaveCount(), saves + 1);
        EXPECT_EQ(storedTimer(), stage.GetManagerLogic().WholeSeconds());
        EXPECT_EQ((*groups())[0].dataCardResumes.size(), 3u);
        // Hidden, nothing waits: the figures of now are written at once.
        run.harness.StepSeconds(2.5);
        ASSERT_NE(storedTimer(), stage.GetManagerLogic().WholeSeconds());
        run.saved.Flush();
        EXPECT_EQ(storedTimer(), stage.GetManagerLogic().WholeSeconds());

        // Undoing every action leaves an empty log, still with the 13 pile snapshots.
        stage.OnUndoPressed();
        stage.OnUndoPressed();
        stage.OnUndoPressed();
        run.Settle();
        ASSERT_TRUE(groups().has_value());
        EXPECT_EQ(groups()->size(), 14u);
        EXPECT_TRUE((*groups())[0].dataCardResumes.empty());
    }
    {
        TableRun run(prefs, oneCard, [&rateChecks] { ++rateChecks; });
        EXPECT_TRUE(run.saved.HasDataInMatch());
        EXPECT_EQ(rateChecks, 2) << "and at the end of a resumed one";
        EXPECT_TRUE(run.settings.isGameStarted) << "its undone moves were counted";
        // A new deal leaves no saved game, and zero figures.
        run.saved.ClearAllDataCard(true);
        run.screen->Stage().OnNewGame();
        run.Settle();
        EXPECT_EQ(prefs.GetString(storage::PrefKeys::DataInMatch, "x"), "");
        EXPECT_EQ(prefs.GetString(storage::PrefKeys::StatusInMatch),
                  storage::StatusInMatch{}.ToJson());
    }
}
