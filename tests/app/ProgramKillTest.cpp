// The game's own program, killed with SIGKILL while it plays, loses nothing it had
// written. One data folder is played by a chain of runs of the real program, headless
// with a random script (draws, taps on the piles, undos, new games, hides and turns);
// each run is killed at a random instant or inside a chosen file call (the preloaded
// shim in tests/shim: before or after the store's rename, before its flush to disk, at
// the making of its temporary). After every kill:
//   - the store parses whole, with no part of it kept aside as damaged;
//   - no recorded figure went back (games played and won, best scores and streaks);
//   - the next run resumes the saved game it finds, never drops it.
//
// The suite runs a short chain. A longer one is one command (the number of runs of each
// kind and the seed):
//   SOLITAIRE_KILL_RUNS=200 SOLITAIRE_KILL_SEED=7 build/test/tests/app_tests --gtest_filter='ProgramKill.*'

#include "common/ChildProgram.h"
#include "common/TempFolder.h"
#include "platform/json/JsonRecord.h"
#include "platform/prefs/AtomicFile.h"
#include "storage/JsonHelper.h"
#include "storage/PrefKeys.h"
#include "storage/RecordPref.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <random>
#include <sstream>

namespace {

namespace fs = std::filesystem;

int FromEnvironment(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::atoi(value) : fallback;
}

// ---- the session a run plays -------------------------------------------------------------

/// A random session on the phone screen (1080 x 2340): the places are the stock, the waste,
/// the seven piles and the HUD's undo and new-game buttons with the choice panel's
/// "Random Shuffle".
std::string RandomScript(std::mt19937& random, int commands) {
    std::ostringstream s;
    s << "wait 4.5\n";
    const int columns[] = {94, 243, 391, 539, 686, 835, 983};
    for (int i = 0; i < commands; ++i) {
        const int roll = static_cast<int>(random() % 100);
        if (roll < 40)
            s << "tap 94 355\nwait 0.3\n";
        else if (roll < 75)
            s << fmt::format("tap {} {}\nwait 0.4\n", columns[random() % 7], 520 + random() % 500);
        else if (roll < 82)
            s << "tap 300 355\nwait 0.4\n";
        else if (roll < 88)
            s << "tap 243 2071\nwait 0.8\n";
        else if (roll < 94)
            s << "tap 95 2071\nwait 1\ntap 539 1651\nwait 2.5\n";
        else if (roll < 97)
            s << "hide\nwait 0.2\nshow\nwait 0.2\n";
        else
            s << "turn\nwait 1.5\nturn\nwait 1.5\nturn\nwait 1.5\nturn\nwait 1.5\n";
    }
    return s.str();
}

// ---- what the store holds ------------------------------------------------------------------

/// The figures that only ever grow, by name and game type.
using Figures = std::map<std::string, std::vector<std::int32_t>>;

struct StoreNow {
    std::string fault; ///< "" when the store and its records read whole
    Figures figures;
    bool hasGame = false; ///< a game in progress is saved
};

StoreNow ReadStore(const fs::path& data) {
    StoreNow now;
    const fs::path file = data / "prefs.json";
    std::error_code ec;
    if (!fs::exists(file, ec))
        return now; // killed before the first save
    std::string error;
    const auto text = platform::ReadWholeFile(file, error);
    if (!text) {
        now.fault = error;
        return now;
    }
    const auto json = platform::ParseJson(*text, &error);
    if (!json || !json->is_object()) {
        now.fault = "the store is not a JSON object: " + error;
        return now;
    }
    const auto setting = json->find(storage::PrefKeys::Setting);
    if (setting == json->end() || !setting->is_string()) {
        now.fault = "no \"Setting\"";
        return now;
    }
    storage::SettingReadReport report;
    const storage::PrefMainData record =
        storage::ReadSettingText(setting->get<std::string>(), &report);
    if (report.IsDamaged()) {
        now.fault = "\"Setting\" does not read whole";
        return now;
    }
    const storage::RecordPref& r = record.settings;
    for (const auto& [name, array] :
         {std::pair{"gamesPlayed", &r.gamesPlayed}, std::pair{"gamesWon", &r.gamesWon},
          std::pair{"topScore", &r.topScore}, std::pair{"maxWinningStreak", &r.maxWinningStreak}})
        now.figures[name] = storage::JsonHelper::FromJson<std::int32_t>(*array);
    const auto game = json->find(storage::PrefKeys::DataInMatch);
    now.hasGame = game != json->end() && game->is_string() && !game->get<std::string>().empty();
    for (const fs::path& aside : fs::directory_iterator(data, ec))
        if (aside.filename().string().find(".unreadable") != std::string::npos)
            now.fault = "a store was kept aside: " + aside.filename().string();
    return now;
}

/// "" when no figure of now is below the same figure of before.
std::string WentBack(const Figures& before, const Figures& now) {
    for (const auto& [name, values] : before) {
        const auto it = now.find(name);
        if (it == now.end())
            return name + " is gone";
        for (std::size_t t = 0; t < values.size(); ++t)
            if (t >= it->second.size() || it->second[t] < values[t])
                return fmt::format("{}[{}] went back from {}", name, t, values[t]);
    }
    return "";
}

// ---- the chain of runs ---------------------------------------------------------------------

struct Kill {
    std::string at;     ///< "" for a random instant, else the shim's CALL:N
    double seconds = 0; ///< the random instant
};

} // namespace

