#pragma once
// The timed command player: runs a list of commands one per frame whenever no
// card is flying, for hint flights and solution playback.

#include <functional>
#include <vector>

#include "game/CommandListExecutor.h"
#include "game/ICardMotion.h"

namespace game {

/// Plays a command list over time; can be paused and resumed.
class CommandListUpdater {
public:
    /// The single live player (set while one exists).
    static CommandListUpdater* instanse;

    /// motion (may be null) tells whether a card is still flying.
    explicit CommandListUpdater(const ICardMotion* motion = nullptr);
    ~CommandListUpdater();
    CommandListUpdater(const CommandListUpdater&) = delete;
    CommandListUpdater& operator=(const CommandListUpdater&) = delete;

    /// Appends the list to what is queued and starts playing; either callback may be empty.
    void ExecuteList(std::vector<CommandPtr> listToExecute, std::function<void()> onCommandExecuted,
                     std::function<void()> onListExecuted);
    /// Holds the playback where it is.
    void Pause() { pause = true; }
    /// Resumes the playback.
    void Continue() { pause = false; }
    /// Empties the queue and forgets both callbacks, without running the finish callback.
    void Reset();
    /// One frame: runs at most one command, or reports the end of the list once.
    void Update();

    /// The playback is held.
    bool IsPaused() const { return pause; }
    /// A list is being played.
    bool IsPlaying() const { return is_hints_anim; }
    /// Commands still queued.
    bool HasQueued() const { return executor.HasNext(); }

private:
    const ICardMotion* motion;
    CommandListExecutor executor;
    std::function<void()> onCommandExecuted;
    std::function<void()> onCommandsListExecuted;
    bool pause = false;
    bool is_hints_anim = false;
};

} // namespace game
