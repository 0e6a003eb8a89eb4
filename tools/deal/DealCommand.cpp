/*
 * Reads the dealtool command line and runs the chosen subcommand. DealToolMain binds the options
 * to local variables, lets CLI11 check and fill them, then passes them to Generate, Verify or
 * DealDemo::Run. Progress and errors go to stderr, while results and faults go to stdout, so the
 * two can be redirected apart.
 */
#include "tools/deal/DealCommand.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <iostream>
#include <limits>
#include <optional>
#include <thread>
#include <unistd.h>

#include "platform/prefs/AtomicFile.h"
#include "tools/common/ToolOptions.h"
#include "tools/common/ToolOutput.h"
#include "tools/deal/DealDemo.h"
#include "tools/deal/DealGenerator.h"
#include "tools/deal/DealVerifier.h"

namespace deal {

namespace {

// Ten times the larger packaged table; a count beyond it is a typing slip.
constexpr std::uint64_t kMostRecords = 100'000;
// The solver's winning lines are seldom much longer than 200 actions: asking for more makes
// nearly every solved deal be thrown away, and the run would not end.
constexpr std::uint64_t kLongestMinimum = 200;
constexpr std::uint64_t kMostDemoDeals = 100;
constexpr std::uint64_t kMostThreads = 64;
constexpr std::uint64_t kAnySeed = std::numeric_limits<std::uint64_t>::max();

// Redraws one line in place by returning to its start, and ends it only when done reaches total.
// 25 of 100 gives 10 marks and 30 spaces; a total of zero shows a full bar instead of dividing by
// it. done must stay within 0 to total, since the widths are cast to unsigned.
void DrawProgress(int done, int total) {
    constexpr int width = 40;
    int filled = total > 0 ? done * width / total : width;
    std::fprintf(stderr, "\r[%s%s] %d/%d",
                 std::string(static_cast<std::size_t>(filled), '#').c_str(),
                 std::string(static_cast<std::size_t>(width - filled), ' ').c_str(), done, total);
    if (done == total) {
        std::fprintf(stderr, "\n");
    }
}

void Say(const std::string& line) {
    std::fprintf(stderr, "dealtool: %s\n", line.c_str());
}

int Generate(const GenerateOptions& options, const std::string& output) {
    GenerateOptions run = options;
    // In a redirected log the carriage returns would pile up in one long line, so the bar is drawn
    // only on a terminal.
    if (isatty(fileno(stderr))) {
        run.progress = DrawProgress;
    }
    run.log = Say;
    std::string table;
    for (const std::string& record : DealGenerator::Generate(run)) {
        table += record;
    }
    std::string error;
    // The whole table is gathered before anything is written. The input list is empty because
    // generating reads no file.
    if (!tools::WriteOutput(output, table, {}, error)) {
        Say(error);
        return 1;
    }
    std::printf("dealtool: %d records written to %s\n", options.count, output.c_str());
    return 0;
}

int Verify(const std::string& input, bool isOneCardSet) {
    std::string error;
    const std::optional<std::string> text = platform::ReadWholeFile(input, error);
    if (!text) {
        Say(error);
        return 1;
    }
    // The replay uses the draw mode given on the command line, so it has to be the one the table
    // was made for.
    VerifyReport report = DealVerifier::Verify(*text, isOneCardSet);
    for (const std::string& fault : report.faults) {
        std::printf("%s\n", fault.c_str());
    }
    // The summary is printed even when faults were found; the exit code tells the two outcomes
    // apart.
    std::printf("dealtool: %s: %d records, %d won, shortest line %d actions\n", input.c_str(),
                report.records, report.won, report.shortestLine);
    return report.Ok() ? 0 : 1;
}

} // namespace

int DealToolMain(int argc, const char* const argv[]) {
    CLI::App app{"Makes, checks and shows the stored tables of winnable deals."};
    // Exactly one subcommand must be given, which is why the code after parsing can take demo as
    // the remaining case.
    app.require_subcommand(1);

    GenerateOptions options;
    // hardware_concurrency may return 0 when the number is unknown, which becomes 1 here; 96 cores
    // would become 64. This default has to lie within the range checked for --threads.
    options.threads = static_cast<int>(
        std::clamp<unsigned>(std::thread::hardware_concurrency(), 1, kMostThreads));
    // Shared by generate and verify. The default matters only to generate, as verify requires the
    // option.
    std::string draw = "one";
    std::string output;
    auto* generate = app.add_subcommand("generate", "write a table of winnable deals");
    generate->add_option("--count,-n", options.count, "number of records")
        ->check(tools::WholeRange(1, kMostRecords));
    generate->add_option("--draw,-d", draw, "draw mode")->check(CLI::IsMember({"one", "three"}));
    generate->add_option("--output,-o", output, "table file to write")->required();
    generate->add_option("--seed,-s", options.seed, "random seed (same seed, same table)")
        ->check(tools::WholeRange(0, kAnySeed));
    generate->add_option("--threads,-j", options.threads, "worker threads")
        ->check(tools::WholeRange(1, kMostThreads));
    generate->add_option("--min-actions", options.minActions, "shortest solution line kept")
        ->check(tools::WholeRange(0, kLongestMinimum));

    std::string input;
    auto* verify = app.add_subcommand("verify", "replay every record of a table");
    verify->add_option("--draw,-d", draw, "draw mode the table was made for")
        ->required()
        ->check(CLI::IsMember({"one", "three"}));
    verify->add_option("table", input, "table file to check")->required();

    int demoCount = 2;
    std::uint64_t demoSeed = 2026;
    auto* demo = app.add_subcommand("demo", "make, check and print a few winnable deals");
    demo->add_option("--count,-n", demoCount, "deals per draw mode")
        ->check(tools::WholeRange(1, kMostDemoDeals));
    demo->add_option("--seed,-s", demoSeed, "random seed")->check(tools::WholeRange(0, kAnySeed));

    // This macro returns from the function itself, with CLI11's exit code, on a bad command line
    // or after printing help. The bound variables hold the user's values only after it.
    CLI11_PARSE(app, argc, argv);
    if (*generate) {
        // The membership check has let through only "one" and "three", so whatever is not "one"
        // means three cards.
        options.isOneCardSet = draw == "one";
        return Generate(options, output);
    }
    if (*verify) {
        return Verify(input, draw == "one");
    }
    // Run returns how many deals failed, which is reduced to a plain 0 or 1 exit code.
    return DealDemo::Run(std::cout, demoCount, demoSeed) == 0 ? 0 : 1;
}

} // namespace deal
