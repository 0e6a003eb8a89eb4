// The game in progress survives being killed at any instant. A chain of child
// processes plays one data folder: each starts the real application on it
// (restoring whatever the last one left), reports what it restored, plays on
// (random moves, draws, recycles, undos, the recorded line with auto-complete,
// solution playback, a hide) and reports, around every write of the store that
// touches the game in progress, the game as the app shows it at that write.
// The parent kills each child with SIGKILL at a random instant; the next child
// must restore exactly the game of the last write that completed (or, when the
// kill fell inside a write, of the one before it).
//
// Index
//   1. the watched store and the child's report
//   2. one child: restore, report, play
//   3. the parent: the chain of kills and the comparisons

#include "app/Application.h"
#include "app/StageScreen.h"
#include "common/FakeSystem.h"
#include "common/SavedGamePlay.h"
#include "common/TempFolder.h"
#include "game/ContinueModeGame.h"
#include "platform/AssetStore.h"
#include "platform/Log.h"
#include "platform/audio/RecordingAudio.h"
#include "platform/harness/SceneHarness.h"
#include "platform/input/InputEvent.h"
#include "platform/prefs/FilePrefsStore.h"
#include "storage/PrefKeys.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <set>
#include <thread>

namespace {

// ---- 1. the watched store and the child's report -------------------------------------------

/// One line to the parent; short lines of a pipe arrive whole or not at all.
void Report(int fd, std::string line) {
    if (line.size() > 4000)
        line = line.substr(0, 2) + std::to_string(std::hash<std::string>{}(line));
    line += '\n';
    const char* p = line.data();
    std::size_t left = line.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n <= 0)
            return;
        p += n;
        left -= static_cast<std::size_t>(n);
    }
}

/// The real file store, with a report before ("C" and the game now, or "C none") and after
/// ("D") every save that changes the game in progress.
class WatchedPrefs : public platform::IPrefsStore {
public:
    WatchedPrefs(platform::FilePrefsStore& real, int fd, std::function<std::string()> game)
        : real_(real), fd_(fd), game_(std::move(game)) {
        Committed();
    }
    bool HasKey(const std::string& key) const override { return real_.HasKey(key); }
    std::string GetString(const std::string& key, const std::string& fallback) const override {
        return real_.GetString(key, fallback);
    }
    void SetString(const std::string& key, const std::string& value) override {
        real_.SetString(key, value);
    }
    int GetInt(const std::string& key, int fallback) const override {
        return real_.GetInt(key, fallback);
    }
    void SetInt(const std::string& key, int value) override { real_.SetInt(key, value); }
    void DeleteKey(const std::string& key) override { real_.DeleteKey(key); }
    void DeleteAll() override { real_.DeleteAll(); }
    bool Save() override {
        const bool game = Texts() != last_;
        if (game)
            Report(fd_, "C " + (real_.GetString(storage::PrefKeys::DataInMatch, "").empty()
                                    ? std::string("none")
                                    : game_()));
        const bool ok = real_.Save();
        if (game) {
            Report(fd_, "D");
            Committed();
        }
        return ok;
    }

private:
    std::array<std::string, 3> Texts() const {
        return {real_.GetString(storage::PrefKeys::DataInMatch, ""),
                real_.GetString(storage::PrefKeys::StatusInMatch, ""),
                real_.GetString(storage::PrefKeys::DealInMatch, "")};
    }
    void Committed() { last_ = Texts(); }

    platform::FilePrefsStore& real_;
    int fd_;
    std::function<std::string()> game_;
    std::array<std::string, 3> last_;
};

// ---- 2. one child: restore, report, play ---------------------------------------------------

enum class Plan { Random, Hide, Line, DuringStart };

std::string GameNow(app::Application& app, bool withTime) {
    app::StageScreen* s = app.Stage();
    if (!s)
        return "no table";
    return savedplay::Digest(s->Stage(), s->View(), app.Settings(), withTime);
}

void Rest(platform::SceneHarness& h, app::Application& app, double seconds) {
    for (double t = 0; t < seconds; t += 1.0 / 60) {
        h.StepFrames(1);
        app::StageScreen* s = app.Stage();
        if (t > 0.2 && s && !s->Stage().IsDealPending() &&
            !s->View().movementManager->isMoving() && !s->Stage().IsAutoCompleteRunning())
            return;
    }
}

/// Plays the deal's recorded line until auto-complete can finish it, then lets it.
void PlayLineToAutoComplete(platform::SceneHarness& h, app::Application& app) {
    savedplay::PlayLineToAutoComplete(
        app.Stage()->Stage(), app.Stage()->View(), [&](double seconds) {
            if (seconds < 0)
                Rest(h, app, 1.0);
            else
                h.StepSeconds(seconds);
        });
    h.StepSeconds(6.0); // the win and its window
}

