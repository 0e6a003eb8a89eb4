// The tools' worker threads: a thread the system refuses to start leaves the work to the
// threads that did start, or to the calling thread, and says so; it never ends the run.

#include <gtest/gtest.h>

#include <atomic>
#include <system_error>

#include "tools/common/WorkerThreads.h"
#include "tools/annotate/TableAnnotator.h"
#include "tools/deal/DealGenerator.h"

namespace {

// Starts real threads until the n-th start (from 0), which fails as a system out of
// threads does; -1: never fails.
tools::ThreadStarter FailingFrom(int failing) {
    auto starts = std::make_shared<int>(0);
    return [starts, failing](const std::function<void()>& work) {
        if (failing >= 0 && (*starts)++ >= failing)
            throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
        return std::thread(work);
    };
}

TEST(WorkerThreads, AThreadThatCannotStartLeavesTheWorkToTheOthers) {
    const struct {
        int count;
        int failing;
        int runs;        ///< how many times the work is run
        bool logged;     ///< a failed start is told
    } cases[] = {
        {4, -1, 4, false},
        {4, 2, 2, true},
        {4, 0, 1, true}, // none started: the calling thread works
        {1, 0, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " threads, failing from " << c.failing);
        std::atomic<int> runs{0};
        std::vector<std::string> log;
        tools::RunOnThreads(
            c.count, [&runs] { ++runs; }, [&log](const std::string& line) { log.push_back(line); },
            FailingFrom(c.failing));
        EXPECT_EQ(runs, c.runs);
        EXPECT_EQ(log.size(), c.logged ? 1u : 0u);
    }
}

TEST(WorkerThreads, BothToolsFinishTheirWorkWhenNoThreadStarts) {
    std::vector<std::string> log;
    const auto sink = [&log](const std::string& line) { log.push_back(line); };

    deal::GenerateOptions generate;
    generate.count = 3;
    generate.threads = 3;
    generate.log = sink;
    generate.startThread = FailingFrom(0);
    const std::vector<std::string> records = deal::DealGenerator::Generate(generate);
    ASSERT_EQ(records.size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(records[static_cast<std::size_t>(i)],
                  deal::DealGenerator::MakeRecord(true, 1, i, 180));

    annotate::AnnotateOptions options;
    options.threads = 2;
    options.nodes = 20000;
    options.startThread = FailingFrom(0);
    const annotate::AnnotateResult result =
        annotate::AnnotateTable(records[0] + records[1], options, sink);
    EXPECT_EQ(result.summary.records, 2);
    EXPECT_EQ(result.records.size(), 2u);
    EXPECT_EQ(log.size(), 2u) << "each tool says it works on fewer threads";
}

} // namespace
