/*
 * Starts several threads on one work function and waits for them, making do with fewer when the
 * system refuses some. The function runs on all of them at once, so it has to share out its items
 * and guard common data itself.
 */
#include "tools/common/WorkerThreads.h"

#include <fmt/format.h>
#include <system_error>

namespace tools {

std::vector<std::thread> StartThreads(int count, const std::function<void()>& work,
                                      const std::function<void(const std::string&)>& log,
                                      const ThreadStarter& start) {
    std::vector<std::thread> threads;
    for (int t = 0; t < count; ++t) {
        try {
            threads.push_back(start ? start(work) : std::thread(work));
        } catch (const std::system_error& error) {
            // An empty log is allowed. With 8 wanted and 5 started, the line ends in "going on
            // with 5".
            if (log)
                log(fmt::format("only {} of {} threads could be started ({}); going on with {}",
                                threads.size(), count, error.what(),
                                threads.empty() ? std::string("this one")
                                                : std::to_string(threads.size())));
            break;
        }
    }
    return threads;
}

void RunOnThreads(int count, const std::function<void()>& work,
                  const std::function<void(const std::string&)>& log, const ThreadStarter& start) {
    std::vector<std::thread> threads = StartThreads(count, work, log, start);
    // A count of zero or less also ends here, without a log line.
    if (threads.empty())
        work();
    for (std::thread& thread : threads)
        thread.join();
}

} // namespace tools
