// The game in progress through the real application and its real stores in a
// kept data folder: quit, build a new application on the same folder, compare.
// A played game comes back exactly with its history and its deal; it keeps the
// modes it was dealt with after the settings changed; a resumed daily challenge
// is still that day's and ends as one; a resumed cumulative Vegas game still
// refuses the recycle; a damaged record gives a fresh deal with one log line.

#include "AppFixture.h"

#include "app/StageScreen.h"
#include "table/SmoothMovementManager.h"
#include "common/SavedGamePlay.h"
#include "common/LogCapture.h"
#include "common/TempFolder.h"
#include "game/ContinueModeGame.h"
#include "game/flow/GameFlowDispatcher.h"
#include "game/StageManager.h"
#include "platform/Log.h"
#include "platform/prefs/FilePrefsStore.h"
#include "storage/DataCardResumeGroup.h"
#include "storage/PrefKeys.h"
#include "storage/StatsSettings.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>

namespace {

using SolitaireEngine::ContractCommand;
using State = SolitaireEngine::ContractCommand::State;

/// The application on a kept data folder: each Run is one start of the game, and what the
/// saved game logged on the way (the figures it resumed with among it) is kept.
class KeptFolder {
public:
    // Captures the log from before the application is built until the table is up, so lines
    // written while the record is read are included. The capture ends on return; what a test logs
    // later never reaches lines. The callers destroy the application of the previous run before
    // they call this again.
    std::unique_ptr<AppFixture> Run() {
        testutil::LogCapture log(platform::LogLevel::Info);
        auto f = std::make_unique<AppFixture>("phone", false, false, false,
                                              folder.Path() / "data");
        f->StartToTable();
        lines.clear();
        // The prefix is looked for in log.lines, while the text kept comes from log.texts at the
        // same index, so the two lists must run in step. rfind with position 0 matches at the
        // start alone.
        for (std::size_t i = 0; i < log.lines.size(); ++i)
            if (log.lines[i].rfind("saved game: ", 0) == 0)
                lines.push_back(log.texts[i]);
        return f;
    }
    /// The line a resume of these figures logs.
    static std::string Resumed(game::StageManager& stage) {
        // Must be taken from the running stage before the quit; the test then expects this exact
        // text from the next start.
        return fmt::format("resumed: {} steps, {} moves, {} s", stage.GetExecutor().Count(),
                           stage.GetManagerLogic().moves, stage.GetManagerLogic().WholeSeconds());
    }
    // Each test declares its KeptFolder before the applications, so an application is destroyed
    // while the folder object still exists.
    testutil::TempFolder folder;
    std::vector<std::string> lines;
};

int Sum(const std::vector<std::int32_t>& v) {
    int total = 0;
    for (int x : v)
        total += x;
    return total;
}

game::StageManager& StageOf(AppFixture& f) {
    return f.app->Stage()->Stage();
}
table::SolitaireStageViewHelperClass& ViewOf(AppFixture& f) {
    return f.app->Stage()->View();
}
/// Frames until no card flies (at least a few, at most seconds).
void Rest(AppFixture& f, double seconds = 2.0) {
    // Counts game time in sixtieths of a second, so the default is about 120 frames. Running out
    // of time is no failure: the function just returns, and the checks that follow must show
    // whether the table was ready.
    for (double t = 0; t < seconds; t += 1.0 / 60) {
        f.harness.StepFrames(1);
        app::StageScreen* s = f.app->Stage();
        // For the first tenth of a second a still table is not believed, because a flight may
        // begin some frames after the action. A missing stage also keeps the frames going.
        if (t > 0.1 && s && !s->Stage().IsDealPending() &&
            !s->View().movementManager->isMoving())
            return;
    }
}

// Turns stage, view and settings into a string, which can outlive the application and be compared
// with the next one.
std::string Digest(AppFixture& f) {
    return savedplay::Digest(StageOf(f), ViewOf(f), f.app->Settings(), false);
}

/// Plays actions of the recorded line as a player would, from first to last (exclusive).
void PlayLine(AppFixture& f, const std::vector<ContractCommand>& line, std::size_t first,
              std::size_t last) {
    game::StageManager& stage = StageOf(f);
    const bool isOneCard = stage.Rules().isOneCard;
    // Both bounds are needed: last lets a test stop halfway, and the line's size guards against a
    // last beyond its end.
    for (std::size_t i = first; i < last && i < line.size(); ++i) {
        const ContractCommand& c = line[i];
        stage.OnClickAnywhere();
        switch (c.Action()) {
        case State::Move:
            // The parent is looked up now, not taken from the line, since earlier actions may have
            // moved the card to another stack.
            stage.OnDropCard(c.IdFrom(), ViewOf(f).ParentOf(c.IdFrom()), {c.IdTo()}, nullptr);
            break;
        case State::ShiftDeckOnece:
        case State::ShiftDeckTwice:
        case State::ShiftDeckThird: {
            // The recorded action counts draws by its place in the enum, which relies on the three
            // values following each other. ShiftDeckThird gives 0 + 2 + 1 = 3, so three clicks on
            // the deck in a one-card game; in the other mode one click stands for the whole
            // action.
            const int draws = static_cast<int>(c.Action()) - static_cast<int>(State::ShiftDeckOnece) + 1;
            for (int d = 0; d < (isOneCard ? draws : 1); ++d)
                stage.OnClickDeck();
            break;
        }
        case State::ReverseDeck:
            stage.OnTurnDeck();
            break;
        default:
            break; // a turn-over happens by itself
        }
        // The next action looks up its card's parent in the view, so the table has to come to rest
        // first.
        Rest(f);
    }
}

} // namespace

