#pragma once
// The score-board client as the daily result starts it.

#include <string>

namespace game {

/// The score-board client as the daily result uses it.
class IScoreBoard {
public:
    virtual ~IScoreBoard() = default;
    /// Prepares the client for this device.
    virtual void Init(const std::string& deviceUniqueIdentifier) = 0;
};

} // namespace game
