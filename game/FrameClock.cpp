#include "game/FrameClock.h"

#include <algorithm>

namespace game {

IGameClock::TaskId FrameClock::After(double seconds, std::function<void()> action) {
    const TaskId id = nextId++;
    timed.emplace(now + std::max(0.0, seconds), Task{id, std::move(action)});
    return id;
}

IGameClock::TaskId FrameClock::AtEndOfFrame(std::function<void()> action) {
    const TaskId id = nextId++;
    endOfFrame.push_back(Task{id, std::move(action)});
    return id;
}

void FrameClock::Cancel(TaskId id) {
    for (auto it = timed.begin(); it != timed.end(); ++it) {
        if (it->second.id == id) {
            timed.erase(it);
            return;
        }
    }
    endOfFrame.erase(std::remove_if(endOfFrame.begin(), endOfFrame.end(),
                                    [id](const Task& t) { return t.id == id; }),
                     endOfFrame.end());
    for (Task& t : running) {
        if (t.id == id)
            t.action = nullptr;
    }
}

void FrameClock::Advance(double dt) {
    now += std::max(0.0, dt);
    // An action may start or cancel others, so take one due task at a time.
    while (!timed.empty() && timed.begin()->first <= now) {
        Task task = std::move(timed.begin()->second);
        timed.erase(timed.begin());
        task.action();
    }
}

void FrameClock::EndFrame() {
    running.swap(endOfFrame);
    std::size_t i = 0;
    try {
        for (; i < running.size(); ++i) {
            // A task run earlier in this batch may have cancelled this one.
            if (!running[i].action)
                continue;
            auto action = std::move(running[i].action);
            running[i].action = nullptr;
            action();
        }
    } catch (...) {
        // Keep the rest of the batch for the next frame, ahead of newer tasks.
        std::vector<Task> rest;
        for (++i; i < running.size(); ++i) {
            if (running[i].action)
                rest.push_back(std::move(running[i]));
        }
        for (Task& t : endOfFrame)
            rest.push_back(std::move(t));
        endOfFrame.swap(rest);
        running.clear();
        throw;
    }
    running.clear();
}

} // namespace game
