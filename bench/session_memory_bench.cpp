// Peak memory of a whole scripted session of the game, headless on the phone profile
// (1080x2340, SDL's offscreen driver and software renderer, a virtual clock): the splash, a
// deal, draws from the stock and taps on the piles, a hint and an undo, the options and the
// rules opened and closed, a new random deal, and the device turned to lying and back
// (or not turned at all). The game runs as its own program, the way a player starts it,
// and the figure is that process's peak resident memory as the kernel counts it.
//
// Counters: peak_MB, the session's peak resident memory in megabytes (2^20 bytes).
// Argument: quarter turns in the session (0 or 2).
// SOLITAIRE_SESSION_PROGRAM, when set, names another build of the game to run instead (an
// older one, to compare).

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

namespace {

namespace fs = std::filesystem;

// One window opened from the bottom panel of the HUD and closed with the back key.
std::string OpenAndClose(const std::string& panel, const std::string& button) {
    return "tap HUD/" + panel + "/MainButtons/" + button + "\nwait 1\nkey back\nwait 1\n";
}

// The session; pixel places are the phone's upright table (stock, waste, the seven piles).
std::string Script(int turns) {
    std::string s = "wait 4.5\n"; // the splash, then the deal settles
    const int columns[] = {94, 243, 391, 539, 686, 835, 983};
    for (int round = 0; round < 6; ++round) {
        s += "tap 94 355\nwait 0.4\ntap 300 355\nwait 0.5\n";
        for (int column : columns)
            s += "tap " + std::to_string(column) + " 900\nwait 0.4\n";
    }
    s += "tap HUD/BottomPanel/MainButtons/Hint\nwait 1.5\n";
    s += "tap HUD/BottomPanel/MainButtons/Undo\nwait 0.5\n";
    for (const char* window : {"Options", "Manual"})
        s += OpenAndClose("BottomPanel", window);
    s += "tap HUD/BottomPanel/MainButtons/New\nwait 1\ntap 539 1651\nwait 3\n";
    for (int turn = 0; turn < turns; ++turn) {
        s += "turn\nwait 1.5\n";
        const bool lying = turn % 2 == 0;
        const std::string panel = lying ? "BottomPanelLandscape" : "BottomPanel";
        s += OpenAndClose(panel, "Options");
        s += "tap HUD/" + panel + "/MainButtons/Hint\nwait 1.5\n";
    }
    return s + "wait 1\n";
}

// Runs the game on a script in a fresh folder; the child's peak in megabytes, or a negative
// number when it could not run or failed.
double SessionPeakMegabytes(const std::string& script, std::string& error) {
    std::error_code ec;
    const fs::path folder =
        fs::temp_directory_path() / ("solitaire-session-memory-" + std::to_string(::getpid()));
    fs::remove_all(folder, ec);
    fs::create_directories(folder / "data", ec);
    const fs::path scriptFile = folder / "session.txt";
    std::ofstream(scriptFile) << script;
    const char* other = std::getenv("SOLITAIRE_SESSION_PROGRAM");
    const std::vector<std::string> args{other && *other ? other : SOLITAIRE_APP_PROGRAM,
                                        "--headless",
                                        "--device",
                                        "phone",
                                        "--script",
                                        scriptFile.string(),
                                        "--data-dir",
                                        (folder / "data").string(),
                                        "--screenshot-dir",
                                        (folder / "shots").string()};
    const pid_t pid = ::fork();
    if (pid < 0) {
        error = "fork failed";
        return -1;
    }
    if (pid == 0) {
        std::vector<char*> argv;
        for (const std::string& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        if (std::freopen("/dev/null", "w", stdout) == nullptr ||
            std::freopen("/dev/null", "w", stderr) == nullptr)
            ::_exit(126);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    int status = 0;
    rusage usage{};
    const pid_t done = ::wait4(pid, &status, 0, &usage);
    fs::remove_all(folder, ec);
    if (done != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        error = "the session failed (exit " +
                std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : -1) + ")";
        return -1;
    }
    return static_cast<double>(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
}

void BM_ScriptedSessionPeak(benchmark::State& state) {
    const std::string script = Script(static_cast<int>(state.range(0)));
    double peak = 0;
    for (auto _ : state) {
        std::string error;
        const double mb = SessionPeakMegabytes(script, error);
        if (mb < 0) {
            state.SkipWithError(error.c_str());
            return;
        }
        peak = std::max(peak, mb);
    }
    state.counters["peak_MB"] = peak;
}
BENCHMARK(BM_ScriptedSessionPeak)
    ->ArgName("turns")
    ->Arg(0)
    ->Arg(2)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
