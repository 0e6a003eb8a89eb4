#include "tools/annotate/AnnotateCommand.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <thread>
#include <unistd.h>

#include "engine/search/RecycleAnnotation.h"
#include "tools/annotate/TableAnnotator.h"

namespace annotate {

namespace {

void DrawProgress(int done, int total) {
    std::fprintf(stderr, "\r%d/%d", done, total);
    if (done == total) {
        std::fprintf(stderr, "\n");
    }
}

} // namespace

int DealAnnotateMain(int argc, const char* const argv[]) {
    CLI::App app{"Writes the recycle annotation of a stored deal table."};
    std::string input;
    std::string output;
    std::string draw = "one";
    AnnotateOptions options;
    options.threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency() / 2));
    double tableMegabytes = 32;
    app.add_option("table", input, "the deal table to annotate")->required();
    app.add_option("--output,-o", output, "the companion file to write")->required();
    app.add_option("--draw", draw, "draw mode of the table")
        ->check(CLI::IsMember({"one", "three"}))
        ->required();
    app.add_option("--seconds", options.seconds, "time budget of each solve")
        ->check(CLI::PositiveNumber);
    app.add_option("--nodes", options.nodes,
                   "node budget of each solve (0: none); the same answers on any machine");
    app.add_option("--threads,-j", options.threads, "solving threads")->check(CLI::Range(1, 64));
    app.add_option("--table-mb", tableMegabytes, "transposition table of each thread, MB")
        ->check(CLI::Range(1.0, 1024.0));
    CLI11_PARSE(app, argc, argv);
    options.drawCount = draw == "one" ? 1 : 3;
    options.tableBytes = static_cast<std::size_t>(tableMegabytes * 1024 * 1024);
    if (isatty(fileno(stderr))) {
        options.progress = DrawProgress;
    }

    std::ifstream file(input, std::ios::binary);
    if (!file) {
        std::fprintf(stderr, "dealannotate: cannot read %s\n", input.c_str());
        return 1;
    }
    std::stringstream text;
    text << file.rdbuf();
    const AnnotateResult result =
        AnnotateTable(text.str(), options, [](const std::string& line) {
            std::fprintf(stderr, "dealannotate: %s\n", line.c_str());
        });

    std::ofstream out(output, std::ios::binary | std::ios::trunc);
    out << SolitaireEngine::Search::RecycleAnnotation::Write(result.records);
    out.close();
    if (!out) {
        std::fprintf(stderr, "dealannotate: cannot write %s\n", output.c_str());
        return 1;
    }
    const AnnotateSummary& s = result.summary;
    std::printf("dealannotate: %s: %d records (%d not annotated), winnable with no recycle %d, "
                "within two %d, exact %d, own lines %d\n",
                input.c_str(), s.records, s.damaged, s.withoutRecycle, s.withinTwo, s.exact,
                s.ownLines);
    return s.records > 0 ? 0 : 1;
}

} // namespace annotate
