#include "tools/deal/DealCommand.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>
#include <unistd.h>

#include "tools/deal/DealDemo.h"
#include "tools/deal/DealGenerator.h"
#include "tools/deal/DealVerifier.h"

namespace deal {

namespace {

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

int Generate(const GenerateOptions& options, const std::string& output) {
    GenerateOptions run = options;
    if (isatty(fileno(stderr))) {
        run.progress = DrawProgress;
    }
    std::vector<std::string> records = DealGenerator::Generate(run);
    // Written beside the target first, so an interrupted run never leaves half a table.
    std::string partial = output + ".part";
    std::ofstream file(partial, std::ios::binary | std::ios::trunc);
    for (const std::string& record : records) {
        file << record;
    }
    file.close();
    std::error_code error;
    if (file) {
        std::filesystem::rename(partial, output, error);
    }
    if (!file || error) {
        std::fprintf(stderr, "dealtool: cannot write %s\n", output.c_str());
        std::filesystem::remove(partial, error);
        return 1;
    }
    std::printf("dealtool: %zu records written to %s\n", records.size(), output.c_str());
    return 0;
}

int Verify(const std::string& input, bool isOneCardSet) {
    std::ifstream file(input, std::ios::binary);
    if (!file) {
        std::fprintf(stderr, "dealtool: cannot read %s\n", input.c_str());
        return 1;
    }
    std::stringstream text;
    text << file.rdbuf();
    VerifyReport report = DealVerifier::Verify(text.str(), isOneCardSet);
    for (const std::string& fault : report.faults) {
        std::printf("%s\n", fault.c_str());
    }
    std::printf("dealtool: %s: %d records, %d won, shortest line %d actions\n", input.c_str(),
                report.records, report.won, report.shortestLine);
    return report.Ok() ? 0 : 1;
}

} // namespace

int DealToolMain(int argc, const char* const argv[]) {
    CLI::App app{"Makes, checks and shows the stored tables of winnable deals."};
    app.require_subcommand(1);

    GenerateOptions options;
    options.threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    std::string draw = "one";
    std::string output;
    auto* generate = app.add_subcommand("generate", "write a table of winnable deals");
    generate->add_option("--count,-n", options.count, "number of records")
        ->check(CLI::PositiveNumber);
    generate->add_option("--draw,-d", draw, "draw mode")->check(CLI::IsMember({"one", "three"}));
    generate->add_option("--output,-o", output, "table file to write")->required();
    generate->add_option("--seed,-s", options.seed, "random seed (same seed, same table)");
    generate->add_option("--threads,-j", options.threads, "worker threads")
        ->check(CLI::PositiveNumber);
    generate->add_option("--min-actions", options.minActions, "shortest solution line kept");

    std::string input;
    auto* verify = app.add_subcommand("verify", "replay every record of a table");
    verify->add_option("--draw,-d", draw, "draw mode the table was made for")
        ->required()
        ->check(CLI::IsMember({"one", "three"}));
    verify->add_option("table", input, "table file to check")->required();

    int demoCount = 2;
    std::uint64_t demoSeed = 2026;
    auto* demo = app.add_subcommand("demo", "make, check and print a few winnable deals");
    demo->add_option("--count,-n", demoCount, "deals per draw mode")->check(CLI::PositiveNumber);
    demo->add_option("--seed,-s", demoSeed, "random seed");

    CLI11_PARSE(app, argc, argv);
    if (*generate) {
        options.isOneCardSet = draw == "one";
        return Generate(options, output);
    }
    if (*verify) {
        return Verify(input, draw == "one");
    }
    return DealDemo::Run(std::cout, demoCount, demoSeed) == 0 ? 0 : 1;
}

} // namespace deal
