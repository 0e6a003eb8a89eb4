#include "game/CommandListUpdater.h"

namespace game {

CommandListUpdater* CommandListUpdater::instanse = nullptr;

CommandListUpdater::CommandListUpdater(const ICardMotion* motion) : motion(motion) {
    instanse = this;
}

CommandListUpdater::~CommandListUpdater() {
    if (instanse == this)
        instanse = nullptr;
}

void CommandListUpdater::ExecuteList(std::vector<CommandPtr> listToExecute,
                                     std::function<void()> onExecuted,
                                     std::function<void()> onListExecuted) {
    onCommandExecuted = std::move(onExecuted);
    onCommandsListExecuted = std::move(onListExecuted);
    for (CommandPtr& command : listToExecute)
        executor.Add(std::move(command));
    pause = false;
}

void CommandListUpdater::Reset() {
    executor.Reset();
    onCommandExecuted = nullptr;
    onCommandsListExecuted = nullptr;
}

void CommandListUpdater::Update() {
    if (motion != nullptr && motion->isMoving())
        return;
    if (pause)
        return;
    if (executor.HasNext()) {
        // Marked as playing first: a failing command still lets the list finish next frame.
        is_hints_anim = true;
        executor.ExecuteNext();
        if (onCommandExecuted)
            onCommandExecuted();
        return;
    }
    if (is_hints_anim) {
        is_hints_anim = false;
        // The callback may start a new list; keep it alive while it runs.
        auto finished = onCommandsListExecuted;
        if (finished)
            finished();
    }
}

} // namespace game
