// The tools' command lines: every numeric option is checked, and a bad one stops the run
// with a message naming it and a non-zero exit, before anything is read or written.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "ToolRun.h"
#include "common/TempFolder.h"
#include "tools/annotate/AnnotateCommand.h"
#include "tools/deal/DealCommand.h"
#include "tools/deal/DealGenerator.h"

namespace {

using toolstest::RunTool;
using toolstest::ToolMain;
using toolstest::ToolRun;

// Each case adds one bad option to a command line that is otherwise complete, so the failure can
// be put down to that option alone.
TEST(ToolOptions, ABadNumberStopsTheRunWithAMessageNamingTheOption) {
    testutil::TempFolder folder;
    const std::string table = (folder / "table.txt").string();
    const std::string output = (folder / "out.txt").string();
    // A real record is stored, so the annotating cases cannot fail merely for want of a readable
    // table.
    std::ofstream(table, std::ios::binary) << deal::DealGenerator::MakeRecord(true, 4, 0, 180);
    const std::vector<std::string> annotate = {"--draw", "one", table, "-o", output};
    const std::vector<std::string> generate = {"generate", "-o", output};
    // The bad pair is the option as typed and its value; the last field is the name the message
    // must use, which is the long one even where the short was typed: -n is reported as --count,
    // -j as --threads. Several values sit just past a limit: 65 threads against 64, and
    // 18446744073709551616, which is 2^64 and one more than 64 bits hold. NaN is there because it
    // compares false with both ends of a range.
    const struct {
        ToolMain main;
        std::vector<std::string> base;
        std::vector<std::string> bad;
        const char* option;
    } cases[] = {
        {annotate::DealAnnotateMain, annotate, {"--table-mb", "nan"}, "--table-mb"},
        {annotate::DealAnnotateMain, annotate, {"--table-mb", "inf"}, "--table-mb"},
        {annotate::DealAnnotateMain, annotate, {"--seconds", "nan"}, "--seconds"},
        {annotate::DealAnnotateMain, annotate, {"--seconds", "-1"}, "--seconds"},
        {annotate::DealAnnotateMain, annotate, {"--seconds", "1e300"}, "--seconds"},
        {annotate::DealAnnotateMain, annotate, {"--nodes", "-1"}, "--nodes"},
        {annotate::DealAnnotateMain, annotate, {"--nodes", "18446744073709551616"}, "--nodes"},
        {annotate::DealAnnotateMain, annotate, {"--threads", "0"}, "--threads"},
        {annotate::DealAnnotateMain, annotate, {"--threads", "65"}, "--threads"},
        {deal::DealToolMain, generate, {"-n", "2147483647"}, "--count"},
        {deal::DealToolMain, generate, {"-n", "0"}, "--count"},
        {deal::DealToolMain, generate, {"-n", "-3"}, "--count"},
        {deal::DealToolMain, generate, {"--min-actions", "100000"}, "--min-actions"},
        {deal::DealToolMain, generate, {"--min-actions", "-5"}, "--min-actions"},
        {deal::DealToolMain, generate, {"--seed", "-1"}, "--seed"},
        {deal::DealToolMain, generate, {"--seed", "1.5"}, "--seed"},
        {deal::DealToolMain, generate, {"-j", "0"}, "--threads"},
        {deal::DealToolMain, generate, {"-j", "100000"}, "--threads"},
        {deal::DealToolMain, {"demo"}, {"-n", "0"}, "--count"},
        {deal::DealToolMain, {"demo"}, {"--seed", "-1"}, "--seed"},
    };
    for (const auto& c : cases) {
        // The base is copied, since several cases start from the same arguments.
        std::vector<std::string> args = c.base;
        args.insert(args.end(), c.bad.begin(), c.bad.end());
        SCOPED_TRACE(testing::PrintToString(args));
        const ToolRun run = RunTool(c.main, args);
        EXPECT_NE(run.code, 0);
        EXPECT_NE(run.errors.find(c.option), std::string::npos) << run.errors;
        // The rejected value must be quoted as it was typed, for example "1e300", not as a number
        // parsed and printed again.
        EXPECT_NE(run.errors.find('"' + c.bad[1] + '"'), std::string::npos) << run.errors;
        // All cases share one output path and nothing removes it between them, so a file written
        // by one case makes the later ones fail as well; the first failure is the one to look at.
        EXPECT_FALSE(std::filesystem::exists(output)) << "nothing is written";
    }
}

} // namespace
