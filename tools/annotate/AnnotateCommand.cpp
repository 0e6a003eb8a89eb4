/*
 * Runs one annotation from command line to file: the options are parsed and checked, the output is
 * compared with the input, the table is read whole, AnnotateTable solves it in memory, and
 * WriteOutput stores the result. A step that fails returns non-zero before the next begins, so an
 * old output is left alone until there are records to replace it. Errors and progress go to
 * stderr, the closing summary to stdout.
 */
#include "tools/annotate/AnnotateCommand.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <optional>
#include <thread>
#include <unistd.h>

#include "engine/search/RecycleAnnotation.h"
#include "platform/prefs/AtomicFile.h"
#include "tools/common/ToolOptions.h"
#include "tools/common/ToolOutput.h"
#include "tools/annotate/TableAnnotator.h"

namespace annotate {

namespace {

// A budget beyond a day for one deal is a mistake, not a plan.
constexpr double kLongestSolveSeconds = 24 * 60 * 60;
// This is the upper end for --nodes; at the lower end, 0 stands for no node budget at all.
constexpr std::uint64_t kMostNodes = 1'000'000'000'000;

// The carriage return makes each report overwrite the one before; the line is ended only when done
// reaches total.
void DrawProgress(int done, int total) {
    std::fprintf(stderr, "\r%d/%d", done, total);
    if (done == total) {
        std::fprintf(stderr, "\n");
    }
}

void Say(const std::string& line) {
    std::fprintf(stderr, "dealannotate: %s\n", line.c_str());
}

} // namespace

int DealAnnotateMain(int argc, const char* const argv[]) {
    CLI::App app{"Writes the recycle annotation of a stored deal table."};
    std::string input;
    std::string output;
    std::string draw = "one";
    AnnotateOptions options;
    // hardware_concurrency may return 0 when the number is unknown, which the clamp raises to 1;
    // 16 gives 8, and 256 stops at 64, the most that --threads accepts.
    options.threads = static_cast<int>(std::clamp(std::thread::hardware_concurrency() / 2, 1u, 64u));
    double tableMegabytes = 32;
    app.add_option("table", input, "the deal table to annotate")->required();
    app.add_option("--output,-o", output, "the companion file to write")->required();
    app.add_option("--draw", draw, "draw mode of the table")
        ->check(CLI::IsMember({"one", "three"}))
        ->required();
    app.add_option("--seconds", options.seconds, "time budget of each solve")
        ->check(tools::FiniteRange(0.001, kLongestSolveSeconds));
    app.add_option("--nodes", options.nodes,
                   "node budget of each solve (0: none); the same answers on any machine")
        ->check(tools::WholeRange(0, kMostNodes));
    app.add_option("--threads,-j", options.threads, "solving threads")
        ->check(tools::WholeRange(1, 64));
    app.add_option("--table-mb", tableMegabytes, "transposition table of each thread, MB")
        ->check(tools::FiniteRange(1.0, 1024.0));
    // This macro returns from the function on a bad option or a request for help, so the lines
    // below see only values that passed their checks.
    CLI11_PARSE(app, argc, argv);
    options.drawCount = draw == "one" ? 1 : 3;
    // Fractions are allowed: 1.5 gives 1572864 bytes. The range check has already kept out NaN and
    // sizes too large to convert.
    options.tableBytes = static_cast<std::size_t>(tableMegabytes * 1024 * 1024);
    // Progress is drawn only on a terminal, so a redirected log is not filled with carriage
    // returns.
    if (isatty(fileno(stderr))) {
        options.progress = DrawProgress;
    }
    if (tools::IsOneOf(output, {input})) {
        Say("the output " + output + " is the table itself; nothing is written");
        return 1;
    }

    std::string error;
    const std::optional<std::string> text = platform::ReadWholeFile(input, error);
    if (!text) {
        Say(error);
        return 1;
    }
    const AnnotateResult result = AnnotateTable(*text, options, Say);
    const AnnotateSummary& s = result.summary;
    // This must come before the write, or a wrong or empty input would replace a good companion
    // with one that holds no records.
    if (s.records == 0) {
        Say(input + " holds no record; " + output + " is left as it was");
        return 1;
    }
    if (!tools::WriteOutput(output, SolitaireEngine::Search::RecycleAnnotation::Write(result.records),
                            {input}, error)) {
        Say(error);
        return 1;
    }
    std::printf("dealannotate: %s: %d records (%d not annotated), winnable with no recycle %d, "
                "within two %d, exact %d, own lines %d\n",
                input.c_str(), s.records, s.damaged, s.withoutRecycle, s.withinTwo, s.exact,
                s.ownLines);
    return 0;
}

} // namespace annotate