TEST(Resume, AGameQuitAndStartedAgainIsTheSameGameInTheModesItWasDealtWith) {
    KeptFolder kept;
    std::string before, resumed;
    std::size_t steps = 0;
    bool dealtOneCard = false;
    {
        auto f = kept.Run();
        // A fixed seed makes the same choices on each run of the test, so a failure can be
        // repeated.
        std::mt19937 random(3);
        for (int i = 0; i < 60; ++i) {
            savedplay::PlayRandomAction(StageOf(*f), ViewOf(*f), random);
            Rest(*f);
        }
        f->harness.StepSeconds(2.5);
        steps = StageOf(*f).GetExecutor().Count();
        // Guards the undo check below: with hardly any history it would prove little.
        ASSERT_GT(steps, 10u);
        dealtOneCard = StageOf(*f).Rules().isOneCard;
        // The player switches the draw mode and quits before the next deal.
        f->app->Settings().isOneCardSet = !dealtOneCard;
        f->app->Settings().isCriticalChanges = true;
        f->Shot("resume_before_quit");
        // Taken after the draw mode was switched, because the digest also receives the settings
        // and the resumed application will hold the switched value.
        before = Digest(*f);
        resumed = KeptFolder::Resumed(StageOf(*f));
    } // the application ends here, as a closed window ends it
    auto f = kept.Run();
    EXPECT_EQ(kept.lines, std::vector<std::string>{resumed}) << "moves and time as they were";
    f->Shot("resume_after_start");
    EXPECT_TRUE(f->app->SavedGame().HasDataInMatch());
    EXPECT_EQ(Digest(*f), before);
    EXPECT_EQ(StageOf(*f).Rules().isOneCard, dealtOneCard) << "resumed in the dealt mode";
    EXPECT_EQ(f->app->Settings().isOneCardSet, !dealtOneCard) << "the choice stays for next";
    EXPECT_EQ(savedplay::DealStillValid(StageOf(*f)), "");
    EXPECT_EQ(Sum(f->app->Stats().gamesPlayed), 1) << "counted once, when first touched";

    // One undo for each step counted before the quit. If the restored history were longer,
    // commands would be left over and the next check would fail.
    for (std::size_t i = 0; i < steps; ++i) {
        StageOf(*f).OnUndoPressed();
        Rest(*f);
    }
    EXPECT_FALSE(StageOf(*f).GetExecutor().HasCommands());
    const auto& holder = StageOf(*f).GetSolitaire()->GetTable().Holder();
    // Builds a second, untouched table from the deck text of the current record, as the reference
    // for the table after the last undo.
    SolitaireEngine::Solitaire dealt(
        SolitaireEngine::CalendarParser::DeckParse(StageOf(*f).CurrentRecord()[0]), {});
    EXPECT_EQ(holder, dealt.GetTable().Holder()) << "undo goes back to the deal";
}

TEST(Resume, AResumedDailyChallengeIsStillThatDaysAndEndsAsOne) {
    KeptFolder kept;
    std::vector<ContractCommand> line;
    std::size_t half = 0;
    {
        auto f = kept.Run();
        storage::GameSettings& s = f->app->Settings();
        s.isOneCardSet = true;
        s.calendarGameYear = 2026;
        s.calendarGameMonth = 12;
        s.calendarGameDay = 21;
        s.calendarTryEarnPoints = 150;
        f->app->Stage()->Flow().FromCalendarToGame();
        f->Settle();
        line = StageOf(*f).GetSolitaire()->GetSolution();
        ASSERT_GT(line.size(), 20u);
        // The two runs share this index: of 21 actions the first plays 0 to 9 and the second 10 to
        // 20, so none is skipped or played twice.
        half = line.size() / 2;
        PlayLine(*f, line, 0, half);
        ASSERT_TRUE(s.isCalendarGame);
    }
    auto f = kept.Run();
    storage::GameSettings& s = f->app->Settings();
    EXPECT_TRUE(s.isCalendarGame);
    EXPECT_EQ(s.calendarGameDay, 21);
    EXPECT_EQ(s.calendarGameMonth, 12);
    EXPECT_EQ(s.calendarTryEarnPoints, 150);
    // An assertion, since the second half of the line fits no other deal.
    ASSERT_EQ(StageOf(*f).GetSolitaire()->GetSolution(), line) << "the day's deal with its line";
    testutil::LogCapture log(platform::LogLevel::Info);
    PlayLine(*f, line, half, line.size());
    ASSERT_TRUE(StageOf(*f).GetSolitaire()->IsComplete());
    f->harness.StepSeconds(6.0); // the win window, then the celebration, which a tap ends
    if (f->harness.IsShown("HUD/TriggerFull"))
        f->harness.TapNode("HUD/TriggerFull");
    f->harness.StepSeconds(3.0);
    EXPECT_TRUE(s.isGameWon);
    EXPECT_TRUE(log.Has("stage: PopUpReturnToCalendar")) << "the daily result, not the game's";
    EXPECT_EQ(Sum(f->app->Stats().gamesWon), 1);
}

