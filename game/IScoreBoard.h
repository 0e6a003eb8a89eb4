#pragma once
// The score-board client as the game's screens use it: the daily result posts the
// player's points through it, the record table fetches the table of top players.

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
    /// Posts the nickname with score (the server keeps the higher of it and the one it has, so
    /// a score of 0 only renames); callback(success) follows. False (and no callback) before
    /// Init. With an owner, the callback is dropped once that node is gone.
    virtual bool Set(const std::string& name, int score, std::function<void(bool)> callback,
                     platform::NodeRef owner = {}) = 0;
    /// Asks the board to forget this device's line (its nickname and points); callback(success)
    /// follows. False (and no callback) before Init. With an owner, as for Set.
    virtual bool Remove(std::function<void(bool)> callback, platform::NodeRef owner = {}) = 0;
    /// Fetches the table; callback gets it, or nullopt when none came. False (and no callback)
    /// before Init. With an owner, the callback is dropped once that node is gone.
    virtual bool Get(std::function<void(const std::optional<Server::ServerMainData>&)> callback,
                     platform::NodeRef owner = {}) = 0;
};

} // namespace game
