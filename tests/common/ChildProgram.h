#pragma once
// Runs a program of the build as a child process: its arguments, extra environment
// values, what it writes to standard error, and how it ended (an exit code or the
// signal that ended it). The child can be killed at a chosen instant.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace testutil {

/// How a child ended.
struct ChildEnd {
    int code = -1;      ///< the exit code, or -1 when a signal ended it
    int signal = 0;     ///< the signal that ended it, or 0
    std::string errors; ///< its standard error
};

/// One child process of program; standard output is dropped, standard error kept in errorsFile.
class ChildProgram {
public:
    ChildProgram(const std::filesystem::path& program, const std::vector<std::string>& args,
                 const std::vector<std::pair<std::string, std::string>>& env,
                 std::filesystem::path errorsFile)
        : errorsFile_(std::move(errorsFile)) {
        pid_ = ::fork();
        if (pid_ != 0)
            return;
        for (const auto& [name, value] : env)
            ::setenv(name.c_str(), value.c_str(), 1);
        std::FILE* err = std::freopen(errorsFile_.c_str(), "w", stderr);
        std::FILE* out = std::freopen("/dev/null", "w", stdout);
        if (!err || !out)
            ::_exit(126);
        std::vector<char*> argv;
        std::string name = program.string();
        argv.push_back(name.data());
        std::vector<std::string> copies = args;
        for (std::string& a : copies)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        ::execv(name.c_str(), argv.data());
        ::_exit(127);
    }
    ~ChildProgram() {
        if (pid_ > 0 && !ended_) {
            ::kill(pid_, SIGKILL);
            Wait();
        }
    }
    ChildProgram(const ChildProgram&) = delete;
    ChildProgram& operator=(const ChildProgram&) = delete;

    /// Kills the child with SIGKILL after seconds, unless it ended before; then waits for it.
    ChildEnd KillAfter(double seconds) {
        const auto until = std::chrono::steady_clock::now() +
                           std::chrono::microseconds(static_cast<long long>(seconds * 1e6));
        while (std::chrono::steady_clock::now() < until) {
            int status = 0;
            if (::waitpid(pid_, &status, WNOHANG) == pid_)
                return Ended(status);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ::kill(pid_, SIGKILL);
        return Wait();
    }

    /// Waits for the child to end by itself.
    ChildEnd Wait() {
        int status = 0;
        while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
        }
        return Ended(status);
    }

private:
    ChildEnd Ended(int status) {
        ended_ = true;
        ChildEnd end;
        if (WIFEXITED(status))
            end.code = WEXITSTATUS(status);
        if (WIFSIGNALED(status))
            end.signal = WTERMSIG(status);
        std::ifstream in(errorsFile_);
        std::ostringstream text;
        text << in.rdbuf();
        end.errors = text.str();
        return end;
    }

    std::filesystem::path errorsFile_;
    pid_t pid_ = -1;
    bool ended_ = false;
};

/// Runs program to its end.
inline ChildEnd RunChild(const std::filesystem::path& program,
                         const std::vector<std::string>& args,
                         const std::vector<std::pair<std::string, std::string>>& env,
                         const std::filesystem::path& errorsFile) {
    return ChildProgram(program, args, env, errorsFile).Wait();
}

} // namespace testutil