[[noreturn]] void Child(const std::filesystem::path& data, int fd, unsigned seed, Plan plan) {
    platform::SetLogToStderr(false);
    std::string resumedTime;
    platform::SetLogSink([&](platform::LogLevel, std::string_view part, std::string_view text) {
        const std::string line(text);
        if (part == "saved game" && line.rfind("resumed:", 0) == 0)
            resumedTime = line.substr(line.rfind(", ") + 2, line.size() - line.rfind(", ") - 4);
    });
    {
        platform::HarnessOptions o;
        o.assets = std::filesystem::path(SOLITAIRE_SOURCE_DIR) / "assets";
        o.dataDir = data;
        o.drawFrames = false;
        platform::SceneHarness harness(o);
        platform::AssetStore assets(o.assets);
        testutil::FakeSystem system;
        system.dataFolder = data;
        system.now = {2026, 12, 23, 9, 0, 0};
        platform::RecordingAudio audio; // heard by no one
        platform::FilePrefsStore file(data / platform::kPrefsFileName);
        app::Application* live = nullptr;
        WatchedPrefs prefs(file, fd, [&live] { return GameNow(*live, true); });
        app::ApplicationParts parts;
        parts.assets = &assets;
        parts.dataFolder = data;
        parts.system = &system;
        parts.prefs = &prefs;
        parts.audio = &audio;
        parts.device = &harness.Host().Device();
        parts.quit = [] {};
        parts.dealSeed = seed;
        app::Application app(harness.GetScene(), parts);
        live = &app;
        harness.StepSeconds(2.0);
        // Fresh deals of this child: one or three cards, standard or Vegas scoring.
        app.Settings().isOneCardSet = seed % 2 == 0;
        app.Settings().isStandardSet = seed % 3 != 0;
        app.Settings().isVegasSet = seed % 3 == 0;
        harness.StepSeconds(2.3);
        Rest(harness, app, 3.0);
        game::StageManager& stage = app.Stage()->Stage();
        const bool resumed = app.SavedGame().HasDataInMatch();
        std::string restored = "none";
        if (resumed) {
            restored = GameNow(app, false);
            const auto at = restored.find("time -1");
            restored.replace(at, 7, "time " + resumedTime);
        }
        Report(fd, "R " + restored);
        Report(fd, "V " + savedplay::DealStillValid(stage));
        std::mt19937 random(seed);
        if (plan == Plan::Line) {
            if (resumed) {
                // A new deal, as the HUD's new-game entries ask for it.
                app.SavedGame().ClearAllDataCard(true);
                stage.GeneralNewGame();
                Rest(harness, app, 3.0);
            }
            PlayLineToAutoComplete(harness, app);
        } else {
            const int actions = plan == Plan::Hide ? 8 + static_cast<int>(random() % 10) : 45;
            for (int i = 0; i < actions; ++i) {
                if (random() % 40 == 0) {
                    // The recorded line played back, then a new game from its end dialog.
                    stage.OnSolutionPressed();
                    harness.StepSeconds(2.5);
                    app.SavedGame().ClearAllDataCard(true);
                    stage.GetManagerLogic().SetStopStatsAndSetting();
                    stage.GeneralNewGame();
                    Rest(harness, app, 3.0);
                    continue;
                }
                savedplay::PlayRandomAction(stage, app.Stage()->View(), random);
                Rest(harness, app, 1.0);
                harness.StepSeconds(0.05 * static_cast<double>(random() % 30));
            }
            if (plan == Plan::Hide) {
                platform::InputEvent hide;
                hide.type = platform::InputEvent::Type::WindowHidden;
                harness.Host().Inject(hide);
                harness.StepFrames(1);
                Report(fd, "H");
                for (;;)
                    std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
        }
        Report(fd, "E");
    } // the application ends as a closed window ends it
    Report(fd, "Q");
    ::_exit(0);
}

// ---- 3. the parent: the chain of kills and the comparisons --------------------------------

/// Lines from a child, read as they come; false when nothing came within the wait.
class Lines {
public:
    explicit Lines(int fd) : fd_(fd) {}
    bool Next(std::string& line, int waitMs) {
        for (;;) {
            if (const auto eol = buffer_.find('\n'); eol != std::string::npos) {
                line = buffer_.substr(0, eol);
                buffer_.erase(0, eol + 1);
                return true;
            }
            if (closed_)
                return false;
            pollfd p{fd_, POLLIN, 0};
            if (::poll(&p, 1, waitMs) <= 0)
                return false;
            char chunk[8192];
            const ssize_t n = ::read(fd_, chunk, sizeof chunk);
            if (n <= 0)
                closed_ = true;
            else
                buffer_.append(chunk, static_cast<std::size_t>(n));
        }
    }
    bool Closed() const { return closed_; }

private:
    int fd_;
    std::string buffer_;
    bool closed_ = false;
};

} // namespace