TEST(Resume, AResumedCumulativeVegasGameKeepsItsScoreAndStillRefusesTheRecycle) {
    KeptFolder kept;
    std::string before, resumed;
    {
        auto f = kept.Run();
        storage::GameSettings& s = f->app->Settings();
        s.isOneCardSet = true;
        // One scoring flag of the three is left on, and it is set before the new game, which takes
        // its rules from the settings.
        s.isStandardSet = false;
        s.isVegasSet = false;
        s.isCumulativeVegasSet = true;
        // The running total goes in before the deal; the new game is then expected to show -104 as
        // its score.
        s.scoreComulativeVegasOne = -104;
        s.calendarData = {"", ""};
        StageOf(*f).OnNewGame();
        f->Settle();
        ASSERT_EQ(StageOf(*f).GetManagerLogic().score, -104);
        // Clicks through the stock to the point where a recycle would be the next action, so that
        // the resumed game can be asked for one.
        while (!StageOf(*f).GetSolitaire()->IsDeckEmpty()) {
            StageOf(*f).OnClickDeck();
            Rest(*f);
        }
        before = Digest(*f);
        resumed = KeptFolder::Resumed(StageOf(*f));
    }
    auto f = kept.Run();
    EXPECT_EQ(kept.lines, std::vector<std::string>{resumed});
    EXPECT_EQ(Digest(*f), before);
    EXPECT_EQ(StageOf(*f).Rules().scoring, game::ScoringMode::CumulativeVegas);
    // Counted just before the turn. A refused recycle adds no command, so the count, the turn
    // counter and the empty stock must all stay as they are.
    const std::size_t history = StageOf(*f).GetExecutor().Count();
    StageOf(*f).OnTurnDeck();
    f->Settle(1.0);
    EXPECT_EQ(StageOf(*f).GetExecutor().Count(), history) << "no recycle in cumulative Vegas";
    EXPECT_EQ(StageOf(*f).GetManagerLogic().countDeckTurn, 0);
    EXPECT_TRUE(StageOf(*f).GetSolitaire()->IsDeckEmpty());
}

TEST(Resume, ADamagedRecordGivesAFreshDealAndOneLogLine) {
    using Groups = std::vector<storage::DataCardResumeGroup>;
    struct Case {
        const char* what;
        std::function<void(Groups&)> damage;
        // Text the log line must contain, so the test also shows that the record was refused for
        // the intended reason.
        const char* named;
    };
    const Case cases[] = {
        {"a duplicate card", [](Groups& g) { g[13].dataCardResumes.push_back({5, 0, 0, true}); },
         "card 5 lies on the table twice"},
        {"27 groups", [](Groups& g) { g.insert(g.end(), g.begin() + 1, g.end()); }, "27 groups"},
        {"a draw of five", [](Groups& g) { g[0].dataCardResumes.push_back({-99, -99, 5, false}); },
         "a draw of 5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KeptFolder kept;
        {
            auto f = kept.Run();
            std::mt19937 random(8);
            for (int i = 0; i < 12; ++i) {
                savedplay::PlayRandomAction(StageOf(*f), ViewOf(*f), random);
                Rest(*f);
            }
        }
        const std::filesystem::path file = kept.folder.Path() / "data" / platform::kPrefsFileName;
        {
            platform::FilePrefsStore prefs(file);
            // The record is taken apart and written back with the storage's own functions, so the
            // damage lies in its content and not in its text form.
            auto groups = storage::DataCardResumeGroup::ParseDataInMatch(
                prefs.GetString(storage::PrefKeys::DataInMatch));
            ASSERT_TRUE(groups.has_value());
            c.damage(*groups);
            prefs.SetString(storage::PrefKeys::DataInMatch,
                            storage::DataCardResumeGroup::ToDataInMatch(*groups));
            // Must reach the disk before the next start, which reads the same file.
            ASSERT_TRUE(prefs.Save());
        }
        auto f = kept.Run();
        ASSERT_EQ(kept.lines.size(), 1u);
        EXPECT_NE(kept.lines[0].find(c.named), std::string::npos) << kept.lines[0];
        EXPECT_FALSE(f->app->SavedGame().HasDataInMatch());
        EXPECT_EQ(StageOf(*f).GetManagerLogic().moves, 0);
        EXPECT_FALSE(StageOf(*f).GetExecutor().HasCommands());
        // The first run counted this game. Refusing its record neither takes that back nor counts
        // the fresh deal.
        EXPECT_EQ(Sum(f->app->Stats().gamesPlayed), 1) << "what the player earned stays";
        EXPECT_EQ(savedplay::DealStillValid(StageOf(*f)), "");
    }
}
