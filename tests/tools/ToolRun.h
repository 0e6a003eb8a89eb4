#pragma once
// Runs a tool's command function as its program would run, with what it prints caught.

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace toolstest {

/// A tool's command function (argc, argv).
using ToolMain = int (*)(int, const char* const[]);

/// The exit code and standard error of one run.
struct ToolRun {
    int code = 0;
    std::string errors;
};

/// Runs main with the arguments after the program name.
inline ToolRun RunTool(ToolMain main, std::vector<std::string> args) {
    args.insert(args.begin(), "tool");
    std::vector<const char*> argv;
    for (const std::string& arg : args)
        argv.push_back(arg.c_str());
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    ToolRun run;
    run.code = main(static_cast<int>(argv.size()), argv.data());
    testing::internal::GetCapturedStdout();
    run.errors = testing::internal::GetCapturedStderr();
    return run;
}

} // namespace toolstest
