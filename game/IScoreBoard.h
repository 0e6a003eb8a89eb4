#pragma once
// The score-board client as the game's screens use it: the daily result starts it,
// the record table fetches the table of top players through it.

#include "game/ServerMainData.h"
#include "platform/scene/NodeRef.h"

#include <functional>
#include <optional>
#include <string>

namespace game {

/// The score-board client as the game's screens use it.
class IScoreBoard {
public:
    virtual ~IScoreBoard() = default;
    /// Prepares the client for this device.
    virtual void Init(const std::string& deviceUniqueIdentifier) = 0;
    /// Fetches the table; callback gets it, or nullopt when none came. False (and no callback)
    /// before Init. With an owner, the callback is dropped once that node is gone.
    virtual bool Get(std::function<void(const std::optional<Server::ServerMainData>&)> callback,
                     platform::NodeRef owner = {}) = 0;
};

} // namespace game