TEST(ProgramKill, NothingWrittenIsLostWhateverInstantTheGameIsKilledAt) {
    // Under the sanitizers the program runs several times slower: a shorter chain.
#if defined(__SANITIZE_ADDRESS__)
    constexpr int kRuns = 1;
#else
    constexpr int kRuns = 3;
#endif
    const int runs = std::max(1, FromEnvironment("SOLITAIRE_KILL_RUNS", kRuns));
    std::mt19937 random(static_cast<unsigned>(FromEnvironment("SOLITAIRE_KILL_SEED", 22)));
    testutil::TempFolder temp;
    const fs::path data = temp / "data";
    fs::create_directories(data);

    // Random instants, then each kind of file call, each as often.
    std::vector<Kill> kills;
    for (int i = 0; i < runs * 2; ++i)
        kills.push_back({"", 0.3 + (random() % 2500) / 1000.0});
    for (const char* call : {"rename", "rename+", "fsync", "open"})
        for (int i = 0; i < runs; ++i)
            kills.push_back({fmt::format("{}:{}", call, 1 + random() % 12), 0});
    std::shuffle(kills.begin(), kills.end(), random);

    std::string asan = "verify_asan_link_order=0";
    if (const char* own = std::getenv("ASAN_OPTIONS"))
        asan = std::string(own) + ":" + asan;
    Figures best;
    bool gameWaiting = false;
    int killed = 0, resumed = 0, finished = 0;
    for (std::size_t i = 0; i < kills.size(); ++i) {
        const Kill& k = kills[i];
        SCOPED_TRACE(fmt::format("run {} ({})", i, k.at.empty() ? fmt::format("at {:.3f} s",
                                                                              k.seconds)
                                                                 : k.at));
        const fs::path script = temp / fmt::format("script{}.txt", i);
        std::ofstream(script) << RandomScript(random, 25);
        std::vector<std::pair<std::string, std::string>> env{
            {"LD_PRELOAD", SOLITAIRE_KILL_SHIM}, {"ASAN_OPTIONS", asan},
            {"SOLITAIRE_KILL_UNDER", data.string()}};
        if (!k.at.empty())
            env.push_back({"SOLITAIRE_KILL_AT", k.at});
        testutil::ChildProgram run(SOLITAIRE_APP_PROGRAM,
                                   {"--headless", "--script", script.string(), "--data-dir",
                                    data.string(), "--screenshot-dir", (temp / "shots").string()},
                                   env, temp / "errors.txt");
        const testutil::ChildEnd end = k.at.empty() ? run.KillAfter(k.seconds) : run.Wait();
        if (end.signal == SIGKILL)
            ++killed;
        else {
            ++finished;
            EXPECT_EQ(end.code, 0) << end.errors;
        }
        // The run found the game the last one left, and resumed it unless killed first.
        EXPECT_EQ(end.errors.find("saved game: dropped"), std::string::npos) << end.errors;
        if (gameWaiting && end.errors.find("saved game: resumed") != std::string::npos)
            ++resumed;
        const StoreNow now = ReadStore(data);
        ASSERT_EQ(now.fault, "") << end.errors;
        if (!now.figures.empty()) {
            EXPECT_EQ(WentBack(best, now.figures), "");
            best = now.figures;
        }
        gameWaiting = now.hasGame;
    }
    int played = 0;
    for (std::int32_t n : best["gamesPlayed"])
        played += n;
    std::cout << fmt::format("{} runs: {} killed, {} ended by themselves, {} resumed a saved "
                             "game, {} games counted\n",
                             kills.size(), killed, finished, resumed, played);
    EXPECT_GT(killed, 0);
    EXPECT_GT(resumed, 0) << "no run resumed a saved game";
    EXPECT_GT(played, 0) << "no game was ever counted";
}