TEST(KillTest, AGameKilledAtRandomInstantsIsRestoredAsItsLastCompletedWrite) {
    testutil::TempFolder folder;
    const std::filesystem::path data = folder / "data";
    std::filesystem::create_directories(data);
    std::mt19937 random(2026);
    const Plan plans[] = {Plan::Random, Plan::Random, Plan::Hide,   Plan::Line,
                          Plan::Random, Plan::DuringStart, Plan::Hide, Plan::Random,
                          Plan::Line,   Plan::Random, Plan::Random, Plan::Hide,
                          Plan::DuringStart, Plan::Random, Plan::Line, Plan::Random,
                          Plan::Hide,   Plan::Random, Plan::DuringStart, Plan::Random};
    std::set<std::string> allowed = {"none"}; // what the next start may restore
    int kills = 0, compared = 0, mismatches = 0, insideWrite = 0;
    for (std::size_t round = 0; round < std::size(plans); ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(fds[0]);
            Child(data, fds[1], static_cast<unsigned>(round + 1), plans[round]);
        }
        ::close(fds[1]);
        Lines lines(fds[0]);
        // Kill after a random number of completed writes, a random few microseconds later;
        // a kill during the start comes a random few milliseconds after it began.
        const int killAfter = 1 + static_cast<int>(random() % 25);
        const auto started = std::chrono::steady_clock::now();
        const auto startKill = std::chrono::microseconds(500 + random() % 25000);
        std::vector<std::pair<std::string, bool>> writes; // game at the write, completed
        std::string line;
        bool killed = false, restoredSeen = false;
        while (!killed) {
            if (plans[round] == Plan::DuringStart &&
                std::chrono::steady_clock::now() - started >= startKill)
                break;
            if (!lines.Next(line, plans[round] == Plan::DuringStart ? 1 : 20)) {
                if (lines.Closed())
                    break;
                continue;
            }
            if (line.rfind("R ", 0) == 0) {
                restoredSeen = true;
                ++compared;
                if (!allowed.count(line.substr(2))) {
                    ++mismatches;
                    ADD_FAILURE() << "restored:\n  " << line.substr(2) << "\nnot one of the "
                                  << allowed.size() << " last writes:\n  " << *allowed.begin();
                }
            } else if (line.rfind("V ", 0) == 0) {
                EXPECT_EQ(line, "V ") << "the restored game is not its own deal any more";
            } else if (line.rfind("C ", 0) == 0) {
                writes.emplace_back(line.substr(2), false);
            } else if (line == "D" && !writes.empty()) {
                writes.back().second = true;
                if (static_cast<int>(writes.size()) >= killAfter)
                    break;
            } else if (line == "H") {
                break;
            }
        }
        if (!lines.Closed()) {
            std::this_thread::sleep_for(std::chrono::microseconds(random() % 3000));
            ::kill(pid, SIGKILL);
            ++kills;
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        killed = WIFSIGNALED(status);
        // Whatever the child wrote before it died is in the pipe still.
        while (lines.Next(line, 100)) {
            if (line.rfind("C ", 0) == 0)
                writes.emplace_back(line.substr(2), false);
            else if (line == "D" && !writes.empty())
                writes.back().second = true;
        }
        ::close(fds[0]);
        if (!killed) {
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child failed";
        }
        if (plans[round] != Plan::DuringStart) {
            EXPECT_TRUE(restoredSeen);
        }
        if (!writes.empty() && !writes.back().second)
            ++insideWrite;
        if (writes.empty())
            continue; // nothing written: the next start restores what this one did
        const auto& last = writes.back();
        std::set<std::string> next = {last.first};
        if (!last.second) {
            // Killed inside the write: the one before it stands, or the new one.
            if (writes.size() >= 2)
                next.insert(writes[writes.size() - 2].first);
            else
                next.insert(allowed.begin(), allowed.end());
        }
        allowed = next;
    }
    RecordProperty("kills", kills);
    RecordProperty("restores_compared", compared);
    RecordProperty("mismatches", mismatches);
    std::printf("kill test: %d kills (%d inside a write), %d restores compared, %d mismatches\n",
                kills, insideWrite, compared, mismatches);
    EXPECT_GE(kills, 8);
    EXPECT_GE(compared, 12);
    EXPECT_EQ(mismatches, 0);
}
