#pragma once
// The worker threads of the tools. A thread the system refuses to start must not end the
// run (a std::thread left joinable when the next one fails would): the work goes on with
// the threads that did start, or on the calling thread.

#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace tools {

/// Makes one thread running work; the default is std::thread's constructor.
using ThreadStarter = std::function<std::thread(const std::function<void()>& work)>;

/// Starts up to count threads running work. When one cannot be started, log says so and no
/// further one is tried; the threads started (perhaps none) are returned for the caller to
/// join, and a caller given none runs work itself.
std::vector<std::thread> StartThreads(int count, const std::function<void()>& work,
                                      const std::function<void(const std::string&)>& log,
                                      const ThreadStarter& start = {});

/// Runs work on count threads as StartThreads starts them (on the calling thread when none
/// starts) and waits for all of them.
void RunOnThreads(int count, const std::function<void()>& work,
                  const std::function<void(const std::string&)>& log,
                  const ThreadStarter& start = {});

} // namespace tools
